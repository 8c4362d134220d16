#include "generated/rules/PemoBetragsRegeln.h"

#include "generated/Meta_tarq_pemo_2023.h"
#include "runtime/control/RegelTestUmgebung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace tarq_pemo_2023 {
namespace {

using mirtakrules_51_0::MainValidatorController;
using mirtakrules_51_0::RtExternalIdentifier;
using mirtakrules_51_0::RuntimeController;
using mirtakrules_51_0::ValidierungsModus;
using mirtakrules_51_0::regeltest::Befund;
using mirtakrules_51_0::regeltest::SammelErgebnis;

// The breakdown, dependent-field and single plausibility rules, error rules first,
// each called once per run as the dispatchers do.
class PlausiRegeln : public mirtakrules_51_0::IValidatorIntern {
public:
    void init(RuntimeController&) override {}
    void runRules(RuntimeController& controller, const ValidierungsModus&) override {
        static BetragsRegel* const regeln[] = {
            Pemo_Kz42_EinzelwertOhneSumme, Pemo_Kz49_EinzelwertOhneSumme, Pemo_Kz61_EinzelwertOhneSumme,
            Pemo_Kz62_EinzelwertOhneSumme, Pemo_Kz63_EinzelwertOhneSumme, Pemo_Kz64_EinzelwertOhneSumme,
            Pemo_Kz65_EinzelwertOhneSumme, Pemo_Kz66_EinzelwertOhneSumme, Pemo_Kz67_EinzelwertOhneSumme,
            Pemo_Kz68_EinzelwertOhneSumme, Pemo_Kz72_EinzelwertOhneSumme, Pemo_Kz73_EinzelwertOhneSumme,
            Pemo_Kz74_EinzelwertOhneSumme, Pemo_Kz78_EinzelwertOhneSumme, Pemo_Kz42_SummeOhneEinzelwert,
            Pemo_Kz49_SummeOhneEinzelwert, Pemo_Kz61_SummeOhneEinzelwert, Pemo_Kz62_SummeOhneEinzelwert,
            Pemo_Kz63_SummeOhneEinzelwert, Pemo_Kz64_SummeOhneEinzelwert, Pemo_Kz65_SummeOhneEinzelwert,
            Pemo_Kz66_SummeOhneEinzelwert, Pemo_Kz67_SummeOhneEinzelwert, Pemo_Kz68_SummeOhneEinzelwert_tarq,
            Pemo_Kz72_SummeOhneEinzelwert, Pemo_Kz73_SummeOhneEinzelwert, Pemo_Kz74_SummeOhneEinzelwert,
            Pemo_Kz78_SummeOhneEinzelwert, Pemo_Kz23_Begr_Gemeinsam, Pemo_Kz90_Gemeinsam,
            Pemo_Kz91_BedingtesPflichtfeld, Pemo_Kz48_BedingtesPflichtfeld, Pemo_KZ29_bei_positiver_Kz83,
            Kz68_Jahreszuordnung_Arbeitnehmerkammer_nicht_gewuenscht_tarq, Pemo_Laenge_Kz09,
            Pemo_Kz23_Hinweis, Pemo_Kz45_Plausibilitaets_Pruefung};
        auto& c = dynamic_cast<MainValidatorController&>(controller);
        for (BetragsRegel* const regel : regeln) {
            regel(*this, c, {1});
        }
    }
};

struct Wert {
    std::string feld;  // a field of the return by its element, or a full path when it starts with "/"
    std::string wert;
};

const std::string kPemo = "/Anmeldungssteuern/Steuerfall/Pemo/";

// The findings of one validation run over the given values, formal findings
// included; a run reports them even after formal errors.
std::vector<Befund> pruefe(const std::vector<Wert>& werte) {
    mirtakrules_51_0::DatenImpl daten;
    for (const Wert& w : werte) {
        const std::string pfad = w.feld.front() == '/' ? w.feld : kPemo + w.feld;
        const auto ebenen = static_cast<std::size_t>(std::count(pfad.begin(), pfad.end(), '/'));
        const RtExternalIdentifier adresse(pfad, std::vector<std::int32_t>(ebenen, 1), -2);
        daten.addWert(&adresse, w.wert);
    }
    PlausiRegeln regeln;
    SammelErgebnis ergebnis;
    ValidierungsModus modus;
    modus.abbruchModus = ValidierungsModus::KeinAbbruch;
    modus.regelart = ValidierungsModus::RegelartAlle;
    mirtakrules_51_0::ValidationCommand kommando(regeln, modus,
                                                 *Meta_tarq_pemo_2023::instanz().getMetaDataValidierung(), nullptr);
    kommando.execute(daten, {}, ergebnis);
    return ergebnis.befunde;
}

std::multiset<std::string> ids(const std::vector<Befund>& befunde) {
    std::multiset<std::string> gemeldet;
    for (const Befund& b : befunde) {
        gemeldet.insert(b.fehlerId);
    }
    return gemeldet;
}

struct Fall {
    const char* name;
    std::vector<Wert> werte;
    std::set<std::string> feuern;     // each exactly once
    std::set<std::string> schweigen;
};

void pruefeFaelle(const std::vector<Fall>& faelle) {
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const std::multiset<std::string> gemeldet = ids(pruefe(fall.werte));
        for (const std::string& id : fall.feuern) {
            EXPECT_EQ(gemeldet.count(id), 1u) << "erwartet " << id;
        }
        for (const std::string& id : fall.schweigen) {
            EXPECT_EQ(gemeldet.count(id), 0u) << "gemeldet " << id;
        }
    }
}

