/*
 * Holds the constant rows and heads for rules that compare the presence or size of related fields:
 * a total against its yearly breakdown, two fields that belong together, and single rules that
 * need only a head. Getters return references to these constants, selecting by enumerator where
 * there is a table; the conditions themselves are not evaluated here. The macros build a row's
 * fields, path and message from one Kennzahl number, so these cannot drift apart within the row.
 * They are undefined after their last use, which is why the later messages write their field
 * tokens out in full.
 */
#include "generated/rules/detail/PlausibilitaetsRegelTabellen.h"

namespace tarq_pemo_2023::detail {

namespace {

// Ends in a slash so that a rule name can follow directly. It is a macro because only literals are
// joined at compile time.
#define PEMO_PFAD "/Anmeldungssteuern/Steuerfall/Pemo/"
// Builds the token by which a message refers to a field, enclosed in dollar signs. The argument is
// the bare number: FELD(42) gives "$Kz42@-2@1@1@1@1$". The three macros below insert the year
// suffix right after the number, so VORJAHR(42) starts with "$Kz42_Vorjahr".
#define FELD(N) "$Kz" #N "@-2@1@1@1@1$"
#define VORJAHR(N) "$Kz" #N "_Vorjahr@-2@1@1@1@1$"
#define LFD_JAHR(N) "$Kz" #N "_lfdJahr@-2@1@1@1@1$"
#define FOLGEJAHR(N) "$Kz" #N "_Folgejahr@-2@1@1@1@1$"

// Kennzahl, rule name, error id; the fields and the message follow from the Kennzahl.
#define EINZELWERT_OHNE_SUMME(N, NAME, ID)                                                                      \
    {{NAME, PEMO_PFAD NAME, 0, ID, "Kz" #N,                                                                     \
      "Es wurde mindestens eine Angabe zu den Feldern '" VORJAHR(N) "', '" LFD_JAHR(N) "' und '" FOLGEJAHR(N) \
      "' getätigt. Bitte geben Sie auch das Feld '" FELD(N) "' an."},                                          \
     {"Kz" #N "_Folgejahr", "Kz" #N "_Vorjahr", "Kz" #N "_lfdJahr"},                                           \
     3,                                                                                                          \
     "Kz" #N}

// The reverse case, with the total placed before its parts and no count, as there are always
// three. NAME has to be a string literal because it is joined to the path, and it is passed in
// full since not every name follows from the number: the one for Kz68 ends in _tarq.
#define SUMME_OHNE_EINZELWERT(N, NAME, ID)                                                                      \
    {{NAME, PEMO_PFAD NAME, 0, ID, "Kz" #N,                                                                     \
      "Es wurde die Kennzahl '" FELD(N) "' angegeben, aber es wurde keines der Felder für die Einzelaufstellung " \
      "('" VORJAHR(N) "', '" LFD_JAHR(N) "' und '" FOLGEJAHR(N) "') angegeben."},                              \
     "Kz" #N,                                                                                                    \
     {"Kz" #N "_Vorjahr", "Kz" #N "_lfdJahr", "Kz" #N "_Folgejahr"}}

// One row for each Kennzahl with a yearly breakdown, in the order by which Aufteilung indexes
// them. The ids advance by three: Kz42 in row 0 has 150085204, and Kz78 in row 13 has 150085204 +
// 39 = 150085243.
constexpr TeileOhneSummeRegel kEinzelwertOhneSumme[kAnzahlAufteilungen] = {
    EINZELWERT_OHNE_SUMME(42, "Pemo_Kz42_EinzelwertOhneSumme", "150085204"),
    EINZELWERT_OHNE_SUMME(49, "Pemo_Kz49_EinzelwertOhneSumme", "150085207"),
    EINZELWERT_OHNE_SUMME(61, "Pemo_Kz61_EinzelwertOhneSumme", "150085210"),
    EINZELWERT_OHNE_SUMME(62, "Pemo_Kz62_EinzelwertOhneSumme", "150085213"),
    EINZELWERT_OHNE_SUMME(63, "Pemo_Kz63_EinzelwertOhneSumme", "150085216"),
    EINZELWERT_OHNE_SUMME(64, "Pemo_Kz64_EinzelwertOhneSumme", "150085219"),
    EINZELWERT_OHNE_SUMME(65, "Pemo_Kz65_EinzelwertOhneSumme", "150085222"),
    EINZELWERT_OHNE_SUMME(66, "Pemo_Kz66_EinzelwertOhneSumme", "150085225"),
    EINZELWERT_OHNE_SUMME(67, "Pemo_Kz67_EinzelwertOhneSumme", "150085228"),
    EINZELWERT_OHNE_SUMME(68, "Pemo_Kz68_EinzelwertOhneSumme", "150085231"),
    EINZELWERT_OHNE_SUMME(72, "Pemo_Kz72_EinzelwertOhneSumme", "150085234"),
    EINZELWERT_OHNE_SUMME(73, "Pemo_Kz73_EinzelwertOhneSumme", "150085237"),
    EINZELWERT_OHNE_SUMME(74, "Pemo_Kz74_EinzelwertOhneSumme", "150085240"),
    EINZELWERT_OHNE_SUMME(78, "Pemo_Kz78_EinzelwertOhneSumme", "150085243"),
};

// Must keep the same row order as kEinzelwertOhneSumme, because both tables are indexed by the
// same enum. Each id is one higher than that of the matching row there, for example 150085205 for
// Kz42.
constexpr SummeOhneTeileRegel kSummeOhneEinzelwert[kAnzahlAufteilungen] = {
    SUMME_OHNE_EINZELWERT(42, "Pemo_Kz42_SummeOhneEinzelwert", "150085205"),
    SUMME_OHNE_EINZELWERT(49, "Pemo_Kz49_SummeOhneEinzelwert", "150085208"),
    SUMME_OHNE_EINZELWERT(61, "Pemo_Kz61_SummeOhneEinzelwert", "150085211"),
    SUMME_OHNE_EINZELWERT(62, "Pemo_Kz62_SummeOhneEinzelwert", "150085214"),
    SUMME_OHNE_EINZELWERT(63, "Pemo_Kz63_SummeOhneEinzelwert", "150085217"),
    SUMME_OHNE_EINZELWERT(64, "Pemo_Kz64_SummeOhneEinzelwert", "150085220"),
    SUMME_OHNE_EINZELWERT(65, "Pemo_Kz65_SummeOhneEinzelwert", "150085223"),
    SUMME_OHNE_EINZELWERT(66, "Pemo_Kz66_SummeOhneEinzelwert", "150085226"),
    SUMME_OHNE_EINZELWERT(67, "Pemo_Kz67_SummeOhneEinzelwert", "150085229"),
    SUMME_OHNE_EINZELWERT(68, "Pemo_Kz68_SummeOhneEinzelwert_tarq", "150085232"),
    SUMME_OHNE_EINZELWERT(72, "Pemo_Kz72_SummeOhneEinzelwert", "150085235"),
    SUMME_OHNE_EINZELWERT(73, "Pemo_Kz73_SummeOhneEinzelwert", "150085238"),
    SUMME_OHNE_EINZELWERT(74, "Pemo_Kz74_SummeOhneEinzelwert", "150085241"),
    SUMME_OHNE_EINZELWERT(78, "Pemo_Kz78_SummeOhneEinzelwert", "150085244"),
};

#undef EINZELWERT_OHNE_SUMME
#undef SUMME_OHNE_EINZELWERT
#undef FELD
#undef VORJAHR
#undef LFD_JAHR
#undef FOLGEJAHR

// Indexed by Paar. The first three rows object to one field being stated without the other; the
// last is a hint, severity 1, for the case that both are. Rows one and four read the same two
// fields but cover different cases. The reported field is set separately from the pair: the first
// row reports at its second field, Kz23_Begruendung, the others at their first.
constexpr PaarRegel kPaarRegeln[kAnzahlPaare] = {
    {{"Pemo_Kz23_Begr_Gemeinsam", PEMO_PFAD "Pemo_Kz23_Begr_Gemeinsam", 0, "150085079", "Kz23_Begruendung",
      "Es wurde im Feld $Kz23@-2@1@1@1@1$ angegeben, dass noch weitere oder abweichende Angaben oder Sachverhalte "
      "zu berücksichtigen sind. Im Feld $Kz23_Begruendung@-2@1@1@1@1$ wurden jedoch keine Angaben gemacht oder "
      "umgekehrt."},
     Paarpruefung::AlleOderKeiner, "Kz23", "Kz23_Begruendung"},
    {{"Pemo_Kz90_Gemeinsam", PEMO_PFAD "Pemo_Kz90_Gemeinsam", 0, "150085080", "Kz90",
      "Es wurde im Feld $Kz90@-2@1@1@1@1$ angegeben, dass Arbeitnehmer mit BAV-Förderbetrag zu berücksichtigen "
      "sind. Im Feld $Kz45@-2@1@1@1@1$ wurden jedoch keine Angaben zur Höhe des Förderbetrages zur betrieblichen "
      "Altersversorgung nach § 100 EStG gemacht oder umgekehrt."},
     Paarpruefung::AlleOderKeiner, "Kz90", "Kz45"},
    {{"Pemo_Kz91_BedingtesPflichtfeld", PEMO_PFAD "Pemo_Kz91_BedingtesPflichtfeld", 0, "150085081", "Kz91",
      "Es wurde im Feld $Kz43@-2@1@1@1@1$ angegeben, dass Kindergeld abgezogen werden soll. Im Feld "
      "$Kz91@-2@1@1@1@1$ wurden jedoch keine Angaben zum Familienkassenschlüssel gemacht oder umgekehrt."},
     Paarpruefung::AlleOderKeiner, "Kz91", "Kz43"},
    {{"Pemo_Kz23_Hinweis", PEMO_PFAD "Pemo_Kz23_Hinweis", 1, "150085083", "Kz23",
      "Sie haben ergänzende Angaben eingetragen. Diese Eintragung ist nur zu machen, wenn über die Angaben im "
      "Formular hinaus weitere oder abweichende Angaben oder Sachverhalte berücksichtigt werden sollen. Vorsorglich "
      "weisen wir Sie darauf hin, dass Angaben zu Bankverbindung, Adresse, Stundung, Verrechnung und Einspruch hier "
      "nicht berücksichtigt werden. Bitte teilen Sie diese Angaben dem Finanzamt gesondert mit."},
     Paarpruefung::BeideAngegeben, "Kz23", "Kz23_Begruendung"},
};

// Shares its type with the breakdown rows but has six parts instead of three, so the count has to
// be read rather than assumed. The message describes the amounts in words and names only Kz48 as a
// field, so a change to the list needs a matching change in the text.
constexpr TeileOhneSummeRegel kKz48BedingtesPflichtfeld = {
    {"Pemo_Kz48_BedingtesPflichtfeld", PEMO_PFAD "Pemo_Kz48_BedingtesPflichtfeld", 0, "150085075", "Kz48",
     "Es wurden Angaben zur Lohnsteuer oder zur pauschalen Lohnsteuer, zum an Arbeitnehmer ausgezahlten Kindergeld, "
     "zum Kürzungsbetrag für Besatzungsmitglieder von Handelsschiffen oder zum Förderbetrag für betriebliche "
     "Altersversorgung nach § 100 EStG (BAV-Förderbetrag) getätigt. Bitte geben Sie auch die verbleibende "
     "Lohnsteuer (Feld '$Kz48@-2@1@1@1@1$') an."},
    {"Kz33", "Kz41", "Kz42", "Kz43", "Kz44", "Kz45"},
    6,
    "Kz48",
};

// Only a head, since its condition does not fit a row of fields: by its message it depends on
// Kz29, on Kz83 showing no refund and on the return not being a correction. Rule name and path
// write KZ29 in capitals, while the reported field is Kz29.
constexpr tarq_pemo_2023::RegelKopf kKz29BeiPositiverKz83 = {
    "Pemo_KZ29_bei_positiver_Kz83", PEMO_PFAD "Pemo_KZ29_bei_positiver_Kz83", 0, "150085085", "Kz29",
    "Es wurde in Kennzahl 29 angegeben, dass die Verrechnung des Erstattungsbetrags erwünscht ist beziehungsweise "
    "dass der Erstattungsbetrag abgetreten ist. Es ergibt sich aber in Kennzahl 83 kein Erstattungsbetrag und es "
    "handelt sich auch nicht um eine berichtigte Anmeldung. Bitte die Angabe zu Kennzahl 29 entfernen."};

// Refuses the yearly breakdown of Kz68 for contributions to the Bremen chamber, whereas the Kz68
// row of kSummeOhneEinzelwert asks for it. Whoever changes either condition has to keep the two
// from contradicting each other on one return.
constexpr tarq_pemo_2023::RegelKopf kKz68Arbeitnehmerkammer = {
    "Kz68_Jahreszuordnung_Arbeitnehmerkammer_nicht_gewuenscht_tarq",
    PEMO_PFAD "Kz68_Jahreszuordnung_Arbeitnehmerkammer_nicht_gewuenscht_tarq", 0, "150085248", "Kz68",
    "Zu den Beiträgen zur Arbeitnehmerkammer Bremen kann keine Einzelaufstellung ('$Kz68_Vorjahr@-2@1@1@1@1$', "
    "'$Kz68_lfdJahr@-2@1@1@1@1$' und '$Kz68_Folgejahr@-2@1@1@1@1$') angegeben werden, da diese Aufteilung nur bei "
    "Kirchensteuern anzugeben ist."};

// A hint, not an error. With 3 employees in Kz90 the limit is 3 * 288 = 864 EUR, so 864 in Kz45 is
// within it and 865 is above. The 288 here is message text only; editing it changes no comparison.
constexpr tarq_pemo_2023::RegelKopf kKz45Plausibilitaet = {
    "Pemo_Kz45_Plausibilitaets_Pruefung", PEMO_PFAD "Pemo_Kz45_Plausibilitaets_Pruefung", 1, "150085082", "Kz45",
    "Der Wert im Feld $Kz45@-2@1@1@1@1$ darf nicht höher sein als das Produkt aus dem Feld $Kz90@-2@1@1@1@1$ mal "
    "288 EUR."};

// Anchored at the tax case, one level above the return's other rules.
constexpr tarq_pemo_2023::RegelKopf kLaengeKz09 = {
    "Pemo_Laenge_Kz09", "/Anmeldungssteuern/Steuerfall/Pemo_Laenge_Kz09", 0, "150085046", "Kz09",
    "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandanten gemacht wurden, darf das Feld "
    "'$Kz09@-2@1@1@1@1$' ausschließlich die 5-stellige HerstellerID beinhalten."};

#undef PEMO_PFAD

}  // namespace

// Plain array access without a range check, unlike the tables read through at(), so the argument
// must be an enumerator that has a row.
const TeileOhneSummeRegel& einzelwertOhneSumme(Aufteilung kennzahl) {
    return kEinzelwertOhneSumme[static_cast<std::size_t>(kennzahl)];
}
// Takes the same enumerator as einzelwertOhneSumme and yields the opposite rule for that Kennzahl.
const SummeOhneTeileRegel& summeOhneEinzelwert(Aufteilung kennzahl) {
    return kSummeOhneEinzelwert[static_cast<std::size_t>(kennzahl)];
}
// Also unchecked; the value must be below kAnzahlPaare.
const PaarRegel& paarRegel(Paar paar) { return kPaarRegeln[static_cast<std::size_t>(paar)]; }
// Returns the same type as einzelwertOhneSumme, so both can be evaluated alike.
const TeileOhneSummeRegel& kz48BedingtesPflichtfeld() { return kKz48BedingtesPflichtfeld; }

const tarq_pemo_2023::RegelKopf& kopfKz29BeiPositiverKz83() { return kKz29BeiPositiverKz83; }
const tarq_pemo_2023::RegelKopf& kopfKz68Arbeitnehmerkammer() { return kKz68Arbeitnehmerkammer; }
const tarq_pemo_2023::RegelKopf& kopfKz45Plausibilitaet() { return kKz45Plausibilitaet; }
const tarq_pemo_2023::RegelKopf& kopfLaengeKz09() { return kLaengeKz09; }

}  // namespace tarq_pemo_2023::detail
