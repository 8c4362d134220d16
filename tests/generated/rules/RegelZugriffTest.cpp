// The rule templates on the run's own controller, with the data type's metadata:
// stored and rejected field values, and the validation date of the mode.
#include "generated/rules/detail/RegelZugriff.h"

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "generated/Meta_tarq_pemo_2023.h"
#include "generated/rules/detail/BetragsRegelVorlagen.h"
#include "runtime/control/DatenImpl.h"
#include "runtime/control/IErgebnis.h"
#include "runtime/control/IValidatorIntern.h"
#include "runtime/control/MainValidatorController.h"
#include "runtime/control/RtDaten.h"
#include "runtime/control/ValidationCommand.h"
#include "runtime/control/ValidationLogger.h"
#include "runtime/control/ValidierungsModus.h"
#include "runtime/core/RtExternalIdentifier.h"
#include "runtime/data/IMetaDataValidierung.h"

namespace tarq_pemo_2023 {
namespace {

using namespace mirtakrules_51_0;

// art is 0 for an error, 1 for a hint and 2 for an info, as the collector below assigns it.
struct Gemeldet {
    std::int32_t art;
    std::string regel;
    std::string fehlerId;
    std::string text;
};

// Puts the three kinds of report into one list in order of arrival, so a test can check the
// sequence across kinds. The field identifier is not kept; the tests here judge by rule path, id
// and text.
class Sammler : public IErgebnis {
public:
    void addInfo(const std::string& r, const std::string& id, const IIdentifier&, const std::string& t) override {
        befunde.push_back({2, r, id, t});
    }
    void addHinweis(const std::string& r, const std::string& id, const IIdentifier&, const std::string& t) override {
        befunde.push_back({1, r, id, t});
    }
    void addFehler(const std::string& r, const std::string& id, const IIdentifier&, const std::string& t) override {
        befunde.push_back({0, r, id, t});
    }
    // The count stays 0 whatever has been reported; the tests read befunde instead.
    std::int32_t getAnzahlFehler() const override { return 0; }
    std::vector<Gemeldet> befunde;
};

// Only fills the rule argument of the ValidationCommand. Both functions do nothing, because the
// tests call the rule templates themselves.
class KeineRegeln : public IValidatorIntern {
public:
    void init(RuntimeController&) override {}
    void runRules(RuntimeController&, const ValidierungsModus&) override {}
};

const IMetaDataValidierung& meta() { return *Meta_tarq_pemo_2023::instanz().getMetaDataValidierung(); }

ValidierungsModus modusAm(boost::gregorian::date tag) {
    ValidierungsModus modus;
    // The date becomes a point in time at midnight, so the first of January stands for the very
    // start of that day.
    modus.validierungsDatum = boost::posix_time::ptime(tag);
    return modus;
}

// One run's controller over a data store filled directly, as the formal check leaves it.
struct Lauf {
    explicit Lauf(boost::gregorian::date heute)
        : modus(modusAm(heute)), kommando(regeln, modus, meta(), nullptr), rtDaten(meta(), &modus, nullptr),
          logger(nullptr), steuerung(ergebnis, rtDaten, logger, modus, meta(), kommando) {
        rtDaten.setDaten(&daten);
    }
    // The formal check gives every group above a stored field the value "X".
    void setze(const char* feld, const char* text) {
        // The four indices are the four levels of a field in the Pemo block, and -2 is the
        // sub-area. A value stored under another depth or sub-area would be a different field to
        // the rules.
        rtDaten.speichereWert(RtInternalIdentifier(feld, {1, 1, 1, 1}, -2), text, text);
        // The group lies one level higher, so it has three indices. Each call writes it again with
        // the same value. Only the Pemo group is filled, so this helper is meant for fields of
        // that block.
        rtDaten.speichereWert(RtInternalIdentifier("/Anmeldungssteuern/Steuerfall/Pemo", {1, 1, 1}, -2), "X", "X");
    }
    // Uses the same indices and sub-area as setze, so the mark lands on the field stored there.
    // The tests store a value first and then reject it.
    void lehneAb(const char* feld) { rtDaten.setzeFormalenFehler(RtInternalIdentifier(feld, {1, 1, 1, 1}, -2)); }