// A resolved placeholder: the indexed path of the field's only occurrence, in the
// form the run's payload gives it.
std::string platz(const std::string& feld) {
    const RtExternalIdentifier adresse(kPemo + feld, {1, 1, 1, 1}, -2);
    return "$" + mirtakrules_51_0::DatenImpl().getIndizierterPfad(&adresse) + "$";
}

const Befund* finde(const std::vector<Befund>& befunde, const std::string& id) {
    const auto it = std::find_if(befunde.begin(), befunde.end(), [&](const Befund& b) { return b.fehlerId == id; });
    return it == befunde.end() ? nullptr : &*it;
}

// The fourteen Kennzahlen broken down by year; the error ids of their "breakdown
// without total" rules run in steps of three, the "total without breakdown" ids one above.
const int kAufteilungen[] = {42, 49, 61, 62, 63, 64, 65, 66, 67, 68, 72, 73, 74, 78};

TEST(AufteilungsRegeln, FeuernUndSchweigenJeKennzahl) {
    const std::string rheinlandPfalz = "2722081508152";
    for (std::size_t i = 0; i < std::size(kAufteilungen); ++i) {
        const std::string kz = "Kz" + std::to_string(kAufteilungen[i]);
        SCOPED_TRACE(kz);
        const std::string ohneSumme = std::to_string(150085204 + 3 * i);
        const std::string ohneTeile = std::to_string(150085205 + 3 * i);
        const std::set<std::string> beide = {ohneSumme, ohneTeile};
        // Kennzahl 68 demands its breakdown only for a tax number of prefix 27.
        const std::vector<Wert> land = {{"Steuernummer", rheinlandPfalz}};
        const auto mit = [&](std::vector<Wert> werte) {
            werte.insert(werte.end(), land.begin(), land.end());
            return werte;
        };
        pruefeFaelle({
            {"laufendes Jahr ohne Summe", mit({{kz + "_lfdJahr", "100.00"}}), {ohneSumme}, {ohneTeile}},
            {"Folgejahr 0.00 ohne Summe", mit({{kz + "_Folgejahr", "0.00"}}), {ohneSumme}, {ohneTeile}},
            {"alle drei Teile ohne Summe",
             mit({{kz + "_Vorjahr", "1.00"}, {kz + "_lfdJahr", "2.00"}, {kz + "_Folgejahr", "3.00"}}),
             {ohneSumme},
             {ohneTeile}},
            {"nichts angegeben", mit({}), {}, beide},
            {"Summe 0.00 mit Teil", mit({{kz, "0.00"}, {kz + "_Vorjahr", "5.00"}}), {}, beide},
            {"Summe ohne Teile", mit({{kz, "100.00"}}), {ohneTeile}, {ohneSumme}},
            {"negative Summe ohne Teile", mit({{kz, "-100.00"}}), {ohneTeile}, {ohneSumme}},
            {"Summe 0.00 ohne Teile", mit({{kz, "0.00"}}), {}, beide},
            {"Summe -0.00 ohne Teile", mit({{kz, "-0.00"}}), {}, beide},
            {"Summe mit Folgejahr 0.00", mit({{kz, "100.00"}, {kz + "_Folgejahr", "0.00"}}), {}, beide},
            {"fehlerhafte Summe ohne Teile", mit({{kz, "1,5"}}), {}, beide},
            {"einziger Teil fehlerhaft, keine Summe", mit({{kz + "_Vorjahr", "abc"}}), {}, beide},
            {"Summe mit fehlerhaftem Teil", mit({{kz, "100.00"}, {kz + "_Vorjahr", "abc"}}), {}, beide},
            {"fehlerhafte Summe mit Teil", mit({{kz, "abc"}, {kz + "_lfdJahr", "1.00"}}), {}, beide},
        });
    }
}

