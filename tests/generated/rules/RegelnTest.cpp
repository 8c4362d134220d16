// The creation-date, data-supplier, adviser and employer rules in real validation
// runs over payload fragments of the data type.
#include "generated/rules/Regeln.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/rules/RegelLauf.h"

namespace tarq_pemo_2023 {
namespace {

using test::Befund;
using test::Regel;
using test::Wert;

// The rules of this file in the runner's order: mandatory fields, the error rules of
// adviser then employer, then the two hint rules.
const std::vector<Regel> kRegeln = {
    Erstellungsdatum_Pflichtfeld, Name_Pflichtfeld, Strasse_Pflichtfeld, PLZ_Pflichtfeld, Ort_Pflichtfeld,
    Berater_Name, Berater_Adresse, Berater_Anschrift, Berater_Ort, Berater_PostfachOrt, Berater_PLZ,
    Berater_Land, Berater_Land_Ausland, Berater_Postfachanschrift, Berater_Hausnummerzusatz,
    Unternehmer_Name, Unternehmer_Adresse, Unternehmer_Anschrift, Unternehmer_Ort, Unternehmer_PostfachOrt,
    Unternehmer_PLZ, Unternehmer_Land, Unternehmer_Land_Ausland, Unternehmer_Postfachanschrift,
    Unternehmer_Hausnummerzusatz, Berater_Str_Hausnummer, Unternehmer_Str_Hausnummer};

// The three prefixes end with a slash, because element names are appended to them directly.
const std::string kBerater = "/Anmeldungssteuern/Steuerfall/Berater/";
const std::string kUnternehmer = "/Anmeldungssteuern/Steuerfall/Unternehmer/";
const std::string kLieferant = "/Anmeldungssteuern/DatenLieferant/";

// Element values, under the block, or full paths when they start with "/".
struct Element {
    std::string element;
    std::string wert;
};

// An adviser case; the employer block must give the same findings under its own
// ids, each the adviser's plus 21.
struct Fall {
    // feuern and schweigen hold adviser ids, also when the case runs for the employer. An id of
    // the tested block that stands in neither set is left open: such a finding may come or not
    // without failing the case.
    const char* name;
    std::vector<Element> werte;
    std::set<std::string> feuern;
    std::set<std::string> schweigen;
    // Elements whose value the formal check must reject.
    std::set<std::string> abgelehnt = {};
};

// A run over a complete creation date and data supplier, less the paths `ohne`,
// and the given elements.
std::vector<Befund> pruefe(const std::string& block, const std::vector<Element>& elemente,
                           const std::set<std::string>& ohne = {}, const std::string& unlesbarerPfad = "") {
    // One value for each of the five mandatory rules, so these stay silent unless a path is taken
    // out through ohne.
    const std::vector<Wert> umschlag = {{"/Anmeldungssteuern/Erstellungsdatum", "20230504"},
                                        {kLieferant + "Name", "Lieferant"},
                                        {kLieferant + "Strasse", "Weg 1"},
                                        {kLieferant + "PLZ", "10115"},
                                        {kLieferant + "Ort", "Berlin"}};
    std::vector<Wert> werte;
    for (const Wert& w : umschlag) {
        // Compared as full path, so ohne needs "/Anmeldungssteuern/Erstellungsdatum" and not just
        // the field name.
        if (ohne.count(w.pfad) == 0) werte.push_back(w);
    }
    for (const Element& e : elemente) {
        // "Name" is placed under the block, while a text starting with a slash is taken as it is.
        // The element must not be empty, as front() needs a character. Nothing is replaced: to
        // change an envelope value, a caller also has to name its path in ohne, or the path would
        // occur twice.
        werte.push_back({e.element.front() == '/' ? e.element : block + e.element, e.wert});
    }
    // The test date is fixed, so results do not depend on the day of the run. unlesbarerPfad is
    // passed on; only the test of the run-time error sets it.
    return test::fuehreAus(kRegeln, werte, test::kMaiTestdatum, unlesbarerPfad);
}

// The first list is taken by value, so the shared kName and kInland stay unchanged when a case
// extends them. Elements of b follow those of a, and repeated names are not merged.
std::vector<Element> mit(std::vector<Element> a, const std::vector<Element>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<Element> kName = {{"Name", "Muster"}};
const std::vector<Element> kInland = {{"Str", "Hauptstr."}, {"Hausnummer", "1"}, {"PLZ", "10115"}, {"Ort", "Berlin"}};

TEST(AdressRegeln, FeuernUndSchweigenJeNutzlast) {
    // The eleven adviser ids, from 150085144 to 150085163. Plus 21 they run from 150085165 to
    // 150085184, so the two parties' ids never overlap and a finding can be assigned to its block
    // by id alone.
    const std::set<std::string> alle = {"150085144", "150085145", "150085147", "150085149", "150085151",
                                        "150085153", "150085155", "150085157", "150085159", "150085161",
                                        "150085163"};
    // The first five cases report nothing: four complete kinds of address and no block at all.
    // "nur Telefon" shows the difference to the missing block: a single value makes the block
    // present, and now name (150085144) and address (150085145) are both demanded. The following
    // cases mostly lack or add one part of an address, and the last two contain a rejected value.
    const std::vector<Fall> faelle = {
        {"vollstaendige Inlandsanschrift", mit(kName, kInland), {}, alle},
        {"Auslandsanschrift",
         mit(kName, {{"Str", "Rue"}, {"Hausnummer", "2"}, {"AuslandsPLZ", "75001"}, {"Land", "FR"}, {"Ort", "Paris"}}),
         {},
         alle},
        {"Postfachanschrift", mit(kName, {{"Postfach", "12"}, {"PostfachPLZ", "10001"}, {"PostfachOrt", "Berlin"}}),
         {}, alle},
        {"Grosskundenanschrift", mit(kName, {{"GKPLZ", "10888"}, {"Ort", "Berlin"}}), {}, alle},
        {"ohne Block", {}, {}, alle},
        {"nur Telefon", {{"Telefon", "030123"}}, {"150085144", "150085145"}, {}},
        {"Name ohne Adresse", kName, {"150085145"}, {"150085144", "150085153", "150085149"}},
        {"ohne Hausnummer", mit(kName, {{"Str", "Hauptstr."}, {"PLZ", "10115"}, {"Ort", "Berlin"}}),
         {"150085163"}, {"150085161", "150085147"}},
        {"Zusatz ohne Hausnummer",
         mit(kName, {{"Str", "Hauptstr."}, {"HNrZusatz", "a"}, {"PLZ", "10115"}, {"Ort", "Berlin"}}),
         {"150085161", "150085163"}, {"150085147"}},
        {"Inland ohne Ort", mit(kName, {{"Str", "Hauptstr."}, {"Hausnummer", "1"}, {"PLZ", "10115"}}),
         {"150085149"}, {"150085153"}},
        {"Inland ohne PLZ", mit(kName, {{"Str", "Hauptstr."}, {"Hausnummer", "1"}, {"Ort", "Berlin"}}),
         {"150085153"}, {"150085149"}},
        {"Ausland ohne Land",
         mit(kName, {{"Str", "Rue"}, {"Hausnummer", "2"}, {"AuslandsPLZ", "75001"}, {"Ort", "Paris"}}),
         {"150085155"}, {"150085157"}},
        {"Land ohne AuslandsPLZ",
         mit(kName, {{"Str", "Rue"}, {"Hausnummer", "2"}, {"Land", "FR"}, {"Ort", "Paris"}}),
         {"150085153", "150085157"}, {"150085155"}},
        {"nur Land", mit(kName, {{"Land", "FR"}}), {"150085149", "150085153", "150085163"}, {"150085157"}},
        {"PLZ und Ausland", mit(mit(kName, kInland), {{"AuslandsPLZ", "75001"}, {"Land", "FR"}}),
         {"150085147"}, {"150085153", "150085149", "150085155", "150085157"}},
        {"Postfach ohne Ort", mit(kName, {{"Postfach", "12"}, {"PostfachPLZ", "10001"}}),
         {"150085151", "150085159"}, {"150085147"}},
        {"nur PostfachOrt", mit(kName, {{"PostfachOrt", "Berlin"}}), {"150085153", "150085159"}, {"150085151"}},
        {"Postfach und Ort",
         mit(kName, {{"Postfach", "12"}, {"PostfachPLZ", "10001"}, {"PostfachOrt", "Berlin"}, {"Ort", "Berlin"}}),
         {"150085147"}, {"150085159"}},
        {"Grosskunde mit Strasse", mit(kName, {{"GKPLZ", "10888"}, {"Ort", "Berlin"}, {"Str", "Hauptstr."}}),
         {"150085147"}, {}},
        {"nur GKPLZ", mit(kName, {{"GKPLZ", "10888"}}), {"150085149"}, {"150085147", "150085153"}},
        // Elements the formal check rejected never make a term hold.
        {"abgelehnte PLZ",
         mit(kName, {{"Str", "Hauptstr."}, {"Hausnummer", "1"}, {"PLZ", "1011"}, {"Ort", "Berlin"}}), {},
         {"150085153", "150085147"}, {"PLZ"}},
        {"abgelehntes Land", mit(mit(kName, kInland), {{"Land", "Land mit viel zu langem Namen"}}), {}, alle,
         {"Land"}},
    };
    const auto alsUnternehmer = [](const std::set<std::string>& ids) {
        std::set<std::string> umgesetzt;
        // The ids are shifted as numbers and turned back into text: "150085144" becomes
        // "150085165".
        for (const std::string& id : ids) umgesetzt.insert(std::to_string(std::stol(id) + 21));
        return umgesetzt;
    };
    for (const Fall& fall : faelle) {
        for (const std::string& block : {kBerater, kUnternehmer}) {
            const bool unternehmer = block == kUnternehmer;
            // The cases name their elements without a leading slash, so the same list lands in the
            // adviser or the employer block, depending on the prefix.
            const std::vector<Befund> befunde = pruefe(block, fall.werte);
            SCOPED_TRACE(block + fall.name + test::alsText(befunde));
            // A set tells whether an id was reported, not how often.
            const std::set<std::string> gemeldet = test::regelIds(befunde);
            // The conditional gives a temporary set of its own, which the range-based for keeps
            // alive until the loop ends.
            for (const std::string& f : unternehmer ? alsUnternehmer(fall.feuern) : fall.feuern) {
                EXPECT_EQ(gemeldet.count(f), 1u) << "fehlt " << f;
            }
            for (const std::string& s : unternehmer ? alsUnternehmer(fall.schweigen) : fall.schweigen) {
                EXPECT_EQ(gemeldet.count(s), 0u) << "gemeldet " << s;
            }
            // Each block's rules see only their own block.
            for (const std::string& s : unternehmer ? alle : alsUnternehmer(alle)) {
                // The ids of the other party are checked in full here: 150085165 and above in an
                // adviser run, the adviser's own in an employer run.
                EXPECT_EQ(gemeldet.count(s), 0u) << "gemeldet " << s;
            }
            std::size_t formal = 0;
            for (const Befund& b : befunde) {
                // Rule findings were checked above through their ids; from here on only those of
                // the formal check count.
                if (!test::istFormal(b)) continue;
                ++formal;
                // Takes the last step of the path and drops its index: ".../Berater[1]/PLZ[1]"
                // becomes "PLZ[1]" and then "PLZ", the form used in abgelehnt.
                const std::string feld = b.feld.substr(b.feld.rfind('/') + 1);
                EXPECT_EQ(fall.abgelehnt.count(feld.substr(0, feld.find('['))), 1u) << b.feld;
            }
            // The loop shows that no unexpected element was rejected; this count shows that an
            // expected rejection did take place. With an empty abgelehnt a single formal finding
            // fails the case.
            EXPECT_EQ(formal, fall.abgelehnt.size());
        }
    }
}

// Where the findings land: the block's report fields, the hint after the errors.
TEST(AdressRegeln, MeldenAmMeldefeldInReihenfolge) {
    // Each finding becomes one text of id, field and rule path. Comparing the whole list fixes
    // content, order and number together.
    std::vector<std::string> ids;
    for (const Befund& b : pruefe(kBerater, {{"Telefon", "030123"}})) {
        ids.push_back(b.fehlerId + " " + b.feld + " " + b.regelPfad);
    }
    // The field path carries an index at each level, the rule path has none. Name and Str are
    // reported although the payload holds neither of them.
    const std::string block = "/Anmeldungssteuern[1]/Steuerfall[1]/Berater[1]/";
    EXPECT_EQ(ids, (std::vector<std::string>{"150085144 " + block + "Name[1] " + kBerater + "Berater_Name",
                                             "150085145 " + block + "Str[1] " + kBerater + "Berater_Adresse"}));
}

TEST(PflichtfeldRegeln, FeuernBeiFehlendemFeld) {
    // The starting point for the cases below: with the full envelope and no block nothing is
    // reported, so a later finding must come from the field left out.
    EXPECT_TRUE(pruefe(kBerater, {}).empty());

    struct Pflicht {
        const char* pfad;
        const char* fehlerId;
        const char* feld;
        const char* regel;
        const char* meldung;
    };
    // The creation date has a fixed message. In the other four the placeholder has been replaced
    // by the indexed path of the field, still between dollar signs. The ids do not follow the
    // field order: PLZ has 150085074 and Ort 150085072.
    const std::vector<Pflicht> pflichten = {
        {"/Anmeldungssteuern/Erstellungsdatum", "150085069", "/Anmeldungssteuern[1]/Erstellungsdatum[1]",
         "/Anmeldungssteuern/Erstellungsdatum_Pflichtfeld", "Das Erstellungsdatum ist ein Pflichtfeld."},
        {"/Anmeldungssteuern/DatenLieferant/Name", "150085070", "/Anmeldungssteuern[1]/DatenLieferant[1]/Name[1]",
         "/Anmeldungssteuern/DatenLieferant/Name_Pflichtfeld",
         "Bitte machen Sie Angaben im Feld '$/Anmeldungssteuern[1]/DatenLieferant[1]/Name[1]$'."},
        {"/Anmeldungssteuern/DatenLieferant/Strasse", "150085071",
         "/Anmeldungssteuern[1]/DatenLieferant[1]/Strasse[1]", "/Anmeldungssteuern/DatenLieferant/Strasse_Pflichtfeld",
         "Bitte machen Sie Angaben im Feld '$/Anmeldungssteuern[1]/DatenLieferant[1]/Strasse[1]$'."},
        {"/Anmeldungssteuern/DatenLieferant/PLZ", "150085074", "/Anmeldungssteuern[1]/DatenLieferant[1]/PLZ[1]",
         "/Anmeldungssteuern/DatenLieferant/PLZ_Pflichtfeld",
         "Bitte machen Sie Angaben im Feld '$/Anmeldungssteuern[1]/DatenLieferant[1]/PLZ[1]$'."},
        {"/Anmeldungssteuern/DatenLieferant/Ort", "150085072", "/Anmeldungssteuern[1]/DatenLieferant[1]/Ort[1]",
         "/Anmeldungssteuern/DatenLieferant/Ort_Pflichtfeld",
         "Bitte machen Sie Angaben im Feld '$/Anmeldungssteuern[1]/DatenLieferant[1]/Ort[1]$'."},
    };
    for (const Pflicht& p : pflichten) {
        SCOPED_TRACE(p.regel);
        // Exactly one path is left out each time, and the one finding expected shows that the
        // other four rules do not react to it.
        const std::vector<Befund> befunde = pruefe(kBerater, {}, {p.pfad});
        ASSERT_EQ(befunde.size(), 1u) << test::alsText(befunde);
        EXPECT_EQ(befunde[0].kind, Befund::Kind::Error);
        EXPECT_EQ(befunde[0].fehlerId, p.fehlerId);
        EXPECT_EQ(befunde[0].feld, p.feld);
        EXPECT_EQ(befunde[0].regelPfad, p.regel);
        EXPECT_EQ(befunde[0].text, p.meldung);
    }
}

// A creation date that the formal check rejected gives its formal finding only.
TEST(PflichtfeldRegeln, AbgelehntesFeldGiltAlsAngegeben) {
    // The date with hyphens takes the place of the envelope's "20230504", which is why its path is
    // also left out. Without that both values would be in the payload.
    const std::vector<Befund> befunde = pruefe(kBerater, {{"/Anmeldungssteuern/Erstellungsdatum", "2023-05-04"}},
                                               {"/Anmeldungssteuern/Erstellungsdatum"});
    // One finding in total means that the mandatory rule, 150085069, stays silent: a rejected
    // value is not treated as missing.
    ASSERT_EQ(befunde.size(), 1u) << test::alsText(befunde);
    EXPECT_TRUE(test::istFormal(befunde[0]));
    EXPECT_EQ(befunde[0].feld, "/Anmeldungssteuern[1]/Erstellungsdatum[1]");
}

// The name's placeholder cannot be resolved: the run-time error becomes the rule's
// one finding, and the next rule reports as usual.
TEST(PflichtfeldRegeln, LaufzeitfehlerWirdBefundDerRegel) {
    // Name and Strasse are both missing, so two rules have to report. Only the path of Name is
    // made unreadable, which makes building that rule's message fail.
    const std::vector<Befund> befunde =
        pruefe(kBerater, {}, {kLieferant + "Name", kLieferant + "Strasse"}, kLieferant + "Name");
    ASSERT_EQ(befunde.size(), 2u) << test::alsText(befunde);
    EXPECT_EQ(befunde[0].regelPfad, "/Anmeldungssteuern/DatenLieferant/Name_Pflichtfeld");
    EXPECT_EQ(befunde[0].fehlerId, "150085070");
    EXPECT_EQ(befunde[0].kind, Befund::Kind::Error);
    EXPECT_EQ(befunde[0].feld, "/Anmeldungssteuern[1]/DatenLieferant[1]/Name[1]");
    // The finding keeps its id, kind and field, and only the text changes: the fixed prefix
    // followed by the text of the error takes the place of the rule's message.
    EXPECT_EQ(befunde[0].text, "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Pfad nicht lesbar");
    // The error ends only the rule in which it arose; the rule for Strasse comes next in kRegeln
    // and still reports its missing field.
    EXPECT_EQ(befunde[1].fehlerId, "150085071");
}

}  // namespace
}  // namespace tarq_pemo_2023
