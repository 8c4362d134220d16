#include "runtime/control/RuntimeController.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/control/RegelTestUmgebung.h"
#include "runtime/control/RtDaten.h"
#include "runtime/core/FeldReferenz.h"
#include "runtime/core/IterationState.h"
#include "runtime/data/FormatDefinitionZahl.h"
#include "runtime/data/FormatParameter.h"

namespace mirtakrules_51_0 {
namespace {

// Accepts every combination: a reference with it counts as filtered.
class AlleFilter : public IIterationsFilter {
public:
    bool akzeptiert(const IterationState&) const override { return true; }
};

const AlleFilter kFilter;
const ZahlFormatParameter kPositiv{false, true, false, -1, -1, -1, -1, -1, -1, -1, true, "", ""};
const ZahlFormatParameter kMitNegativ{true, true, false, -1, -1, -1, -1, -1, -1, -1, true, "", ""};

// The rule tests over a single amount pair and a group of five repeated amounts and
// texts, filled per test.
class RuntimeControllerRegelTestsTest : public ::testing::Test, protected regeltest::ControllerUmgebung {
protected:
    RuntimeControllerRegelTestsTest() {
        typ.meta.feld("Betrag", {"/Anmeldungssteuern/Person/Betrag", &positiv});
        typ.meta.feld("Saldo", {"/Anmeldungssteuern/Person/Saldo", &mitNegativ});
        typ.meta.maxIndices("Betrag", {1, 5, 1});
        typ.meta.maxIndices("Saldo", {1, 5, 1});
    }

    static RtInternalIdentifier person(const char* feld, std::int32_t i) {
        return RtInternalIdentifier(feld, {1, i, 1}, -2);
    }
    static RtInternalIdentifier einzel(const char* feld) { return RtInternalIdentifier(feld, {1, 1, 1, 1}, -2); }
    // Person 1 to 5 of a repeated field, filtered or not.
    static FeldReferenz alle(const char* feld, bool gefiltert = false, std::int32_t bis = 5) {
        return FeldReferenz(feld, {-2, -2}, {{1, 1}, {1, bis}, {1, 1}}, SemanticIndexTemplate(), false, "",
                            gefiltert ? &kFilter : nullptr, 0);
    }
    static FeldReferenz eine(const char* feld) {
        return FeldReferenz(feld, {-2, -2}, {{1, 1}, {1, 1}, {1, 1}, {1, 1}}, SemanticIndexTemplate(), false, "",
                            nullptr, 0);
    }
    // Stores the given texts as persons 1, 2, ...; an empty text leaves one out.
    void personen(const char* feld, const std::vector<std::string>& werte) {
        for (std::size_t i = 0; i < werte.size(); ++i) {
            if (werte[i] == "!") {
                rtDaten.setzeFormalenFehler(person(feld, static_cast<std::int32_t>(i + 1)));
            } else if (!werte[i].empty()) {
                rtDaten.speichereWert(person(feld, static_cast<std::int32_t>(i + 1)), werte[i], werte[i]);
            }
        }
    }