TEST(AufteilungsRegeln, JedeKennzahlSiehtNurIhreFelder) {
    pruefeFaelle({
        {"Kz42 vollstaendig", {{"Kz42_Vorjahr", "1.00"}, {"Kz42", "1.00"}}, {}, {"150085204", "150085207"}},
        {"zwei Kennzahlen ohne Summe",
         {{"Kz42_Vorjahr", "1.00"}, {"Kz78_Folgejahr", "2.00"}, {"Kz61", "3.00"}},
         {"150085204", "150085243", "150085211"},
         {"150085207", "150085205", "150085244", "150085210"}},
    });
}

TEST(AufteilungsRegeln, Kz68SummeNurMitPraefix27) {
    const std::string id = "150085232";
    pruefeFaelle({
        {"Rheinland-Pfalz", {{"Kz68", "50.00"}, {"Steuernummer", "2722081508152"}}, {id}, {}},
        {"Bremen", {{"Kz68", "50.00"}, {"Steuernummer", "2457081508152"}}, {}, {id}},
        {"Bayern", {{"Kz68", "50.00"}, {"Steuernummer", "9181081508152"}}, {}, {id}},
        {"ohne Steuernummer", {{"Kz68", "50.00"}}, {}, {id}},
        {"fehlerhafte Steuernummer", {{"Kz68", "50.00"}, {"Steuernummer", "27X"}}, {}, {id}},
        {"Summe 0.00", {{"Kz68", "0.00"}, {"Steuernummer", "2722081508152"}}, {}, {id}},
        {"mit Teil", {{"Kz68", "50.00"}, {"Kz68_lfdJahr", "50.00"}, {"Steuernummer", "2722081508152"}}, {}, {id}},
        // The breakdown without total is demanded whatever the tax number.
        {"Teil ohne Summe in Bremen", {{"Kz68_lfdJahr", "5.00"}, {"Steuernummer", "2457081508152"}},
         {"150085231"}, {}},
    });
}

// What a finding carries: rule path, severity, address and the resolved message.
TEST(AufteilungsRegeln, BefundMitAufgeloesterMeldung) {
    const std::vector<Befund> ohneSumme = pruefe({{"Kz42_lfdJahr", "100.00"}});
    const Befund* b = finde(ohneSumme, "150085204");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->art, 0);
    EXPECT_EQ(b->regel, kPemo + "Pemo_Kz42_EinzelwertOhneSumme");
    EXPECT_EQ(b->feld.getPfad(), kPemo + "Kz42");
    EXPECT_EQ(b->feld.getIndizes(), (std::vector<std::int32_t>{1, 1, 1, 1}));
    EXPECT_EQ(b->feld.getUsb(), -2);
    EXPECT_EQ(b->text, "Es wurde mindestens eine Angabe zu den Feldern '" + platz("Kz42_Vorjahr") + "', '" +
                           platz("Kz42_lfdJahr") + "' und '" + platz("Kz42_Folgejahr") +
                           "' getätigt. Bitte geben Sie auch das Feld '" + platz("Kz42") + "' an.");

    const std::vector<Befund> ohneTeile = pruefe({{"Kz68", "50.00"}, {"Steuernummer", "2722081508152"}});
    b = finde(ohneTeile, "150085232");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->regel, kPemo + "Pemo_Kz68_SummeOhneEinzelwert_tarq");
    EXPECT_EQ(b->feld.getPfad(), kPemo + "Kz68");
    EXPECT_EQ(b->text, "Es wurde die Kennzahl '" + platz("Kz68") +
                           "' angegeben, aber es wurde keines der Felder für die Einzelaufstellung ('" +
                           platz("Kz68_Vorjahr") + "', '" + platz("Kz68_lfdJahr") + "' und '" +
                           platz("Kz68_Folgejahr") + "') angegeben.");
}

