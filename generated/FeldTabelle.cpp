// The data type's containers and its 127 fields, one row each in table order, with
// the key-figure entries of the 31 fields that carry a Kennzahl (subject area "11").
#include "generated/Tabellen.h"
#include "generated/detail/Formate.h"

namespace tarq_pemo_2023 {

using namespace mirtakrules_51_0;
using namespace detail;

namespace {

// Builds one key-figure entry as a compile-time constant. The aggregate is filled by position, so
// the five -1 values, the subject area and the key figure must stay in the order in which SbKzSatz
// declares them. Callers pass string literals, whose storage lasts for the whole program, so the
// constant may refer to them. For example, kennzahl("9") gives {{-1, -1, -1, -1, -1}, "11", "9"}.
constexpr SbKzSatz kennzahl(const char* kz) { return {{-1, -1, -1, -1, -1}, "11", kz}; }

// Each entry is an array of one rather than a plain object, so that its name turns into the
// pointer a field row takes. The length is lost on the way: feld() records 1 for whatever array it
// gets, so a second element here would go uncounted. The key is "9" without a leading zero,
// although the field in row 52 is called Kz09 in both its name and its path; a key cut out of the
// field name would not match.
constexpr SbKzSatz KZ_9[] = {kennzahl("9")};
// Used by row 53, the first of four key figures with format F21; the other three are 23, 26 and
// 29.
constexpr SbKzSatz KZ_10[] = {kennzahl("10")};
// Belongs to row 54 only. Row 55, Kz23_Begruendung, stands on the same form line "37" but passes
// nullptr, so the key figure 23 leads to one field and not to two.
constexpr SbKzSatz KZ_23[] = {kennzahl("23")};
// Form lines need not rise with the key figures: 23, 26 and 29 stand on lines "37", "36" and "35".
// The table follows the key figures, so neither order can be worked out from the other.
constexpr SbKzSatz KZ_26[] = {kennzahl("26")};
constexpr SbKzSatz KZ_29[] = {kennzahl("29")};
// From here up to key figure 83 the fields share format F23, so a change to F23 reaches all of
// them together with their _Vorjahr, _lfdJahr and _Folgejahr rows.
constexpr SbKzSatz KZ_33[] = {kennzahl("33")};
constexpr SbKzSatz KZ_41[] = {kennzahl("41")};
// The first key figure with a group of four rows: 60 to 62 hold Kz42_Vorjahr, Kz42_lfdJahr and
// Kz42_Folgejahr and pass nullptr, and only row 63, Kz42 itself, takes this entry. Fourteen key
// figures are laid out like this, which leaves 42 rows without a key figure. Giving the entry to
// one of those rows as well would make the key figure 42 ambiguous.
constexpr SbKzSatz KZ_42[] = {kennzahl("42")};
// The field's form line is "20a", which is why form lines are kept as text; reading them as
// integers would fail here or merge this line with the "20" of key figure 44.
constexpr SbKzSatz KZ_43[] = {kennzahl("43")};
constexpr SbKzSatz KZ_44[] = {kennzahl("44")};
constexpr SbKzSatz KZ_45[] = {kennzahl("45")};
// Key figure 47 is on form line "25" and comes in row 67, ahead of 48 on line "23" in row 68:
// another place where sorting by form line would change the field numbers.
constexpr SbKzSatz KZ_47[] = {kennzahl("47")};
constexpr SbKzSatz KZ_48[] = {kennzahl("48")};
// Taken by row 72, behind its three companion rows 69 to 71, which share its form line "24".
constexpr SbKzSatz KZ_49[] = {kennzahl("49")};
// From 61 to 68 every key figure has a full group of four, so the rows that take these entries lie
// four apart: 76 for 61, 80 for 62, and so on up to 104 for 68.
constexpr SbKzSatz KZ_61[] = {kennzahl("61")};
constexpr SbKzSatz KZ_62[] = {kennzahl("62")};
// Key figures 63 to 78 all stand on form line "28", and with their companion rows they fill rows
// 81 to 121. A form line therefore does not identify a field; the key figure, the unique name or
// the path does.
constexpr SbKzSatz KZ_63[] = {kennzahl("63")};
constexpr SbKzSatz KZ_64[] = {kennzahl("64")};
constexpr SbKzSatz KZ_65[] = {kennzahl("65")};
constexpr SbKzSatz KZ_66[] = {kennzahl("66")};
constexpr SbKzSatz KZ_67[] = {kennzahl("67")};
constexpr SbKzSatz KZ_68[] = {kennzahl("68")};
// The one key figure between 61 and 78 without companion rows: it takes row 105 alone and so
// breaks the step of four. Row numbers behind it cannot be carried on from 68 by adding 4; 72 is
// in row 109, not 108.
constexpr SbKzSatz KZ_70[] = {kennzahl("70")};
// The step of four starts again here: rows 109, 113, 117 and 121 take the entries for 72, 73, 74
// and 78. The key figures themselves have gaps, so neither a row nor an array index can be
// computed from a key figure.
constexpr SbKzSatz KZ_72[] = {kennzahl("72")};
constexpr SbKzSatz KZ_73[] = {kennzahl("73")};
constexpr SbKzSatz KZ_74[] = {kennzahl("74")};
constexpr SbKzSatz KZ_78[] = {kennzahl("78")};
// Row 122 is the last with format F23, and like 70 it has no companion rows.
constexpr SbKzSatz KZ_83[] = {kennzahl("83")};
// Key figures 86, 90 and 91 share form line "2" and the mark "S" in rows 123 to 125. The first two
// use format F24 and 91 uses F25, so a common form line does not mean a common format.
constexpr SbKzSatz KZ_86[] = {kennzahl("86")};
constexpr SbKzSatz KZ_90[] = {kennzahl("90")};
constexpr SbKzSatz KZ_91[] = {kennzahl("91")};

// Every field: maximum row 1, no format mark or special print, not transient, not
// explicitly mandatory, no index field, hierarchy level -1, no SbKz repetition, no
// own mandatory-field text, no annotations.
constexpr FeldSatz feld(std::int32_t nr, const char* uniqueName, const char* pfad, FormatVerweis format,
                        const char* eingefuegt, const char* zeile, const SbKzSatz* kennzahl) {
    // The values go in by position, so a member added to FeldSatz or moved there has to be
    // followed here and in the closing row of FELDER. Type and data are taken from the same
    // FormatVerweis, which keeps the two from drifting apart. Inside this function kennzahl is the
    // parameter and hides the helper of that name. The count is derived from the pointer so that
    // the two agree: row 52 passes KZ_9 and gets count 1, row 0 passes nullptr and gets count 0.
    // The unique name is passed apart from the path because the last path segment repeats: Name
    // ends the paths of rows 1, 8, 26 and 31, which are told apart as Name_0 to Name_3.
    return {nr, uniqueName, pfad, 1, format.typ, format.daten, "", "", eingefuegt, zeile, false, false,
            nullptr, false, -1, 0, nullptr, kennzahl != nullptr ? 1u : 0u, kennzahl, "", nullptr};
}

// Every container: maximum index 1, no index fields, no sub-areas, no annotations.
constexpr ContainerSatz container(const char* pfad) { return {pfad, 1, "", -1, "", nullptr}; }

}  // namespace

// The extra element is for the closing row, whose null path lets a reader stop without knowing the
// count. Each container stands behind its parent: the root is first, and Steuerfall comes before
// the four containers below it. ANZAHL_CONTAINER has to change together with the rows: with too
// small a count the initializer does not compile, while with too large a one the surplus elements
// are silently zero-filled behind the closing row.
constexpr ContainerSatz CONTAINER[ANZAHL_CONTAINER + 1] = {
    container("/Anmeldungssteuern"),
    container("/Anmeldungssteuern/DatenLieferant"),
    container("/Anmeldungssteuern/Steuerfall"),
    container("/Anmeldungssteuern/Steuerfall/Berater"),
    container("/Anmeldungssteuern/Steuerfall/Mandant"),
    container("/Anmeldungssteuern/Steuerfall/Unternehmer"),
    container("/Anmeldungssteuern/Steuerfall/Pemo"),
    container("/Anmeldungssteuern/EOP"),
    {nullptr, 0, nullptr, 0, nullptr, nullptr},
};

// number, unique name, path, format, EingefuegtKennzeichen, VordruckZeilennummer, Kennzahl
constexpr FeldSatz FELDER[ANZAHL_FELDER + 1] = {
    feld(0, "Erstellungsdatum", "/Anmeldungssteuern/Erstellungsdatum", F01, "E", "", nullptr),
    feld(1, "Name_0", "/Anmeldungssteuern/DatenLieferant/Name", F02, "E", "", nullptr),
    feld(2, "Strasse", "/Anmeldungssteuern/DatenLieferant/Strasse", F03, "E", "", nullptr),
    feld(3, "PLZ_0", "/Anmeldungssteuern/DatenLieferant/PLZ", F04, "E", "", nullptr),
    feld(4, "Ort_0", "/Anmeldungssteuern/DatenLieferant/Ort", F03, "E", "", nullptr),
    feld(5, "Telefon_0", "/Anmeldungssteuern/DatenLieferant/Telefon", F05, "E", "", nullptr),
    feld(6, "Email_0", "/Anmeldungssteuern/DatenLieferant/Email", F06, "E", "", nullptr),
    feld(7, "Bezeichnung_0", "/Anmeldungssteuern/Steuerfall/Berater/Bezeichnung", F07, "", "", nullptr),
    feld(8, "Name_1", "/Anmeldungssteuern/Steuerfall/Berater/Name", F08, "", "", nullptr),
    feld(9, "Vorname_0", "/Anmeldungssteuern/Steuerfall/Berater/Vorname", F03, "", "", nullptr),
    feld(10, "Namensvorsatz_0", "/Anmeldungssteuern/Steuerfall/Berater/Namensvorsatz", F05, "", "", nullptr),
    feld(11, "Namenszusatz_0", "/Anmeldungssteuern/Steuerfall/Berater/Namenszusatz", F05, "", "", nullptr),
    feld(12, "Str_0", "/Anmeldungssteuern/Steuerfall/Berater/Str", F09, "", "", nullptr),
    feld(13, "Hausnummer_0", "/Anmeldungssteuern/Steuerfall/Berater/Hausnummer", F10, "", "", nullptr),
    feld(14, "HNrZusatz_0", "/Anmeldungssteuern/Steuerfall/Berater/HNrZusatz", F11, "", "", nullptr),
    feld(15, "AnschriftenZusatz_0", "/Anmeldungssteuern/Steuerfall/Berater/AnschriftenZusatz", F12, "", "", nullptr),
    feld(16, "Ort_1", "/Anmeldungssteuern/Steuerfall/Berater/Ort", F13, "", "", nullptr),
    feld(17, "PLZ_1", "/Anmeldungssteuern/Steuerfall/Berater/PLZ", F14, "", "", nullptr),
    feld(18, "AuslandsPLZ_0", "/Anmeldungssteuern/Steuerfall/Berater/AuslandsPLZ", F15, "", "", nullptr),
    feld(19, "Land_0", "/Anmeldungssteuern/Steuerfall/Berater/Land", F05, "", "", nullptr),
    feld(20, "PostfachOrt_0", "/Anmeldungssteuern/Steuerfall/Berater/PostfachOrt", F13, "", "", nullptr),
    feld(21, "Postfach_0", "/Anmeldungssteuern/Steuerfall/Berater/Postfach", F16, "", "", nullptr),
    feld(22, "PostfachPLZ_0", "/Anmeldungssteuern/Steuerfall/Berater/PostfachPLZ", F14, "", "", nullptr),
    feld(23, "GKPLZ_0", "/Anmeldungssteuern/Steuerfall/Berater/GKPLZ", F14, "", "", nullptr),
    feld(24, "Telefon_1", "/Anmeldungssteuern/Steuerfall/Berater/Telefon", F05, "", "", nullptr),
    feld(25, "Email_1", "/Anmeldungssteuern/Steuerfall/Berater/Email", F06, "", "", nullptr),
    feld(26, "Name_2", "/Anmeldungssteuern/Steuerfall/Mandant/Name", F08, "E", "", nullptr),
    feld(27, "Vorname_1", "/Anmeldungssteuern/Steuerfall/Mandant/Vorname", F03, "E", "", nullptr),
    feld(28, "MandantenNr", "/Anmeldungssteuern/Steuerfall/Mandant/MandantenNr", F08, "E", "", nullptr),
    feld(29, "Bearbeiterkennzeichen", "/Anmeldungssteuern/Steuerfall/Mandant/Bearbeiterkennzeichen", F05, "E", "", nullptr),
    feld(30, "Bezeichnung_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/Bezeichnung", F07, "", "", nullptr),
    feld(31, "Name_3", "/Anmeldungssteuern/Steuerfall/Unternehmer/Name", F08, "", "", nullptr),
    feld(32, "Vorname_2", "/Anmeldungssteuern/Steuerfall/Unternehmer/Vorname", F03, "", "", nullptr),
    feld(33, "Namensvorsatz_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/Namensvorsatz", F05, "", "", nullptr),
    feld(34, "Namenszusatz_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/Namenszusatz", F05, "", "", nullptr),
    feld(35, "Str_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/Str", F09, "", "", nullptr),
    feld(36, "Hausnummer_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/Hausnummer", F10, "", "", nullptr),
    feld(37, "HNrZusatz_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/HNrZusatz", F11, "", "", nullptr),
    feld(38, "AnschriftenZusatz_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/AnschriftenZusatz", F12, "", "", nullptr),
    feld(39, "Ort_2", "/Anmeldungssteuern/Steuerfall/Unternehmer/Ort", F13, "", "", nullptr),
    feld(40, "PLZ_2", "/Anmeldungssteuern/Steuerfall/Unternehmer/PLZ", F14, "", "", nullptr),
    feld(41, "AuslandsPLZ_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/AuslandsPLZ", F15, "", "", nullptr),
    feld(42, "Land_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/Land", F05, "", "", nullptr),
    feld(43, "PostfachOrt_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/PostfachOrt", F13, "", "", nullptr),
    feld(44, "Postfach_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/Postfach", F16, "", "", nullptr),
    feld(45, "PostfachPLZ_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/PostfachPLZ", F14, "", "", nullptr),
    feld(46, "GKPLZ_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/GKPLZ", F14, "", "", nullptr),
    feld(47, "Telefon_2", "/Anmeldungssteuern/Steuerfall/Unternehmer/Telefon", F05, "", "", nullptr),
    feld(48, "Email_2", "/Anmeldungssteuern/Steuerfall/Unternehmer/Email", F06, "", "", nullptr),
    feld(49, "Jahr", "/Anmeldungssteuern/Steuerfall/Pemo/Jahr", F17, "", "", nullptr),
    feld(50, "Zeitraum", "/Anmeldungssteuern/Steuerfall/Pemo/Zeitraum", F18, "", "", nullptr),
    feld(51, "Steuernummer", "/Anmeldungssteuern/Steuerfall/Pemo/Steuernummer", F19, "", "", nullptr),
    feld(52, "Kz09", "/Anmeldungssteuern/Steuerfall/Pemo/Kz09", F20, "E", "", KZ_9),
    feld(53, "Kz10", "/Anmeldungssteuern/Steuerfall/Pemo/Kz10", F21, "S", "1", KZ_10),
    feld(54, "Kz23", "/Anmeldungssteuern/Steuerfall/Pemo/Kz23", F21, "", "37", KZ_23),
    feld(55, "Kz23_Begruendung", "/Anmeldungssteuern/Steuerfall/Pemo/Kz23_Begruendung", F22, "", "37", nullptr),
    feld(56, "Kz26", "/Anmeldungssteuern/Steuerfall/Pemo/Kz26", F21, "", "36", KZ_26),
    feld(57, "Kz29", "/Anmeldungssteuern/Steuerfall/Pemo/Kz29", F21, "", "35", KZ_29),
    feld(58, "Kz33", "/Anmeldungssteuern/Steuerfall/Pemo/Kz33", F23, "", "21", KZ_33),
    feld(59, "Kz41", "/Anmeldungssteuern/Steuerfall/Pemo/Kz41", F23, "", "19", KZ_41),
    feld(60, "Kz42_Vorjahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz42_Vorjahr", F23, "", "18", nullptr),
    feld(61, "Kz42_lfdJahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz42_lfdJahr", F23, "", "18", nullptr),
    feld(62, "Kz42_Folgejahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz42_Folgejahr", F23, "", "18", nullptr),
    feld(63, "Kz42", "/Anmeldungssteuern/Steuerfall/Pemo/Kz42", F23, "", "18", KZ_42),
    feld(64, "Kz43", "/Anmeldungssteuern/Steuerfall/Pemo/Kz43", F23, "", "20a", KZ_43),
    feld(65, "Kz44", "/Anmeldungssteuern/Steuerfall/Pemo/Kz44", F23, "", "20", KZ_44),
    feld(66, "Kz45", "/Anmeldungssteuern/Steuerfall/Pemo/Kz45", F23, "", "22", KZ_45),
    feld(67, "Kz47", "/Anmeldungssteuern/Steuerfall/Pemo/Kz47", F23, "", "25", KZ_47),
    feld(68, "Kz48", "/Anmeldungssteuern/Steuerfall/Pemo/Kz48", F23, "", "23", KZ_48),
    feld(69, "Kz49_Vorjahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz49_Vorjahr", F23, "", "24", nullptr),
    feld(70, "Kz49_lfdJahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz49_lfdJahr", F23, "", "24", nullptr),
    feld(71, "Kz49_Folgejahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz49_Folgejahr", F23, "", "24", nullptr),
    feld(72, "Kz49", "/Anmeldungssteuern/Steuerfall/Pemo/Kz49", F23, "", "24", KZ_49),
    feld(73, "Kz61_Vorjahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz61_Vorjahr", F23, "", "26", nullptr),
    feld(74, "Kz61_lfdJahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz61_lfdJahr", F23, "", "26", nullptr),
    feld(75, "Kz61_Folgejahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz61_Folgejahr", F23, "", "26", nullptr),
    feld(76, "Kz61", "/Anmeldungssteuern/Steuerfall/Pemo/Kz61", F23, "", "26", KZ_61),
    feld(77, "Kz62_Vorjahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz62_Vorjahr", F23, "", "27", nullptr),
    feld(78, "Kz62_lfdJahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz62_lfdJahr", F23, "", "27", nullptr),
    feld(79, "Kz62_Folgejahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz62_Folgejahr", F23, "", "27", nullptr),
    feld(80, "Kz62", "/Anmeldungssteuern/Steuerfall/Pemo/Kz62", F23, "", "27", KZ_62),
    feld(81, "Kz63_Vorjahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz63_Vorjahr", F23, "", "28", nullptr),
    feld(82, "Kz63_lfdJahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz63_lfdJahr", F23, "", "28", nullptr),
    feld(83, "Kz63_Folgejahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz63_Folgejahr", F23, "", "28", nullptr),
    feld(84, "Kz63", "/Anmeldungssteuern/Steuerfall/Pemo/Kz63", F23, "", "28", KZ_63),
    feld(85, "Kz64_Vorjahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz64_Vorjahr", F23, "", "28", nullptr),
    feld(86, "Kz64_lfdJahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz64_lfdJahr", F23, "", "28", nullptr),
    feld(87, "Kz64_Folgejahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz64_Folgejahr", F23, "", "28", nullptr),
    feld(88, "Kz64", "/Anmeldungssteuern/Steuerfall/Pemo/Kz64", F23, "", "28", KZ_64),
    feld(89, "Kz65_Vorjahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz65_Vorjahr", F23, "", "28", nullptr),
    feld(90, "Kz65_lfdJahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz65_lfdJahr", F23, "", "28", nullptr),
    feld(91, "Kz65_Folgejahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz65_Folgejahr", F23, "", "28", nullptr),
    feld(92, "Kz65", "/Anmeldungssteuern/Steuerfall/Pemo/Kz65", F23, "", "28", KZ_65),
    feld(93, "Kz66_Vorjahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz66_Vorjahr", F23, "", "28", nullptr),
    feld(94, "Kz66_lfdJahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz66_lfdJahr", F23, "", "28", nullptr),
    feld(95, "Kz66_Folgejahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz66_Folgejahr", F23, "", "28", nullptr),
    feld(96, "Kz66", "/Anmeldungssteuern/Steuerfall/Pemo/Kz66", F23, "", "28", KZ_66),
    feld(97, "Kz67_Vorjahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz67_Vorjahr", F23, "", "28", nullptr),
    feld(98, "Kz67_lfdJahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz67_lfdJahr", F23, "", "28", nullptr),
    feld(99, "Kz67_Folgejahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz67_Folgejahr", F23, "", "28", nullptr),
    feld(100, "Kz67", "/Anmeldungssteuern/Steuerfall/Pemo/Kz67", F23, "", "28", KZ_67),
    feld(101, "Kz68_Vorjahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz68_Vorjahr", F23, "", "28", nullptr),
    feld(102, "Kz68_lfdJahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz68_lfdJahr", F23, "", "28", nullptr),
    feld(103, "Kz68_Folgejahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz68_Folgejahr", F23, "", "28", nullptr),
    feld(104, "Kz68", "/Anmeldungssteuern/Steuerfall/Pemo/Kz68", F23, "", "28", KZ_68),
    feld(105, "Kz70", "/Anmeldungssteuern/Steuerfall/Pemo/Kz70", F23, "", "28", KZ_70),
    feld(106, "Kz72_Vorjahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz72_Vorjahr", F23, "", "28", nullptr),
    feld(107, "Kz72_lfdJahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz72_lfdJahr", F23, "", "28", nullptr),
    feld(108, "Kz72_Folgejahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz72_Folgejahr", F23, "", "28", nullptr),
    feld(109, "Kz72", "/Anmeldungssteuern/Steuerfall/Pemo/Kz72", F23, "", "28", KZ_72),
    feld(110, "Kz73_Vorjahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz73_Vorjahr", F23, "", "28", nullptr),
    feld(111, "Kz73_lfdJahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz73_lfdJahr", F23, "", "28", nullptr),
    feld(112, "Kz73_Folgejahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz73_Folgejahr", F23, "", "28", nullptr),
    feld(113, "Kz73", "/Anmeldungssteuern/Steuerfall/Pemo/Kz73", F23, "", "28", KZ_73),
    feld(114, "Kz74_Vorjahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz74_Vorjahr", F23, "", "28", nullptr),
    feld(115, "Kz74_lfdJahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz74_lfdJahr", F23, "", "28", nullptr),
    feld(116, "Kz74_Folgejahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz74_Folgejahr", F23, "", "28", nullptr),
    feld(117, "Kz74", "/Anmeldungssteuern/Steuerfall/Pemo/Kz74", F23, "", "28", KZ_74),
    feld(118, "Kz78_Vorjahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz78_Vorjahr", F23, "", "28", nullptr),
    feld(119, "Kz78_lfdJahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz78_lfdJahr", F23, "", "28", nullptr),
    feld(120, "Kz78_Folgejahr", "/Anmeldungssteuern/Steuerfall/Pemo/Kz78_Folgejahr", F23, "", "28", nullptr),
    feld(121, "Kz78", "/Anmeldungssteuern/Steuerfall/Pemo/Kz78", F23, "", "28", KZ_78),
    feld(122, "Kz83", "/Anmeldungssteuern/Steuerfall/Pemo/Kz83", F23, "", "33", KZ_83),
    feld(123, "Kz86", "/Anmeldungssteuern/Steuerfall/Pemo/Kz86", F24, "S", "2", KZ_86),
    feld(124, "Kz90", "/Anmeldungssteuern/Steuerfall/Pemo/Kz90", F24, "S", "2", KZ_90),
    feld(125, "Kz91", "/Anmeldungssteuern/Steuerfall/Pemo/Kz91", F25, "S", "2", KZ_91),
    feld(126, "Transferaufgabe", "/Anmeldungssteuern/EOP/Transferaufgabe", F26, "J", "", nullptr),
    {0, nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, false, false, nullptr, false, 0,
     0, nullptr, 0, nullptr, nullptr, nullptr},
};

// A list of field tables that ends with a null pointer, here with FELDER as its one table; another
// table would go before the nullptr and need a larger array size. Two end marks are thus nested:
// the null pointer ends the list, and a row with a null unique name and null path ends each table.
// The number cannot serve as the end mark, because the closing row carries 0 just like the real
// field Erstellungsdatum. In FELDER a row's number equals its index, for example 126 for
// Transferaufgabe, so inserting a field means renumbering the rows behind it and raising
// ANZAHL_FELDER.
constexpr const FeldSatz* FELDTABELLE[2] = {FELDER, nullptr};

}  // namespace tarq_pemo_2023
