/*
 * Feeds the rule templates for mandatory fields, sums, year and period from an in-memory probe and
 * checks the findings they leave there. Most tests are tables of cases: pruefeFaelle passes each
 * case to fuehreAus, which fills a fresh probe, runs one rule and returns the findings, and then
 * compares them with the one expected error id or with none. Other tests work on a probe directly,
 * where the path, text, severity or indices of a finding matter or where reading a field throws.
 */
#include "generated/rules/detail/BetragsRegelVorlagen.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "tests/generated/rules/RegelProbe.h"

namespace tarq_pemo_2023 {
namespace {

using detail::Pflichtfeld;
using detail::Summe;
using test::Befund;
using test::RegelProbe;

using Regel = std::function<void(RegelProbe&)>;

// The enum value is copied into the lambda because the returned function outlives the parameter.
// The rule's definition is looked up when the case runs, not when the table is built.
Regel pflicht(Pflichtfeld p) {
    return [p](RegelProbe& s) { detail::pruefePflichtfeld(s, detail::pflichtfeldRegel(p)); };
}
Regel summe(Summe p) {
    return [p](RegelProbe& s) { detail::pruefeSumme(s, detail::summenRegel(p)); };
}
const Regel jahrGleichVZ = [](RegelProbe& s) { detail::pruefeJahrGleichVZ(s); };
const Regel zukunft = [](RegelProbe& s) { detail::pruefeZeitraumZukunft(s); };
const Regel nichtBeendet = [](RegelProbe& s) { detail::pruefeZeitraumNichtBeendet(s); };

// Cases are written as brace lists in member order. The date stands last because it has a default,
// so rows that do not depend on the day can leave it out.
struct Fall {
    const char* name;
    Regel regel;
    std::map<std::string, std::string> felder;
    // Fields rejected by the formal check (their text stays stored).
    std::set<std::string> abgelehnt;
    // The error id of the one finding, or "" for none.
    std::string fehlerId;
    boost::gregorian::date heute = boost::gregorian::date(2023, 5, 15);
};

std::vector<Befund> fuehreAus(const Fall& fall) {
    RegelProbe probe;
    for (const auto& [id, text] : fall.felder) probe.felder[id].text = text;
    // Rejection is a mark beside the text, not a replacement for it: a rejected field has both.
    // The index operator creates the entry if the case gave the field no text.
    for (const auto& id : fall.abgelehnt) probe.felder[id].abgelehnt = true;
    probe.heuteDatum = fall.heute;
    fall.regel(probe);
    // Checked for cases without a finding too, so a rule that was not started cannot pass for one
    // that ran and found nothing.
    EXPECT_EQ(probe.gestartet.size(), 1u) << fall.name;
    return probe.befunde;
}

// Expects exactly one finding or none per case; a second finding fails the case even if the first
// has the right id.
void pruefeFaelle(const std::vector<Fall>& faelle) {
    for (const Fall& fall : faelle) {
        const std::vector<Befund> befunde = fuehreAus(fall);
        if (fall.fehlerId.empty()) {
            EXPECT_TRUE(befunde.empty()) << fall.name << ": " << (befunde.empty() ? "" : befunde[0].fehlerId);
        } else {
            // Fatal because the next line reads element 0. It leaves this helper only, so the
            // remaining cases of the table are skipped while the calling test goes on.
            ASSERT_EQ(befunde.size(), 1u) << fall.name;
            EXPECT_EQ(befunde[0].fehlerId, fall.fehlerId) << fall.name;
        }
    }
}

// What counts is whether a field is given, not its value: "0.00" satisfies the Kz49 rule and "0"
// the Kz86 rule. A rejected field counts as given, so the tax number "12/345" brings no
// missing-field finding. The wage tax rule accepts Kz41 or Kz44 alone, but Kz43 does not help it
// and leads to 150085068.
TEST(BetragsRegelVorlagenTest, PflichtfelderMeldenNurFehlendeFelder) {
    pruefeFaelle({
        {"Kz09 fehlt", pflicht(Pflichtfeld::Kz09), {}, {}, "150085045"},
        {"Kz09 angegeben", pflicht(Pflichtfeld::Kz09), {{"Kz09", "12345"}}, {}, ""},
        {"Kz49 als 0.00 genügt", pflicht(Pflichtfeld::Kz49_Soli), {{"Kz49", "0.00"}}, {}, ""},
        {"Kz49 fehlt", pflicht(Pflichtfeld::Kz49_Soli), {{"Kz42", "1.00"}}, {}, "150085063"},
        {"Kz83 fehlt", pflicht(Pflichtfeld::Kz83_Gesamtbetrag), {}, {}, "150085064"},
        {"Kz86 als 0 genügt", pflicht(Pflichtfeld::Kz86_AnzahlAN), {{"Kz86", "0"}}, {}, ""},
        {"Kz86 fehlt", pflicht(Pflichtfeld::Kz86_AnzahlAN), {}, {}, "150085062"},
        {"nur Kz44 genügt der Lohnsteuer", pflicht(Pflichtfeld::LoSt), {{"Kz44", "0.00"}}, {}, ""},
        {"nur Kz41 genügt der Lohnsteuer", pflicht(Pflichtfeld::LoSt), {{"Kz41", "3.00"}}, {}, ""},
        {"keine Lohnsteuer", pflicht(Pflichtfeld::LoSt), {{"Kz43", "3.00"}}, {}, "150085068"},
        {"abgelehnte Steuernummer gilt als angegeben", pflicht(Pflichtfeld::Steuernummer),
         {{"Steuernummer", "12/345"}}, {"Steuernummer"}, ""},
        {"Steuernummer fehlt", pflicht(Pflichtfeld::Steuernummer), {}, {}, "150085044"},
        {"Jahr fehlt", pflicht(Pflichtfeld::Jahr), {{"Zeitraum", "01"}}, {}, "150085073"},
        {"Zeitraum fehlt", pflicht(Pflichtfeld::Zeitraum), {{"Jahr", "2023"}}, {}, "150085037"},
        {"Zeitraum angegeben", pflicht(Pflichtfeld::Zeitraum), {{"Zeitraum", "19"}}, {}, ""},
        // A rejected amount counts only for itself, never for its sibling fields.
        {"abgelehntes Kz83 lässt Kz49 fehlen", pflicht(Pflichtfeld::Kz49_Soli), {{"Kz83", "x"}}, {"Kz83"},
         "150085063"},
        {"abgelehntes Kz83 gilt als angegeben", pflicht(Pflichtfeld::Kz83_Gesamtbetrag), {{"Kz83", "x"}},
         {"Kz83"}, ""},
    });
}

TEST(BetragsRegelVorlagenTest, PflichtfeldBefundTraegtRegelFeldUndMeldung) {
    struct Erwartet {
        Pflichtfeld regel;
        const char* pfad;
        const char* feld;
        const char* meldung;
    };
    // The messages are expected with their $...$ markers unresolved. A marker holds the field name
    // and five indices, and "-2@1@1@1@1" matches the index list checked below. The wage tax rule
    // accepts several fields but attaches its finding to Kz42.
    const std::vector<Erwartet> erwartet = {
        {Pflichtfeld::Kz09, "/Anmeldungssteuern/Steuerfall/Pemo/Pemo_Kz09_Pflichtfeld", "Kz09",
         "Die Kennziffer 09 ist ein Pflichtfeld."},
        {Pflichtfeld::Kz49_Soli, "/Anmeldungssteuern/Steuerfall/Pemo/Pemo_Kz49_Soli_Pflichtfeld", "Kz49",
         "Bitte machen Sie Angaben zum Solidaritätszuschlag."},
        {Pflichtfeld::Kz83_Gesamtbetrag, "/Anmeldungssteuern/Steuerfall/Pemo/Pemo_Kz83_Gesamtbetrag_Pflichtfeld",
         "Kz83", "Bitte machen Sie Angaben im Feld '$Kz83@-2@1@1@1@1$'."},
        {Pflichtfeld::Kz86_AnzahlAN, "/Anmeldungssteuern/Steuerfall/Pemo/Pemo_Kz86_AnzahlAN_Pflichtfeld", "Kz86",
         "Bitte machen Sie Angaben im Feld '$Kz86@-2@1@1@1@1$'."},
        {Pflichtfeld::LoSt, "/Anmeldungssteuern/Steuerfall/Pemo/Pemo_LoSt_Pflichtfeld", "Kz42",
         "Die Lohnsteuer (Feld '$Kz42@-2@1@1@1@1$') oder pauschale Lohnsteuer (Feld '$Kz41@-2@1@1@1@1$' oder "
         "'$Kz44@-2@1@1@1@1$') fehlt."},
        {Pflichtfeld::Steuernummer, "/Anmeldungssteuern/Steuerfall/Pemo/Pemo_Steuernummer_Pflichtfeld",
         "Steuernummer", "Bitte machen Sie Angaben im Feld '$Steuernummer@-2@1@1@1@1$'."},
        {Pflichtfeld::Jahr, "/Anmeldungssteuern/Steuerfall/Pemo/Pemo_Jahr_Pflichtfeld", "Jahr",
         "Bitte machen Sie Angaben im Feld '$Jahr@-2@1@1@1@1$'."},
        {Pflichtfeld::Zeitraum, "/Anmeldungssteuern/Steuerfall/Pemo/Pemo_Zeitraum_Pflichtfeld", "Zeitraum",
         "Bitte machen Sie Angaben zum Anmeldungszeitraum."},
    };
    for (const Erwartet& e : erwartet) {
        // An empty probe makes each rule report, and a new one per rule keeps element 0 tied to
        // the rule just run.
        RegelProbe probe;
        detail::pruefePflichtfeld(probe, detail::pflichtfeldRegel(e.regel));
        ASSERT_EQ(probe.befunde.size(), 1u) << e.pfad;
        const Befund& b = probe.befunde[0];
        EXPECT_EQ(b.regel, e.pfad);
        EXPECT_EQ(b.schweregrad, 0) << e.pfad;
        EXPECT_EQ(b.feld, e.feld) << e.pfad;
        EXPECT_EQ(b.meldung, e.meldung) << e.pfad;
        // The extra parentheses keep the macro from splitting the brace list at its commas.
        EXPECT_EQ(b.indizes, (std::vector<std::int32_t>{-2, 1, 1, 1, 1})) << e.pfad;
    }
}

// A sum is compared only when the total and at least one part are given; missing parts then count
// as zero. Kz42 = 100.50 with parts 100.00 and 0.50 agrees, while 100.00 and 0.49 give 100.49 and
// are reported. One rejected field, total or part, silences the rule, even where the readable rest
// does not fit, as with total 10.00 and part 3.00. A given zero is a value: total 0.00 against
// part 5.00 is reported. Signs matter as well, so -10.00 and 10.00 differ.
TEST(BetragsRegelVorlagenTest, SummenwertVergleichtGenauMitDenAngegebenenTeilen) {
    const Regel kz42 = summe(Summe::Kz42);
    pruefeFaelle({
        {"nur die Summe", kz42, {{"Kz42", "250.00"}}, {}, ""},
        {"nur ein Teil", kz42, {{"Kz42_lfdJahr", "80.00"}}, {}, ""},
        {"fehlender Teil zählt als null", kz42, {{"Kz42", "100.50"}, {"Kz42_Vorjahr", "100.00"}, {"Kz42_lfdJahr", "0.50"}},
         {}, ""},
        {"ein Cent Unterschied", kz42, {{"Kz42", "100.50"}, {"Kz42_Vorjahr", "100.00"}, {"Kz42_lfdJahr", "0.49"}}, {},
         "150085206"},
        {"abgelehnter Teil macht die Summe unbestimmt", kz42,
         {{"Kz42", "100.50"}, {"Kz42_Vorjahr", "100.00"}, {"Kz42_lfdJahr", "0.505"}}, {"Kz42_lfdJahr"}, ""},
        {"Summe null, Teil fünf", kz42, {{"Kz42", "0.00"}, {"Kz42_Vorjahr", "5.00"}}, {}, "150085206"},
        {"Summe null, Teile null", kz42, {{"Kz42", "0.00"}, {"Kz42_Vorjahr", "0.00"}, {"Kz42_Folgejahr", "0.00"}}, {},
         ""},
        {"nur Folgejahr", kz42, {{"Kz42", "100.00"}, {"Kz42_Folgejahr", "100.00"}}, {}, ""},
        {"alle drei Teile", kz42,
         {{"Kz42", "100.00"}, {"Kz42_Vorjahr", "50.00"}, {"Kz42_lfdJahr", "30.00"}, {"Kz42_Folgejahr", "20.00"}}, {},
         ""},
        {"negative Teile", kz42, {{"Kz42", "-10.00"}, {"Kz42_Vorjahr", "-4.00"}, {"Kz42_lfdJahr", "-6.00"}}, {}, ""},
        {"Vorzeichen zählt", kz42, {{"Kz42", "-10.00"}, {"Kz42_lfdJahr", "10.00"}}, {}, "150085206"},
        {"abgelehnte Summe", kz42, {{"Kz42", "1.0"}, {"Kz42_lfdJahr", "10.00"}}, {"Kz42"}, ""},
        {"ein Teil abgelehnt, der andere passt nicht", kz42,
         {{"Kz42", "10.00"}, {"Kz42_Vorjahr", "x"}, {"Kz42_lfdJahr", "3.00"}}, {"Kz42_Vorjahr"}, ""},
        {"Kz78 sieht nur seine Felder", summe(Summe::Kz78), {{"Kz42", "1.00"}, {"Kz78_lfdJahr", "2.00"}}, {}, ""},
        {"Kz78 meldet mit eigener Id", summe(Summe::Kz78), {{"Kz78", "1.00"}, {"Kz78_lfdJahr", "2.00"}}, {},
         "150085245"},
        {"Kz68 meldet mit eigener Id", summe(Summe::Kz68), {{"Kz68", "1.00"}, {"Kz68_Vorjahr", "2.00"}}, {},
         "150085233"},
    });
}

// Every breakdown gets the total 1.00 and the single part 1.01, so each rule has to report by one
// cent, at its own field and path but with the same message.
TEST(BetragsRegelVorlagenTest, SummenwertRegelnHabenIhreIdsUndEineMeldung) {
    // The order of the rows matters, because the expected id is derived from the position in this
    // table.
    const std::vector<std::pair<Summe, std::string>> ids = {
        {Summe::Kz42, "42"}, {Summe::Kz49, "49"}, {Summe::Kz61, "61"}, {Summe::Kz62, "62"}, {Summe::Kz63, "63"},
        {Summe::Kz64, "64"}, {Summe::Kz65, "65"}, {Summe::Kz66, "66"}, {Summe::Kz67, "67"}, {Summe::Kz68, "68"},
        {Summe::Kz72, "72"}, {Summe::Kz73, "73"}, {Summe::Kz74, "74"}, {Summe::Kz78, "78"}};
    // Ids rise by 3 from row to row: Kz42 starts at 150085206, Kz68 in the tenth row has 150085206
    // + 9 * 3 = 150085233, and Kz78 in the last row has 150085206 + 13 * 3 = 150085245. A rule
    // inserted in the middle would shift the expected ids of all rows after it.
    long id = 150085206;
    for (const auto& [regel, kz] : ids) {
        RegelProbe probe;
        probe.felder["Kz" + kz].text = "1.00";
        probe.felder["Kz" + kz + "_Folgejahr"].text = "1.01";
        detail::pruefeSumme(probe, detail::summenRegel(regel));
        ASSERT_EQ(probe.befunde.size(), 1u) << kz;
        const Befund& b = probe.befunde[0];
        EXPECT_EQ(b.regel, "/Anmeldungssteuern/Steuerfall/Pemo/Pemo_Kz" + kz + "_Summenwert");
        EXPECT_EQ(b.fehlerId, std::to_string(id)) << kz;
        EXPECT_EQ(b.feld, "Kz" + kz);
        EXPECT_EQ(b.meldung,
                  "Die sich rechnerisch ergebende Summe aus den erklärten Beträgen stimmt nicht mit dem erklärten "
                  "Gesamtbetrag überein.");
        id += 3;
    }
}

// Both rules stay silent when the total or all of its parts are missing, and a rejected part makes
// the result undetermined, so Kz48 = 999.00 passes beside an unreadable Kz42. Amounts have to
// match to the cent.
TEST(BetragsRegelVorlagenTest, Kz48UndKz83RechnenGenau) {
    // Kz41, Kz42 and Kz44 are added, Kz33, Kz43 and Kz45 subtracted. In the row with all parts
    // that is 100 + 500 + 50 - 10 - 40 - 100 = 500. With Kz43 = 300.00 alone the result is
    // -300.00, so a positive 300.00 is reported.
    const Regel kz48 = summe(Summe::Kz48_Summenplausi);
    // Builds on Kz48 and adds further amounts: 800.00 + 44.00 + 72.00 = 916.00, so 915.99 is
    // reported. A negative Kz48 carries through, which makes -50.00 a valid total.
    const Regel kz83 = summe(Summe::Kz83_Summenplausi);
    pruefeFaelle({
        {"Kz48 stimmt", kz48, {{"Kz42", "1000.00"}, {"Kz43", "200.00"}, {"Kz48", "800.00"}}, {}, ""},
        {"Kz48 ein Cent daneben", kz48, {{"Kz42", "1000.00"}, {"Kz43", "200.00"}, {"Kz48", "800.01"}}, {},
         "150085066"},
        {"Kz48 aus allen Teilen", kz48,
         {{"Kz41", "100.00"},
          {"Kz42", "500.00"},
          {"Kz44", "50.00"},
          {"Kz33", "10.00"},
          {"Kz43", "40.00"},
          {"Kz45", "100.00"},
          {"Kz48", "500.00"}},
         {}, ""},
        {"negativer Rest", kz48, {{"Kz43", "300.00"}, {"Kz48", "-300.00"}}, {}, ""},
        {"Rest ohne Vorzeichen", kz48, {{"Kz43", "300.00"}, {"Kz48", "300.00"}}, {}, "150085066"},
        {"Kz48 null mit Kz42 null", kz48, {{"Kz42", "0.00"}, {"Kz48", "0.00"}}, {}, ""},
        {"Kz48 ohne Teile", kz48, {{"Kz48", "800.00"}}, {}, ""},
        {"Kz48 fehlt", kz48, {{"Kz42", "1000.00"}}, {}, ""},
        {"abgelehnter Summand", kz48, {{"Kz42", "x"}, {"Kz43", "200.00"}, {"Kz48", "999.00"}}, {"Kz42"}, ""},
        {"Kz83 stimmt", kz83, {{"Kz48", "800.00"}, {"Kz49", "44.00"}, {"Kz61", "72.00"}, {"Kz83", "916.00"}}, {}, ""},
        {"Kz83 ein Cent daneben", kz83,
         {{"Kz48", "800.00"}, {"Kz49", "44.00"}, {"Kz61", "72.00"}, {"Kz83", "915.99"}}, {}, "150085067"},
        {"Erstattung", kz83, {{"Kz48", "-50.00"}, {"Kz83", "-50.00"}}, {}, ""},
        {"Kz83 ohne Teile", kz83, {{"Kz83", "10.00"}, {"Kz42", "10.00"}}, {}, ""},
        {"Kz83 fehlt", kz83, {{"Kz48", "10.00"}}, {}, ""},
        {"Kz70 und Kz47 zählen mit", kz83, {{"Kz70", "30.00"}, {"Kz47", "20.00"}, {"Kz83", "50.00"}}, {}, ""},
        {"Kz78 zählt mit", kz83, {{"Kz78", "30.00"}, {"Kz83", "20.00"}}, {}, "150085067"},
    });
}

// Only the year 2023 passes; earlier and later years are both reported. A missing year gives
// nothing here because the mandatory field rule for Jahr reports it under its own id, and a
// rejected year is not compared.
TEST(BetragsRegelVorlagenTest, JahrMussDasVeranlagungsjahrSein) {
    pruefeFaelle({
        {"2023", jahrGleichVZ, {{"Jahr", "2023"}}, {}, ""},
        {"2022", jahrGleichVZ, {{"Jahr", "2022"}}, {}, "150085047"},
        {"2024", jahrGleichVZ, {{"Jahr", "2024"}}, {}, "150085047"},
        {"fehlt", jahrGleichVZ, {{"Zeitraum", "01"}}, {}, ""},
        {"abgelehnt", jahrGleichVZ, {{"Jahr", "20x3"}}, {"Jahr"}, ""},
    });
}

// Period codes are 01 to 12 for months, 41 to 44 for quarters and 19 for the whole year, as the
// row names show. A period that starts after the current month is in the future; the month or
// quarter containing the check date has not ended. On 15 May, 06 and 43 are in the future while 05
// and 42 are still running. The last day still belongs to the period, so 12 on 31 December has not
// ended. Code 19 for 2023 brings neither hint, not even in December, but for 2024 it is in the
// future.
TEST(BetragsRegelVorlagenTest, ZeitraumHinweiseNachDemPruefdatum) {
    using boost::gregorian::date;
    const date mai(2023, 5, 15);
    const date neujahr(2023, 1, 1);
    const date dezember(2023, 12, 31);
    std::vector<Fall> faelle;
    // One row states the expectation for both period rules. No row fills both id columns: a period
    // is in the future, still running, or brings no hint.
    struct Zeile {
        const char* name;
        const char* jahr;
        const char* zeitraum;
        date heute;
        const char* zukunftId;
        const char* nichtBeendetId;
    };
    const std::vector<Zeile> zeilen = {
        {"Folgejahr, Januar", "2024", "01", mai, "150085077", ""},
        {"Folgejahr, Jahr", "2024", "19", mai, "150085077", ""},
        {"Juni im Mai", "2023", "06", mai, "150085077", ""},
        {"III. Quartal im Mai", "2023", "43", mai, "150085077", ""},
        {"IV. Quartal im Mai", "2023", "44", mai, "150085077", ""},
        {"Dezember im Mai", "2023", "12", mai, "150085077", ""},
        {"Mai im Mai", "2023", "05", mai, "", "150085078"},
        {"II. Quartal im Mai", "2023", "42", mai, "", "150085078"},
        {"April im Mai", "2023", "04", mai, "", ""},
        {"I. Quartal im Mai", "2023", "41", mai, "", ""},
        {"Januar im Mai", "2023", "01", mai, "", ""},
        {"Jahr im Mai", "2023", "19", mai, "", ""},
        {"Vorjahr", "2022", "12", mai, "", ""},
        {"Januar am Neujahrstag", "2023", "01", neujahr, "", "150085078"},
        {"I. Quartal am Neujahrstag", "2023", "41", neujahr, "", "150085078"},
        {"Februar am Neujahrstag", "2023", "02", neujahr, "150085077", ""},
        {"II. Quartal am Neujahrstag", "2023", "42", neujahr, "150085077", ""},
        {"Dezember im Dezember", "2023", "12", dezember, "", "150085078"},
        {"IV. Quartal im Dezember", "2023", "44", dezember, "", "150085078"},
        {"Jahr im Dezember", "2023", "19", dezember, "", ""},
    };
    for (const Zeile& z : zeilen) {
        const std::map<std::string, std::string> felder = {{"Jahr", z.jahr}, {"Zeitraum", z.zeitraum}};
        // Each row becomes two cases with the same fields and date, so where one rule reports, the
        // other is shown to stay silent.
        faelle.push_back({z.name, zukunft, felder, {}, z.zukunftId, z.heute});
        faelle.push_back({z.name, nichtBeendet, felder, {}, z.nichtBeendetId, z.heute});
    }
    // Both rules need a readable year and a readable period. The year 2024 alone lies after the
    // default check date, yet without a period, or with a rejected one, nothing is reported.
    for (const Regel& regel : {zukunft, nichtBeendet}) {
        faelle.push_back({"Zeitraum fehlt", regel, {{"Jahr", "2024"}}, {}, ""});
        faelle.push_back({"Jahr fehlt", regel, {{"Zeitraum", "05"}}, {}, ""});
        faelle.push_back({"leeres Pemo", regel, {}, {}, ""});
        faelle.push_back({"Jahr abgelehnt", regel, {{"Jahr", "2x"}, {"Zeitraum", "05"}}, {"Jahr"}, ""});
        faelle.push_back({"Zeitraum abgelehnt", regel, {{"Jahr", "2024"}, {"Zeitraum", "99"}}, {"Zeitraum"}, ""});
    }
    pruefeFaelle(faelle);
}

// The two period rules give hints with severity 1, while the year rule reports an error with
// severity 0.
TEST(BetragsRegelVorlagenTest, HinweiseTragenSchweregradEinsUndIhreMeldung) {
    RegelProbe probe;
    probe.felder["Jahr"].text = "2024";
    probe.felder["Zeitraum"].text = "01";
    detail::pruefeZeitraumZukunft(probe);
    ASSERT_EQ(probe.befunde.size(), 1u);
    EXPECT_EQ(probe.befunde[0].regel, "/Anmeldungssteuern/Steuerfall/Pemo/Pemo_Zeitraum_Zukunft");
    EXPECT_EQ(probe.befunde[0].schweregrad, 1);
    EXPECT_EQ(probe.befunde[0].feld, "Zeitraum");
    EXPECT_EQ(probe.befunde[0].meldung,
              "Der angegebene Anmeldezeitraum liegt in der Zukunft. Die Steuern dürfen jedoch nicht für die Zukunft "
              "angemeldet werden. Bitte prüfen Sie Ihre Eingabe.");

    // The probe is used again and keeps its findings, so without clearing the next size check
    // would count the earlier one too.
    probe.befunde.clear();
    probe.felder["Jahr"].text = "2023";
    // No check date is set in this test, so it rests on the probe's default: 2023 with period 05
    // is still running only on a day in May 2023.
    probe.felder["Zeitraum"].text = "05";
    detail::pruefeZeitraumNichtBeendet(probe);
    ASSERT_EQ(probe.befunde.size(), 1u);
    EXPECT_EQ(probe.befunde[0].regel, "/Anmeldungssteuern/Steuerfall/Pemo/Pemo_Zeitraum_nicht_beendet");
    EXPECT_EQ(probe.befunde[0].schweregrad, 1);
    EXPECT_EQ(probe.befunde[0].meldung,
              "Der angegebene Anmeldezeitraum ist noch nicht beendet. Bitte prüfen Sie Ihre Eingabe.");

    probe.befunde.clear();
    // Only the year changes; the period from the step before stays in the probe and plays no part
    // in this rule.
    probe.felder["Jahr"].text = "2022";
    detail::pruefeJahrGleichVZ(probe);
    ASSERT_EQ(probe.befunde.size(), 1u);
    EXPECT_EQ(probe.befunde[0].regel, "/Anmeldungssteuern/Steuerfall/Pemo/Pemo_Jahr_gleich_VZ");
    EXPECT_EQ(probe.befunde[0].schweregrad, 0);
    EXPECT_EQ(probe.befunde[0].feld, "Jahr");
    EXPECT_EQ(probe.befunde[0].meldung, "Das Jahr muss dem Veranlagungszeitraum entsprechen.");
}

// A Kz42 breakdown whose total cannot be read.
RegelProbe kz42UnlesbarProbe(bool ungueltig) {
    RegelProbe probe;
    // Total and part differ on purpose: if the total could be read, the sum rule would report a
    // mismatch. The tests can therefore tell an unreadable value from a normal comparison by the
    // message, or by the absence of a finding.
    probe.felder["Kz42"].text = "1.00";
    probe.felder["Kz42_lfdJahr"].text = "2.00";
    // Names the field whose reading throws. The flag below selects the kind of exception: with
    // false it becomes a finding of the rule, with true it is a std::invalid_argument that passes
    // through.
    probe.wirftBei = "Kz42";
    probe.wirftUngueltig = ungueltig;
    return probe;
}

// The run goes on after such an error: the rule turns it into an ordinary finding with its own id,
// field and indices.
TEST(BetragsRegelVorlagenTest, LaufzeitfehlerWirdEinBefundDerRegel) {
    RegelProbe probe = kz42UnlesbarProbe(false);
    detail::pruefeSumme(probe, detail::summenRegel(Summe::Kz42));
    ASSERT_EQ(probe.befunde.size(), 1u);
    EXPECT_EQ(probe.befunde[0].fehlerId, "150085206");
    EXPECT_EQ(probe.befunde[0].feld, "Kz42");
    // The id is the same as for a wrong sum, so the message is what tells the two apart. It
    // consists of a fixed introduction followed by the text of the exception.
    EXPECT_EQ(probe.befunde[0].meldung, "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Wert nicht lesbar");
    EXPECT_EQ(probe.befunde[0].indizes, (std::vector<std::int32_t>{-2, 1, 1, 1, 1}));

    // A hint rule's exception finding is a hint as well.
    RegelProbe hinweis;
    hinweis.felder["Jahr"].text = "2023";
    hinweis.felder["Zeitraum"].text = "05";
    hinweis.wirftBei = "Zeitraum";
    detail::pruefeZeitraumNichtBeendet(hinweis);
    ASSERT_EQ(hinweis.befunde.size(), 1u);
    EXPECT_EQ(hinweis.befunde[0].schweregrad, 1);
    EXPECT_EQ(hinweis.befunde[0].fehlerId, "150085078");
}

// Other exceptions are not the rule's to report.
TEST(BetragsRegelVorlagenTest, AndereAusnahmenVerlassenDieRegel) {
    RegelProbe probe = kz42UnlesbarProbe(true);
    // The exception has to reach the caller with its type unchanged.
    EXPECT_THROW(detail::pruefeSumme(probe, detail::summenRegel(Summe::Kz42)), std::invalid_argument);
    // Nothing may be recorded before the exception leaves, neither an error finding nor the
    // mismatch between 1.00 and 2.00.
    EXPECT_TRUE(probe.befunde.empty());
}

}  // namespace
}  // namespace tarq_pemo_2023