TEST(AbhaengigeFelder, FeuernUndSchweigen) {
    const std::string kz23 = "150085079", kz90 = "150085080", kz91 = "150085081", hinweis = "150085083";
    const std::string kz48 = "150085075", kz29 = "150085085";
    pruefeFaelle({
        {"Kz23 ohne Begruendung", {{"Kz23", "1"}}, {kz23}, {hinweis}},
        {"Begruendung ohne Kz23", {{"Kz23_Begruendung", "Text"}}, {kz23}, {hinweis}},
        {"Kz23 mit Begruendung", {{"Kz23", "1"}, {"Kz23_Begruendung", "Text"}}, {hinweis}, {kz23}},
        {"weder Kz23 noch Begruendung", {}, {}, {kz23, hinweis, kz90, kz91, kz48, kz29}},
        {"Kz23 fehlerhaft ohne Begruendung", {{"Kz23", "2"}}, {}, {kz23, hinweis}},
        {"Kz90 ohne Kz45", {{"Kz90", "3"}}, {kz90}, {}},
        {"Kz45 ohne Kz90", {{"Kz45", "100.00"}}, {kz90}, {}},
        {"Kz90 0 ohne Kz45", {{"Kz90", "0"}}, {kz90}, {}},
        {"Kz90 0 und Kz45 0.00", {{"Kz90", "0"}, {"Kz45", "0.00"}}, {}, {kz90}},
        {"Kz45 fehlerhaft ohne Kz90", {{"Kz45", "abc"}}, {}, {kz90}},
        {"Kz43 ohne Kz91", {{"Kz43", "250.00"}}, {kz91}, {}},
        {"Kz43 0.00 ohne Kz91", {{"Kz43", "0.00"}}, {kz91}, {}},
        {"Kz91 ohne Kz43", {{"Kz91", "123456789"}}, {kz91}, {}},
        {"Kz91 mit Kz43", {{"Kz91", "123456789"}, {"Kz43", "250.00"}}, {}, {kz91}},
        {"Kz91 fehlerhaft ohne Kz43", {{"Kz91", "12345"}}, {}, {kz91}},
        {"Kz42 ohne Kz48", {{"Kz42", "1000.00"}}, {kz48}, {}},
        {"Kz33 0.00 ohne Kz48", {{"Kz33", "0.00"}}, {kz48}, {}},
        {"Kz45 ohne Kz48", {{"Kz45", "1.00"}}, {kz48}, {}},
        {"Kz42 mit Kz48", {{"Kz42", "1000.00"}, {"Kz48", "1000.00"}}, {}, {kz48}},
        {"Kz48 0.00 ohne Teile", {{"Kz48", "0.00"}}, {}, {kz48}},
        {"fehlerhafter Teil ohne Kz48", {{"Kz41", "abc"}}, {}, {kz48}},
        {"Teil mit fehlerhaftem Kz48", {{"Kz44", "1.00"}, {"Kz48", "abc"}}, {}, {kz48}},
        {"Kz29 ohne Erstattung", {{"Kz29", "1"}, {"Kz83", "120.00"}}, {kz29}, {}},
        {"Kz29 bei Kz83 0.00", {{"Kz29", "1"}, {"Kz83", "0.00"}}, {kz29}, {}},
        {"Kz29 bei Erstattung", {{"Kz29", "1"}, {"Kz83", "-120.00"}}, {}, {kz29}},
        {"Kz29 berichtigte Anmeldung", {{"Kz29", "1"}, {"Kz83", "120.00"}, {"Kz10", "1"}}, {}, {kz29}},
        {"Kz29 fehlerhaftes Kz10", {{"Kz29", "1"}, {"Kz83", "120.00"}, {"Kz10", "2"}}, {}, {kz29}},
        {"Kz29 ohne Kz83", {{"Kz29", "1"}}, {}, {kz29}},
        {"Kz29 fehlerhaft", {{"Kz29", "2"}, {"Kz83", "120.00"}}, {}, {kz29}},
        {"Kz83 fehlerhaft", {{"Kz29", "1"}, {"Kz83", "abc"}}, {}, {kz29}},
    });
}

