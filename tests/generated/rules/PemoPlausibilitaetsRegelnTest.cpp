// The breakdown, total, dependent-field and single plausibility rules in real
// validation runs over payload fragments: each case names the rule findings that
// must fire (every other rule of the family run stays quiet) and the fields the
// formal check must reject.
#include "generated/rules/PemoBetragsRegeln.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/generated/rules/RegelLauf.h"

namespace tarq_pemo_2023 {
namespace {

using test::Befund;
using test::Regel;
using test::Wert;

// Runs groups of rules over small sets of field values and compares the findings with exact
// expectations. The values of a case pass through werte into test::fuehreAus, and pruefeFaelle
// then checks the rule ids separately from the fields the formal check rejected. The firing tests
// run a whole rule group at once, so a rule that fires out of turn is noticed; the message test
// runs each rule alone and pins path, id, severity, address and text. The order of kKennzahlen,
// the order of kAufteilung and the id arithmetic depend on each other and have to change together.
const std::string kPemo = "/Anmeldungssteuern/Steuerfall/Pemo/";
// The leading digits matter to the Kennzahl 68 rules: with 27 a total needs its breakdown, with 24
// a breakdown beside the total is itself an error. Both numbers must also pass the formal check,
// because the cases using them expect no rejected tax number.
const std::string kRheinlandPfalz = "2722081508152";
const std::string kBremen = "2457081508152";

// Values of the Pemo element by field name, or of any field by its full path.
std::vector<Wert> werte(std::initializer_list<std::pair<std::string, std::string>> felder) {
    std::vector<Wert> ergebnis;
    // A name with a leading slash is kept as a full path, any other is placed beneath the Pemo
    // element, so "Kz42" becomes "/Anmeldungssteuern/Steuerfall/Pemo/Kz42". The name must not be
    // empty, because front() needs a first character. Order and duplicates stay as given.
    for (const auto& [feld, text] : felder) ergebnis.push_back({feld.front() == '/' ? feld : kPemo + feld, text});
    return ergebnis;
}

// Takes the bare field name. The index is 1 on every level because fuehreAus inserts each value
// that way, so this is the address a finding at that field carries.
std::string indiziert(const std::string& feld) { return "/Anmeldungssteuern[1]/Steuerfall[1]/Pemo[1]/" + feld + "[1]"; }

// A message as the host receives it: each "$<field>@-2@1@1@1@1$" replaced by the
// field's indexed path between "$" signs.
std::string aufgeloest(const std::string& meldung) {
    // The field name is the only captured group, and the dollar signs are escaped because they
    // would otherwise mean end of text. Being static, the expression is compiled once for all
    // messages.
    static const std::regex platzhalter(R"(\$(\w+)@-2@1@1@1@1\$)");
    // In the replacement text "$$" stands for one literal dollar sign and "$1" for the captured
    // name: "$Kz90@-2@1@1@1@1$" turns into
    // "$/Anmeldungssteuern[1]/Steuerfall[1]/Pemo[1]/Kz90[1]$".
    return std::regex_replace(meldung, platzhalter, "$$/Anmeldungssteuern[1]/Steuerfall[1]/Pemo[1]/$1[1]$$");
}

// The fields the formal check rejected, by name.
std::set<std::string> abgelehnt(const std::vector<Befund>& befunde) {
    std::set<std::string> felder;
    for (const Befund& b : befunde) {
        // Findings of the rules are skipped here; test::regelIds does the opposite, so the two
        // sets together cover a run without overlapping.
        if (!test::istFormal(b)) continue;
        // Cuts the name out between the last slash and the last bracket:
        // "/Anmeldungssteuern[1]/Steuerfall[1]/Pemo[1]/Kz42[1]" gives "Kz42". The last bracket has
        // to be used, since the levels above carry an index too.
        const std::size_t anfang = b.feld.rfind('/') + 1;
        felder.insert(b.feld.substr(anfang, b.feld.rfind('[') - anfang));
    }
    return felder;
}

// One payload with its complete expected outcome: feuern holds error ids, abgelehnt holds bare
// field names. A case that leaves out the last member expects that the formal check rejects
// nothing.
struct Fall {
    std::string name;
    std::vector<Wert> werte;
    std::set<std::string> feuern;
    std::set<std::string> abgelehnt = {};
};

// Gives each case a run of its own, so no value or finding carries over to the next. Both
// comparisons are EXPECT, so a failing case does not stop those after it. As sets are compared, an
// id reported twice looks the same as one reported once.
void pruefeFaelle(const std::vector<Regel>& regeln, const std::vector<Fall>& faelle) {
    for (const Fall& fall : faelle) {
        const std::vector<Befund> befunde = test::fuehreAus(regeln, fall.werte);
        // Lives until the end of the loop body, so a failure message shows the name and findings
        // of its own case only.
        SCOPED_TRACE(fall.name + test::alsText(befunde));
        EXPECT_EQ(test::regelIds(befunde), fall.feuern);
        EXPECT_EQ(abgelehnt(befunde), fall.abgelehnt);
    }
}

// Fourteen "breakdown without total" rules come first, then the fourteen "total without breakdown"
// rules, both in the order of kKennzahlen. The message test relies on this: it reads the rules of
// Kennzahl i at positions i and i + 14.
const std::vector<Regel> kAufteilung = {
    Pemo_Kz42_EinzelwertOhneSumme, Pemo_Kz49_EinzelwertOhneSumme, Pemo_Kz61_EinzelwertOhneSumme,
    Pemo_Kz62_EinzelwertOhneSumme, Pemo_Kz63_EinzelwertOhneSumme, Pemo_Kz64_EinzelwertOhneSumme,
    Pemo_Kz65_EinzelwertOhneSumme, Pemo_Kz66_EinzelwertOhneSumme, Pemo_Kz67_EinzelwertOhneSumme,
    Pemo_Kz68_EinzelwertOhneSumme, Pemo_Kz72_EinzelwertOhneSumme, Pemo_Kz73_EinzelwertOhneSumme,
    Pemo_Kz74_EinzelwertOhneSumme, Pemo_Kz78_EinzelwertOhneSumme, Pemo_Kz42_SummeOhneEinzelwert,
    Pemo_Kz49_SummeOhneEinzelwert, Pemo_Kz61_SummeOhneEinzelwert, Pemo_Kz62_SummeOhneEinzelwert,
    Pemo_Kz63_SummeOhneEinzelwert, Pemo_Kz64_SummeOhneEinzelwert, Pemo_Kz65_SummeOhneEinzelwert,
    Pemo_Kz66_SummeOhneEinzelwert, Pemo_Kz67_SummeOhneEinzelwert, Pemo_Kz68_SummeOhneEinzelwert_tarq,
    Pemo_Kz72_SummeOhneEinzelwert, Pemo_Kz73_SummeOhneEinzelwert, Pemo_Kz74_SummeOhneEinzelwert,
    Pemo_Kz78_SummeOhneEinzelwert};

// These rules share input fields, so one payload may trigger several of them. Kz45 without Kz90,
// for example, violates the Kz90 rule and, with Kz48 missing, the Kz48 rule as well.
const std::vector<Regel> kAbhaengig = {Pemo_Kz23_Begr_Gemeinsam,       Pemo_Kz90_Gemeinsam,
                                       Pemo_Kz91_BedingtesPflichtfeld, Pemo_Kz48_BedingtesPflichtfeld,
                                       Pemo_KZ29_bei_positiver_Kz83,  Pemo_Kz23_Hinweis};

// The three rules look at different fields, so each case in their test expects at most one id.
const std::vector<Regel> kEinzeln = {Kz68_Jahreszuordnung_Arbeitnehmerkammer_nicht_gewuenscht_tarq, Pemo_Laenge_Kz09,
                                     Pemo_Kz45_Plausibilitaets_Pruefung};

// The fourteen Kennzahlen broken down by year; the ids of their "breakdown without
// total" rules run in steps of three, the "total without breakdown" ids one above.
const int kKennzahlen[] = {42, 49, 61, 62, 63, 64, 65, 66, 67, 68, 72, 73, 74, 78};

std::string id(long zahl) { return std::to_string(zahl); }

// Repeats the same cases for every Kennzahl, always with all 28 rules in the run. A rule that read
// the fields of another Kennzahl would therefore add an unexpected id.
TEST(AufteilungsRegeln, FeuernUndSchweigenJeKennzahl) {
    for (std::size_t i = 0; i < std::size(kKennzahlen); ++i) {
        const std::string kz = "Kz" + std::to_string(kKennzahlen[i]);
        const std::string vj = kz + "_Vorjahr", lfd = kz + "_lfdJahr", fj = kz + "_Folgejahr";
        // Kz42 at position 0 gives 150085204 and 150085205, Kz68 at position 9 gives 150085231 and
        // 150085232, and Kz78 at position 13 gives 150085243 and 150085244.
        const std::string ohneSumme = id(150085204 + 3 * static_cast<long>(i));
        const std::string ohneTeile = id(150085205 + 3 * static_cast<long>(i));
        // Kennzahl 68 demands its breakdown only for a tax number with prefix 27.
        const auto mit = [&](std::initializer_list<std::pair<std::string, std::string>> felder) {
            // The tax number is added to every case, even the one with no fields, so that Kennzahl
            // 68 can share the expectations of the other thirteen.
            std::vector<Wert> w = werte(felder);
            w.push_back({kPemo + "Steuernummer", kRheinlandPfalz});
            return w;
        };
        // The cases keep "stated" apart from "not zero". A part of 0.00 counts as stated and so
        // demands the total, and a total of 0.00 satisfies that demand. In the other direction a
        // total of 0.00 needs no breakdown, while 100.00 and -100.00 both do.
        pruefeFaelle(kAufteilung,
                     {
                         {kz + ": laufendes Jahr ohne Summe", mit({{lfd, "100.00"}}), {ohneSumme}},
                         {kz + ": Folgejahr 0.00 ohne Summe", mit({{fj, "0.00"}}), {ohneSumme}},
                         {kz + ": alle drei Teile ohne Summe", mit({{vj, "1.00"}, {lfd, "-2.00"}, {fj, "3.00"}}),
                          {ohneSumme}},
                         {kz + ": nichts angegeben", mit({}), {}},
                         {kz + ": Summe 0.00 mit Teil", mit({{kz, "0.00"}, {vj, "5.00"}}), {}},
                         {kz + ": Summe ohne Teile", mit({{kz, "100.00"}}), {ohneTeile}},
                         {kz + ": negative Summe ohne Teile", mit({{kz, "-100.00"}}), {ohneTeile}},
                         {kz + ": Summe 0.00 ohne Teile", mit({{kz, "0.00"}}), {}},
                         // The format rejects a signed zero; so it never counts as a total other than zero.
                         {kz + ": Summe -0.00 ohne Teile", mit({{kz, "-0.00"}}), {}, {kz}},
                         {kz + ": Summe mit Folgejahr 0.00", mit({{kz, "100.00"}, {fj, "0.00"}}), {}},
                         // A rejected total counts as empty for the one rule, as stated for the other.
                         {kz + ": abgelehnte Summe ohne Teile", mit({{kz, "1.5"}}), {}, {kz}},
                         {kz + ": abgelehnte Summe mit Teil", mit({{kz, "x"}, {lfd, "1.00"}}), {}, {kz}},
                         // A rejected part counts as not stated for the one rule, as stated for the other.
                         {kz + ": einziger Teil abgelehnt", mit({{vj, "abc"}}), {}, {vj}},
                         {kz + ": Summe mit abgelehntem Teil", mit({{kz, "100.00"}, {vj, "abc"}}), {}, {vj}},
                     });
    }
}

// Checks that the Kennzahlen do not mix when several are present. Kz42 at position 0 and Kz78 at
// position 13 have a part but no total, giving 150085204 and 150085243; Kz61 at position 2 has a
// total but no part, giving 150085205 + 6 = 150085211.
TEST(AufteilungsRegeln, JedeKennzahlSiehtNurIhreFelder) {
    pruefeFaelle(kAufteilung,
                 {
                     {"Kz42 vollstaendig", werte({{"Kz42_Vorjahr", "1.00"}, {"Kz42", "1.00"}}), {}},
                     {"drei Kennzahlen",
                      werte({{"Kz42_Vorjahr", "1.00"}, {"Kz78_Folgejahr", "2.00"}, {"Kz61", "3.00"}}),
                      {"150085204", "150085243", "150085211"}},
                 });
}

// Only the rule that asks for the breakdown depends on the tax number. It stays quiet when the
// number is missing, and also when the formal check rejects it, even though "27X" starts with the
// right digits.
TEST(AufteilungsRegeln, Kz68VerlangtDieAufteilungNurMitPraefix27) {
    pruefeFaelle(kAufteilung,
                 {
                     {"Rheinland-Pfalz", werte({{"Kz68", "50.00"}, {"Steuernummer", kRheinlandPfalz}}), {"150085232"}},
                     {"Bremen", werte({{"Kz68", "50.00"}, {"Steuernummer", kBremen}}), {}},
                     {"Bayern", werte({{"Kz68", "50.00"}, {"Steuernummer", "9181081508152"}}), {}},
                     {"ohne Steuernummer", werte({{"Kz68", "50.00"}}), {}},
                     {"abgelehnte Steuernummer", werte({{"Kz68", "50.00"}, {"Steuernummer", "27X"}}), {},
                      {"Steuernummer"}},
                     {"Summe 0.00", werte({{"Kz68", "0.00"}, {"Steuernummer", kRheinlandPfalz}}), {}},
                     {"mit Teil",
                      werte({{"Kz68", "50.00"}, {"Kz68_lfdJahr", "50.00"}, {"Steuernummer", kRheinlandPfalz}}), {}},
                     // The total is demanded for a breakdown whatever the tax number.
                     {"Teil ohne Summe in Bremen", werte({{"Kz68_lfdJahr", "5.00"}, {"Steuernummer", kBremen}}),
                      {"150085231"}},
                 });
}

TEST(AbhaengigeFelder, FeuernUndSchweigen) {
    // The hint on Kz23 has its own id beside the error rule for the same field. The two exclude
    // each other in these cases: the error needs one of Kz23 and its explanation to be missing,
    // the hint needs both.
    const std::string kz23 = "150085079", kz90 = "150085080", kz91 = "150085081", hinweis = "150085083";
    const std::string kz48 = "150085075", kz29 = "150085085";
    // All six rules run on each payload, so the expected set also lists side effects. Kz90 "0"
    // with Kz45 "0.00" satisfies the Kz90 rule, since both are stated, yet still demands Kz48. The
    // Kz29 rule fires for a Kz83 of 120.00 or 0.00, but not for -120.00, for a missing Kz83 or
    // when Kz10 is "1". Where a field is rejected, the rule that reads it stays quiet and only the
    // formal finding remains.
    pruefeFaelle(kAbhaengig,
                 {
                     {"Kz23 ohne Begruendung", werte({{"Kz23", "1"}}), {kz23}},
                     {"Begruendung ohne Kz23", werte({{"Kz23_Begruendung", "Text"}}), {kz23}},
                     {"Kz23 mit Begruendung", werte({{"Kz23", "1"}, {"Kz23_Begruendung", "Text"}}), {hinweis}},
                     {"nichts angegeben", {}, {}},
                     {"abgelehntes Kz23 ohne Begruendung", werte({{"Kz23", "2"}}), {}, {"Kz23"}},
                     {"abgelehntes Kz23 mit Begruendung", werte({{"Kz23", "2"}, {"Kz23_Begruendung", "Text"}}), {},
                      {"Kz23"}},
                     {"Kz90 ohne Kz45", werte({{"Kz90", "3"}}), {kz90}},
                     {"Kz90 0 ohne Kz45", werte({{"Kz90", "0"}}), {kz90}},
                     {"Kz45 ohne Kz90", werte({{"Kz45", "100.00"}}), {kz90, kz48}},
                     {"Kz90 0 und Kz45 0.00", werte({{"Kz90", "0"}, {"Kz45", "0.00"}}), {kz48}},
                     {"abgelehntes Kz45 ohne Kz90", werte({{"Kz45", "abc"}}), {}, {"Kz45"}},
                     {"Kz43 ohne Kz91", werte({{"Kz43", "250.00"}}), {kz91, kz48}},
                     {"Kz43 0.00 ohne Kz91", werte({{"Kz43", "0.00"}}), {kz91, kz48}},
                     {"Kz91 ohne Kz43", werte({{"Kz91", "123456789"}}), {kz91}},
                     {"Kz91 mit Kz43", werte({{"Kz91", "123456789"}, {"Kz43", "250.00"}}), {kz48}},
                     {"abgelehntes Kz91 ohne Kz43", werte({{"Kz91", "12345"}}), {}, {"Kz91"}},
                     {"Kz42 ohne Kz48", werte({{"Kz42", "1000.00"}}), {kz48}},
                     {"Kz33 0.00 ohne Kz48", werte({{"Kz33", "0.00"}}), {kz48}},
                     {"Kz44 ohne Kz48", werte({{"Kz44", "-1.00"}}), {kz48}},
                     {"Kz42 mit Kz48", werte({{"Kz42", "1000.00"}, {"Kz48", "1000.00"}}), {}},
                     {"Kz48 0.00 ohne Teile", werte({{"Kz48", "0.00"}}), {}},
                     {"abgelehnter Teil ohne Kz48", werte({{"Kz41", "abc"}}), {}, {"Kz41"}},
                     {"Teil mit abgelehntem Kz48", werte({{"Kz41", "1.00"}, {"Kz48", "abc"}}), {}, {"Kz48"}},
                     {"Kz29 ohne Erstattung", werte({{"Kz29", "1"}, {"Kz83", "120.00"}}), {kz29}},
                     {"Kz29 bei Kz83 0.00", werte({{"Kz29", "1"}, {"Kz83", "0.00"}}), {kz29}},
                     {"Kz29 bei Erstattung", werte({{"Kz29", "1"}, {"Kz83", "-120.00"}}), {}},
                     {"Kz29 berichtigt", werte({{"Kz29", "1"}, {"Kz83", "120.00"}, {"Kz10", "1"}}), {}},
                     {"Kz29 mit abgelehntem Kz10", werte({{"Kz29", "1"}, {"Kz83", "120.00"}, {"Kz10", "2"}}), {},
                      {"Kz10"}},
                     {"Kz29 ohne Kz83", werte({{"Kz29", "1"}}), {}},
                     {"abgelehntes Kz29", werte({{"Kz29", "2"}, {"Kz83", "120.00"}}), {}, {"Kz29"}},
                     {"abgelehntes Kz83", werte({{"Kz29", "1"}, {"Kz83", "abc"}}), {}, {"Kz83"}},
                 });
}

TEST(EinzelPlausibilitaeten, FeuernUndSchweigen) {
    const std::string kz68 = "150085248", kz45 = "150085082", kz09 = "150085046";
    // These fields lie beside the Pemo element, not beneath it, so they are given as full paths
    // that werte leaves unchanged.
    const std::string berater = "/Anmeldungssteuern/Steuerfall/Berater/Name";
    const std::string mandant = "/Anmeldungssteuern/Steuerfall/Mandant/Name";
    const std::string unternehmer = "/Anmeldungssteuern/Steuerfall/Unternehmer/Name";
    // The formal check accepts this longer form, as the case without any of the three areas shows.
    // It becomes an error only once one of the areas is stated, when the five digits alone are
    // allowed.
    const std::string erweitert = "12345*Hersteller*Produkt*1.0*a*b";
    // The limit for Kz45 is Kz90 times 288: with Kz90 "2" it is 576.00, so 576.00 passes and
    // 576.01 fires; with Kz90 "0" it is 0, so 0.01 already fires. Without a usable Kz90 there is
    // no limit, and 5000.00 passes. The Kz68 rule needs the total and a part together, and zero
    // amounts count for it.
    pruefeFaelle(kEinzeln,
                 {
                     {"Bremen mit Aufteilung",
                      werte({{"Kz68", "80.00"}, {"Kz68_lfdJahr", "80.00"}, {"Steuernummer", kBremen}}), {kz68}},
                     {"Bremen mit Nullwerten",
                      werte({{"Kz68", "0.00"}, {"Kz68_Folgejahr", "0.00"}, {"Steuernummer", kBremen}}), {kz68}},
                     {"Rheinland-Pfalz mit Aufteilung",
                      werte({{"Kz68", "80.00"}, {"Kz68_lfdJahr", "80.00"}, {"Steuernummer", kRheinlandPfalz}}), {}},
                     {"Bremen ohne Aufteilung", werte({{"Kz68", "80.00"}, {"Steuernummer", kBremen}}), {}},
                     {"Bremen ohne Summe", werte({{"Kz68_Vorjahr", "80.00"}, {"Steuernummer", kBremen}}), {}},
                     {"ohne Steuernummer", werte({{"Kz68", "80.00"}, {"Kz68_lfdJahr", "80.00"}}), {}},
                     {"Bremen mit abgelehntem Teil",
                      werte({{"Kz68", "80.00"}, {"Kz68_lfdJahr", "x"}, {"Steuernummer", kBremen}}), {},
                      {"Kz68_lfdJahr"}},
                     {"Kz45 gleich dem Produkt", werte({{"Kz90", "2"}, {"Kz45", "576.00"}}), {}},
                     {"Kz45 ein Cent darueber", werte({{"Kz90", "2"}, {"Kz45", "576.01"}}), {kz45}},
                     {"Kz90 0 und Kz45 0.00", werte({{"Kz90", "0"}, {"Kz45", "0.00"}}), {}},
                     {"Kz90 0 und Kz45 0.01", werte({{"Kz90", "0"}, {"Kz45", "0.01"}}), {kz45}},
                     {"Kz45 ohne Kz90", werte({{"Kz45", "5000.00"}}), {}},
                     {"Kz45 mit abgelehntem Kz90", werte({{"Kz45", "5000.00"}, {"Kz90", "-1"}}), {}, {"Kz90"}},
                     {"Berater mit HerstellerID", werte({{berater, "Muster"}, {"Kz09", "12345"}}), {}},
                     {"Berater mit erweiterter Kz09", werte({{berater, "Muster"}, {"Kz09", erweitert}}), {kz09}},
                     {"Mandant ohne Kz09", werte({{mandant, "Muster"}}), {kz09}},
                     {"Unternehmer ohne Kz09", werte({{unternehmer, "Muster"}}), {kz09}},
                     {"keine Bereiche, erweiterte Kz09", werte({{"Kz09", erweitert}}), {}},
                     {"Unternehmer mit abgelehnter Kz09", werte({{unternehmer, "Muster"}, {"Kz09", "1234"}}), {},
                      {"Kz09"}},
                 });
}

// Every rule's finding as the host receives it: rule path, severity, address and
// message with its placeholders resolved.
TEST(PlausibilitaetsRegeln, BefundeTragenRegelFeldUndMeldung) {
    // Unlike Fall, this describes a single finding in full. The field is given by its bare name
    // and the message with unresolved placeholders; indiziert and aufgeloest convert both just
    // before the comparison.
    struct Erwartet {
        Regel regel;
        std::vector<Wert> werte;
        std::string name;
        std::string fehlerId;
        std::string feld;
        Befund::Kind art;
        std::string meldung;  // placeholders in the "$<field>@-2@1@1@1@1$" form
    };
    std::vector<Erwartet> erwartet;
    // Written for Kz42 and used as the pattern for all fourteen Kennzahlen, as is the text after
    // it. Neither may mention Kz42 in a place that should stay the same for the others.
    const std::string ohneSummeKz42 =
        "Es wurde mindestens eine Angabe zu den Feldern '$Kz42_Vorjahr@-2@1@1@1@1$', '$Kz42_lfdJahr@-2@1@1@1@1$' "
        "und '$Kz42_Folgejahr@-2@1@1@1@1$' getätigt. Bitte geben Sie auch das Feld '$Kz42@-2@1@1@1@1$' an.";
    const std::string ohneTeileKz42 =
        "Es wurde die Kennzahl '$Kz42@-2@1@1@1@1$' angegeben, aber es wurde keines der Felder für die "
        "Einzelaufstellung ('$Kz42_Vorjahr@-2@1@1@1@1$', '$Kz42_lfdJahr@-2@1@1@1@1$' und "
        "'$Kz42_Folgejahr@-2@1@1@1@1$') angegeben.";
    for (std::size_t i = 0; i < std::size(kKennzahlen); ++i) {
        const std::string kz = "Kz" + std::to_string(kKennzahlen[i]);
        const auto mitKennzahl = [&](const std::string& text) {
            // Replaces every occurrence, including those inside longer names: for Kz61,
            // "Kz42_Vorjahr" becomes "Kz61_Vorjahr". For Kz42 itself the text stays as it is.
            return std::regex_replace(text, std::regex("Kz42"), kz);
        };
        // The Kz68 rule carries a suffix in its name that the other thirteen lack, and the rule
        // path in the finding includes it.
        const std::string teilName = kz == "Kz68" ? "Pemo_Kz68_SummeOhneEinzelwert_tarq"
                                                  : "Pemo_" + kz + "_SummeOhneEinzelwert";
        // One part without its total is the smallest payload that makes this rule fire. No tax
        // number is needed, because this direction does not depend on it, not even for Kz68.
        erwartet.push_back({kAufteilung[i], werte({{kz + "_Vorjahr", "1.00"}}), "Pemo_" + kz + "_EinzelwertOhneSumme",
                            id(150085204 + 3 * static_cast<long>(i)), kz, Befund::Kind::Error,
                            mitKennzahl(ohneSummeKz42)});
        // Adding the number of Kennzahlen to i skips the first half of kAufteilung. The tax number
        // is there for Kz68, which would otherwise report nothing and fail the check for exactly
        // one finding.
        erwartet.push_back({kAufteilung[i + std::size(kKennzahlen)],
                            werte({{kz, "1.00"}, {"Steuernummer", kRheinlandPfalz}}), teilName,
                            id(150085205 + 3 * static_cast<long>(i)), kz, Befund::Kind::Error,
                            mitKennzahl(ohneTeileKz42)});
    }
    // Each payload triggers just the one rule under test. The reported field may be the missing
    // one and not the one given: Kz45 alone is reported at Kz90. For the Kz45 limit, 288.01 is one
    // cent above 1 * 288. The Kz23 hint and the Kz45 limit expect the severity Hint, the others
    // Error.
    erwartet.insert(
        erwartet.end(),
        {
            {Pemo_Kz23_Begr_Gemeinsam, werte({{"Kz23", "1"}}), "Pemo_Kz23_Begr_Gemeinsam", "150085079",
             "Kz23_Begruendung", Befund::Kind::Error,
             "Es wurde im Feld $Kz23@-2@1@1@1@1$ angegeben, dass noch weitere oder abweichende Angaben oder "
             "Sachverhalte zu berücksichtigen sind. Im Feld $Kz23_Begruendung@-2@1@1@1@1$ wurden jedoch keine "
             "Angaben gemacht oder umgekehrt."},
            {Pemo_Kz90_Gemeinsam, werte({{"Kz45", "1.00"}}), "Pemo_Kz90_Gemeinsam", "150085080", "Kz90",
             Befund::Kind::Error,
             "Es wurde im Feld $Kz90@-2@1@1@1@1$ angegeben, dass Arbeitnehmer mit BAV-Förderbetrag zu "
             "berücksichtigen sind. Im Feld $Kz45@-2@1@1@1@1$ wurden jedoch keine Angaben zur Höhe des "
             "Förderbetrages zur betrieblichen Altersversorgung nach § 100 EStG gemacht oder umgekehrt."},
            {Pemo_Kz91_BedingtesPflichtfeld, werte({{"Kz43", "1.00"}}), "Pemo_Kz91_BedingtesPflichtfeld",
             "150085081", "Kz91", Befund::Kind::Error,
             "Es wurde im Feld $Kz43@-2@1@1@1@1$ angegeben, dass Kindergeld abgezogen werden soll. Im Feld "
             "$Kz91@-2@1@1@1@1$ wurden jedoch keine Angaben zum Familienkassenschlüssel gemacht oder umgekehrt."},
            {Pemo_Kz23_Hinweis, werte({{"Kz23", "1"}, {"Kz23_Begruendung", "Text"}}), "Pemo_Kz23_Hinweis",
             "150085083", "Kz23", Befund::Kind::Hint,
             "Sie haben ergänzende Angaben eingetragen. Diese Eintragung ist nur zu machen, wenn über die Angaben "
             "im Formular hinaus weitere oder abweichende Angaben oder Sachverhalte berücksichtigt werden sollen. "
             "Vorsorglich weisen wir Sie darauf hin, dass Angaben zu Bankverbindung, Adresse, Stundung, Verrechnung "
             "und Einspruch hier nicht berücksichtigt werden. Bitte teilen Sie diese Angaben dem Finanzamt "
             "gesondert mit."},
            {Pemo_Kz48_BedingtesPflichtfeld, werte({{"Kz42", "1.00"}}), "Pemo_Kz48_BedingtesPflichtfeld",
             "150085075", "Kz48", Befund::Kind::Error,
             "Es wurden Angaben zur Lohnsteuer oder zur pauschalen Lohnsteuer, zum an Arbeitnehmer ausgezahlten "
             "Kindergeld, zum Kürzungsbetrag für Besatzungsmitglieder von Handelsschiffen oder zum Förderbetrag für "
             "betriebliche Altersversorgung nach § 100 EStG (BAV-Förderbetrag) getätigt. Bitte geben Sie auch die "
             "verbleibende Lohnsteuer (Feld '$Kz48@-2@1@1@1@1$') an."},
            {Pemo_KZ29_bei_positiver_Kz83, werte({{"Kz29", "1"}, {"Kz83", "1.00"}}), "Pemo_KZ29_bei_positiver_Kz83",
             "150085085", "Kz29", Befund::Kind::Error,
             "Es wurde in Kennzahl 29 angegeben, dass die Verrechnung des Erstattungsbetrags erwünscht ist "
             "beziehungsweise dass der Erstattungsbetrag abgetreten ist. Es ergibt sich aber in Kennzahl 83 kein "
             "Erstattungsbetrag und es handelt sich auch nicht um eine berichtigte Anmeldung. Bitte die Angabe zu "
             "Kennzahl 29 entfernen."},
            {Kz68_Jahreszuordnung_Arbeitnehmerkammer_nicht_gewuenscht_tarq,
             werte({{"Kz68", "1.00"}, {"Kz68_Vorjahr", "1.00"}, {"Steuernummer", kBremen}}),
             "Kz68_Jahreszuordnung_Arbeitnehmerkammer_nicht_gewuenscht_tarq", "150085248", "Kz68",
             Befund::Kind::Error,
             "Zu den Beiträgen zur Arbeitnehmerkammer Bremen kann keine Einzelaufstellung "
             "('$Kz68_Vorjahr@-2@1@1@1@1$', '$Kz68_lfdJahr@-2@1@1@1@1$' und '$Kz68_Folgejahr@-2@1@1@1@1$') "
             "angegeben werden, da diese Aufteilung nur bei Kirchensteuern anzugeben ist."},
            {Pemo_Kz45_Plausibilitaets_Pruefung, werte({{"Kz45", "288.01"}, {"Kz90", "1"}}),
             "Pemo_Kz45_Plausibilitaets_Pruefung", "150085082", "Kz45", Befund::Kind::Hint,
             "Der Wert im Feld $Kz45@-2@1@1@1@1$ darf nicht höher sein als das Produkt aus dem Feld "
             "$Kz90@-2@1@1@1@1$ mal 288 EUR."},
        });
    // Has to run before the Kz09 entry is added, because that entry already holds its full path
    // and would get the prefix a second time.
    for (Erwartet& e : erwartet) {
        e.name = kPemo + e.name;
    }
    // Anchored at the tax case itself, one level above the other rules.
    erwartet.push_back({Pemo_Laenge_Kz09, werte({{"/Anmeldungssteuern/Steuerfall/Unternehmer/Name", "Muster"}}),
                        "/Anmeldungssteuern/Steuerfall/Pemo_Laenge_Kz09", "150085046", "Kz09", Befund::Kind::Error,
                        "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandanten gemacht wurden, darf das Feld "
                        "'$Kz09@-2@1@1@1@1$' ausschließlich die 5-stellige HerstellerID beinhalten."});
    // 28 breakdown and total rules, eight from the block above and the Kz09 rule make 37. A rule
    // added to the groups but not here goes unnoticed, so this number needs care when the lists
    // grow.
    ASSERT_EQ(erwartet.size(), 37u);
    for (const Erwartet& e : erwartet) {
        const std::vector<Befund> befunde = test::fuehreAus({e.regel}, e.werte);
        SCOPED_TRACE(e.name + test::alsText(befunde));
        // Must hold before the first element is read. The list also contains formal findings, so a
        // payload value that the formal check rejects would fail here too. Being an ASSERT, it
        // ends the test and leaves the remaining rules unchecked.
        ASSERT_EQ(befunde.size(), 1u);
        const Befund& b = befunde[0];
        EXPECT_EQ(b.regelPfad, e.name);
        EXPECT_EQ(b.fehlerId, e.fehlerId);
        EXPECT_EQ(b.kind, e.art);
        EXPECT_EQ(b.feld, indiziert(e.feld));
        // The expected text is resolved with the same indexed path that indiziert builds, so a
        // message naming the wrong field fails even if its wording is right.
        EXPECT_EQ(b.text, aufgeloest(e.meldung));
    }
}

// A run-time error while the finding is reported becomes the rule's own finding,
// with the rule's id, field and severity; the next rule still runs.
TEST(PlausibilitaetsRegeln, LaufzeitfehlerWirdBefundDerRegel) {
    // 600.00 exceeds 2 * 288 = 576.00, so the Kz45 rule wants to report. Its message names Kz90,
    // whose path the block refuses to resolve, and so the error arises during reporting and not
    // while the condition is evaluated. The unreadable path is given without indices, as the block
    // compares it with getPfad.
    const std::vector<Befund> befunde =
        test::fuehreAus({Pemo_Kz45_Plausibilitaets_Pruefung, Pemo_Kz48_BedingtesPflichtfeld},
                        werte({{"Kz45", "600.00"}, {"Kz90", "2"}}), test::kMaiTestdatum, kPemo + "Kz90");
    SCOPED_TRACE(test::alsText(befunde));
    ASSERT_EQ(befunde.size(), 2u);
    EXPECT_EQ(befunde[0].fehlerId, "150085082");
    EXPECT_EQ(befunde[0].kind, Befund::Kind::Hint);
    EXPECT_EQ(befunde[0].feld, indiziert("Kz45"));
    // The text of the exception follows the fixed introduction and takes the place of the rule's
    // own message.
    EXPECT_EQ(befunde[0].text, "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Pfad nicht lesbar");
    // Kz45 is stated without Kz48, so the second rule has a reason to fire. Its message names only
    // Kz48 and resolves normally, which shows that the failure before it did not end the run.
    EXPECT_EQ(befunde[1].fehlerId, "150085075");
}

}  // namespace
}  // namespace tarq_pemo_2023
