/*
 * Runs single rule conditions, references and value-set checks outside the full rule set. The
 * tests on conditions build an Umgebung, hand pruefeRegel a rule head, a depth and a lambda, and
 * read what arrived in ergebnis.befunde; findings pile up there across calls on the same Umgebung.
 * The value-set test goes through test::fuehreAus instead, because it needs values that are stored
 * or rejected in a run. The remaining tests call the reference, builder and per-row helpers
 * directly, with no controller.
 */
#include "generated/rules/RegelSchema.h"

#include "generated/Meta_tarq_pemo_2023.h"
#include "runtime/control/RegelTestUmgebung.h"
#include "tests/generated/rules/RegelLauf.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace tarq_pemo_2023 {
namespace {

using mirtakrules_51_0::IterationState;
using mirtakrules_51_0::MainValidatorController;
using namespace mirtakrules_51_0::regeltest;

// A controller of a run over an empty payload of the real data type.
struct Umgebung {
    Umgebung()
        : meta(*Meta_tarq_pemo_2023::instanz().getMetaDataValidierung()), kommando(regeln, modus, meta, nullptr),
          rtDaten(meta, &modus, nullptr), logger(nullptr), controller(ergebnis, rtDaten, logger, modus, meta, kommando) {
        // rtDaten is constructed without a store, so the empty one is attached here, before a test
        // uses the controller.
        rtDaten.setDaten(&daten);
    }