TEST(AbhaengigeFelder, MeldefeldUndSchweregrad) {
    const std::vector<Befund> paar = pruefe({{"Kz23", "1"}});
    const Befund* b = finde(paar, "150085079");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->art, 0);
    EXPECT_EQ(b->regel, kPemo + "Pemo_Kz23_Begr_Gemeinsam");
    EXPECT_EQ(b->feld.getPfad(), kPemo + "Kz23_Begruendung");
    EXPECT_EQ(b->text, "Es wurde im Feld " + platz("Kz23") +
                           " angegeben, dass noch weitere oder abweichende Angaben oder Sachverhalte zu "
                           "berücksichtigen sind. Im Feld " +
                           platz("Kz23_Begruendung") + " wurden jedoch keine Angaben gemacht oder umgekehrt.");

    const std::vector<Befund> hinweis = pruefe({{"Kz23", "1"}, {"Kz23_Begruendung", "Text"}});
    b = finde(hinweis, "150085083");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->art, 1);
    EXPECT_EQ(b->regel, kPemo + "Pemo_Kz23_Hinweis");
    EXPECT_EQ(b->feld.getPfad(), kPemo + "Kz23");

    const std::vector<Befund> kz29 = pruefe({{"Kz29", "1"}, {"Kz83", "120.00"}});
    b = finde(kz29, "150085085");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->art, 0);
    EXPECT_EQ(b->regel, kPemo + "Pemo_KZ29_bei_positiver_Kz83");
    EXPECT_EQ(b->feld.getPfad(), kPemo + "Kz29");

    for (const auto& [werte, id, feld] : std::vector<std::tuple<std::vector<Wert>, std::string, std::string>>{
             {{{"Kz45", "1.00"}}, "150085080", "Kz90"},
             {{{"Kz43", "1.00"}}, "150085081", "Kz91"},
             {{{"Kz43", "1.00"}}, "150085075", "Kz48"}}) {
        const std::vector<Befund> befunde = pruefe(werte);
        b = finde(befunde, id);
        ASSERT_NE(b, nullptr) << id;
        EXPECT_EQ(b->feld.getPfad(), kPemo + feld) << id;
    }
}

