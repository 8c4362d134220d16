#include "generated/rules/Regeln.h"

#include "generated/Meta_tarq_pemo_2023.h"
#include "runtime/control/RegelTestUmgebung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace tarq_pemo_2023 {
namespace {

using mirtakrules_51_0::MainValidatorController;
using mirtakrules_51_0::RtExternalIdentifier;
using mirtakrules_51_0::RuntimeController;
using mirtakrules_51_0::ValidierungsModus;
using mirtakrules_51_0::regeltest::Befund;
using mirtakrules_51_0::regeltest::SammelErgebnis;

using Regel = void (*)(mirtakrules_51_0::IValidatorIntern&, MainValidatorController&, const std::vector<std::int32_t>&);

// The rules of this file in the runner's order: mandatory fields, the error rules of
// adviser then employer, then the two hint rules.
class AlleRegeln : public mirtakrules_51_0::IValidatorIntern {
public:
    void init(RuntimeController&) override {}
    void runRules(RuntimeController& controller, const ValidierungsModus&) override {
        static const Regel regeln[] = {
            Erstellungsdatum_Pflichtfeld, Name_Pflichtfeld, Strasse_Pflichtfeld, PLZ_Pflichtfeld, Ort_Pflichtfeld,
            Berater_Name, Berater_Adresse, Berater_Anschrift, Berater_Ort, Berater_PostfachOrt, Berater_PLZ,
            Berater_Land, Berater_Land_Ausland, Berater_Postfachanschrift, Berater_Hausnummerzusatz,
            Unternehmer_Name, Unternehmer_Adresse, Unternehmer_Anschrift, Unternehmer_Ort, Unternehmer_PostfachOrt,
            Unternehmer_PLZ, Unternehmer_Land, Unternehmer_Land_Ausland, Unternehmer_Postfachanschrift,
            Unternehmer_Hausnummerzusatz, Berater_Str_Hausnummer, Unternehmer_Str_Hausnummer};
        auto& c = dynamic_cast<MainValidatorController&>(controller);
        for (const Regel regel : regeln) {
            regel(*this, c, {1});
        }
    }
};

struct Wert {
    std::string element;  // under the block, or a full path when it starts with "/"
    std::string wert;
};

struct Fall {
    const char* name;
    const char* block;
    std::vector<Wert> werte;
    std::set<std::string> feuern;
    std::set<std::string> schweigen;
};

const std::string kBerater = "/Anmeldungssteuern/Steuerfall/Berater/";
const std::string kUnternehmer = "/Anmeldungssteuern/Steuerfall/Unternehmer/";

// Ids of the rules of this file that one validation run reports.
std::vector<Befund> pruefe(const std::string& block, const std::vector<Wert>& werte) {
    mirtakrules_51_0::DatenImpl daten;
    const auto add = [&](const std::string& pfad, const std::string& wert) {
        const std::int32_t ebenen = static_cast<std::int32_t>(std::count(pfad.begin(), pfad.end(), '/'));
        const RtExternalIdentifier adresse(pfad, std::vector<std::int32_t>(static_cast<std::size_t>(ebenen), 1), -2);
        daten.addWert(&adresse, wert);
    };
    add("/Anmeldungssteuern/Erstellungsdatum", "2023-05-04");
    for (const Wert& w : werte) {
        add(w.element.front() == '/' ? w.element : block + w.element, w.wert);
    }
    AlleRegeln regeln;
    SammelErgebnis ergebnis;
    ValidierungsModus modus;
    modus.abbruchModus = ValidierungsModus::KeinAbbruch;
    modus.regelart = ValidierungsModus::RegelartAlle;
    mirtakrules_51_0::ValidationCommand kommando(regeln, modus,
                                                 *Meta_tarq_pemo_2023::instanz().getMetaDataValidierung(), nullptr);
    kommando.execute(daten, {}, ergebnis);
    return ergebnis.befunde;
}

std::vector<Wert> mit(std::vector<Wert> a, const std::vector<Wert>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<Wert> kName = {{"Name", "Muster"}};
const std::vector<Wert> kInland = {{"Str", "Hauptstr."}, {"Hausnummer", "1"}, {"PLZ", "10115"}, {"Ort", "Berlin"}};

TEST(AdressRegeln, FeuernUndSchweigenJeNutzlast) {
    // The adviser's ids; the employer cases name theirs.
    const std::set<std::string> alle = {"150085144", "150085145", "150085147", "150085149", "150085151",
                                        "150085153", "150085155", "150085157", "150085159", "150085161",
                                        "150085163"};
    const std::vector<Fall> faelle = {
        {"vollstaendige Inlandsanschrift", "B", mit(kName, kInland), {}, alle},
        {"Auslandsanschrift",
         "B",
         mit(kName, {{"Str", "Rue"}, {"Hausnummer", "2"}, {"AuslandsPLZ", "75001"}, {"Land", "FR"}, {"Ort", "Paris"}}),
         {},
         alle},
        {"Postfachanschrift", "B", mit(kName, {{"Postfach", "12"}, {"PostfachPLZ", "10001"}, {"PostfachOrt", "Berlin"}}),
         {}, alle},
        {"Grosskundenanschrift", "B", mit(kName, {{"GKPLZ", "10888"}, {"Ort", "Berlin"}}), {}, alle},
        {"nur Telefon", "B", {{"Telefon", "030123"}}, {"150085144", "150085145"}, {}},
        {"Name ohne Adresse", "B", kName, {"150085145"}, {"150085144", "150085153", "150085149"}},
        {"ohne Hausnummer", "B", mit(kName, {{"Str", "Hauptstr."}, {"PLZ", "10115"}, {"Ort", "Berlin"}}),
         {"150085163"}, {"150085161", "150085147"}},
        {"Zusatz ohne Hausnummer", "B",
         mit(kName, {{"Str", "Hauptstr."}, {"HNrZusatz", "a"}, {"PLZ", "10115"}, {"Ort", "Berlin"}}),
         {"150085161", "150085163"}, {"150085147"}},
        {"Inland ohne Ort", "B", mit(kName, {{"Str", "Hauptstr."}, {"Hausnummer", "1"}, {"PLZ", "10115"}}),
         {"150085149"}, {"150085153"}},
        {"Inland ohne PLZ", "B", mit(kName, {{"Str", "Hauptstr."}, {"Hausnummer", "1"}, {"Ort", "Berlin"}}),
         {"150085153"}, {"150085149"}},
        {"Ausland ohne Land", "B",
         mit(kName, {{"Str", "Rue"}, {"Hausnummer", "2"}, {"AuslandsPLZ", "75001"}, {"Ort", "Paris"}}),
         {"150085155"}, {"150085157"}},
        {"Land ohne AuslandsPLZ", "B",
         mit(kName, {{"Str", "Rue"}, {"Hausnummer", "2"}, {"Land", "FR"}, {"Ort", "Paris"}}),
         {"150085153", "150085157"}, {"150085155"}},
        {"nur Land", "B", mit(kName, {{"Land", "FR"}}), {"150085149", "150085153", "150085163"}, {"150085157"}},
        {"PLZ und Ausland", "B", mit(mit(kName, kInland), {{"AuslandsPLZ", "75001"}, {"Land", "FR"}}),
         {"150085147"}, {"150085153", "150085149", "150085155", "150085157"}},
        {"Postfach ohne Ort", "B", mit(kName, {{"Postfach", "12"}, {"PostfachPLZ", "10001"}}),
         {"150085151", "150085159"}, {"150085147"}},
        {"nur PostfachOrt", "B", mit(kName, {{"PostfachOrt", "Berlin"}}), {"150085153", "150085159"}, {"150085151"}},
        {"Postfach und Ort", "B",
         mit(kName, {{"Postfach", "12"}, {"PostfachPLZ", "10001"}, {"PostfachOrt", "Berlin"}, {"Ort", "Berlin"}}),
         {"150085147"}, {"150085159"}},
        {"Grosskunde mit Strasse", "B", mit(kName, {{"GKPLZ", "10888"}, {"Ort", "Berlin"}, {"Str", "Hauptstr."}}),
         {"150085147"}, {}},
        {"nur GKPLZ", "B", mit(kName, {{"GKPLZ", "10888"}}), {"150085149"}, {"150085147", "150085153"}},
        {"Unternehmer ohne Hausnummer", "U", mit(kName, {{"Str", "Hauptstr."}, {"PLZ", "10115"}, {"Ort", "Berlin"}}),
         {"150085184"}, {"150085163", "150085182"}},
        {"Unternehmer nur Telefon", "U", {{"Telefon", "030123"}}, {"150085165", "150085166"}, {"150085144"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::set<std::string> gemeldet;
        for (const Befund& b : pruefe(fall.block[0] == 'U' ? kUnternehmer : kBerater, fall.werte)) {
            gemeldet.insert(b.fehlerId);
        }
        for (const std::string& f : fall.feuern) {
            EXPECT_EQ(gemeldet.count(f), 1u) << "fehlt " << f;
        }
        for (const std::string& s : fall.schweigen) {
            EXPECT_EQ(gemeldet.count(s), 0u) << "gemeldet " << s;
        }
    }
}

// Where the findings land: the block's report fields, the hint after the errors.
TEST(AdressRegeln, MeldenAmMeldefeldInReihenfolge) {
    const std::vector<Befund> befunde = pruefe(kBerater, {{"Telefon", "030123"}});
    std::vector<std::string> ids;
    for (const Befund& b : befunde) {
        if (b.fehlerId.rfind("1500851", 0) == 0) {
            ids.push_back(b.fehlerId + " " + b.feld.getPfad());
        }
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"150085144 " + kBerater + "Name", "150085145 " + kBerater + "Str"}));
}

TEST(PflichtfeldRegeln, FeuernBeiFehlendemFeld) {
    const std::string lieferant = "/Anmeldungssteuern/DatenLieferant/";
    const std::vector<Wert> vollstaendig = {{lieferant + "Name", "Lieferant"},
                                            {lieferant + "Strasse", "Weg 1"},
                                            {lieferant + "PLZ", "10115"},
                                            {lieferant + "Ort", "Berlin"}};
    const std::set<std::string> pflicht = {"150085070", "150085071", "150085072", "150085074"};
    std::set<std::string> gemeldet;
    for (const Befund& b : pruefe(kBerater, vollstaendig)) {
        gemeldet.insert(b.fehlerId);
    }
    for (const std::string& id : pflicht) {
        EXPECT_EQ(gemeldet.count(id), 0u) << id;
    }
    EXPECT_EQ(gemeldet.count("150085069"), 0u);

    std::vector<Wert> ohneStrasse = vollstaendig;
    ohneStrasse.erase(ohneStrasse.begin() + 1);
    std::vector<Befund> befunde = pruefe(kBerater, ohneStrasse);
    std::size_t treffer = 0;
    for (const Befund& b : befunde) {
        if (pflicht.count(b.fehlerId) != 0) {
            ++treffer;
            EXPECT_EQ(b.fehlerId, "150085071");
            EXPECT_EQ(b.feld.getPfad(), lieferant + "Strasse");
            EXPECT_EQ(b.regel, "/Anmeldungssteuern/DatenLieferant/Strasse_Pflichtfeld");
        }
    }
    EXPECT_EQ(treffer, 1u);
}

}  // namespace
}  // namespace tarq_pemo_2023