    // Members are initialised in this order, whatever the initialiser list says. kommando is built
    // from regeln, modus and meta, and controller from nearly all the others, so controller has to
    // stay last.
    const mirtakrules_51_0::IMetaDataValidierung& meta;
    TestRegeln regeln;
    SammelErgebnis ergebnis;
    mirtakrules_51_0::ValidierungsModus modus;
    mirtakrules_51_0::ValidationCommand kommando;
    mirtakrules_51_0::DatenImpl daten;
    mirtakrules_51_0::RtDaten rtDaten;
    mirtakrules_51_0::ValidationLogger logger;
    mirtakrules_51_0::MainValidatorController controller;
};

// The fields are name, rule path, severity, error id, report field id and message. Severity 1
// comes back as art 1, and the id Str_0 resolves to the path ending in /Berater/Str.
constexpr RegelKopf kHinweis = {"Berater_Str_Hausnummer", "/Anmeldungssteuern/Steuerfall/Berater/Berater_Str_Hausnummer",
                                1, "150085163", "Str_0", "Text"};

// An occurrence is the sub-area -2 followed by one index 1 per level, so depth 2 gives {-2, 1, 1}.
// A field reference keeps its id and is relative. A container reference takes an absolute path,
// here with three slashes and so three levels.
TEST(RegelSchema, ReferenzenAdressierenDieErsteAuspraegung) {
    EXPECT_EQ(ersteAuspraegung(2), (std::vector<std::int32_t>{-2, 1, 1}));
    const mirtakrules_51_0::FeldReferenz feld = feldReferenz("Str_0", 4);
    EXPECT_EQ(feld.getPfad(), "Str_0");
    EXPECT_TRUE(feld.isRelativ());
    EXPECT_EQ(feld.getUsbBereich().getStart(), -2);
    ASSERT_EQ(feld.getIndexBereiche().size(), 4u);
    EXPECT_FALSE(feld.isRepeatable());
    const mirtakrules_51_0::FeldReferenz block = containerReferenz("/Anmeldungssteuern/Steuerfall/Berater", 3);
    EXPECT_FALSE(block.isRelativ());
    EXPECT_EQ(block.getIndexBereiche().size(), 3u);
}

// One evaluation per call, also on an empty payload, at sub-area -2 and index 1.
TEST(RegelSchema, BedingungWirdEinmalAusgewertetUndMeldetAmMeldefeld) {
    Umgebung u;
    int aufrufe = 0;
    pruefeRegel(u.controller, kHinweis, 4, [&](const IterationState&) {
        ++aufrufe;
        return true;
    });
    EXPECT_EQ(aufrufe, 1);
    // ASSERT rather than EXPECT, because the next line reads element 0 and an empty list must end
    // the test first.
    ASSERT_EQ(u.ergebnis.befunde.size(), 1u);
    const Befund& b = u.ergebnis.befunde[0];
    EXPECT_EQ(b.art, 1);
    EXPECT_EQ(b.regel, kHinweis.pfad);
    EXPECT_EQ(b.fehlerId, "150085163");
    EXPECT_EQ(b.text, "Text");
    EXPECT_EQ(b.feld.getPfad(), "/Anmeldungssteuern/Steuerfall/Berater/Str");
    EXPECT_EQ(b.feld.getUsb(), -2);

    // A false condition adds nothing: the count is still 1 from the call above, since both share
    // u.
    pruefeRegel(u.controller, kHinweis, 4, [](const IterationState&) { return false; });
    EXPECT_EQ(u.ergebnis.befunde.size(), 1u);
}

TEST(RegelSchema, LaufzeitfehlerWirdBefundDerRegel) {
    Umgebung u;
    // The lambda only throws, so its bool result has to be spelled out; otherwise it would be
    // deduced as void. The finding keeps the rule's kind and id, but its text is a fixed prefix
    // plus what() instead of the rule's own message.
    pruefeRegel(u.controller, kHinweis, 4, [](const IterationState&) -> bool { throw std::runtime_error("kaputt"); });
    ASSERT_EQ(u.ergebnis.befunde.size(), 1u);
    EXPECT_EQ(u.ergebnis.befunde[0].art, 1);
    EXPECT_EQ(u.ergebnis.befunde[0].fehlerId, "150085163");
    EXPECT_EQ(u.ergebnis.befunde[0].text, "Es trat ein Fehler beim Auswerten der Datenprüfung auf: kaputt");

    // invalid_argument is a logic_error, not a runtime_error, and leaves pruefeRegel as an
    // exception instead of turning into a finding.
    EXPECT_THROW(pruefeRegel(u.controller, kHinweis, 4,
                             [](const IterationState&) -> bool { throw std::invalid_argument("anders"); }),
                 std::invalid_argument);
}

// Each row's constant comes from its own row; all rows are built together on the
// first use and shared afterwards. The state of a rule's walk is its first occurrence.
int gebauteZeilen = 0;

TEST(RegelSchema, KonstantenEinmalProZeile) {
    // The reference result type matters: returning by value would give a temporary, and the
    // address comparison below would not compile.
    const auto zeile = [](std::size_t i) -> const std::string& {
        return einmalProZeile<3>(i, [](std::size_t n) {
            ++gebauteZeilen;
            // Row n is n + 1 copies of the letter n places after 'a', so row 2 is "ccc" and a
            // mixed-up row shows at once.
            return std::string(n + 1, static_cast<char>('a' + n));
        });
    };
    EXPECT_EQ(zeile(2), "ccc");
    // Row 2 was the first one asked for, yet the builder has already run for all three rows.
    EXPECT_EQ(gebauteZeilen, 3);
    EXPECT_EQ(zeile(0), "a");
    EXPECT_EQ(&zeile(1), &zeile(1));
    EXPECT_EQ(gebauteZeilen, 3);
    EXPECT_THROW(zeile(3), std::out_of_range);

    const IterationState& zustand = ersterZustand(4);
    EXPECT_EQ(zustand.getIndices(), ersteAuspraegung(4));
    EXPECT_EQ(zustand.getSemanticValue(), "");
    // The same depth gives the same object again, while depth 2 below has a state with its own,
    // shorter indices.
    EXPECT_EQ(&zustand, &ersterZustand(4));
    EXPECT_EQ(ersterZustand(2).getIndices(), (std::vector<std::int32_t>{-2, 1, 1}));
}

// What every reference starts from before a rule sets its field, flag, sub-area
// and levels.
TEST(RegelSchema, BuilderBeginntLeer) {
    const mirtakrules_51_0::FeldReferenz r = mirtakrules_51_0::FeldReferenzBuilder().build();
    EXPECT_EQ(r.getPfad(), "");
    EXPECT_EQ(r.getUsbBereich().getStart(), 0);
    EXPECT_EQ(r.getUsbBereich().getEnd(), 0);
    EXPECT_TRUE(r.getIndexBereiche().empty());
    // Even an empty builder supplies a template object, of kind none. The pointer is checked first
    // because the next line dereferences it.
    ASSERT_NE(r.getSemanticIndexTemplate(), nullptr);
    EXPECT_EQ(r.getSemanticIndexTemplate()->getKind(), mirtakrules_51_0::SemanticIndexTemplate::KindNone);
    EXPECT_FALSE(r.isRelativ());
    EXPECT_EQ(r.getAttribut(), "");
    EXPECT_EQ(r.getKontext(), nullptr);
    EXPECT_FALSE(r.getFlag());
    EXPECT_FALSE(r.isRepeatable());
}

// The value-set tests compare the whole stored text with the literals; an absent
// or rejected value answers True.
TEST(RegelSchema, IstEinerVonVergleichtDenGanzenText) {
    struct Fall {
        const char* name;
        std::vector<test::Wert> werte;
        const char* feld;
        mirtakrules_51_0::ValidationResult drei;  // "12", "44", "19"
        mirtakrules_51_0::ValidationResult vier;  // "01", "02", "41", "19"
    };
    using mirtakrules_51_0::False;
    using mirtakrules_51_0::True;
    const std::string pemo = "/Anmeldungssteuern/Steuerfall/Pemo/";
    // Each row gives one stored text and the answer of both sets: "12" is in the first set only,
    // "01" in the second only, "19" in both. "1" and "01" differ as text, although they are equal
    // as numbers.
    const std::vector<Fall> faelle = {
        {"Dezember", {{pemo + "Zeitraum", "12"}}, "Zeitraum", True, False},
        {"Januar", {{pemo + "Zeitraum", "01"}}, "Zeitraum", False, True},
        {"Kalenderjahr", {{pemo + "Zeitraum", "19"}}, "Zeitraum", True, True},
        {"fehlt", {}, "Zeitraum", True, True},
        {"abgelehnt", {{pemo + "Zeitraum", "99"}}, "Zeitraum", True, True},
        {"1 ist nicht 01", {{"/Anmeldungssteuern/Steuerfall/Berater/Land", "1"}}, "Land_0", False, False},
        {"01 als Text", {{"/Anmeldungssteuern/Steuerfall/Berater/Land", "01"}}, "Land_0", False, True},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::vector<mirtakrules_51_0::ValidationResult> ergebnisse;
        // The checks need the controller of a running validation, so they are wrapped as a rule.
        // It returns nothing, and the answers leave through the captured vector.
        const test::Regel frage = [&](mirtakrules_51_0::IValidatorIntern&, MainValidatorController& c,
                                      const std::vector<std::int32_t>&) {
            const IterationState zustand(ersteAuspraegung(4), "");
            const mirtakrules_51_0::FeldReferenz feld = feldReferenz(fall.feld, 4);
            ergebnisse.push_back(istEinerVon3(c, zustand, feld, "12", "44", "19"));
            ergebnisse.push_back(istEinerVon4(c, zustand, feld, "01", "02", "41", "19"));
        };
        test::fuehreAus({frage}, fall.werte);
        // Comparing the whole vector also shows that the rule ran exactly once, as each run
        // appends two answers.
        EXPECT_EQ(ergebnisse, (std::vector<mirtakrules_51_0::ValidationResult>{fall.drei, fall.vier}));
    }
}

}  // namespace
}  // namespace tarq_pemo_2023