    IterationState zustand{{-2, 1, 1, 1, 1}, ""};
    FormatDefinitionZahl positiv{kPositiv};
    FormatDefinitionZahl mitNegativ{kMitNegativ};
};

void erwarte(const char* name, const WRURationalNumber& r, const char* wert, bool undefined, bool groesser,
             bool kleiner) {
    EXPECT_TRUE(r.getWert() == RationalNumber(std::string_view(wert))) << name << ": " << r.getWert().toString();
    EXPECT_EQ(r.isUndefined(), undefined) << name;
    EXPECT_EQ(r.mayBeGreater(), groesser) << name;
    EXPECT_EQ(r.mayBeSmaller(), kleiner) << name;
}

TEST_F(RuntimeControllerRegelTestsTest, SumOverRepeatedAmountsWithMissingOccurrences) {
    personen("Betrag", {"100", "", "50"});
    personen("Saldo", {"100", "", "50"});
    personen("PersonName", {"x", "!"});
    erwarte("100, empty, 50 without negatives", controller.summe(zustand, {alle("Betrag")}), "150", false, true, false);
    erwarte("100, empty, 50 with negatives", controller.summe(zustand, {alle("Saldo")}), "150", false, true, true);
    erwarte("filtered summands", controller.summe(zustand, {alle("Betrag", true)}), "150", false, true, true);
    erwarte("empty reference list", controller.summe(zustand, {}), "0", false, false, false);
    erwarte("a summand failed the formal check", controller.summe(zustand, {alle("PersonName")}), "0", true, false,
            false);
    erwarte("largest", controller.maxWert(zustand, {alle("Betrag")}), "100", false, true, false);
    erwarte("smallest", controller.minWert(zustand, {alle("Betrag")}), "50", false, false, true);
    erwarte("first number, range within the data", controller.ersteZahl(zustand, {alle("Betrag", false, 3)}), "100",
            false, false, false);
    // Lowering the range to the data marks occurrences missing before any value is fed.
    erwarte("first number, range beyond the data", controller.ersteZahl(zustand, {alle("Betrag")}), "100", false,
            false, true);
}

TEST_F(RuntimeControllerRegelTestsTest, SumOfFilledSummandsIsExactAndAStoredZeroCounts) {
    personen("Betrag", {"100", "0", "50", "1", "2"});
    erwarte("all five filled", controller.summe(zustand, {alle("Betrag")}), "153", false, false, false);
    rtDaten.speichereWert(einzel("Kz42"), "9223372036854775807", "9223372036854775807");
    rtDaten.speichereWert(einzel("Kz43"), "1", "1");
    EXPECT_THROW(controller.summe(zustand, {eine("Kz42"), eine("Kz43")}), std::overflow_error);
}

TEST_F(RuntimeControllerRegelTestsTest, CountingAggregates) {
    personen("PersonName", {"01", "01", "02"});
    personen("Betrag", {"0", "1", "0"});
    erwarte("distinct texts", controller.anzahlVerschiedenerTexte(zustand, {alle("PersonName")}), "2", false, true,
            false);
    erwarte("present", controller.anzahlVorhanden(zustand, {alle("PersonName")}), "3", false, true, false);
    erwarte("equal numbers", controller.anzahlGleicherZahlen(zustand, {alle("Betrag")}, WRURationalNumber("0")), "2",
            false, true, false);
    erwarte("equal texts", controller.anzahlGleicherTexte(zustand, {alle("PersonName")}, "01"), "2", false, true,
            false);
    EXPECT_EQ(controller.ersterString(zustand, {alle("PersonName")}).getText(), "01");
    EXPECT_EQ(controller.sindAlleVerschieden(zustand, {alle("PersonName")}), False);
    EXPECT_EQ(controller.sindAlleVerschieden(zustand, {alle("PersonName", true)}), Unknown);
    EXPECT_EQ(controller.sindAlleVerschieden(zustand, {alle("Betrag", false, 2)}), True);
    erwarte("empty set", controller.maxWert(std::set<WRURationalNumber>{}), "0", false, false, false);
}

TEST_F(RuntimeControllerRegelTestsTest, PresenceTestsOverReferences) {
    personen("PersonName", {"a", "", "b"});
    rtDaten.speichereWert(einzel("Kz42"), "1", "1");
    rtDaten.setzeFormalenFehler(einzel("Name"));
    struct Fall {
        const char* name;
        std::function<ValidationResult()> test;
        ValidationResult erwartet;
    };
    const std::vector<Fall> faelle = {
        {"istVorhanden on an empty list", [&] { return controller.istVorhanden(zustand, {}); }, Unknown},
        {"istLeer on an empty list", [&] { return controller.istLeer(zustand, {}); }, False},
        {"sindAlleLeer on an empty list", [&] { return controller.sindAlleLeer(zustand, {}); }, True},
        {"sindAlleVorhanden on an empty list", [&] { return controller.sindAlleVorhanden(zustand, {}); }, True},
        {"istVorhanden on a formal error", [&] { return controller.istVorhanden(zustand, {eine("Name")}); }, True},
        {"istLeer on a formal error", [&] { return controller.istLeer(zustand, {eine("Name")}); }, True},
        {"sindAlleLeer on a formal error", [&] { return controller.sindAlleLeer(zustand, {eine("Name")}); }, True},
        {"istVorhanden on an empty field", [&] { return controller.istVorhanden(zustand, {eine("Kz43")}); }, Unknown},
        {"sindAlleLeer, filled without context", [&] { return controller.sindAlleLeer(zustand, {alle("PersonName")}); }, False},
        {"sindAlleLeer, filled with context", [&] { return controller.sindAlleLeer(zustand, {alle("PersonName", true)}); }, Unknown},
        {"istLeer over a gap", [&] { return controller.istLeer(zustand, {alle("PersonName")}); }, True},
        {"istLeer of a filled field", [&] { return controller.istLeer(zustand, {eine("Kz42")}); }, False},
        {"two filled single fields", [&] { return controller.hoechstensEinerVorhanden(zustand, {eine("Kz42"), alle("PersonName")}); }, False},
        {"second filled occurrence with context", [&] { return controller.hoechstensEinerVorhanden(zustand, {alle("PersonName", true)}); }, Unknown},
        {"exactly one", [&] { return controller.genauEinerVorhanden(zustand, {eine("Kz42"), eine("Kz43")}); }, True},
        {"all or none of a partly filled group", [&] { return controller.sindAlleOderKeinerVorhanden(zustand, {eine("Kz42"), eine("Kz43")}); }, Unknown},
        {"all or none of an empty group", [&] { return controller.sindAlleOderKeinerVorhanden(zustand, {eine("Kz43")}); }, True},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(f.test(), f.erwartet) << f.name;
    }
}

}  // namespace
}  // namespace mirtakrules_51_0
