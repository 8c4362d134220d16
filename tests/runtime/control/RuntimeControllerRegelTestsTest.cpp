/*
 * Checks the aggregates and presence tests that rules run over lists of field references. A test
 * stores repeated or single values, passes references built by alle() or eine(), and compares the
 * value together with its flags. The flags carry the main idea: an occurrence inside the range but
 * without a value could still change the result, so the number is marked as possibly greater,
 * possibly smaller or both. The range of the reference therefore matters as much as the data, and
 * the same values are often read with a wide and with an exact range.
 */
#include "runtime/control/RuntimeController.h"

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/control/RegelFixture.h"
#include "runtime/control/RtDaten.h"
#include "runtime/core/FeldReferenz.h"
#include "runtime/core/IterationState.h"
#include "runtime/data/FormatDefinitionDatum.h"
#include "runtime/data/FormatDefinitionZahl.h"
#include "runtime/data/FormatParameter.h"

namespace mirtakrules_51_0 {
namespace {

namespace bpt = boost::posix_time;
using regeltest::erwarte;
using regeltest::Fall;

using RuntimeControllerRegelTestsTest = regeltest::RegelFixture;

// The flags follow from what the missing value could be. An empty Betrag cannot be negative, so
// 100 + 50 can only grow; an empty Saldo may also lower the sum. A filtered reference opens both
// directions even for Betrag.
TEST_F(RuntimeControllerRegelTestsTest, SumOverRepeatedAmountsWithMissingOccurrences) {
    personen("Betrag", {"100", "", "50"});
    personen("Saldo", {"100", "", "50"});
    personen("PersonName", {"x", "!"});
    erwarte("100, empty, 50 without negatives", controller.summe(zustand, {alle("Betrag")}), "150", false, true, false);
    erwarte("100, empty, 50 with negatives", controller.summe(zustand, {alle("Saldo")}), "150", false, true, true);
    erwarte("filtered summands", controller.summe(zustand, {alle("Betrag", true)}), "150", false, true, true);
    erwarte("empty reference list", controller.summe(zustand, {}), "0", false, false, false);
    // A formal error in one summand makes the whole sum undefined, with value 0 and no direction
    // flags, instead of being skipped like an empty one.
    erwarte("a summand failed the formal check", controller.summe(zustand, {alle("PersonName")}), "0", true, false,
            false);
    // A missing amount might exceed the largest or undercut the smallest, so each extreme is open
    // on its own side only.
    erwarte("largest", controller.maxWert(zustand, {alle("Betrag")}), "100", false, true, false);
    erwarte("smallest", controller.minWert(zustand, {alle("Betrag")}), "50", false, false, true);
    // The search ends at the first occurrence, which is filled, so the gap at 2 leaves no flag.
    erwarte("first number, range within the data", controller.ersteZahl(zustand, {alle("Betrag", false, 3)}), "100",
            false, false, false);
    // Lowering the range to the data marks occurrences missing before any value is fed.
    erwarte("first number, range beyond the data", controller.ersteZahl(zustand, {alle("Betrag")}), "100", false,
            false, true);
}

// A stored "0" is a value, not a gap: 100 + 0 + 50 + 1 + 2 gives 153 without flags. Five values
// fill the default range of alle(), where three would leave the sum open.
TEST_F(RuntimeControllerRegelTestsTest, SumOfFilledSummandsIsExactAndAStoredZeroCounts) {
    personen("Betrag", {"100", "0", "50", "1", "2"});
    erwarte("all five filled", controller.summe(zustand, {alle("Betrag")}), "153", false, false, false);
    // This is the largest signed 64-bit number, so adding the 1 from Kz43 overflows.
    rtDaten.speichereWert(einzel("Kz42"), "9223372036854775807", "9223372036854775807");
    rtDaten.speichereWert(einzel("Kz43"), "1", "1");
    EXPECT_THROW(controller.summe(zustand, {eine("Kz42"), eine("Kz43")}), std::overflow_error);
    // The call is repeated to look at the message through the base class std::runtime_error. The
    // check above already proves that it throws; without it, a call that returned normally would
    // pass this block unnoticed.
    try {
        controller.summe(zustand, {eine("Kz42"), eine("Kz43")});
    } catch (const std::runtime_error& e) {
        // A runtime error: the rule's handler reports it as an evaluation error.
        EXPECT_STREQ(e.what(), "Arithmetischer Überlauf bei der Berechnung eines Aggregats");
    }
}

// Saldo holds 5 at the second person and 4 at the third-level index 2 of the first person.
// References made by alle() run over the persons and do not see the 4; only eigeneEbene does.
TEST_F(RuntimeControllerRegelTestsTest, AggregatesOverGapsGiveThePartsFlags) {
    personen("Betrag", {"3", "", "7"});
    personen("Saldo", {"", "5", ""});
    rtDaten.speichereWert(RtInternalIdentifier("Saldo", {1, 1, 2}, -2), "4", "4");
    // Fixes the person to 1 and runs the last index from 1 to 4. The result is the index 2, not
    // the value 4 stored there, and it may be greater because 3 and 4 are empty.
    const FeldReferenz eigeneEbene("Saldo", {-2, -2}, {{1, 1}, {1, 1}, {1, 4}}, SemanticIndexTemplate(), false, "",
                                   nullptr, 0);
    // Holds finished results: the controller calls run while the table is built, so the data must
    // be complete before it.
    struct Aggregat {
        const char* name;
        WRURationalNumber wert;
        const char* erwartet;
        bool groesser;
        bool kleiner;
    };
    // For ersteZahl the position of the gap decides. In "", 5 an empty occurrence comes first and
    // the 5 may be smaller; in 3, "" the search has ended before the gap and no flag is set. A
    // filtered reference sets both flags in any case here.
    const std::vector<Aggregat> faelle = {
        {"sum of only empty summands", controller.summe(zustand, {alle("Saldo", false, 1)}), "0", true, true},
        {"largest over 3, empty, 7", controller.maxWert(zustand, {alle("Betrag", false, 3)}), "7", true, false},
        {"smallest over 3, empty, 7", controller.minWert(zustand, {alle("Betrag", false, 3)}), "3", false, true},
        {"first number after an empty one", controller.ersteZahl(zustand, {alle("Saldo", false, 2)}), "5", false,
         true},
        {"first number before an empty one", controller.ersteZahl(zustand, {alle("Betrag", false, 2)}), "3", false,
         false},
        {"first number of a filtered reference", controller.ersteZahl(zustand, {alle("Betrag", true, 3)}), "3", true,
         true},
        {"count present over 3, empty, 7", controller.anzahlVorhanden(zustand, {alle("Betrag", false, 3)}), "2", true,
         false},
        {"highest filled last index", controller.hoechsterBelegterIndex(zustand, {eigeneEbene}), "2", true, false},
    };
    for (const Aggregat& f : faelle) {
        erwarte(f.name, f.wert, f.erwartet, false, f.groesser, f.kleiner);
    }
}

// Dates and texts have no direction flags, so a gap can only mark them unknown. The latest date
// must look at the whole range and picks up the empty second occurrence; the first date stops at 1
// January 2023 before reaching it.
TEST_F(RuntimeControllerRegelTestsTest, FirstAndLatestDatesAndTexts) {
    const DatumFormatParameter kDatum{"dd.MM.yyyy", false, 3, "", 0};
    const FormatDefinitionDatum datum(kDatum);
    typ.meta.feld("PersonDatum", {"/Anmeldungssteuern/Person/Datum", &datum});
    personen("PersonDatum", {"01.01.2023", "", "01.05.2023", "15.03.0000", "02.02.2023"});
    personen("PersonName", {"", "01", "02"});
    const WRUDate spaetestes = controller.maxDatum(zustand, {alle("PersonDatum", false, 3)});
    EXPECT_EQ(spaetestes.getWert(), bpt::time_from_string("2023-05-01 00:00:00"));
    EXPECT_TRUE(spaetestes.isUnknown()) << "the empty occurrence reads as an unknown non-date";
    const WRUDate erstes = controller.erstesDatum(zustand, {alle("PersonDatum", false, 3)});
    EXPECT_EQ(erstes.getWert(), bpt::time_from_string("2023-01-01 00:00:00"));
    EXPECT_FALSE(erstes.isUnknown());
    // Covers occurrences 4 and 5. The year 0000 at 4 makes the result undefined, and the search
    // does not go on to the valid 02.02.2023 at 5.
    const FeldReferenz abVier("PersonDatum", {-2, -2}, {{1, 1}, {4, 5}, {1, 1}}, SemanticIndexTemplate(), false, "",
                              nullptr, 0);
    EXPECT_TRUE(controller.erstesDatum(zustand, {abVier}).isUndefined()) << "unknown year before a valid date";

    // Skips the empty first occurrence and returns "01" without marking it unknown, unlike
    // ersteZahl, which flags a number found after a gap.
    const WRUString text = controller.ersterString(zustand, {alle("PersonName", false, 3)});
    EXPECT_EQ(text.getText(), "01");
    EXPECT_FALSE(text.isUnknown());
    const WRUString keiner = controller.ersterString(zustand, {alle("Saldo", false, 3)});
    EXPECT_TRUE(keiner.isUnknown() && keiner.getText().empty()) << "only empty occurrences";
    // The values "01" and "02" give 2; the empty occurrence might hold a third text, so the count
    // may be greater.
    erwarte("distinct texts with an empty occurrence", controller.anzahlVerschiedenerTexte(zustand, {alle("PersonName", false, 3)}),
            "2", false, true, false);
}

// Counts can only rise when empty occurrences get filled, so a wide range sets the upward flag and
// never the downward one. With the range cut to the three stored values the same counts carry no
// flag.
TEST_F(RuntimeControllerRegelTestsTest, CountingAggregates) {
    personen("PersonName", {"01", "01", "02"});
    personen("Betrag", {"0", "1", "0"});
    erwarte("distinct texts", controller.anzahlVerschiedenerTexte(zustand, {alle("PersonName")}), "2", false, true,
            false);
    erwarte("distinct texts, all filled", controller.anzahlVerschiedenerTexte(zustand, {alle("PersonName", false, 3)}),
            "2", false, false, false);
    erwarte("equal numbers, all filled",
            controller.anzahlGleicherZahlen(zustand, {alle("Betrag", false, 3)}, WRURationalNumber("0")), "2", false,
            false, false);
    erwarte("present", controller.anzahlVorhanden(zustand, {alle("PersonName")}), "3", false, true, false);
    erwarte("equal numbers", controller.anzahlGleicherZahlen(zustand, {alle("Betrag")}, WRURationalNumber("0")), "2",
            false, true, false);
    erwarte("equal texts", controller.anzahlGleicherTexte(zustand, {alle("PersonName")}, "01"), "2", false, true,
            false);
    EXPECT_EQ(controller.ersterString(zustand, {alle("PersonName")}).getText(), "01");
    // The two "01" settle the answer as False, whatever the empty occurrences might hold. With a
    // filtered reference the same duplicate gives Unknown.
    EXPECT_EQ(controller.sindAlleVerschieden(zustand, {alle("PersonName")}), False);
    EXPECT_EQ(controller.sindAlleVerschieden(zustand, {alle("PersonName", true)}), Unknown);
    // The range ends at 2 and compares 0 with 1; the second 0 at occurrence 3 lies outside.
    EXPECT_EQ(controller.sindAlleVerschieden(zustand, {alle("Betrag", false, 2)}), True);
    erwarte("empty set", controller.maxWert(std::set<WRURationalNumber>{}), "0", false, false, false);
}

// Sets up a person list with a gap, a filled Kz42, a formal error in Name and an empty Kz43. The
// results are not plain yes or no: istVorhanden answers Unknown for an empty field, and a
// reference with context turns a False into Unknown.
TEST_F(RuntimeControllerRegelTestsTest, PresenceTestsOverReferences) {
    personen("PersonName", {"a", "", "b"});
    rtDaten.speichereWert(einzel("Kz42"), "1", "1");
    rtDaten.setzeFormalenFehler(einzel("Name"));
    // Over an empty list the tests for all members hold, while the tests for some member do not. A
    // field with a formal error counts as both present and empty, so istVorhanden and istLeer are
    // not opposites. One empty occurrence is enough for istLeer, whereas sindAlleLeer needs every
    // one to be empty.
    regeltest::pruefe({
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
    });
}

}  // namespace
}  // namespace mirtakrules_51_0
