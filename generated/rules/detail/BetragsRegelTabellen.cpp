/*
 * Supplies the constant rows for the rules below the Pemo element: mandatory fields, sum checks,
 * three single rule heads and two period tables. Callers fetch a row by enumerator or a whole
 * period table and do the evaluation themselves; nothing is computed here. The enumerator is the
 * row index, so table order and enum order have to change together. The heads for a future and an
 * unfinished period belong with the period tables of matching name, which carry the codes but no
 * message.
 */
#include "generated/rules/detail/BetragsRegelTabellen.h"

namespace tarq_pemo_2023::detail {

namespace {

// The two severities in use, with the same values the adviser and employer tables write as plain 0
// and 1.
constexpr std::int32_t kSchwereFehler = 0;
constexpr std::int32_t kSchwereHinweis = 1;

// Every rule of the return hangs under the Pemo element: its path is the
// element's path, "/" and the rule name.
#define KOPF(NAME, SCHWERE, FEHLER_ID, FELD, MELDUNG) \
    RegelKopf { NAME, "/Anmeldungssteuern/Steuerfall/Pemo/" NAME, SCHWERE, FEHLER_ID, FELD, MELDUNG }

// Shared by the fourteen rows that compare a field with its Vorjahr, lfdJahr and Folgejahr parts.
// Kz48 and Kz83 carry their own texts, so a change here leaves those two alone.
constexpr const char* kMeldungSummenwert =
    "Die sich rechnerisch ergebende Summe aus den erklärten Beträgen stimmt nicht mit dem erklärten Gesamtbetrag überein.";

// The closing number counts the listed fields, unlike the level count in the envelope's
// mandatory-field rows. Pemo_LoSt_Pflichtfeld lists Kz41, Kz42 and Kz44 with a count of 3, yet
// reports at Kz42 only. The array takes its size from Anzahl: a surplus row fails to compile, but
// a missing one leaves a value-initialised row at the end.
constexpr std::array<PflichtfeldRegel, static_cast<std::size_t>(Pflichtfeld::Anzahl)> kPflichtfelder{{
    {KOPF("Pemo_Kz09_Pflichtfeld", kSchwereFehler, "150085045", "Kz09", "Die Kennziffer 09 ist ein Pflichtfeld."),
     {"Kz09"}, 1},
    {KOPF("Pemo_Kz49_Soli_Pflichtfeld", kSchwereFehler, "150085063", "Kz49",
      "Bitte machen Sie Angaben zum Solidaritätszuschlag."),
     {"Kz49"}, 1},
    {KOPF("Pemo_Kz83_Gesamtbetrag_Pflichtfeld", kSchwereFehler, "150085064", "Kz83",
      "Bitte machen Sie Angaben im Feld '$Kz83@-2@1@1@1@1$'."),
     {"Kz83"}, 1},
    {KOPF("Pemo_Kz86_AnzahlAN_Pflichtfeld", kSchwereFehler, "150085062", "Kz86",
      "Bitte machen Sie Angaben im Feld '$Kz86@-2@1@1@1@1$'."),
     {"Kz86"}, 1},
    {KOPF("Pemo_LoSt_Pflichtfeld", kSchwereFehler, "150085068", "Kz42",
      "Die Lohnsteuer (Feld '$Kz42@-2@1@1@1@1$') oder pauschale Lohnsteuer (Feld '$Kz41@-2@1@1@1@1$' oder "
      "'$Kz44@-2@1@1@1@1$') fehlt."),
     {"Kz41", "Kz42", "Kz44"}, 3},
    {KOPF("Pemo_Steuernummer_Pflichtfeld", kSchwereFehler, "150085044", "Steuernummer",
      "Bitte machen Sie Angaben im Feld '$Steuernummer@-2@1@1@1@1$'."),
     {"Steuernummer"}, 1},
    {KOPF("Pemo_Jahr_Pflichtfeld", kSchwereFehler, "150085073", "Jahr",
      "Bitte machen Sie Angaben im Feld '$Jahr@-2@1@1@1@1$'."),
     {"Jahr"}, 1},
    {KOPF("Pemo_Zeitraum_Pflichtfeld", kSchwereFehler, "150085037", "Zeitraum",
      "Bitte machen Sie Angaben zum Anmeldungszeitraum."),
     {"Zeitraum"}, 1},
}};

// After the total come the fields with their count, then two index lists into those fields, each
// with its own count. Kz48 is the only row using both lists: {1, 2, 4} picks Kz41, Kz42 and Kz44,
// and {0, 3, 5} picks Kz33, Kz43 and Kz45. Inserting a field shifts these indices, so lists and
// counts must be adjusted too. Kz83 lists Kz48 itself and none of its six parts, so those amounts
// enter once.
constexpr std::array<SummenRegel, static_cast<std::size_t>(Summe::Anzahl)> kSummen{{
    {KOPF("Pemo_Kz42_Summenwert", kSchwereFehler, "150085206", "Kz42", kMeldungSummenwert),
     "Kz42", {"Kz42_Vorjahr", "Kz42_lfdJahr", "Kz42_Folgejahr"}, 3, {0, 1, 2}, 3, {}, 0},
    {KOPF("Pemo_Kz49_Summenwert", kSchwereFehler, "150085209", "Kz49", kMeldungSummenwert),
     "Kz49", {"Kz49_Vorjahr", "Kz49_lfdJahr", "Kz49_Folgejahr"}, 3, {0, 1, 2}, 3, {}, 0},
    {KOPF("Pemo_Kz61_Summenwert", kSchwereFehler, "150085212", "Kz61", kMeldungSummenwert),
     "Kz61", {"Kz61_Vorjahr", "Kz61_lfdJahr", "Kz61_Folgejahr"}, 3, {0, 1, 2}, 3, {}, 0},
    {KOPF("Pemo_Kz62_Summenwert", kSchwereFehler, "150085215", "Kz62", kMeldungSummenwert),
     "Kz62", {"Kz62_Vorjahr", "Kz62_lfdJahr", "Kz62_Folgejahr"}, 3, {0, 1, 2}, 3, {}, 0},
    {KOPF("Pemo_Kz63_Summenwert", kSchwereFehler, "150085218", "Kz63", kMeldungSummenwert),
     "Kz63", {"Kz63_Vorjahr", "Kz63_lfdJahr", "Kz63_Folgejahr"}, 3, {0, 1, 2}, 3, {}, 0},
    {KOPF("Pemo_Kz64_Summenwert", kSchwereFehler, "150085221", "Kz64", kMeldungSummenwert),
     "Kz64", {"Kz64_Vorjahr", "Kz64_lfdJahr", "Kz64_Folgejahr"}, 3, {0, 1, 2}, 3, {}, 0},
    {KOPF("Pemo_Kz65_Summenwert", kSchwereFehler, "150085224", "Kz65", kMeldungSummenwert),
     "Kz65", {"Kz65_Vorjahr", "Kz65_lfdJahr", "Kz65_Folgejahr"}, 3, {0, 1, 2}, 3, {}, 0},
    {KOPF("Pemo_Kz66_Summenwert", kSchwereFehler, "150085227", "Kz66", kMeldungSummenwert),
     "Kz66", {"Kz66_Vorjahr", "Kz66_lfdJahr", "Kz66_Folgejahr"}, 3, {0, 1, 2}, 3, {}, 0},
    {KOPF("Pemo_Kz67_Summenwert", kSchwereFehler, "150085230", "Kz67", kMeldungSummenwert),
     "Kz67", {"Kz67_Vorjahr", "Kz67_lfdJahr", "Kz67_Folgejahr"}, 3, {0, 1, 2}, 3, {}, 0},
    {KOPF("Pemo_Kz68_Summenwert", kSchwereFehler, "150085233", "Kz68", kMeldungSummenwert),
     "Kz68", {"Kz68_Vorjahr", "Kz68_lfdJahr", "Kz68_Folgejahr"}, 3, {0, 1, 2}, 3, {}, 0},
    {KOPF("Pemo_Kz72_Summenwert", kSchwereFehler, "150085236", "Kz72", kMeldungSummenwert),
     "Kz72", {"Kz72_Vorjahr", "Kz72_lfdJahr", "Kz72_Folgejahr"}, 3, {0, 1, 2}, 3, {}, 0},
    {KOPF("Pemo_Kz73_Summenwert", kSchwereFehler, "150085239", "Kz73", kMeldungSummenwert),
     "Kz73", {"Kz73_Vorjahr", "Kz73_lfdJahr", "Kz73_Folgejahr"}, 3, {0, 1, 2}, 3, {}, 0},
    {KOPF("Pemo_Kz74_Summenwert", kSchwereFehler, "150085242", "Kz74", kMeldungSummenwert),
     "Kz74", {"Kz74_Vorjahr", "Kz74_lfdJahr", "Kz74_Folgejahr"}, 3, {0, 1, 2}, 3, {}, 0},
    {KOPF("Pemo_Kz78_Summenwert", kSchwereFehler, "150085245", "Kz78", kMeldungSummenwert),
     "Kz78", {"Kz78_Vorjahr", "Kz78_lfdJahr", "Kz78_Folgejahr"}, 3, {0, 1, 2}, 3, {}, 0},
    {KOPF("Pemo_Kz48_Summenplausi", kSchwereFehler, "150085066", "Kz48",
      "Der angegebene Betrag der verbleibenden Lohnsteuer stimmt rechnerisch nicht mit den Einzelbeträgen "
      "überein."),
     "Kz48", {"Kz33", "Kz41", "Kz42", "Kz43", "Kz44", "Kz45"}, 6, {1, 2, 4}, 3, {0, 3, 5}, 3},
    {KOPF("Pemo_Kz83_Summenplausi", kSchwereFehler, "150085067", "Kz83",
      "Der angegebene Gesamtbetrag stimmt rechnerisch nicht mit den Einzelbeträgen überein."),
     "Kz83",
     {"Kz47", "Kz48", "Kz49", "Kz61", "Kz62", "Kz63", "Kz64", "Kz65", "Kz66", "Kz67", "Kz68", "Kz70", "Kz72", "Kz73", "Kz74", "Kz78"},
     16, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 16, {}, 0},
}};

// Only the head is kept here; the year to compare with is not part of the row. The rule name must
// be a literal, because KOPF joins it to the path at compile time.
constexpr RegelKopf kJahrGleichVZ = KOPF("Pemo_Jahr_gleich_VZ", kSchwereFehler, "150085047", "Jahr",
                                       "Das Jahr muss dem Veranlagungszeitraum entsprechen.");
// Goes with the rows of kZukunft. Severity 1 sets it and the next head apart from the year rule,
// which has 0.
constexpr RegelKopf kZeitraumZukunft =
    KOPF("Pemo_Zeitraum_Zukunft", kSchwereHinweis, "150085077", "Zeitraum",
         "Der angegebene Anmeldezeitraum liegt in der Zukunft. Die Steuern dürfen jedoch nicht für die Zukunft "
         "angemeldet werden. Bitte prüfen Sie Ihre Eingabe.");
// Goes with the rows of kNichtBeendet, which cover the running quarter or month, while periods
// still to come fall under the head above.
constexpr RegelKopf kZeitraumNichtBeendet =
    KOPF("Pemo_Zeitraum_nicht_beendet", kSchwereHinweis, "150085078", "Zeitraum",
         "Der angegebene Anmeldezeitraum ist noch nicht beendet. Bitte prüfen Sie Ihre Eingabe.");

#undef KOPF

// A quarter or month that has not begun today: today's number is less than the row's.
constexpr std::array<PeriodenZeile, 14> kZukunft{{
    {"42", true, "2"},  {"43", true, "3"},  {"44", true, "4"},  {"02", false, "2"},  {"03", false, "3"},
    {"04", false, "4"}, {"05", false, "5"}, {"06", false, "6"}, {"07", false, "7"},  {"08", false, "8"},
    {"09", false, "9"}, {"10", false, "10"}, {"11", false, "11"}, {"12", false, "12"},
}};

// The quarter or month in which today falls.
constexpr std::array<PeriodenZeile, 16> kNichtBeendet{{
    {"41", true, "1"},  {"42", true, "2"},  {"43", true, "3"},   {"44", true, "4"},
    {"01", false, "1"}, {"02", false, "2"}, {"03", false, "3"},  {"04", false, "4"},
    {"05", false, "5"}, {"06", false, "6"}, {"07", false, "7"},  {"08", false, "8"},
    {"09", false, "9"}, {"10", false, "10"}, {"11", false, "11"}, {"12", false, "12"},
}};

}  // namespace

// at throws std::out_of_range when given the counter value Anzahl itself, since that is exactly
// the array size.
const PflichtfeldRegel& pflichtfeldRegel(Pflichtfeld regel) {
    return kPflichtfelder.at(static_cast<std::size_t>(regel));
}

// Relies on kSummen standing in the order of Summe; the year-split rows come first, then Kz48 and
// Kz83.
const SummenRegel& summenRegel(Summe regel) { return kSummen.at(static_cast<std::size_t>(regel)); }

// This and the next two return references to static constants, so callers may hold on to them.
const RegelKopf& kopfJahrGleichVZ() { return kJahrGleichVZ; }
const RegelKopf& kopfZeitraumZukunft() { return kZeitraumZukunft; }
const RegelKopf& kopfZeitraumNichtBeendet() { return kZeitraumNichtBeendet; }

// Three quarters and eleven months make 14 rows. Codes 41 and 01 are absent because no quarter or
// month number is below 1. In May, 43 matches since quarter 2 is less than 3, and 07 since 5 is
// less than 7. The numbers are stored as text without a leading zero, and as text "10" sorts
// before "9", so order them by value.
const std::array<PeriodenZeile, 14>& zeilenZeitraumZukunft() { return kZukunft; }
// All four quarters and twelve months make 16 rows, since each can be the running one. On any day
// one quarter row and one month row fit: in May these are 42 and 05. The size is part of the
// return type, so adding a row also means changing the declaration.
const std::array<PeriodenZeile, 16>& zeilenZeitraumNichtBeendet() { return kNichtBeendet; }

}  // namespace tarq_pemo_2023::detail
