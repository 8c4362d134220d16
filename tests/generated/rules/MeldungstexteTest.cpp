// Every rule's head against the rule set's own wording: name, error id and the full
// message, byte for byte, for all 128 rules. The family messages are composed here
// from their shared wording, each Kennzahl or state in its place, independently of
// the rule rows.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "generated/rules/RegelSchema.h"
#include "generated/rules/RegelTabelle.h"
#include "generated/rules/detail/BetragsRegelTabellen.h"
#include "generated/rules/detail/JahresRegelTabellen.h"
#include "generated/rules/detail/PlausibilitaetsRegelTabellen.h"

namespace tarq_pemo_2023 {
namespace {

// One expected rule head. The name is the key by which the lookup finds the rule; id and text are
// then compared with what the rule holds. The members own their strings, so a text composed at run
// time can stand beside one copied from a literal.
struct Meldung {
    // Must equal the rule's own name exactly, including odd spellings such as
    // "Pemo_KZ29_bei_positiver_Kz83" with its capital Z, because it is looked up as a map key.
    std::string name;
    // Not unique across the messages: the sixteen church-tax rules share one id, so an id cannot
    // serve as the key.
    std::string fehlerId;
    // The unresolved message, with its "$...$" placeholders still carrying their index suffix. The
    // comparison is on bytes, so umlauts and "§" must be encoded here as they are in the rule
    // tables.
    std::string text;
};

// The rules whose message is its own text.
const std::vector<Meldung> kWoertlich = {
    {"Erstellungsdatum_Pflichtfeld", "150085069", "Das Erstellungsdatum ist ein Pflichtfeld."},
    {"Name_Pflichtfeld", "150085070", "Bitte machen Sie Angaben im Feld '$Name_0@-2@1@1@1$'."},
    {"Strasse_Pflichtfeld", "150085071", "Bitte machen Sie Angaben im Feld '$Strasse@-2@1@1@1$'."},
    {"PLZ_Pflichtfeld", "150085074", "Bitte machen Sie Angaben im Feld '$PLZ_0@-2@1@1@1$'."},
    {"Ort_Pflichtfeld", "150085072", "Bitte machen Sie Angaben im Feld '$Ort_0@-2@1@1@1$'."},
    {"Berater_Name", "150085144",
     "Sie haben Angaben zum Berater gemacht. Bitte geben Sie auch die Bezeichnung und/oder den Namen des Beraters an."},
    {"Unternehmer_Name", "150085165",
     "Sie haben Angaben zum Unternehmer gemacht. Bitte geben Sie auch die Bezeichnung und/oder den Namen des "
     "Unternehmers an."},
    {"Berater_Adresse", "150085145",
     "Sie haben Angaben zum Berater gemacht. Bitte geben Sie auch die Anschrift des Beraters an."},
    {"Unternehmer_Adresse", "150085166",
     "Sie haben Angaben zum Unternehmer gemacht. Bitte geben Sie auch die Anschrift des Unternehmers an."},
    {"Berater_Anschrift", "150085147",
     "Bitte geben Sie beim Berater nur eine Anschrift (Inlands-, Auslands-, Postfach- oder Großkundenanschrift) an."},
    {"Unternehmer_Anschrift", "150085168",
     "Bitte geben Sie beim Unternehmer nur eine Anschrift (Inlands-, Auslands-, Postfach- oder Großkundenanschrift) "
     "an."},
    {"Berater_Ort", "150085149",
     "Bitte geben Sie bei der Inlands-, Auslands- beziehungsweise Großkundenanschrift des Beraters auch den Ort an."},
    {"Unternehmer_Ort", "150085170",
     "Bitte geben Sie bei der Inlands-, Auslands- beziehungsweise Großkundenanschrift des Unternehmers auch den Ort "
     "an."},
    {"Berater_PostfachOrt", "150085151",
     "Bitte geben bei der Postfachanschrift des Beraters auch den Ort (Postfach) an."},
    {"Unternehmer_PostfachOrt", "150085172",
     "Bitte geben bei der Postfachanschrift des Unternehmers auch den Ort (Postfach) an."},
    {"Berater_PLZ", "150085153",
     "Bei der Anschrift des Beraters wurde keine Postleitzahl angegeben. Bitte geben Sie je nach Anschrifttyp die "
     "Postleitzahl, die Auslandspostleitzahl, die Postfachpostleitzahl oder die Großkundenpostleitzahl an."},
    {"Unternehmer_PLZ", "150085174",
     "Bei der Anschrift des Unternehmers wurde keine Postleitzahl angegeben. Bitte geben Sie je nach Anschrifttyp die "
     "Postleitzahl, die Auslandspostleitzahl, die Postfachpostleitzahl oder die Großkundenpostleitzahl an."},
    {"Berater_Land", "150085155",
     "Beim Berater wurden Angaben zu einer Auslandsanschrift gemacht (Auslandspostleitzahl). Bitte geben Sie auch das "
     "Land an."},
    {"Unternehmer_Land", "150085176",
     "Beim Unternehmer wurden Angaben zu einer Auslandsanschrift gemacht (Auslandspostleitzahl). Bitte geben Sie auch "
     "das Land an."},
    {"Berater_Land_Ausland", "150085157",
     "Die Angabe des Landes bei der Anschrift des Beraters ist nur bei Auslandsanschriften erlaubt. Bei "
     "Auslandsanschriften ist darüber hinaus stets auch die Auslandspostleitzahl und der Ort anzugeben."},
    {"Unternehmer_Land_Ausland", "150085178",
     "Die Angabe des Landes bei der Anschrift des Unternehmers ist nur bei Auslandsanschriften erlaubt. Bei "
     "Auslandsanschriften ist darüber hinaus stets auch die Auslandspostleitzahl und der Ort anzugeben."},
    {"Berater_Postfachanschrift", "150085159",
     "Die Angaben zur Postfachanschrift des Beraters sind unvollständig. Bei einer Postfachanschrift sind das "
     "Postfach, die Postfachpostleitzahl und der Ort (Postfach) anzugeben."},
    {"Unternehmer_Postfachanschrift", "150085180",
     "Die Angaben zur Postfachanschrift des Unternehmers sind unvollständig. Bei einer Postfachanschrift sind das "
     "Postfach, die Postfachpostleitzahl und der Ort (Postfach) anzugeben."},
    {"Berater_Hausnummerzusatz", "150085161",
     "Die Angabe eines Hausnummerzusatzes bei der Adresse des Beraters kann nur erfolgen, wenn auch eine Hausnummer "
     "angegeben wurde."},
    {"Unternehmer_Hausnummerzusatz", "150085182",
     "Die Angabe eines Hausnummerzusatzes bei der Adresse des Unternehmers kann nur erfolgen, wenn auch eine "
     "Hausnummer angegeben wurde."},
    {"Berater_Str_Hausnummer", "150085163",
     "Beim Berater wurde eine Inlands- oder Auslandsanschrift angegeben, jedoch fehlen Angaben zur Straße "
     "beziehungsweise Hausnummer."},
    {"Unternehmer_Str_Hausnummer", "150085184",
     "Beim Unternehmer wurde eine Inlands- oder Auslandsanschrift angegeben, jedoch fehlen Angaben zur Straße "
     "beziehungsweise Hausnummer."},
    {"Pemo_Kz09_Pflichtfeld", "150085045", "Die Kennziffer 09 ist ein Pflichtfeld."},
    {"Pemo_Kz49_Soli_Pflichtfeld", "150085063", "Bitte machen Sie Angaben zum Solidaritätszuschlag."},
    {"Pemo_Kz83_Gesamtbetrag_Pflichtfeld", "150085064", "Bitte machen Sie Angaben im Feld '$Kz83@-2@1@1@1@1$'."},
    {"Pemo_Kz86_AnzahlAN_Pflichtfeld", "150085062", "Bitte machen Sie Angaben im Feld '$Kz86@-2@1@1@1@1$'."},
    {"Pemo_LoSt_Pflichtfeld", "150085068",
     "Die Lohnsteuer (Feld '$Kz42@-2@1@1@1@1$') oder pauschale Lohnsteuer (Feld '$Kz41@-2@1@1@1@1$' oder "
     "'$Kz44@-2@1@1@1@1$') fehlt."},
    {"Pemo_Steuernummer_Pflichtfeld", "150085044", "Bitte machen Sie Angaben im Feld '$Steuernummer@-2@1@1@1@1$'."},
    {"Pemo_Kz86_Nullwertangabe_HW", "150085084",
     "Die Anzahl der Arbeitnehmer (Kz 86) wurde mit 0 angegeben. Sofern Sie nicht nur vorübergehend keine Arbeitnehmer "
     "beschäftigen, teilen Sie bitte Ihrem Finanzamt mittels MIRTAK (Formular \"Sonstige Nachricht an das Finanzamt\") "
     "mit, ab wann keine Arbeitnehmer mehr beschäftigt werden und lassen sich von der Abgabe weiterer Pemoen "
     "befreien."},
    {"Pemo_Kz48_Summenplausi", "150085066",
     "Der angegebene Betrag der verbleibenden Lohnsteuer stimmt rechnerisch nicht mit den Einzelbeträgen überein."},
    {"Pemo_Kz83_Summenplausi", "150085067",
     "Der angegebene Gesamtbetrag stimmt rechnerisch nicht mit den Einzelbeträgen überein."},
    {"Pemo_Kz23_Begr_Gemeinsam", "150085079",
     "Es wurde im Feld $Kz23@-2@1@1@1@1$ angegeben, dass noch weitere oder abweichende Angaben oder Sachverhalte zu "
     "berücksichtigen sind. Im Feld $Kz23_Begruendung@-2@1@1@1@1$ wurden jedoch keine Angaben gemacht oder umgekehrt."},
    {"Pemo_Kz90_Gemeinsam", "150085080",
     "Es wurde im Feld $Kz90@-2@1@1@1@1$ angegeben, dass Arbeitnehmer mit BAV-Förderbetrag zu berücksichtigen sind. Im "
     "Feld $Kz45@-2@1@1@1@1$ wurden jedoch keine Angaben zur Höhe des Förderbetrages zur betrieblichen "
     "Altersversorgung nach § 100 EStG gemacht oder umgekehrt."},
    {"Pemo_Kz91_BedingtesPflichtfeld", "150085081",
     "Es wurde im Feld $Kz43@-2@1@1@1@1$ angegeben, dass Kindergeld abgezogen werden soll. Im Feld $Kz91@-2@1@1@1@1$ "
     "wurden jedoch keine Angaben zum Familienkassenschlüssel gemacht oder umgekehrt."},
    {"Pemo_Kz23_Hinweis", "150085083",
     "Sie haben ergänzende Angaben eingetragen. Diese Eintragung ist nur zu machen, wenn über die Angaben im Formular "
     "hinaus weitere oder abweichende Angaben oder Sachverhalte berücksichtigt werden sollen. Vorsorglich weisen wir "
     "Sie darauf hin, dass Angaben zu Bankverbindung, Adresse, Stundung, Verrechnung und Einspruch hier nicht "
     "berücksichtigt werden. Bitte teilen Sie diese Angaben dem Finanzamt gesondert mit."},
    {"Pemo_Kz48_BedingtesPflichtfeld", "150085075",
     "Es wurden Angaben zur Lohnsteuer oder zur pauschalen Lohnsteuer, zum an Arbeitnehmer ausgezahlten Kindergeld, "
     "zum Kürzungsbetrag für Besatzungsmitglieder von Handelsschiffen oder zum Förderbetrag für betriebliche "
     "Altersversorgung nach § 100 EStG (BAV-Förderbetrag) getätigt. Bitte geben Sie auch die verbleibende Lohnsteuer "
     "(Feld '$Kz48@-2@1@1@1@1$') an."},
    {"Pemo_KZ29_bei_positiver_Kz83", "150085085",
     "Es wurde in Kennzahl 29 angegeben, dass die Verrechnung des Erstattungsbetrags erwünscht ist beziehungsweise "
     "dass der Erstattungsbetrag abgetreten ist. Es ergibt sich aber in Kennzahl 83 kein Erstattungsbetrag und es "
     "handelt sich auch nicht um eine berichtigte Anmeldung. Bitte die Angabe zu Kennzahl 29 entfernen."},
    {"Kz68_Jahreszuordnung_Arbeitnehmerkammer_nicht_gewuenscht_tarq", "150085248",
     "Zu den Beiträgen zur Arbeitnehmerkammer Bremen kann keine Einzelaufstellung ('$Kz68_Vorjahr@-2@1@1@1@1$', "
     "'$Kz68_lfdJahr@-2@1@1@1@1$' und '$Kz68_Folgejahr@-2@1@1@1@1$') angegeben werden, da diese Aufteilung nur bei "
     "Kirchensteuern anzugeben ist."},
    {"Pemo_Kz45_Plausibilitaets_Pruefung", "150085082",
     "Der Wert im Feld $Kz45@-2@1@1@1@1$ darf nicht höher sein als das Produkt aus dem Feld $Kz90@-2@1@1@1@1$ mal 288 "
     "EUR."},
    {"Pemo_Laenge_Kz09", "150085046",
     "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandanten gemacht wurden, darf das Feld '$Kz09@-2@1@1@1@1$' "
     "ausschließlich die 5-stellige HerstellerID beinhalten."},
    {"Pemo_Jahr_Pflichtfeld", "150085073", "Bitte machen Sie Angaben im Feld '$Jahr@-2@1@1@1@1$'."},
    {"Pemo_Zeitraum_Pflichtfeld", "150085037", "Bitte machen Sie Angaben zum Anmeldungszeitraum."},
    {"Pemo_Jahr_gleich_VZ", "150085047", "Das Jahr muss dem Veranlagungszeitraum entsprechen."},
    {"Pemo_Zeitraum_Zukunft", "150085077",
     "Der angegebene Anmeldezeitraum liegt in der Zukunft. Die Steuern dürfen jedoch nicht für die Zukunft angemeldet "
     "werden. Bitte prüfen Sie Ihre Eingabe."},
    {"Pemo_Zeitraum_nicht_beendet", "150085078",
     "Der angegebene Anmeldezeitraum ist noch nicht beendet. Bitte prüfen Sie Ihre Eingabe."},
    {"Pemo_Folgejahrangabe_unzulaessig", "150085247",
     "Es wurden Werte zur Lohnsteuer, zum Solidaritätszuschlag oder zur Kirchensteuer für das Folgejahr eingetragen. "
     "Dies ist für den ausgewählten Zeitraum nicht zulässig. Werte für das Folgejahr können nur mit der Pemo für den "
     "Dezember, das IV. Quartal oder das Kalenderjahr übermittelt werden."},
    {"Pemo_Vorjahrangabe_unzulaessig", "150085246",
     "Es wurden Werte zur Lohnsteuer, zum Solidaritätszuschlag oder zur Kirchensteuer für das Vorjahr eingetragen. "
     "Dies ist für den ausgewählten Zeitraum nicht zulässig. Werte für das Vorjahr können nur mit der Pemo für den "
     "Januar, Februar, das I. Quartal oder das Kalenderjahr übermittelt werden."},
};

// The Kennzahlen broken down by year, with the rules of the three families on them.
struct Aufteilung {
    // The bare number as text, such as "42". The "Kz" prefix and the suffixes "_Vorjahr",
    // "_lfdJahr" and "_Folgejahr" are put on when the messages are composed, so the number must
    // not carry them itself.
    const char* kennzahl;
    // Name of the rule that reports a part stated for some year while the total field is left out.
    const char* ohneSumme;
    const char* ohneSummeId;
    // Name of the opposite rule: the total is stated, but none of the three yearly parts is. The
    // names are spelled out in full because they do not all follow from the number: the one for 68
    // ends in "_tarq".
    const char* ohneEinzelwert;
    const char* ohneEinzelwertId;
    // Name of the rule that reports a total which differs from the sum of its parts. Its text
    // names no field, so it is the same for every row.
    const char* summenwert;
    const char* summenwertId;
};
// Each row yields three messages, so the 14 rows contribute 42 of the 128. The ids run on in
// threes: 42 has 150085204 to 150085206, 49 starts at 150085207, and 78 ends with 150085245. A new
// row also changes the totals that the test checks.
const std::vector<Aufteilung> kAufteilungen = {
    {"42", "Pemo_Kz42_EinzelwertOhneSumme", "150085204", "Pemo_Kz42_SummeOhneEinzelwert", "150085205",
     "Pemo_Kz42_Summenwert", "150085206"},
    {"49", "Pemo_Kz49_EinzelwertOhneSumme", "150085207", "Pemo_Kz49_SummeOhneEinzelwert", "150085208",
     "Pemo_Kz49_Summenwert", "150085209"},
    {"61", "Pemo_Kz61_EinzelwertOhneSumme", "150085210", "Pemo_Kz61_SummeOhneEinzelwert", "150085211",
     "Pemo_Kz61_Summenwert", "150085212"},
    {"62", "Pemo_Kz62_EinzelwertOhneSumme", "150085213", "Pemo_Kz62_SummeOhneEinzelwert", "150085214",
     "Pemo_Kz62_Summenwert", "150085215"},
    {"63", "Pemo_Kz63_EinzelwertOhneSumme", "150085216", "Pemo_Kz63_SummeOhneEinzelwert", "150085217",
     "Pemo_Kz63_Summenwert", "150085218"},
    {"64", "Pemo_Kz64_EinzelwertOhneSumme", "150085219", "Pemo_Kz64_SummeOhneEinzelwert", "150085220",
     "Pemo_Kz64_Summenwert", "150085221"},
    {"65", "Pemo_Kz65_EinzelwertOhneSumme", "150085222", "Pemo_Kz65_SummeOhneEinzelwert", "150085223",
     "Pemo_Kz65_Summenwert", "150085224"},
    {"66", "Pemo_Kz66_EinzelwertOhneSumme", "150085225", "Pemo_Kz66_SummeOhneEinzelwert", "150085226",
     "Pemo_Kz66_Summenwert", "150085227"},
    {"67", "Pemo_Kz67_EinzelwertOhneSumme", "150085228", "Pemo_Kz67_SummeOhneEinzelwert", "150085229",
     "Pemo_Kz67_Summenwert", "150085230"},
    {"68", "Pemo_Kz68_EinzelwertOhneSumme", "150085231", "Pemo_Kz68_SummeOhneEinzelwert_tarq", "150085232",
     "Pemo_Kz68_Summenwert", "150085233"},
    {"72", "Pemo_Kz72_EinzelwertOhneSumme", "150085234", "Pemo_Kz72_SummeOhneEinzelwert", "150085235",
     "Pemo_Kz72_Summenwert", "150085236"},
    {"73", "Pemo_Kz73_EinzelwertOhneSumme", "150085237", "Pemo_Kz73_SummeOhneEinzelwert", "150085238",
     "Pemo_Kz73_Summenwert", "150085239"},
    {"74", "Pemo_Kz74_EinzelwertOhneSumme", "150085240", "Pemo_Kz74_SummeOhneEinzelwert", "150085241",
     "Pemo_Kz74_Summenwert", "150085242"},
    {"78", "Pemo_Kz78_EinzelwertOhneSumme", "150085243", "Pemo_Kz78_SummeOhneEinzelwert", "150085244",
     "Pemo_Kz78_Summenwert", "150085245"},
};

// The zero-value hints by their opening words and closing sentence.
struct Nullwert {
    const char* name;
    const char* fehlerId;
    // Opening words up to and including the verb, because number and gender differ: "wurde",
    // "wurden" for Kz70 and "wurde(n)" for Kz68. The shared middle part starts with a blank, so
    // this text must not end with one.
    const char* anfang;
    // A further sentence for hints where dropping the zero value may require a second field to go
    // as well, as with Kz45 and Kz90. It is stored without a leading blank; the blank is added
    // when it is joined on.
    const char* schluss;  // null: none
};
// 18 rows, one message each. Three of them, Kz43, Kz45 and Kz90, have a closing sentence. The
// zero-value hint for Kz86 is worded quite differently and therefore stands among the verbatim
// messages, not here.
const std::vector<Nullwert> kNullwerte = {
    {"Pemo_Kz33_Nullwertangabe_Hinweis", "150085186",
     "Der Kürzungsbetrag für Besatzungsmitglieder von Handelsschiffen wurde", nullptr},
    {"Pemo_Kz43_Nullwertangabe_Hinweis", "150085187", "Das an Arbeitnehmer ausgezahlte Kindergeld wurde",
     "Beachten Sie jedoch, dass mit Wegfall der Angabe des an Arbeitnehmer ausgezahlten Kindergeldes gegebenenfalls "
     "auch die Angabe des Familienkassenschlüssels entfernt werden muss."},
    {"Pemo_Kz45_Nullwertangabe_Hinweis", "150085188",
     "Der Förderbetrag zur betrieblichen Altersversorgung nach § 100 EStG (BAV-Förderbetrag) wurde",
     "Beachten Sie jedoch, dass mit Wegfall der Angabe des Förderbetrags zur betrieblichen Altersversorgung nach § 100 "
     "EStG (BAV-Förderbetrag) gegebenenfalls auch die Angabe der Zahl der Arbeitnehmer mit BAV-Förderbetrag entfernt "
     "werden muss."},
    {"Pemo_Kz47_Nullwertangabe_Hinweis", "150085189", "Die pauschale Kirchensteuer im vereinfachten Verfahren wurde",
     nullptr},
    {"Pemo_Kz61_Nullwertangabe_Hinweis", "150085190", "Die evangelische Kirchensteuer wurde", nullptr},
    {"Pemo_Kz62_Nullwertangabe_Hinweis", "150085191", "Die römisch-katholische Kirchensteuer wurde", nullptr},
    {"Pemo_Kz63_Nullwertangabe_Hinweis", "150085192", "Die alt-katholische Kirchensteuer wurde", nullptr},
    {"Pemo_Kz64_Nullwertangabe_Hinweis", "150085193",
     "Die Israelitische Bekenntnissteuer (Bayern), Israelitische / Jüdische Kultussteuer (Brandenburg), Jüdische "
     "Kultussteuer (Hamburg, Nordrhein-Westfalen, Rheinland-Pfalz, Schleswig-Holstein), Israelitische Kultussteuer "
     "Frankfurt (Hessen) beziehungsweise die Israelitische Kultussteuer (Saarland) wurde",
     nullptr},
    {"Pemo_Kz65_Nullwertangabe_Hinweis", "150085194", "Der an die Freireligiöse Gemeinde Mainz gezahlte Betrag wurde",
     nullptr},
    {"Pemo_Kz66_Nullwertangabe_Hinweis", "150085195",
     "Der an die Freireligiöse Gemeinde Offenbach am Main gezahlte Betrag wurde", nullptr},
    {"Pemo_Kz67_Nullwertangabe_Hinweis", "150085196", "Die Kirchensteuer der Freireligiösen Landesgemeinde Baden wurde",
     nullptr},
    {"Pemo_Kz68_Nullwertangabe_Hinweis", "150085197",
     "Die Kirchensteuer der Freireligiösen Landesgemeinde Pfalz (Rheinland-Pfalz) beziehungsweise die Beiträge zur "
     "Arbeitnehmerkammer (Bremen) wurde(n)",
     nullptr},
    {"Pemo_Kz70_Nullwertangabe_Hinweis", "150085198", "Die Beiträge zur Arbeitskammer wurden", nullptr},
    {"Pemo_Kz72_Nullwertangabe_Hinweis", "150085199",
     "Die an die Freie Religionsgemeinschaft Alzey gezahlte Betrag wurde", nullptr},
    {"Pemo_Kz73_Nullwertangabe_Hinweis", "150085200",
     "Die Kirchensteuer der Israelischen Religionsgemeinschaft Württembergs wurde", nullptr},
    {"Pemo_Kz74_Nullwertangabe_Hinweis", "150085201",
     "Die Israelitische Kultussteuer der kultussteuerberechtigten Gemeinden wurde", nullptr},
    {"Pemo_Kz78_Nullwertangabe_Hinweis", "150085202",
     "Die Kirchensteuer der Israelitischen Religionsgemeinschaft Baden wurde", nullptr},
    {"Pemo_Kz90_Nullwertangabe_Hinweis", "150085203", "Die Zahl der Arbeitnehmer mit BAV-Förderbetrag wurde",
     "Beachten Sie jedoch, dass mit Wegfall der Angabe der Zahl der Arbeitnehmer mit BAV-Förderbetrag gegebenenfalls "
     "auch die Angabe des Förderbetrags zur betrieblichen Altersversorgung nach § 100 EStG (BAV-Förderbetrag) entfernt "
     "werden muss."},
};

// The church-tax rules by state and the Kennzahlen the state does not admit.
struct Kirchensteuer {
    const char* name;
    // Inserted directly after "Im Bundesland ", so it has to be the written-out name and not the
    // two-letter code that ends the rule name.
    const char* land;
    // Printed in the stored order without sorting, so the order is part of the expected text. A
    // rearranged list would fail the comparison even with the same numbers in it.
    std::vector<int> kennzahlen;
};
// 16 rows, one message each. The lists hold what is not allowed, so a gap means the Kennzahl is
// admitted: Bremen's list has no 68 and Saarland's has no 70. 61 and 62 occur in no row. Four
// states, Mecklenburg-Vorpommern, Sachsen, Sachsen-Anhalt and Thüringen, exclude the same eleven
// numbers.
const std::vector<Kirchensteuer> kKirchensteuer = {
    {"Pemo_LoKi_BB", "Brandenburg", {66, 67, 68, 70, 72, 73, 78}},
    {"Pemo_LoKi_BE", "Berlin", {64, 65, 66, 67, 68, 70, 72, 73, 74, 78}},
    {"Pemo_LoKi_BW", "Baden-Württemberg", {64, 65, 66, 68, 70, 72, 74}},
    {"Pemo_LoKi_BY", "Bayern", {65, 66, 67, 68, 70, 72, 73, 74, 78}},
    {"Pemo_LoKi_HB", "Bremen", {63, 64, 65, 66, 67, 70, 72, 73, 74, 78}},
    {"Pemo_LoKi_HE", "Hessen", {67, 68, 70, 72, 73, 78}},
    {"Pemo_LoKi_HH", "Hamburg", {65, 66, 67, 68, 70, 72, 73, 74, 78}},
    {"Pemo_LoKi_MV", "Mecklenburg-Vorpommern", {63, 64, 65, 66, 67, 68, 70, 72, 73, 74, 78}},
    {"Pemo_LoKi_ND", "Niedersachsen", {64, 65, 66, 67, 68, 70, 72, 73, 74, 78}},
    {"Pemo_LoKi_NW", "Nordrhein-Westfalen", {65, 66, 67, 68, 70, 72, 73, 74, 78}},
    {"Pemo_LoKi_RP", "Rheinland-Pfalz", {66, 67, 70, 73, 74, 78}},
    {"Pemo_LoKi_SH", "Schleswig-Holstein", {65, 66, 67, 68, 70, 72, 73, 74, 78}},
    {"Pemo_LoKi_SL", "Saarland", {65, 66, 67, 68, 72, 73, 74, 78}},
    {"Pemo_LoKi_SN", "Sachsen", {63, 64, 65, 66, 67, 68, 70, 72, 73, 74, 78}},
    {"Pemo_LoKi_ST", "Sachsen-Anhalt", {63, 64, 65, 66, 67, 68, 70, 72, 73, 74, 78}},
    {"Pemo_LoKi_TH", "Thüringen", {63, 64, 65, 66, 67, 68, 70, 72, 73, 74, 78}},
};

// "66, 67 und 78".
std::string aufgezaehlt(const std::vector<int>& zahlen) {
    // Stays empty for an empty list. A single number comes out alone, and two numbers are joined
    // by " und " without a comma.
    std::string text;
    for (std::size_t i = 0; i < zahlen.size(); ++i) {
        // The separator goes in front of each number but the first. For {66, 67, 78}, i = 1 gives
        // ", " since 2 is not 3, and i = 2 gives " und " since 3 equals the size. Looking ahead
        // with i + 1, not back with size - 1, also avoids unsigned wrap-around on an empty list.
        if (i > 0) text += i + 1 == zahlen.size() ? " und " : ", ";
        text += std::to_string(zahlen[i]);
    }
    return text;
}

// Builds the placeholder as it stands in the rule tables before it is resolved: "Kz42" becomes
// "$Kz42@-2@1@1@1@1$". It fits only fields with four 1s after the -2. The general fields such as
// Strasse carry three, so their messages are written out by hand.
std::string feld(const std::string& id) {
    return "$" + id + "@-2@1@1@1@1$";
}

// Puts the 128 expected messages together from the four tables: 52 verbatim, 14 times 3 for the
// yearly breakdown, 18 zero-value hints and 16 church-tax texts. Nothing is read from the rule
// tables, otherwise a wrong text there would be compared with itself.
std::vector<Meldung> alleMeldungen() {
    // A copy, because the composed messages are appended to it and the constant table has to stay
    // as it is.
    std::vector<Meldung> alle = kWoertlich;
    for (const Aufteilung& a : kAufteilungen) {
        // Base name of the total field. The three yearly fields are derived from it, for example
        // "Kz42_Vorjahr", "Kz42_lfdJahr" and "Kz42_Folgejahr".
        const std::string kz = std::string("Kz") + a.kennzahl;
        // The three yearly fields are named first and the total last, since the total is the one
        // the user is asked to add. The quotes around each placeholder belong to the message.
        alle.push_back({a.ohneSumme, a.ohneSummeId,
                        "Es wurde mindestens eine Angabe zu den Feldern '" + feld(kz + "_Vorjahr") + "', '" +
                            feld(kz + "_lfdJahr") + "' und '" + feld(kz + "_Folgejahr") +
                            "' getätigt. Bitte geben Sie auch das Feld '" + feld(kz) + "' an."});
        // Same four fields as in the message before, but with the total first and the parts in
        // brackets. The order is always Vorjahr, lfdJahr, Folgejahr.
        alle.push_back({a.ohneEinzelwert, a.ohneEinzelwertId,
                        "Es wurde die Kennzahl '" + feld(kz) +
                            "' angegeben, aber es wurde keines der Felder für die Einzelaufstellung ('" +
                            feld(kz + "_Vorjahr") + "', '" + feld(kz + "_lfdJahr") + "' und '" +
                            feld(kz + "_Folgejahr") + "') angegeben."});
        // No Kennzahl appears in this text, so the 14 rules of this kind differ only in name and
        // id. A mix-up between two of them would show in the id, not in the message.
        alle.push_back(
            {a.summenwert, a.summenwertId,
             "Die sich rechnerisch ergebende Summe aus den erklärten Beträgen stimmt nicht mit dem erklärten "
             "Gesamtbetrag überein."});
    }
    for (const Nullwert& n : kNullwerte) {
        // Opening words, then the shared middle part. For Kz70 this reads "Die Beiträge zur
        // Arbeitskammer wurden mit dem Wert 0 erklärt. ...".
        std::string text =
            std::string(n.anfang) +
            " mit dem Wert 0 erklärt. Da es sich nicht um eine Berichtigung der Anmeldung handelt, ist die "
            "Erklärung eines Nullwertes nicht erforderlich.";
        // The null check has to come before the use, because building a string from a null pointer
        // is undefined. The blank separates the two sentences; hints without a closing sentence
        // therefore end in the full stop with no trailing blank.
        if (n.schluss != nullptr) text += std::string(" ") + n.schluss;
        alle.push_back({n.name, n.fehlerId, text});
    }
    for (const Kirchensteuer& k : kKirchensteuer) {
        // One id serves all sixteen states, so it is a literal here and not a column of the table.
        // Only rule name, state and list of numbers vary.
        alle.push_back({k.name, "150085065",
                        std::string("Im Bundesland ") + k.land +
                            " sind Eintragungen zur Kirchensteuer in den Kennzahlen " + aufgezaehlt(k.kennzahlen) +
                            " nicht zulässig."});
    }
    return alle;
}

// The head of every rule the runner calls, by rule name.
std::map<std::string, const RegelKopf*> alleKoepfe() {
    // Collects addresses first and builds the map afterwards, so that one loop can check all names
    // for duplicates, whichever table they come from. Only pointers are kept: the heads stay owned
    // by the rule tables, which must outlive the returned map.
    std::vector<const RegelKopf*> koepfe;
    // The row is bound by reference on purpose. With a copy as loop variable, the stored address
    // would point to an object that is gone after each pass.
    for (const PflichtfeldRegel& r : pflichtfeldRegeln()) koepfe.push_back(&r.kopf);
    // These two tables hold bare heads, so the element itself is taken and not a member of it.
    for (const RegelKopf& k : beraterRegeln()) koepfe.push_back(&k);
    for (const RegelKopf& k : unternehmerRegeln()) koepfe.push_back(&k);
    // Walks an enumeration by its numeric values. This requires that the enumerators run from 0
    // without gaps and that Anzahl stays last; a rule added before Anzahl is then picked up
    // without a change here, and only the expected total has to follow.
    for (std::size_t i = 0; i < static_cast<std::size_t>(detail::Pflichtfeld::Anzahl); ++i) {
        koepfe.push_back(&detail::pflichtfeldRegel(static_cast<detail::Pflichtfeld>(i)).kopf);
    }
    // The sum rules are reached in the same way, over an enumeration closed by Anzahl.
    for (std::size_t i = 0; i < static_cast<std::size_t>(detail::Summe::Anzahl); ++i) {
        koepfe.push_back(&detail::summenRegel(static_cast<detail::Summe>(i)).kopf);
    }
    // Rules that belong to no table have an accessor of their own. Each has to be listed by hand,
    // so a new single rule must be added in this function as well, or its wording goes unchecked.
    koepfe.push_back(&detail::kopfJahrGleichVZ());
    koepfe.push_back(&detail::kopfZeitraumZukunft());
    koepfe.push_back(&detail::kopfZeitraumNichtBeendet());
    for (std::size_t i = 0; i < static_cast<std::size_t>(detail::Nullwert::Anzahl); ++i) {
        // The accessor hands out the head directly, with no row around it. The qualified name is
        // needed, because this file has a Nullwert of its own that holds the expected texts.
        koepfe.push_back(&detail::nullwertRegel(static_cast<detail::Nullwert>(i)));
    }
    // Kz86 stands outside the enumeration of zero-value hints and would be left out by the loop
    // above.
    koepfe.push_back(&detail::kopfKz86Nullwert());
    koepfe.push_back(&detail::vorjahrRegel().kopf);
    koepfe.push_back(&detail::folgejahrRegel().kopf);
    // One head per state. They share their id, which is why the map is keyed by name.
    for (const detail::KirchensteuerRegel& r : detail::kirchensteuerRegeln()) koepfe.push_back(&r.kopf);
    // Takes two heads per broken-down Kennzahl in each pass. The bound is a constant here, not an
    // Anzahl enumerator, and detail::Aufteilung is the rule side's enumeration, not the struct of
    // the same name in this file.
    for (std::size_t i = 0; i < detail::kAnzahlAufteilungen; ++i) {
        koepfe.push_back(&detail::einzelwertOhneSumme(static_cast<detail::Aufteilung>(i)).kopf);
        koepfe.push_back(&detail::summeOhneEinzelwert(static_cast<detail::Aufteilung>(i)).kopf);
    }
    // Again bounded by a constant; the index is cast to the enumeration the accessor expects.
    for (std::size_t i = 0; i < detail::kAnzahlPaare; ++i) {
        koepfe.push_back(&detail::paarRegel(static_cast<detail::Paar>(i)).kopf);
    }
    // The last of the single rules. Their order does not matter, since the map sorts by name
    // anyway.
    koepfe.push_back(&detail::kz48BedingtesPflichtfeld().kopf);
    koepfe.push_back(&detail::kopfKz29BeiPositiverKz83());
    koepfe.push_back(&detail::kopfKz68Arbeitnehmerkammer());
    koepfe.push_back(&detail::kopfKz45Plausibilitaet());
    koepfe.push_back(&detail::kopfLaengeKz09());
    std::map<std::string, const RegelKopf*> nachName;
    for (const RegelKopf* k : koepfe) {
        // emplace keeps the first entry and reports false for a second one of the same name.
        // Without this check a duplicate would only show up as a total that is one too low, with
        // no hint as to which name caused it.
        EXPECT_TRUE(nachName.emplace(k->name, k).second) << "two heads named " << k->name;
    }
    return nachName;
}

TEST(Meldungstexte, AufgezaehltWieInDerTabelle) {
    // Tests the helper on a finished sentence typed out in full, so that an error in the joining
    // is not hidden by being on both sides. It relies on Brandenburg being the first row of the
    // table; reordering the rows would break this case.
    EXPECT_EQ(std::string("Im Bundesland Brandenburg sind Eintragungen zur Kirchensteuer in den Kennzahlen ") +
                  aufgezaehlt(kKirchensteuer.front().kennzahlen) + " nicht zulässig.",
              "Im Bundesland Brandenburg sind Eintragungen zur Kirchensteuer in den Kennzahlen 66, 67, 68, 70, 72, 73 "
              "und 78 nicht zulässig.");
    // A longer list, given directly and not through the table: eight commas' worth of numbers
    // would be wrong here, since the last of the nine is joined by " und ", leaving seven commas.
    EXPECT_EQ(aufgezaehlt({65, 66, 67, 68, 70, 72, 73, 74, 78}), "65, 66, 67, 68, 70, 72, 73, 74 und 78");
}

TEST(Meldungstexte, JedeRegelMeldetDenTextIhrerTabelle) {
    const std::map<std::string, const RegelKopf*> koepfe = alleKoepfe();
    const std::vector<Meldung> meldungen = alleMeldungen();
    // Checked before the loop, because the loop starts from the messages and would not notice a
    // rule without one. With equal totals, distinct message names and a successful lookup for
    // each, no head is left over.
    ASSERT_EQ(koepfe.size(), 128u);
    // 52 + 42 + 18 + 16. Whoever adds or removes a rule has to change both totals and the matching
    // table above.
    ASSERT_EQ(meldungen.size(), 128u);
    for (const Meldung& m : meldungen) {
        // Names the rule in each failure below; the messages alone would often not tell, as
        // several rules share their text.
        SCOPED_TRACE(m.name);
        const auto kopf = koepfe.find(m.name);
        // An ASSERT, not an EXPECT, because the lines below dereference the iterator. It ends the
        // whole test at the first unknown name, so later rules are not compared in that run.
        ASSERT_NE(kopf, koepfe.end()) << "no rule of this name";
        // The right-hand side is a std::string, so the characters are compared and not addresses.
        EXPECT_EQ(kopf->second->fehlerId, m.fehlerId);
        EXPECT_EQ(kopf->second->meldung, m.text);
        const std::string pfad = kopf->second->pfad;
        // The rule's path has to end in its name. For "/a/b/X" the text after the last slash is
        // "X". Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is
        // compared.
        EXPECT_EQ(pfad.substr(pfad.rfind('/') + 1), m.name);
    }
}

}  // namespace
}  // namespace tarq_pemo_2023
