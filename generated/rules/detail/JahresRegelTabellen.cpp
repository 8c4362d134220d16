/*
 * Keeps the constant rows for the zero-value hints, the rules on amounts of another year and the
 * church-tax rules, and hands them out by reference. No condition is evaluated here: a caller
 * picks a rule by enumerator or by a named getter and receives its head together with the period
 * codes, prefixes and fields that the rule compares. The enumerator's value is the row index, so
 * the order of each indexed table must match its enum in the header. Macros assemble the names,
 * paths and repeated message text at compile time, and nothing changes at run time.
 */
#include "generated/rules/detail/JahresRegelTabellen.h"

namespace tarq_pemo_2023::detail {

namespace {

// Third value of a rule head. Errors are used here for amounts in a period that does not admit
// them and for church-tax Kennzahlen a state does not admit.
constexpr std::int32_t kSchwereFehler = 0;
// Used for the zero-value hints, including the one for Kz86.
constexpr std::int32_t kSchwereHinweis = 1;

// A macro rather than a constant, because adjacent string literals are joined only when both are
// literals. The trailing slash belongs to it, since the rule name follows directly:
// "/Anmeldungssteuern/Steuerfall/Pemo/" and "Pemo_Vorjahrangabe_unzulaessig" become one path.
#define PEMO_PFAD "/Anmeldungssteuern/Steuerfall/Pemo/"

// What every zero-value message says between the amount's name and its closing
// sentence.
#define NULLWERT_TEXT \
    " mit dem Wert 0 erklärt. Da es sich nicht um eine Berichtigung der Anmeldung handelt, ist die Erklärung " \
    "eines Nullwertes nicht erforderlich."

// A zero-value hint: rule name and reported field follow from the Kennzahl.
#define NULLWERT_REGEL(KZ, FEHLER_ID, TEXT)                                                                      \
    {"Pemo_" #KZ "_Nullwertangabe_Hinweis", PEMO_PFAD "Pemo_" #KZ "_Nullwertangabe_Hinweis", kSchwereHinweis, \
     FEHLER_ID, #KZ, TEXT}

// Row order is the order of Nullwert, and swapped rows would still compile. Kz61 has value 4 and
// so picks the fifth row, with id 150085190; the ids run on by one per row, from 150085186 for
// Kz33 to 150085203 for Kz90. The Kennzahl is passed as a bare token and turned into text, so it
// must be spelled exactly like the field. Kz43, Kz45 and Kz90 add a sentence after the common
// text, because dropping the zero can leave a companion entry behind; the added literal starts
// with a space to separate it from the full stop.
constexpr std::array<RegelKopf, static_cast<std::size_t>(Nullwert::Anzahl)> kNullwertRegeln{{
    NULLWERT_REGEL(Kz33, "150085186", "Der Kürzungsbetrag für Besatzungsmitglieder von Handelsschiffen wurde" NULLWERT_TEXT),
    NULLWERT_REGEL(Kz43, "150085187",
                   "Das an Arbeitnehmer ausgezahlte Kindergeld wurde" NULLWERT_TEXT
                   " Beachten Sie jedoch, dass mit Wegfall der Angabe des an Arbeitnehmer ausgezahlten Kindergeldes "
                   "gegebenenfalls auch die Angabe des Familienkassenschlüssels entfernt werden muss."),
    NULLWERT_REGEL(Kz45, "150085188",
                   "Der Förderbetrag zur betrieblichen Altersversorgung nach § 100 EStG (BAV-Förderbetrag) wurde"
                   NULLWERT_TEXT
                   " Beachten Sie jedoch, dass mit Wegfall der Angabe des Förderbetrags zur betrieblichen "
                   "Altersversorgung nach § 100 EStG (BAV-Förderbetrag) gegebenenfalls auch die Angabe der Zahl der "
                   "Arbeitnehmer mit BAV-Förderbetrag entfernt werden muss."),
    NULLWERT_REGEL(Kz47, "150085189", "Die pauschale Kirchensteuer im vereinfachten Verfahren wurde" NULLWERT_TEXT),
    NULLWERT_REGEL(Kz61, "150085190", "Die evangelische Kirchensteuer wurde" NULLWERT_TEXT),
    NULLWERT_REGEL(Kz62, "150085191", "Die römisch-katholische Kirchensteuer wurde" NULLWERT_TEXT),
    NULLWERT_REGEL(Kz63, "150085192", "Die alt-katholische Kirchensteuer wurde" NULLWERT_TEXT),
    NULLWERT_REGEL(Kz64, "150085193",
                   "Die Israelitische Bekenntnissteuer (Bayern), Israelitische / Jüdische Kultussteuer (Brandenburg), "
                   "Jüdische Kultussteuer (Hamburg, Nordrhein-Westfalen, Rheinland-Pfalz, Schleswig-Holstein), "
                   "Israelitische Kultussteuer Frankfurt (Hessen) beziehungsweise die Israelitische Kultussteuer "
                   "(Saarland) wurde" NULLWERT_TEXT),
    NULLWERT_REGEL(Kz65, "150085194", "Der an die Freireligiöse Gemeinde Mainz gezahlte Betrag wurde" NULLWERT_TEXT),
    NULLWERT_REGEL(Kz66, "150085195",
                   "Der an die Freireligiöse Gemeinde Offenbach am Main gezahlte Betrag wurde" NULLWERT_TEXT),
    NULLWERT_REGEL(Kz67, "150085196", "Die Kirchensteuer der Freireligiösen Landesgemeinde Baden wurde" NULLWERT_TEXT),
    NULLWERT_REGEL(Kz68, "150085197",
                   "Die Kirchensteuer der Freireligiösen Landesgemeinde Pfalz (Rheinland-Pfalz) beziehungsweise die "
                   "Beiträge zur Arbeitnehmerkammer (Bremen) wurde(n)" NULLWERT_TEXT),
    NULLWERT_REGEL(Kz70, "150085198", "Die Beiträge zur Arbeitskammer wurden" NULLWERT_TEXT),
    NULLWERT_REGEL(Kz72, "150085199", "Die an die Freie Religionsgemeinschaft Alzey gezahlte Betrag wurde" NULLWERT_TEXT),
    NULLWERT_REGEL(Kz73, "150085200",
                   "Die Kirchensteuer der Israelischen Religionsgemeinschaft Württembergs wurde" NULLWERT_TEXT),
    NULLWERT_REGEL(Kz74, "150085201",
                   "Die Israelitische Kultussteuer der kultussteuerberechtigten Gemeinden wurde" NULLWERT_TEXT),
    NULLWERT_REGEL(Kz78, "150085202",
                   "Die Kirchensteuer der Israelitischen Religionsgemeinschaft Baden wurde" NULLWERT_TEXT),
    NULLWERT_REGEL(Kz90, "150085203",
                   "Die Zahl der Arbeitnehmer mit BAV-Förderbetrag wurde" NULLWERT_TEXT
                   " Beachten Sie jedoch, dass mit Wegfall der Angabe der Zahl der Arbeitnehmer mit BAV-Förderbetrag "
                   "gegebenenfalls auch die Angabe des Förderbetrags zur betrieblichen Altersversorgung nach § 100 "
                   "EStG (BAV-Förderbetrag) entfernt werden muss."),
}};

#undef NULLWERT_REGEL
#undef NULLWERT_TEXT

// Written out by hand because it does not fit the macro: the name ends in _HW, the id lies outside
// the run of the other hints, and the message asks the employer to notify the tax office instead
// of calling the zero unnecessary. It therefore has its own getter and no Nullwert enumerator.
constexpr RegelKopf kKz86Nullwert = {
    "Pemo_Kz86_Nullwertangabe_HW", PEMO_PFAD "Pemo_Kz86_Nullwertangabe_HW", kSchwereHinweis, "150085084", "Kz86",
    "Die Anzahl der Arbeitnehmer (Kz 86) wurde mit 0 angegeben. Sofern Sie nicht nur vorübergehend keine "
    "Arbeitnehmer beschäftigen, teilen Sie bitte Ihrem Finanzamt mittels MIRTAK (Formular \"Sonstige Nachricht an "
    "das Finanzamt\") mit, ab wann keine Arbeitnehmer mehr beschäftigt werden und lassen sich von der Abgabe "
    "weiterer Pemoen befreien."};

// The codes stand in the order in which the message names the periods: 01 January, 02 February, 41
// the first quarter, 19 the calendar year. A previous-year amount such as Kz42_Vorjahr in a return
// for 03 is thus outside the list. The finding is reported at Zeitraum, not at the amounts, since
// the message objects to the period chosen. Codes and message must be changed together. The field
// list has no count because its fourteen entries fill the array.
constexpr JahresangabeRegel kVorjahr = {
    {"Pemo_Vorjahrangabe_unzulaessig", PEMO_PFAD "Pemo_Vorjahrangabe_unzulaessig", kSchwereFehler, "150085246",
     "Zeitraum",
     "Es wurden Werte zur Lohnsteuer, zum Solidaritätszuschlag oder zur Kirchensteuer für das Vorjahr eingetragen. "
     "Dies ist für den ausgewählten Zeitraum nicht zulässig. Werte für das Vorjahr können nur mit der Pemo für den "
     "Januar, Februar, das I. Quartal oder das Kalenderjahr übermittelt werden."},
    {"01", "02", "41", "19"},
    4,
    {"Kz42_Vorjahr", "Kz49_Vorjahr", "Kz61_Vorjahr", "Kz62_Vorjahr", "Kz63_Vorjahr", "Kz64_Vorjahr", "Kz65_Vorjahr",
     "Kz66_Vorjahr", "Kz67_Vorjahr", "Kz68_Vorjahr", "Kz72_Vorjahr", "Kz73_Vorjahr", "Kz74_Vorjahr", "Kz78_Vorjahr"},
};

// Counterpart for the following year: 12 is December, 44 the fourth quarter and 19 the calendar
// year, which both rules admit. Only three of the four slots are filled and the last one is a null
// pointer, so a reader has to stop at the count of 3. The fields are the same fourteen Kennzahlen
// as in kVorjahr with the other suffix; Kz70 is in neither list.
constexpr JahresangabeRegel kFolgejahr = {
    {"Pemo_Folgejahrangabe_unzulaessig", PEMO_PFAD "Pemo_Folgejahrangabe_unzulaessig", kSchwereFehler, "150085247",
     "Zeitraum",
     "Es wurden Werte zur Lohnsteuer, zum Solidaritätszuschlag oder zur Kirchensteuer für das Folgejahr "
     "eingetragen. Dies ist für den ausgewählten Zeitraum nicht zulässig. Werte für das Folgejahr können nur mit "
     "der Pemo für den Dezember, das IV. Quartal oder das Kalenderjahr übermittelt werden."},
    {"12", "44", "19"},
    3,
    {"Kz42_Folgejahr", "Kz49_Folgejahr", "Kz61_Folgejahr", "Kz62_Folgejahr", "Kz63_Folgejahr", "Kz64_Folgejahr",
     "Kz65_Folgejahr", "Kz66_Folgejahr", "Kz67_Folgejahr", "Kz68_Folgejahr", "Kz72_Folgejahr", "Kz73_Folgejahr",
     "Kz74_Folgejahr", "Kz78_Folgejahr"},
};

// The sixteen states share one error id.
#define FEHLER_ID_KIRCHENSTEUER "150085065"

// Indexed by Bundesland. Each row gives the tax-number prefixes with their count, then the
// Kennzahlen that are not admitted with theirs; unused slots are null pointers, so both counts
// must match the entries. Brandenburg has one prefix, 30, and seven Kennzahlen, while
// Nordrhein-Westfalen fills all six prefix slots with 51 to 56. No prefix occurs in two rows, so a
// tax number matches at most one state. The message repeats the Kennzahlen in prose and must be
// kept in step. The reported field is in the list but need not come first: Berlin starts with Kz64
// and reports at Kz65.
constexpr std::array<KirchensteuerRegel, static_cast<std::size_t>(Bundesland::Anzahl)> kKirchensteuerRegeln{{
    {{"Pemo_LoKi_BB", PEMO_PFAD "Pemo_LoKi_BB", kSchwereFehler, FEHLER_ID_KIRCHENSTEUER, "Kz66",
      "Im Bundesland Brandenburg sind Eintragungen zur Kirchensteuer in den Kennzahlen 66, 67, 68, 70, 72, 73 und 78 nicht zulässig."},
     {"30"}, 1,
     {"Kz66", "Kz67", "Kz68", "Kz70", "Kz72", "Kz73", "Kz78"}, 7},
    {{"Pemo_LoKi_BE", PEMO_PFAD "Pemo_LoKi_BE", kSchwereFehler, FEHLER_ID_KIRCHENSTEUER, "Kz65",
      "Im Bundesland Berlin sind Eintragungen zur Kirchensteuer in den Kennzahlen 64, 65, 66, 67, 68, 70, 72, 73, 74 und 78 nicht zulässig."},
     {"11"}, 1,
     {"Kz64", "Kz65", "Kz66", "Kz67", "Kz68", "Kz70", "Kz72", "Kz73", "Kz74", "Kz78"}, 10},
    {{"Pemo_LoKi_BW", PEMO_PFAD "Pemo_LoKi_BW", kSchwereFehler, FEHLER_ID_KIRCHENSTEUER, "Kz64",
      "Im Bundesland Baden-Württemberg sind Eintragungen zur Kirchensteuer in den Kennzahlen 64, 65, 66, 68, 70, 72 und 74 nicht zulässig."},
     {"28"}, 1,
     {"Kz64", "Kz65", "Kz66", "Kz68", "Kz70", "Kz72", "Kz74"}, 7},
    {{"Pemo_LoKi_BY", PEMO_PFAD "Pemo_LoKi_BY", kSchwereFehler, FEHLER_ID_KIRCHENSTEUER, "Kz65",
      "Im Bundesland Bayern sind Eintragungen zur Kirchensteuer in den Kennzahlen 65, 66, 67, 68, 70, 72, 73, 74 und 78 nicht zulässig."},
     {"91", "92"}, 2,
     {"Kz65", "Kz66", "Kz67", "Kz68", "Kz70", "Kz72", "Kz73", "Kz74", "Kz78"}, 9},
    {{"Pemo_LoKi_HB", PEMO_PFAD "Pemo_LoKi_HB", kSchwereFehler, FEHLER_ID_KIRCHENSTEUER, "Kz65",
      "Im Bundesland Bremen sind Eintragungen zur Kirchensteuer in den Kennzahlen 63, 64, 65, 66, 67, 70, 72, 73, 74 und 78 nicht zulässig."},
     {"24"}, 1,
     {"Kz63", "Kz64", "Kz65", "Kz66", "Kz67", "Kz70", "Kz72", "Kz73", "Kz74", "Kz78"}, 10},
    {{"Pemo_LoKi_HE", PEMO_PFAD "Pemo_LoKi_HE", kSchwereFehler, FEHLER_ID_KIRCHENSTEUER, "Kz67",
      "Im Bundesland Hessen sind Eintragungen zur Kirchensteuer in den Kennzahlen 67, 68, 70, 72, 73 und 78 nicht zulässig."},
     {"26"}, 1,
     {"Kz67", "Kz68", "Kz70", "Kz72", "Kz73", "Kz78"}, 6},
    {{"Pemo_LoKi_HH", PEMO_PFAD "Pemo_LoKi_HH", kSchwereFehler, FEHLER_ID_KIRCHENSTEUER, "Kz65",
      "Im Bundesland Hamburg sind Eintragungen zur Kirchensteuer in den Kennzahlen 65, 66, 67, 68, 70, 72, 73, 74 und 78 nicht zulässig."},
     {"22"}, 1,
     {"Kz65", "Kz66", "Kz67", "Kz68", "Kz70", "Kz72", "Kz73", "Kz74", "Kz78"}, 9},
    {{"Pemo_LoKi_MV", PEMO_PFAD "Pemo_LoKi_MV", kSchwereFehler, FEHLER_ID_KIRCHENSTEUER, "Kz65",
      "Im Bundesland Mecklenburg-Vorpommern sind Eintragungen zur Kirchensteuer in den Kennzahlen 63, 64, 65, 66, 67, 68, 70, 72, 73, 74 und 78 nicht zulässig."},
     {"40"}, 1,
     {"Kz63", "Kz64", "Kz65", "Kz66", "Kz67", "Kz68", "Kz70", "Kz72", "Kz73", "Kz74", "Kz78"}, 11},
    {{"Pemo_LoKi_ND", PEMO_PFAD "Pemo_LoKi_ND", kSchwereFehler, FEHLER_ID_KIRCHENSTEUER, "Kz65",
      "Im Bundesland Niedersachsen sind Eintragungen zur Kirchensteuer in den Kennzahlen 64, 65, 66, 67, 68, 70, 72, 73, 74 und 78 nicht zulässig."},
     {"23"}, 1,
     {"Kz64", "Kz65", "Kz66", "Kz67", "Kz68", "Kz70", "Kz72", "Kz73", "Kz74", "Kz78"}, 10},
    {{"Pemo_LoKi_NW", PEMO_PFAD "Pemo_LoKi_NW", kSchwereFehler, FEHLER_ID_KIRCHENSTEUER, "Kz65",
      "Im Bundesland Nordrhein-Westfalen sind Eintragungen zur Kirchensteuer in den Kennzahlen 65, 66, 67, 68, 70, 72, 73, 74 und 78 nicht zulässig."},
     {"51", "52", "53", "54", "55", "56"}, 6,
     {"Kz65", "Kz66", "Kz67", "Kz68", "Kz70", "Kz72", "Kz73", "Kz74", "Kz78"}, 9},
    {{"Pemo_LoKi_RP", PEMO_PFAD "Pemo_LoKi_RP", kSchwereFehler, FEHLER_ID_KIRCHENSTEUER, "Kz66",
      "Im Bundesland Rheinland-Pfalz sind Eintragungen zur Kirchensteuer in den Kennzahlen 66, 67, 70, 73, 74 und 78 nicht zulässig."},
     {"27"}, 1,
     {"Kz66", "Kz67", "Kz70", "Kz73", "Kz74", "Kz78"}, 6},
    {{"Pemo_LoKi_SH", PEMO_PFAD "Pemo_LoKi_SH", kSchwereFehler, FEHLER_ID_KIRCHENSTEUER, "Kz65",
      "Im Bundesland Schleswig-Holstein sind Eintragungen zur Kirchensteuer in den Kennzahlen 65, 66, 67, 68, 70, 72, 73, 74 und 78 nicht zulässig."},
     {"21"}, 1,
     {"Kz65", "Kz66", "Kz67", "Kz68", "Kz70", "Kz72", "Kz73", "Kz74", "Kz78"}, 9},
    {{"Pemo_LoKi_SL", PEMO_PFAD "Pemo_LoKi_SL", kSchwereFehler, FEHLER_ID_KIRCHENSTEUER, "Kz65",
      "Im Bundesland Saarland sind Eintragungen zur Kirchensteuer in den Kennzahlen 65, 66, 67, 68, 72, 73, 74 und 78 nicht zulässig."},
     {"10"}, 1,
     {"Kz65", "Kz66", "Kz67", "Kz68", "Kz72", "Kz73", "Kz74", "Kz78"}, 8},
    {{"Pemo_LoKi_SN", PEMO_PFAD "Pemo_LoKi_SN", kSchwereFehler, FEHLER_ID_KIRCHENSTEUER, "Kz65",
      "Im Bundesland Sachsen sind Eintragungen zur Kirchensteuer in den Kennzahlen 63, 64, 65, 66, 67, 68, 70, 72, 73, 74 und 78 nicht zulässig."},
     {"32"}, 1,
     {"Kz63", "Kz64", "Kz65", "Kz66", "Kz67", "Kz68", "Kz70", "Kz72", "Kz73", "Kz74", "Kz78"}, 11},
    {{"Pemo_LoKi_ST", PEMO_PFAD "Pemo_LoKi_ST", kSchwereFehler, FEHLER_ID_KIRCHENSTEUER, "Kz65",
      "Im Bundesland Sachsen-Anhalt sind Eintragungen zur Kirchensteuer in den Kennzahlen 63, 64, 65, 66, 67, 68, 70, 72, 73, 74 und 78 nicht zulässig."},
     {"31"}, 1,
     {"Kz63", "Kz64", "Kz65", "Kz66", "Kz67", "Kz68", "Kz70", "Kz72", "Kz73", "Kz74", "Kz78"}, 11},
    {{"Pemo_LoKi_TH", PEMO_PFAD "Pemo_LoKi_TH", kSchwereFehler, FEHLER_ID_KIRCHENSTEUER, "Kz65",
      "Im Bundesland Thüringen sind Eintragungen zur Kirchensteuer in den Kennzahlen 63, 64, 65, 66, 67, 68, 70, 72, 73, 74 und 78 nicht zulässig."},
     {"41"}, 1,
     {"Kz63", "Kz64", "Kz65", "Kz66", "Kz67", "Kz68", "Kz70", "Kz72", "Kz73", "Kz74", "Kz78"}, 11},
}};

#undef FEHLER_ID_KIRCHENSTEUER
#undef PEMO_PFAD

}  // namespace

// The checked access throws std::out_of_range for a value past the last row, such as
// Nullwert::Anzahl. The returned reference stays valid for the whole run, as the table has static
// storage.
const RegelKopf& nullwertRegel(Nullwert regel) { return kNullwertRegeln.at(static_cast<std::size_t>(regel)); }
const RegelKopf& kopfKz86Nullwert() { return kKz86Nullwert; }
const JahresangabeRegel& vorjahrRegel() { return kVorjahr; }
const JahresangabeRegel& folgejahrRegel() { return kFolgejahr; }
// Checked in the same way as nullwertRegel. Bundesland::BW has value 2 and yields the third row,
// with prefix 28.
const KirchensteuerRegel& kirchensteuerRegel(Bundesland land) {
    return kKirchensteuerRegeln.at(static_cast<std::size_t>(land));
}
// A view of the table without a copy, for callers that do not know the state yet and have to look
// for the prefix. The rows come in enum order, so a position in the span equals the value of the
// Bundesland enumerator.
std::span<const KirchensteuerRegel> kirchensteuerRegeln() { return kKirchensteuerRegeln; }

}  // namespace tarq_pemo_2023::detail