    // modus comes first because kommando, rtDaten and steuerung are built from it; steuerung is
    // last because it needs the others. C++ initialises members in this order.
    ValidierungsModus modus;
    KeineRegeln regeln;
    ValidationCommand kommando;
    DatenImpl daten;
    RtDaten rtDaten;
    ValidationLogger logger;
    Sammler ergebnis;
    MainValidatorController steuerung;
};

// The parts of Kz42 add up to 100.00 + 0.49 = 100.49, one cent less than the stated 100.50, so
// that sum is reported. Kz49 has a rejected part and Kz83 is itself rejected, and both stay
// silent. The five calls leave two findings, in call order.
TEST(RegelZugriffTest, SummenUndPflichtfelderMitDenFeldernDerDatenart) {
    Lauf lauf(boost::gregorian::date(2023, 5, 15));
    lauf.setze("Kz42", "100.50");
    lauf.setze("Kz42_Vorjahr", "100.00");
    lauf.setze("Kz42_lfdJahr", "0.49");
    lauf.setze("Kz49", "5.00");
    lauf.setze("Kz49_lfdJahr", "x");
    lauf.lehneAb("Kz49_lfdJahr");
    lauf.setze("Kz83", "x");
    lauf.lehneAb("Kz83");
    detail::RegelZugriff zugriff(lauf.steuerung);
    detail::pruefeSumme(zugriff, detail::summenRegel(detail::Summe::Kz42));
    detail::pruefeSumme(zugriff, detail::summenRegel(detail::Summe::Kz49));
    detail::pruefePflichtfeld(zugriff, detail::pflichtfeldRegel(detail::Pflichtfeld::Kz83_Gesamtbetrag));
    detail::pruefePflichtfeld(zugriff, detail::pflichtfeldRegel(detail::Pflichtfeld::LoSt));
    detail::pruefePflichtfeld(zugriff, detail::pflichtfeldRegel(detail::Pflichtfeld::Kz86_AnzahlAN));

    ASSERT_EQ(lauf.ergebnis.befunde.size(), 2u);
    EXPECT_EQ(lauf.ergebnis.befunde[0].regel, "/Anmeldungssteuern/Steuerfall/Pemo/Pemo_Kz42_Summenwert");
    EXPECT_EQ(lauf.ergebnis.befunde[0].fehlerId, "150085206");
    EXPECT_EQ(lauf.ergebnis.befunde[0].art, 0);
    EXPECT_EQ(lauf.ergebnis.befunde[1].regel, "/Anmeldungssteuern/Steuerfall/Pemo/Pemo_Kz86_AnzahlAN_Pflichtfeld");
    EXPECT_EQ(lauf.ergebnis.befunde[1].fehlerId, "150085062");
    // The placeholder names the field's indexed path.
    EXPECT_EQ(lauf.ergebnis.befunde[1].text.find("$Kz86@"), std::string::npos);
    // Needed beside the check above, which an empty text would also pass.
    EXPECT_NE(lauf.ergebnis.befunde[1].text.find("Kz86"), std::string::npos);
}

// Three rules run on each case, and ids lists their findings in call order. With January 2024 in
// May 2023 the year is wrong (150085047) and the period lies ahead (150085077). December 2022 has
// only the wrong year, and May 2023 in mid-May is a period still running (150085078).
TEST(RegelZugriffTest, JahrUndZeitraumNachDemPruefdatumDesModus) {
    struct Fall {
        const char* name;
        const char* jahr;
        const char* zeitraum;
        boost::gregorian::date heute;
        std::vector<std::string> ids;
    };
    const std::vector<Fall> faelle = {
        {"2023, Mai im Mai", "2023", "05", {2023, 5, 15}, {"150085078"}},
        {"2023, Juni im Mai", "2023", "06", {2023, 5, 15}, {"150085077"}},
        {"2024 im Mai", "2024", "01", {2023, 5, 15}, {"150085047", "150085077"}},
        {"2022 im Mai", "2022", "12", {2023, 5, 15}, {"150085047"}},
        {"2023, Januar am Neujahrstag", "2023", "01", {2023, 1, 1}, {"150085078"}},
        {"2023, Jahr im Dezember", "2023", "19", {2023, 12, 31}, {}},
    };
    for (const Fall& f : faelle) {
        // A new run per case, so that neither values nor findings carry over to the next.
        Lauf lauf(f.heute);
        lauf.setze("Jahr", f.jahr);
        lauf.setze("Zeitraum", f.zeitraum);
        detail::RegelZugriff zugriff(lauf.steuerung);
        detail::pruefeJahrGleichVZ(zugriff);
        detail::pruefeZeitraumZukunft(zugriff);
        detail::pruefeZeitraumNichtBeendet(zugriff);
        std::vector<std::string> ids;
        for (const Gemeldet& b : lauf.ergebnis.befunde) {
            ids.push_back(b.fehlerId);
            // Only the wrong year is an error; the two findings on the period are hints.
            EXPECT_EQ(b.art, b.fehlerId == "150085047" ? 0 : 1) << f.name;
        }
        // Compares order as well as content, so swapping the rule calls above would fail the case
        // that gives two ids.
        EXPECT_EQ(ids, f.ids) << f.name;
    }
}

}  // namespace
}  // namespace tarq_pemo_2023
