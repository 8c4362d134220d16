/*
 * Supplies the constant rows behind the mandatory-field, adviser and employer rules, by reference
 * or span. Rows are found by position alone: a rule number picks a mandatory-field row, an
 * AdressRegel value a row of the adviser or employer table, and an Element value a field id inside
 * a party block. Swapping two rows therefore still compiles, but gives a rule the path, error id
 * and message of another. The tables are constexpr, so no set-up has to run before the accessors
 * are called.
 */
#include "generated/rules/RegelTabelle.h"

namespace tarq_pemo_2023 {

namespace {

// The trailing number is the level count of the checked field and equals the number of path
// segments: 2 for /Anmeldungssteuern/Erstellungsdatum_Pflichtfeld, 3 for the rows below
// DatenLieferant. The report field is also the field that gets checked, so changing it changes the
// check as well as the place of the message. Rows stand in call order, not by error id: PLZ
// (150085074) comes before Ort (150085072).
constexpr PflichtfeldRegel kPflichtfeldRegeln[kAnzahlPflichtfeldRegeln] = {
    {{"Erstellungsdatum_Pflichtfeld", "/Anmeldungssteuern/Erstellungsdatum_Pflichtfeld", 0, "150085069",
      "Erstellungsdatum", "Das Erstellungsdatum ist ein Pflichtfeld."},
     2},
    {{"Name_Pflichtfeld", "/Anmeldungssteuern/DatenLieferant/Name_Pflichtfeld", 0, "150085070", "Name_0",
      "Bitte machen Sie Angaben im Feld '$Name_0@-2@1@1@1$'."},
     3},
    {{"Strasse_Pflichtfeld", "/Anmeldungssteuern/DatenLieferant/Strasse_Pflichtfeld", 0, "150085071", "Strasse",
      "Bitte machen Sie Angaben im Feld '$Strasse@-2@1@1@1$'."},
     3},
    {{"PLZ_Pflichtfeld", "/Anmeldungssteuern/DatenLieferant/PLZ_Pflichtfeld", 0, "150085074", "PLZ_0",
      "Bitte machen Sie Angaben im Feld '$PLZ_0@-2@1@1@1$'."},
     3},
    {{"Ort_Pflichtfeld", "/Anmeldungssteuern/DatenLieferant/Ort_Pflichtfeld", 0, "150085072", "Ort_0",
      "Bitte machen Sie Angaben im Feld '$Ort_0@-2@1@1@1$'."},
     3},
};

// Field ids in the order of Element, because feldId uses the enumerator as the index: Element::PLZ
// is 6 and yields "PLZ_1". An id left out would shift the later ones and leave a null pointer in
// the last place without a compile error.
constexpr Partei kBerater = {
    "/Anmeldungssteuern/Steuerfall/Berater",
    {"Bezeichnung_0", "Name_1", "Str_0", "Hausnummer_0", "HNrZusatz_0", "AnschriftenZusatz_0", "PLZ_1", "Ort_1",
     "AuslandsPLZ_0", "Land_0", "Postfach_0", "PostfachPLZ_0", "PostfachOrt_0", "GKPLZ_0"},
};

// The suffixes follow no common pattern, so an employer id cannot be worked out from the
// adviser's: Name_1 becomes Name_3, PLZ_1 becomes PLZ_2, Str_0 becomes Str_1.
constexpr Partei kUnternehmer = {
    "/Anmeldungssteuern/Steuerfall/Unternehmer",
    {"Bezeichnung_1", "Name_3", "Str_1", "Hausnummer_1", "HNrZusatz_1", "AnschriftenZusatz_1", "PLZ_2", "Ort_2",
     "AuslandsPLZ_1", "Land_1", "Postfach_1", "PostfachPLZ_1", "PostfachOrt_1", "GKPLZ_1"},
};

// A macro rather than a constant, since only adjacent string literals are joined at compile time:
// BERATER_PFAD "Berater_Ort" becomes one path literal. The closing slash belongs here, whereas
// kBerater.pfad names the block itself and has none.
#define BERATER_PFAD "/Anmeldungssteuern/Steuerfall/Berater/"
#define UNTERNEHMER_PFAD "/Anmeldungssteuern/Steuerfall/Unternehmer/"

// One row per AdressRegel value in enumerator order, so Land is 6 and Land_Ausland 7. The fifth
// entry is where the message is attached, not the full set of fields read: Berater_Adresse reports
// at Str_0 though its condition looks at twelve elements besides the block. The last row alone has
// severity 1. Too few rows would still compile and leave value-initialised ones at the end.
constexpr RegelKopf kBeraterRegeln[kAnzahlAdressRegeln] = {
    {"Berater_Name", BERATER_PFAD "Berater_Name", 0, "150085144", "Name_1",
     "Sie haben Angaben zum Berater gemacht. Bitte geben Sie auch die Bezeichnung und/oder den Namen des "
     "Beraters an."},
    {"Berater_Adresse", BERATER_PFAD "Berater_Adresse", 0, "150085145", "Str_0",
     "Sie haben Angaben zum Berater gemacht. Bitte geben Sie auch die Anschrift des Beraters an."},
    {"Berater_Anschrift", BERATER_PFAD "Berater_Anschrift", 0, "150085147", "Str_0",
     "Bitte geben Sie beim Berater nur eine Anschrift (Inlands-, Auslands-, Postfach- oder "
     "Großkundenanschrift) an."},
    {"Berater_Ort", BERATER_PFAD "Berater_Ort", 0, "150085149", "Ort_1",
     "Bitte geben Sie bei der Inlands-, Auslands- beziehungsweise Großkundenanschrift des Beraters auch den Ort "
     "an."},
    {"Berater_PostfachOrt", BERATER_PFAD "Berater_PostfachOrt", 0, "150085151", "PostfachOrt_0",
     "Bitte geben bei der Postfachanschrift des Beraters auch den Ort (Postfach) an."},
    {"Berater_PLZ", BERATER_PFAD "Berater_PLZ", 0, "150085153", "PLZ_1",
     "Bei der Anschrift des Beraters wurde keine Postleitzahl angegeben. Bitte geben Sie je nach Anschrifttyp die "
     "Postleitzahl, die Auslandspostleitzahl, die Postfachpostleitzahl oder die Großkundenpostleitzahl an."},
    {"Berater_Land", BERATER_PFAD "Berater_Land", 0, "150085155", "Land_0",
     "Beim Berater wurden Angaben zu einer Auslandsanschrift gemacht (Auslandspostleitzahl). Bitte geben Sie auch "
     "das Land an."},
    {"Berater_Land_Ausland", BERATER_PFAD "Berater_Land_Ausland", 0, "150085157", "Land_0",
     "Die Angabe des Landes bei der Anschrift des Beraters ist nur bei Auslandsanschriften erlaubt. Bei "
     "Auslandsanschriften ist darüber hinaus stets auch die Auslandspostleitzahl und der Ort anzugeben."},
    {"Berater_Postfachanschrift", BERATER_PFAD "Berater_Postfachanschrift", 0, "150085159", "Postfach_0",
     "Die Angaben zur Postfachanschrift des Beraters sind unvollständig. Bei einer Postfachanschrift sind das "
     "Postfach, die Postfachpostleitzahl und der Ort (Postfach) anzugeben."},
    {"Berater_Hausnummerzusatz", BERATER_PFAD "Berater_Hausnummerzusatz", 0, "150085161", "HNrZusatz_0",
     "Die Angabe eines Hausnummerzusatzes bei der Adresse des Beraters kann nur erfolgen, wenn auch eine "
     "Hausnummer angegeben wurde."},
    {"Berater_Str_Hausnummer", BERATER_PFAD "Berater_Str_Hausnummer", 1, "150085163", "Str_0",
     "Beim Berater wurde eine Inlands- oder Auslandsanschrift angegeben, jedoch fehlen Angaben zur Straße "
     "beziehungsweise Hausnummer."},
};

// Must keep the same order as the adviser rows, because adressRegel uses one index for both
// tables. A new rule kind needs a row at the same place in each, plus an enumerator and a
// condition row.
constexpr RegelKopf kUnternehmerRegeln[kAnzahlAdressRegeln] = {
    {"Unternehmer_Name", UNTERNEHMER_PFAD "Unternehmer_Name", 0, "150085165", "Name_3",
     "Sie haben Angaben zum Unternehmer gemacht. Bitte geben Sie auch die Bezeichnung und/oder den Namen des "
     "Unternehmers an."},
    {"Unternehmer_Adresse", UNTERNEHMER_PFAD "Unternehmer_Adresse", 0, "150085166", "Str_1",
     "Sie haben Angaben zum Unternehmer gemacht. Bitte geben Sie auch die Anschrift des Unternehmers an."},
    {"Unternehmer_Anschrift", UNTERNEHMER_PFAD "Unternehmer_Anschrift", 0, "150085168", "Str_1",
     "Bitte geben Sie beim Unternehmer nur eine Anschrift (Inlands-, Auslands-, Postfach- oder "
     "Großkundenanschrift) an."},
    {"Unternehmer_Ort", UNTERNEHMER_PFAD "Unternehmer_Ort", 0, "150085170", "Ort_2",
     "Bitte geben Sie bei der Inlands-, Auslands- beziehungsweise Großkundenanschrift des Unternehmers auch den "
     "Ort an."},
    {"Unternehmer_PostfachOrt", UNTERNEHMER_PFAD "Unternehmer_PostfachOrt", 0, "150085172", "PostfachOrt_1",
     "Bitte geben bei der Postfachanschrift des Unternehmers auch den Ort (Postfach) an."},
    {"Unternehmer_PLZ", UNTERNEHMER_PFAD "Unternehmer_PLZ", 0, "150085174", "PLZ_2",
     "Bei der Anschrift des Unternehmers wurde keine Postleitzahl angegeben. Bitte geben Sie je nach Anschrifttyp "
     "die Postleitzahl, die Auslandspostleitzahl, die Postfachpostleitzahl oder die Großkundenpostleitzahl an."},
    {"Unternehmer_Land", UNTERNEHMER_PFAD "Unternehmer_Land", 0, "150085176", "Land_1",
     "Beim Unternehmer wurden Angaben zu einer Auslandsanschrift gemacht (Auslandspostleitzahl). Bitte geben Sie "
     "auch das Land an."},
    {"Unternehmer_Land_Ausland", UNTERNEHMER_PFAD "Unternehmer_Land_Ausland", 0, "150085178", "Land_1",
     "Die Angabe des Landes bei der Anschrift des Unternehmers ist nur bei Auslandsanschriften erlaubt. Bei "
     "Auslandsanschriften ist darüber hinaus stets auch die Auslandspostleitzahl und der Ort anzugeben."},
    {"Unternehmer_Postfachanschrift", UNTERNEHMER_PFAD "Unternehmer_Postfachanschrift", 0, "150085180",
     "Postfach_1",
     "Die Angaben zur Postfachanschrift des Unternehmers sind unvollständig. Bei einer Postfachanschrift sind das "
     "Postfach, die Postfachpostleitzahl und der Ort (Postfach) anzugeben."},
    {"Unternehmer_Hausnummerzusatz", UNTERNEHMER_PFAD "Unternehmer_Hausnummerzusatz", 0, "150085182",
     "HNrZusatz_1",
     "Die Angabe eines Hausnummerzusatzes bei der Adresse des Unternehmers kann nur erfolgen, wenn auch eine "
     "Hausnummer angegeben wurde."},
    {"Unternehmer_Str_Hausnummer", UNTERNEHMER_PFAD "Unternehmer_Str_Hausnummer", 1, "150085184", "Str_1",
     "Beim Unternehmer wurde eine Inlands- oder Auslandsanschrift angegeben, jedoch fehlen Angaben zur Straße "
     "beziehungsweise Hausnummer."},
};

#undef BERATER_PFAD
#undef UNTERNEHMER_PFAD

}  // namespace

// The fixed extent puts the row count into the type, so a table of another length does not
// convert.
std::span<const PflichtfeldRegel, kAnzahlPflichtfeldRegeln> pflichtfeldRegeln() { return kPflichtfeldRegeln; }
const Partei& berater() { return kBerater; }
const Partei& unternehmer() { return kUnternehmer; }
// The row count is lost from the type here and operator[] on a span need not check its range, so
// index it with AdressRegel values only. The span points at static data and may be kept.
std::span<const RegelKopf> beraterRegeln() { return kBeraterRegeln; }
std::span<const RegelKopf> unternehmerRegeln() { return kUnternehmerRegeln; }

}  // namespace tarq_pemo_2023
