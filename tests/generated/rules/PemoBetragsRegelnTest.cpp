// The mandatory-field, sum, year and period rules in real validation runs over
// payload fragments: each case names the rule findings that must fire; every other
// rule of the family run must stay quiet.
#include "generated/rules/PemoBetragsRegeln.h"

#include "generated/rules/RegelSchema.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "runtime/core/WRUDate.h"
#include "tests/generated/rules/RegelLauf.h"

namespace tarq_pemo_2023 {
namespace {

using test::Befund;
using test::Regel;
using test::Wert;

// Ends in a slash, so field and rule names can be appended directly. The removal helper further
// down also relies on this length when it cuts the bare field name out of a path.
const std::string kPemo = "/Anmeldungssteuern/Steuerfall/Pemo/";

// Values of the Pemo element, by field name.
std::vector<Wert> pemo(std::initializer_list<std::pair<const char*, const char*>> felder) {
    // Keeps the given order and does not check for duplicates or for valid content, so a case can
    // deliberately pass text that the formal check will reject, such as "x" for an amount.
    std::vector<Wert> werte;
    for (const auto& [feld, text] : felder) werte.push_back({kPemo + feld, text});
    return werte;
}

// One validation run with its expected outcome. The last two members have defaults, so that most
// cases give just name, values and expected ids.
struct Fall {
    const char* name;
    std::vector<Wert> werte;
    // Error ids of the rule findings, compared as a whole set: an id too many fails just like one
    // too few. Fields rejected by the formal check are not listed here but in the next member.
    std::set<std::string> feuern;
    // Fields whose value the formal check must reject.
    std::set<std::string> abgelehnt = {};
    // The run's "today". Only the period rules' cases set it; because it comes last, those cases
    // have to give the rejected fields too, even if empty.
    const char* testDatum = test::kMaiTestdatum;
};

std::set<std::string> formalAbgelehnt(const std::vector<Befund>& befunde) {
    // A set, so several formal findings on the same field count once and the size can be compared
    // with the number of fields a case expects.
    std::set<std::string> felder;
    for (const Befund& b : befunde) {
        if (test::istFormal(b)) felder.insert(b.feld);
    }
    return felder;
}

void pruefeFaelle(const std::vector<Regel>& regeln, const std::vector<Fall>& faelle) {
    for (const Fall& fall : faelle) {
        // A fresh run for each case with all given rules, so a case also shows that the other
        // rules of the list stay quiet on its values.
        const std::vector<Befund> befunde = test::fuehreAus(regeln, fall.werte, fall.testDatum);
        // Adds the findings themselves to the failure output, since the ids alone do not show
        // which field or text was involved.
        SCOPED_TRACE(std::string(fall.name) + test::alsText(befunde));
        EXPECT_EQ(test::regelIds(befunde), fall.feuern);
        // The rejected fields must really have failed the formal check.
        const std::set<std::string> formal = formalAbgelehnt(befunde);
        // The equal count rules out rejections that the case does not name, for instance through a
        // typing error in a test value that would silence a rule for the wrong reason.
        EXPECT_EQ(formal.size(), fall.abgelehnt.size());
        for (const std::string& feld : fall.abgelehnt) {
            bool gefunden = false;
            // A search within the reported field and not a comparison, because a case gives the
            // bare name "Kz83" while findings carry a longer path. Give the field's full name in a
            // case: "Kz42_lfdJahr", not just "Kz42".
            for (const std::string& f : formal) gefunden = gefunden || f.find(feld) != std::string::npos;
            EXPECT_TRUE(gefunden) << feld;
        }
    }
}

// The order matters: the test of the finding details compares by position, so its expected rows
// must follow this list.
const std::vector<Regel> kPflichtfelder = {Pemo_Zeitraum_Pflichtfeld,      Pemo_Steuernummer_Pflichtfeld,
                                           Pemo_Jahr_Pflichtfeld,          Pemo_Kz09_Pflichtfeld,
                                           Pemo_LoSt_Pflichtfeld,          Pemo_Kz49_Soli_Pflichtfeld,
                                           Pemo_Kz83_Gesamtbetrag_Pflichtfeld, Pemo_Kz86_AnzahlAN_Pflichtfeld};

TEST(PemoBetragsRegeln, PflichtfelderFeuernNurBeiFehlendenFeldern) {
    // A set of values that satisfies all eight rules. The cases below take one field away at a
    // time, so that exactly one rule can react. Kz49 and Kz86 are zero on purpose: a stated zero
    // is a statement, not a gap.
    const std::vector<Wert> alle = pemo({{"Zeitraum", "01"},
                                         {"Steuernummer", "1121081508150"},
                                         {"Jahr", "2023"},
                                         {"Kz09", "12345"},
                                         {"Kz42", "10.00"},
                                         {"Kz49", "0.00"},
                                         {"Kz83", "10.00"},
                                         {"Kz86", "0"}});
    // Returns the base values without the named fields.
    const auto ohne = [&](std::set<std::string> felder) {
        std::vector<Wert> werte;
        for (const Wert& w : alle) {
            // Cuts off the path prefix and compares the whole remaining name, so "Kz42" would not
            // remove a field such as "Kz42_Vorjahr". Every path here was built by pemo(), hence is
            // never shorter than the prefix.
            if (felder.count(w.pfad.substr(kPemo.size())) == 0) werte.push_back(w);
        }
        return werte;
    };
    // Appends to its own copy of the first list. To change a field, a case therefore combines both
    // helpers: remove the old value, then add the new one, so the field is not given twice.
    const auto mit = [](std::vector<Wert> werte, const std::vector<Wert>& dazu) {
        werte.insert(werte.end(), dazu.begin(), dazu.end());
        return werte;
    };
    // Any one of Kz41, Kz42 and Kz44 is enough for the wage-tax rule, even at 0.00. The rejected
    // values show the difference between absent and unreadable: "1.0" in Kz83 draws a formal
    // finding but no mandatory-field finding, while a Kz49 that is really absent beside it is
    // still reported.
    pruefeFaelle(kPflichtfelder,
                 {
                     {"leeres Pemo", {},
                      {"150085037", "150085044", "150085073", "150085045", "150085068", "150085063", "150085064",
                       "150085062"}},
                     {"alles angegeben, Nullen genügen", alle, {}},
                     {"Kz09 fehlt", ohne({"Kz09"}), {"150085045"}},
                     {"Kz49 fehlt", ohne({"Kz49"}), {"150085063"}},
                     {"Kz83 fehlt", ohne({"Kz83"}), {"150085064"}},
                     {"Kz86 fehlt", ohne({"Kz86"}), {"150085062"}},
                     {"Jahr fehlt", ohne({"Jahr"}), {"150085073"}},
                     {"Zeitraum fehlt", ohne({"Zeitraum"}), {"150085037"}},
                     {"Steuernummer fehlt", ohne({"Steuernummer"}), {"150085044"}},
                     {"keine Lohnsteuer", ohne({"Kz42"}), {"150085068"}},
                     {"nur Kz44 als Lohnsteuer", mit(ohne({"Kz42"}), pemo({{"Kz44", "0.00"}})), {}},
                     {"nur Kz41 als Lohnsteuer", mit(ohne({"Kz42"}), pemo({{"Kz41", "3.00"}})), {}},
                     // A rejected field counts as stated; its formal finding is enough.
                     {"abgelehnte Steuernummer", mit(ohne({"Steuernummer"}), pemo({{"Steuernummer", "12"}})), {},
                      {"Steuernummer"}},
                     {"abgelehntes Kz83", mit(ohne({"Kz83"}), pemo({{"Kz83", "1.0"}})), {}, {"Kz83"}},
                     {"abgelehntes Jahr", mit(ohne({"Jahr"}), pemo({{"Jahr", "20x3"}})), {}, {"Jahr"}},
                     // ... but never for its siblings.
                     {"abgelehntes Kz83 lässt Kz49 fehlen",
                      mit(ohne({"Kz83", "Kz49"}), pemo({{"Kz83", "x"}})), {"150085063"}, {"Kz83"}},
                 });
}

TEST(PemoBetragsRegeln, PflichtfeldBefundeTragenRegelFeldUndMeldung) {
    struct Erwartet {
        const char* regel;
        const char* feld;
        const char* meldung;  // "$...$" placeholders resolved to the field's indexed path
    };
    // Same order as kPflichtfelder. The wage-tax rule accepts three fields but reports its finding
    // on Kz42 only, while its text names all three.
    const std::vector<Erwartet> erwartet = {
        {"Pemo_Zeitraum_Pflichtfeld", "Zeitraum", "Bitte machen Sie Angaben zum Anmeldungszeitraum."},
        {"Pemo_Steuernummer_Pflichtfeld", "Steuernummer", "Bitte machen Sie Angaben im Feld '$Steuernummer$'."},
        {"Pemo_Jahr_Pflichtfeld", "Jahr", "Bitte machen Sie Angaben im Feld '$Jahr$'."},
        {"Pemo_Kz09_Pflichtfeld", "Kz09", "Die Kennziffer 09 ist ein Pflichtfeld."},
        {"Pemo_LoSt_Pflichtfeld", "Kz42",
         "Die Lohnsteuer (Feld '$Kz42$') oder pauschale Lohnsteuer (Feld '$Kz41$' oder '$Kz44$') fehlt."},
        {"Pemo_Kz49_Soli_Pflichtfeld", "Kz49", "Bitte machen Sie Angaben zum Solidaritätszuschlag."},
        {"Pemo_Kz83_Gesamtbetrag_Pflichtfeld", "Kz83", "Bitte machen Sie Angaben im Feld '$Kz83$'."},
        {"Pemo_Kz86_AnzahlAN_Pflichtfeld", "Kz86", "Bitte machen Sie Angaben im Feld '$Kz86$'."},
    };
    // With no values at all, each of the eight rules has to report once.
    const std::vector<Befund> befunde = test::fuehreAus(kPflichtfelder, {});
    // Guards the indexed access in the loop: with fewer findings, befunde[i] would run past the
    // end.
    ASSERT_EQ(befunde.size(), erwartet.size());
    // Findings name a field with an index on every level, here always the first: "Kz83" becomes
    // "/Anmeldungssteuern[1]/Steuerfall[1]/Pemo[1]/Kz83[1]".
    const auto indiziert = [](const std::string& feld) {
        return "/Anmeldungssteuern[1]/Steuerfall[1]/Pemo[1]/" + feld + "[1]";
    };
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        const Befund& b = befunde[i];
        const Erwartet& e = erwartet[i];
        SCOPED_TRACE(e.regel);
        EXPECT_EQ(b.kind, Befund::Kind::Error);
        EXPECT_EQ(b.regelPfad, kPemo + e.regel);
        EXPECT_EQ(b.feld, indiziert(e.feld));
        std::string meldung = e.meldung;
        // Replaces the short names between dollar signs by the full path and keeps the dollar
        // signs, as the reported text does. The signs must come in pairs in the table above. Texts
        // without any are left as they are.
        for (std::size_t p = meldung.find('$'); p != std::string::npos; p = meldung.find('$', p)) {
            const std::size_t ende = meldung.find('$', p + 1);
            const std::string feld = meldung.substr(p + 1, ende - p - 1);
            const std::string pfad = indiziert(feld);
            meldung.replace(p + 1, feld.size(), pfad);
            // Moves p just past the closing dollar sign: one for the opening sign, the path's
            // length, one for the closing sign. With p = 0 and the 51 characters of the Kz83 path,
            // the closing sign is at 52 and the search goes on at 53. Stopping earlier would take
            // the closing sign for the start of the next placeholder, which matters for the
            // wage-tax text with its three fields.
            p += pfad.size() + 2;
        }
        EXPECT_EQ(b.text, meldung);
    }
}

// The order is used below: the position in this list selects both the Kennzahl and the error id.
const std::vector<Regel> kSummenwerte = {
    Pemo_Kz42_Summenwert, Pemo_Kz49_Summenwert, Pemo_Kz61_Summenwert, Pemo_Kz62_Summenwert, Pemo_Kz63_Summenwert,
    Pemo_Kz64_Summenwert, Pemo_Kz65_Summenwert, Pemo_Kz66_Summenwert, Pemo_Kz67_Summenwert, Pemo_Kz68_Summenwert,
    Pemo_Kz72_Summenwert, Pemo_Kz73_Summenwert, Pemo_Kz74_Summenwert, Pemo_Kz78_Summenwert};

TEST(PemoBetragsRegeln, SummenwertVergleichtGenauMitDenAngegebenenTeilen) {
    // The rule needs the total and at least one part, and an absent part counts as zero: 100.00 +
    // 0.50 matches 100.50, while 100.00 + 0.49 is one cent short. A rejected total or part
    // silences the rule, even where the readable rest does not add up, as with 3.00 against 10.00.
    // The last case runs three Kennzahlen at once to show that parts of one are not counted for
    // another.
    pruefeFaelle(
        kSummenwerte,
        {
            {"nur die Summe", pemo({{"Kz42", "250.00"}}), {}},
            {"nur ein Teil", pemo({{"Kz42_lfdJahr", "80.00"}}), {}},
            {"fehlender Teil zählt als null", pemo({{"Kz42", "100.50"}, {"Kz42_Vorjahr", "100.00"}, {"Kz42_lfdJahr", "0.50"}}),
             {}},
            {"ein Cent Unterschied", pemo({{"Kz42", "100.50"}, {"Kz42_Vorjahr", "100.00"}, {"Kz42_lfdJahr", "0.49"}}),
             {"150085206"}},
            {"Teil mit drei Nachkommastellen wird abgelehnt, nicht gerundet",
             pemo({{"Kz42", "100.50"}, {"Kz42_Vorjahr", "100.00"}, {"Kz42_lfdJahr", "0.505"}}), {}, {"Kz42_lfdJahr"}},
            {"Summe null, Teil fünf", pemo({{"Kz42", "0.00"}, {"Kz42_Vorjahr", "5.00"}}), {"150085206"}},
            {"Summe null, Teile null", pemo({{"Kz42", "0.00"}, {"Kz42_Vorjahr", "0.00"}, {"Kz42_Folgejahr", "0.00"}}), {}},
            {"nur Folgejahr", pemo({{"Kz42", "100.00"}, {"Kz42_Folgejahr", "100.00"}}), {}},
            {"alle drei Teile",
             pemo({{"Kz42", "100.00"}, {"Kz42_Vorjahr", "50.00"}, {"Kz42_lfdJahr", "30.00"}, {"Kz42_Folgejahr", "20.00"}}),
             {}},
            {"negative Teile", pemo({{"Kz42", "-10.00"}, {"Kz42_Vorjahr", "-4.00"}, {"Kz42_lfdJahr", "-6.00"}}), {}},
            {"Vorzeichen zählt", pemo({{"Kz42", "-10.00"}, {"Kz42_lfdJahr", "10.00"}}), {"150085206"}},
            {"abgelehnte Summe", pemo({{"Kz42", "1.0"}, {"Kz42_lfdJahr", "10.00"}}), {}, {"Kz42"}},
            {"ein Teil abgelehnt, der andere passt nicht",
             pemo({{"Kz42", "10.00"}, {"Kz42_Vorjahr", "x"}, {"Kz42_lfdJahr", "3.00"}}), {}, {"Kz42_Vorjahr"}},
            {"jede Kennzahl für sich",
             pemo({{"Kz42", "1.00"}, {"Kz78_lfdJahr", "2.00"}, {"Kz68", "1.00"}, {"Kz68_Vorjahr", "2.00"},
                   {"Kz78", "1.00"}}),
             {"150085233", "150085245"}},
        });
}

TEST(PemoBetragsRegeln, SummenwertRegelnHabenIhreIdsUndEineMeldung) {
    // Must stay in step with kSummenwerte, entry by entry.
    const char* kennzahlen[] = {"42", "49", "61", "62", "63", "64", "65", "66", "67", "68", "72", "73", "74", "78"};
    // Id of the rule for Kz42. The two ids between one sum rule and the next belong to other rules
    // on the same Kennzahl, hence the step of three: Kz49 has 150085209, and Kz78 as the
    // fourteenth has 150085206 + 13 * 3 = 150085245.
    long id = 150085206;
    for (std::size_t i = 0; i < kSummenwerte.size(); ++i) {
        const std::string kz = std::string("Kz") + kennzahlen[i];
        SCOPED_TRACE(kz);
        // Runs one rule alone, with a total of 1.00 against a single part of 1.01. One cent is
        // enough to make it report, and the part for the following year is read as well.
        const std::vector<Befund> befunde =
            test::fuehreAus({kSummenwerte[i]}, {{kPemo + kz, "1.00"}, {kPemo + kz + "_Folgejahr", "1.01"}});
        // Stops this test before the first finding is read if there is none.
        ASSERT_EQ(befunde.size(), 1u);
        const Befund& b = befunde[0];
        EXPECT_EQ(b.regelPfad, kPemo + "Pemo_" + kz + "_Summenwert");
        EXPECT_EQ(b.fehlerId, std::to_string(id));
        EXPECT_EQ(b.kind, Befund::Kind::Error);
        // The finding sits on the total, not on the part that does not fit.
        EXPECT_EQ(b.feld, "/Anmeldungssteuern[1]/Steuerfall[1]/Pemo[1]/" + kz + "[1]");
        EXPECT_EQ(b.text,
                  "Die sich rechnerisch ergebende Summe aus den erklärten Beträgen stimmt nicht mit dem erklärten "
                  "Gesamtbetrag überein.");
        id += 3;
    }
}

TEST(PemoBetragsRegeln, Kz48UndKz83RechnenGenau) {
    // Kz48 is Kz41 + Kz42 + Kz44 less Kz33, Kz43 and Kz45: 100 + 500 + 50 - 10 - 40 - 100 = 500.
    // The result may be negative, as in a refund. Kz83 adds Kz48, Kz49 and the church-tax and
    // chamber amounts: 800 + 44 + 72 = 916. Kz42 is no part of it, so beside Kz42 alone Kz83 is
    // not checked. Both rules stay quiet when their total or all of their parts are absent.
    pruefeFaelle(
        {Pemo_Kz48_Summenplausi, Pemo_Kz83_Summenplausi},
        {
            {"Kz48 stimmt", pemo({{"Kz42", "1000.00"}, {"Kz43", "200.00"}, {"Kz48", "800.00"}}), {}},
            {"Kz48 ein Cent daneben", pemo({{"Kz42", "1000.00"}, {"Kz43", "200.00"}, {"Kz48", "800.01"}}),
             {"150085066"}},
            {"Kz48 aus allen Teilen",
             pemo({{"Kz41", "100.00"}, {"Kz42", "500.00"}, {"Kz44", "50.00"}, {"Kz33", "10.00"}, {"Kz43", "40.00"},
                   {"Kz45", "100.00"}, {"Kz48", "500.00"}}),
             {}},
            {"negativer Rest", pemo({{"Kz43", "300.00"}, {"Kz48", "-300.00"}}), {}},
            {"Rest ohne Vorzeichen", pemo({{"Kz43", "300.00"}, {"Kz48", "300.00"}}), {"150085066"}},
            {"Kz48 null mit Kz42 null", pemo({{"Kz42", "0.00"}, {"Kz48", "0.00"}}), {}},
            {"Kz48 ohne Teile", pemo({{"Kz48", "800.00"}}), {}},
            {"Kz48 fehlt", pemo({{"Kz42", "1000.00"}}), {}},
            {"abgelehnter Summand", pemo({{"Kz42", "x"}, {"Kz43", "200.00"}, {"Kz48", "999.00"}}), {}, {"Kz42"}},
            {"Kz83 stimmt", pemo({{"Kz48", "800.00"}, {"Kz49", "44.00"}, {"Kz61", "72.00"}, {"Kz83", "916.00"}}), {}},
            {"Kz83 ein Cent daneben",
             pemo({{"Kz48", "800.00"}, {"Kz49", "44.00"}, {"Kz61", "72.00"}, {"Kz83", "915.99"}}), {"150085067"}},
            {"Erstattung", pemo({{"Kz48", "-50.00"}, {"Kz83", "-50.00"}}), {}},
            {"Kz83 ohne Teile", pemo({{"Kz83", "10.00"}, {"Kz42", "10.00"}}), {}},
            {"Kz83 fehlt", pemo({{"Kz48", "10.00"}}), {}},
            {"Kz70 und Kz47 zählen mit", pemo({{"Kz70", "30.00"}, {"Kz47", "20.00"}, {"Kz83", "50.00"}}), {}},
            {"Kz78 zählt mit", pemo({{"Kz78", "30.00"}, {"Kz83", "20.00"}}), {"150085067"}},
            // Kz83 adds the stated Kz48, not the remainder Kz48 should have been.
            {"nur Kz48 falsch",
             pemo({{"Kz42", "1000.00"}, {"Kz43", "200.00"}, {"Kz48", "700.00"}, {"Kz83", "700.00"}}), {"150085066"}},
            {"Kz48 und Kz83 falsch",
             pemo({{"Kz42", "1000.00"}, {"Kz43", "200.00"}, {"Kz48", "700.00"}, {"Kz83", "800.00"}}),
             {"150085066", "150085067"}},
        });
}

TEST(PemoBetragsRegeln, JahrMussDasVeranlagungsjahrSein) {
    // Both neighbouring years are tried, so a check for "not later" or "not earlier" alone would
    // not pass. An absent or unreadable year draws nothing from this rule; the mandatory-field
    // rule and the formal check deal with those.
    pruefeFaelle({Pemo_Jahr_gleich_VZ},
                 {
                     {"2023", pemo({{"Jahr", "2023"}}), {}},
                     {"2022", pemo({{"Jahr", "2022"}}), {"150085047"}},
                     {"2024", pemo({{"Jahr", "2024"}}), {"150085047"}},
                     {"fehlt", pemo({{"Zeitraum", "01"}}), {}},
                     {"abgelehnt", pemo({{"Jahr", "20x3"}}), {}, {"Jahr"}},
                 });
}

// The year field's format "yyyy" reads "2023" as 1 January 2023, 00:00, fully known.
TEST(PemoBetragsRegeln, JahrfeldIstDerErsteJanuar) {
    // Filled from inside the rule below. The values can only be read through the controller, which
    // exists during a run.
    std::vector<mirtakrules_51_0::WRUDate> gelesen;
    // A rule made for this test that reports nothing and just records what a real rule would see.
    // It captures by reference, which works because the run is over before gelesen goes out of
    // scope.
    const Regel lies = [&](mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController& c,
                           const std::vector<std::int32_t>&) {
        // The same index sequence as in the placeholders of the messages, "-2, 1, 1, 1, 1", so the
        // field is read at the place where the rules address it.
        const mirtakrules_51_0::IterationState zustand({-2, 1, 1, 1, 1}, "");
        gelesen.push_back(c.getDatum(zustand, feldReferenz("Jahr", 4)));
        // Recorded as well, because the year rule compares the two: both must be the same moment
        // for "2023" to count as equal.
        gelesen.push_back(c.getVeranlagungszeitraum());
    };
    test::fuehreAus({lies}, pemo({{"Jahr", "2023"}}));
    // Two entries mean that the rule was called exactly once. None would leave the loop below
    // without anything to check.
    ASSERT_EQ(gelesen.size(), 2u);
    // A ptime built from a date alone stands at midnight.
    const boost::posix_time::ptime neujahr(boost::gregorian::date(2023, 1, 1));
    for (const mirtakrules_51_0::WRUDate& d : gelesen) {
        EXPECT_EQ(d.getWert(), neujahr);
        EXPECT_FALSE(d.isUnknown());
        EXPECT_FALSE(d.isUndefined());
    }
}

// Today is the test date of the host settings, not the clock's date.
TEST(PemoBetragsRegeln, ZeitraumHinweiseNachDemTestdatum) {
    // Three dates are used: one in the middle of the year and the very first and last second of
    // it, where an error of one day or one month would show.
    const char* mai = test::kMaiTestdatum;
    const char* neujahr = "20230101000000";
    const char* silvester = "20231231235959";
    const char* zukunft = "150085077";
    const char* laufend = "150085078";
    struct Zeile {
        const char* name;
        const char* jahr;
        const char* zeitraum;
        const char* heute;
        // A plain pointer to one of the ids above or to an empty literal; it must not be null,
        // because its first character is read further down.
        const char* hinweis;  // "" for none
    };
    // A period that starts after today is in the future, one that contains today is still running,
    // and one that is over gives no hint. On 1 January the first quarter is running and the second
    // lies ahead; in the last second of the year December is still running. The full year, 19,
    // draws no hint within its own year, neither in May nor at its end, but does for the following
    // year. The last row shows that the year of today counts, not a fixed 2023.
    const std::vector<Zeile> zeilen = {
        {"Folgejahr, Januar", "2024", "01", mai, zukunft},
        {"Folgejahr, Jahr", "2024", "19", mai, zukunft},
        {"Juni im Mai", "2023", "06", mai, zukunft},
        {"III. Quartal im Mai", "2023", "43", mai, zukunft},
        {"IV. Quartal im Mai", "2023", "44", mai, zukunft},
        {"Dezember im Mai", "2023", "12", mai, zukunft},
        {"Mai im Mai", "2023", "05", mai, laufend},
        {"II. Quartal im Mai", "2023", "42", mai, laufend},
        {"April im Mai", "2023", "04", mai, ""},
        {"I. Quartal im Mai", "2023", "41", mai, ""},
        {"Januar im Mai", "2023", "01", mai, ""},
        {"Jahr im Mai", "2023", "19", mai, ""},
        {"Vorjahr", "2022", "12", mai, ""},
        {"Januar am Neujahrstag", "2023", "01", neujahr, laufend},
        {"I. Quartal am Neujahrstag", "2023", "41", neujahr, laufend},
        {"Februar am Neujahrstag", "2023", "02", neujahr, zukunft},
        {"II. Quartal am Neujahrstag", "2023", "42", neujahr, zukunft},
        {"Dezember an Silvester", "2023", "12", silvester, laufend},
        {"IV. Quartal an Silvester", "2023", "44", silvester, laufend},
        {"Jahr an Silvester", "2023", "19", silvester, ""},
        {"Mai im Mai des Folgejahres", "2024", "05", "20240515093000", laufend},
    };
    std::vector<Fall> faelle;
    for (const Zeile& z : zeilen) {
        std::set<std::string> ids;
        // An empty literal leaves the set empty, which pruefeFaelle reads as "no rule may report".
        // Inserting it unconditionally would demand a finding with an empty id.
        if (*z.hinweis != '\0') ids.insert(z.hinweis);
        // The empty braces stand for "no rejected fields" and are needed only to reach the date
        // behind them.
        faelle.push_back({z.name, pemo({{"Jahr", z.jahr}, {"Zeitraum", z.zeitraum}}), ids, {}, z.heute});
    }
    faelle.push_back({"Zeitraum fehlt", pemo({{"Jahr", "2024"}}), {}});
    // June would lie in the future if the current year were filled in for the absent one. The
    // rules are expected to stay quiet instead: without both fields there is no period to judge.
    faelle.push_back({"Jahr fehlt", pemo({{"Zeitraum", "06"}}), {}});
    faelle.push_back({"leeres Pemo", {}, {}});
    // An unreadable year is treated like an absent one, with only the formal finding left.
    faelle.push_back({"Jahr abgelehnt", pemo({{"Jahr", "2x"}, {"Zeitraum", "06"}}), {}, {"Jahr"}});
    // The year alone would already put any valid period in the future, so this shows that the
    // rules do not judge by the year when the period cannot be read.
    faelle.push_back({"Zeitraum abgelehnt", pemo({{"Jahr", "2024"}, {"Zeitraum", "99"}}), {}, {"Zeitraum"}});
    // Both rules run together, so each row also shows that the two hints exclude one another.
    pruefeFaelle({Pemo_Zeitraum_Zukunft, Pemo_Zeitraum_nicht_beendet}, faelle);
}

TEST(PemoBetragsRegeln, HinweiseUndFehlerTragenIhrenSchweregrad) {
    // Carries the rule itself, because each row runs alone and other rules would add findings on
    // the same values: the last row's Kz42 and Kz48 also disagree.
    struct Erwartet {
        Regel regel;
        std::vector<Wert> werte;
        const char* regelName;
        const char* feld;
        // The two period rules report hints, the other three errors. The severity is not part of
        // the id comparison in pruefeFaelle, so it is checked here.
        Befund::Kind art;
        const char* meldung;
    };
    // Each row holds the smallest set of values that makes its rule report. The last one states
    // Kz48 as 2.00 and Kz83 as 1.00; the rule compares those two and not the 1.00 in Kz42, which
    // would match.
    const std::vector<Erwartet> erwartet = {
        {Pemo_Zeitraum_Zukunft, pemo({{"Jahr", "2024"}, {"Zeitraum", "01"}}), "Pemo_Zeitraum_Zukunft", "Zeitraum",
         Befund::Kind::Hint,
         "Der angegebene Anmeldezeitraum liegt in der Zukunft. Die Steuern dürfen jedoch nicht für die Zukunft "
         "angemeldet werden. Bitte prüfen Sie Ihre Eingabe."},
        {Pemo_Zeitraum_nicht_beendet, pemo({{"Jahr", "2023"}, {"Zeitraum", "05"}}), "Pemo_Zeitraum_nicht_beendet",
         "Zeitraum", Befund::Kind::Hint,
         "Der angegebene Anmeldezeitraum ist noch nicht beendet. Bitte prüfen Sie Ihre Eingabe."},
        {Pemo_Jahr_gleich_VZ, pemo({{"Jahr", "2022"}}), "Pemo_Jahr_gleich_VZ", "Jahr", Befund::Kind::Error,
         "Das Jahr muss dem Veranlagungszeitraum entsprechen."},
        {Pemo_Kz48_Summenplausi, pemo({{"Kz42", "1.00"}, {"Kz48", "2.00"}}), "Pemo_Kz48_Summenplausi", "Kz48",
         Befund::Kind::Error,
         "Der angegebene Betrag der verbleibenden Lohnsteuer stimmt rechnerisch nicht mit den Einzelbeträgen "
         "überein."},
        {Pemo_Kz83_Summenplausi, pemo({{"Kz42", "1.00"}, {"Kz48", "2.00"}, {"Kz83", "1.00"}}),
         "Pemo_Kz83_Summenplausi", "Kz83", Befund::Kind::Error,
         "Der angegebene Gesamtbetrag stimmt rechnerisch nicht mit den Einzelbeträgen überein."},
    };
    for (const Erwartet& e : erwartet) {
        SCOPED_TRACE(e.regelName);
        // No date is given, so the default of fuehreAus applies. The second row depends on that
        // default lying in May 2023.
        const std::vector<Befund> befunde = test::fuehreAus({e.regel}, e.werte);
        ASSERT_EQ(befunde.size(), 1u);
        EXPECT_EQ(befunde[0].regelPfad, kPemo + e.regelName);
        EXPECT_EQ(befunde[0].kind, e.art);
        EXPECT_EQ(befunde[0].feld, std::string("/Anmeldungssteuern[1]/Steuerfall[1]/Pemo[1]/") + e.feld + "[1]");
        EXPECT_EQ(befunde[0].text, e.meldung);
    }
}

// A run-time error while the finding is reported (its placeholder cannot be
// resolved) becomes the rule's one finding; the next rule runs as usual.
TEST(PemoBetragsRegeln, LaufzeitfehlerWirdBefundDerRegel) {
    // The last argument names the field whose path cannot be resolved in this run. The rule for
    // Kz83 needs that path for its text, the rule for Kz86 does not, so only the first is
    // disturbed.
    const std::vector<Befund> befunde = test::fuehreAus({Pemo_Kz83_Gesamtbetrag_Pflichtfeld, Pemo_Kz86_AnzahlAN_Pflichtfeld}, {},
                                                        test::kMaiTestdatum, kPemo + "Kz83");
    // Two and not three: the failed report is replaced by the error finding, not followed by it.
    ASSERT_EQ(befunde.size(), 2u);
    // Rule, id, severity and field are those of the regular finding. Only the text differs, so a
    // caller can still tell which rule was affected.
    EXPECT_EQ(befunde[0].regelPfad, kPemo + "Pemo_Kz83_Gesamtbetrag_Pflichtfeld");
    EXPECT_EQ(befunde[0].fehlerId, "150085064");
    EXPECT_EQ(befunde[0].kind, Befund::Kind::Error);
    EXPECT_EQ(befunde[0].feld, "/Anmeldungssteuern[1]/Steuerfall[1]/Pemo[1]/Kz83[1]");
    // A fixed introduction followed by the message of the error that was raised.
    EXPECT_EQ(befunde[0].text, "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Pfad nicht lesbar");
    // The second rule reports in full, including its resolved path, so an error in one rule does
    // not end the run.
    EXPECT_EQ(befunde[1].fehlerId, "150085062");
    EXPECT_EQ(befunde[1].text,
              "Bitte machen Sie Angaben im Feld '$/Anmeldungssteuern[1]/Steuerfall[1]/Pemo[1]/Kz86[1]$'.");
}

}  // namespace
}  // namespace tarq_pemo_2023