TEST(EinzelPlausibilitaeten, FeuernUndSchweigen) {
    const std::string kz68 = "150085248", kz45 = "150085082", kz09 = "150085046";
    const std::string bremen = "2457081508152";
    const std::string berater = "/Anmeldungssteuern/Steuerfall/Berater/Name";
    const std::string mandant = "/Anmeldungssteuern/Steuerfall/Mandant/Name";
    const std::string unternehmer = "/Anmeldungssteuern/Steuerfall/Unternehmer/Name";
    const std::string erweitert = "12345*Hersteller*Produkt*1.0*a*b";
    pruefeFaelle({
        {"Bremen mit Aufteilung", {{"Kz68", "80.00"}, {"Kz68_lfdJahr", "80.00"}, {"Steuernummer", bremen}}, {kz68},
         {}},
        {"Bremen mit Nullwerten", {{"Kz68", "0.00"}, {"Kz68_Folgejahr", "0.00"}, {"Steuernummer", bremen}}, {kz68},
         {}},
        {"Rheinland-Pfalz mit Aufteilung",
         {{"Kz68", "80.00"}, {"Kz68_lfdJahr", "80.00"}, {"Steuernummer", "2722081508152"}},
         {},
         {kz68}},
        {"Bremen ohne Aufteilung", {{"Kz68", "80.00"}, {"Steuernummer", bremen}}, {}, {kz68}},
        {"Bremen ohne Summe", {{"Kz68_Vorjahr", "80.00"}, {"Steuernummer", bremen}}, {}, {kz68}},
        {"ohne Steuernummer", {{"Kz68", "80.00"}, {"Kz68_lfdJahr", "80.00"}}, {}, {kz68}},
        {"Bremen mit fehlerhaftem Teil", {{"Kz68", "80.00"}, {"Kz68_lfdJahr", "x"}, {"Steuernummer", bremen}}, {},
         {kz68}},
        {"Kz45 gleich Produkt", {{"Kz90", "2"}, {"Kz45", "576.00"}}, {}, {kz45}},
        {"Kz45 ein Cent ueber Produkt", {{"Kz90", "2"}, {"Kz45", "576.01"}}, {kz45}, {}},
        {"Kz90 0 und Kz45 0.00", {{"Kz90", "0"}, {"Kz45", "0.00"}}, {}, {kz45}},
        {"Kz90 0 und Kz45 0.01", {{"Kz90", "0"}, {"Kz45", "0.01"}}, {kz45}, {}},
        {"Kz45 ohne Kz90", {{"Kz45", "5000.00"}}, {}, {kz45}},
        {"Kz45 mit fehlerhaftem Kz90", {{"Kz45", "5000.00"}, {"Kz90", "-1"}}, {}, {kz45}},
        {"Berater mit HerstellerID", {{berater, "Muster"}, {"Kz09", "12345"}}, {}, {kz09}},
        {"Berater mit erweiterter Kz09", {{berater, "Muster"}, {"Kz09", erweitert}}, {kz09}, {}},
        {"Mandant ohne Kz09", {{mandant, "Muster"}}, {kz09}, {}},
        {"Unternehmer ohne Kz09", {{unternehmer, "Muster"}}, {kz09}, {}},
        {"keine Bereiche, erweiterte Kz09", {{"Kz09", erweitert}}, {}, {kz09}},
        {"Unternehmer mit fehlerhafter Kz09", {{unternehmer, "Muster"}, {"Kz09", "1234"}}, {}, {kz09}},
    });
}

TEST(EinzelPlausibilitaeten, MeldefeldUndSchweregrad) {
    const std::vector<Befund> kz45 = pruefe({{"Kz90", "2"}, {"Kz45", "576.01"}});
    const Befund* b = finde(kz45, "150085082");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->art, 1);
    EXPECT_EQ(b->regel, kPemo + "Pemo_Kz45_Plausibilitaets_Pruefung");
    EXPECT_EQ(b->feld.getPfad(), kPemo + "Kz45");
    EXPECT_EQ(b->text, "Der Wert im Feld " + platz("Kz45") + " darf nicht höher sein als das Produkt aus dem Feld " +
                           platz("Kz90") + " mal 288 EUR.");

    const std::vector<Befund> kz09 = pruefe({{"/Anmeldungssteuern/Steuerfall/Mandant/Name", "Muster"}});
    b = finde(kz09, "150085046");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->art, 0);
    EXPECT_EQ(b->regel, "/Anmeldungssteuern/Steuerfall/Pemo_Laenge_Kz09");
    EXPECT_EQ(b->feld.getPfad(), kPemo + "Kz09");
    EXPECT_EQ(b->feld.getIndizes(), (std::vector<std::int32_t>{1, 1, 1, 1}));
    EXPECT_EQ(b->text, "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandanten gemacht wurden, darf das Feld '" +
                           platz("Kz09") + "' ausschließlich die 5-stellige HerstellerID beinhalten.");

    const std::vector<Befund> kz68 =
        pruefe({{"Kz68", "80.00"}, {"Kz68_lfdJahr", "80.00"}, {"Steuernummer", "2457081508152"}});
    b = finde(kz68, "150085248");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->art, 0);
    EXPECT_EQ(b->regel, kPemo + "Kz68_Jahreszuordnung_Arbeitnehmerkammer_nicht_gewuenscht_tarq");
    EXPECT_EQ(b->feld.getPfad(), kPemo + "Kz68");
}

}  // namespace
}  // namespace tarq_pemo_2023
