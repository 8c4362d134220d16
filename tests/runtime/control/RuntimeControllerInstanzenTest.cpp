/*
 * Checks how the controller judges instances, sub-area numbers, gaps and empty rows, and how it
 * reads dates and rounds numbers. A test fills the shared store rtDaten or its numbering, asks the
 * controller and compares the answer. The controller sees the store as it is at the moment of the
 * call, so the order of writes and questions matters: some tests ask, add a value and ask again to
 * see the answer change. Where earlier data or changed metadata would disturb a case, the test
 * builds its own RtDaten with a MainValidatorController on top, still sharing the fixture's
 * logger.
 */
#include "runtime/control/RuntimeController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "runtime/control/RegelFixture.h"
#include "runtime/control/UsbNummerierung.h"
#include "runtime/core/IndexCodes.h"
#include "runtime/data/FormatDefinitionDatum.h"

namespace mirtakrules_51_0 {
namespace {

namespace bpt = boost::posix_time;
using regeltest::erwarte;

constexpr const char* kTop = "Anmeldungssteuern";

class RuntimeControllerInstanzenTest : public regeltest::RegelFixture {
protected:
    // The path puts BlattWert below the top element kTop, which is what lets its sub-areas count
    // when the numbering test asks about kTop.
    RuntimeControllerInstanzenTest() {
        typ.meta.feld("BlattWert", {"/Anmeldungssteuern/Blatt/Wert", &typ.nummer, false, false, 9});
    }
    // A value of a sub-area field under the internal number the payload's number gets.
    void blatt(std::int32_t externeUsb) {
        UsbNummerierung& nummerierung = rtDaten.getUsbNummerierung();
        nummerierung.registriere(RtInternalIdentifier("BlattWert", {1, 1, 1}, externeUsb), "1");
        // The lookup must follow the registration, since the internal number is read back from the
        // numbering. Both identifiers here carry the external number in their last part; the value
        // below is stored under the internal one.
        const std::int32_t intern = nummerierung.interneUsb(RtInternalIdentifier("BlattWert", {1, 1, 1}, externeUsb));
        rtDaten.speichereWert(RtInternalIdentifier("BlattWert", {1, 1, 1}, intern), "1", "1");
    }
};

// Asks before and after storing one person. In the second and third arguments 0 leaves the
// instance or the sub-area open, so (kTop, 0, 0) means any instance at all. A missing instance
// makes istInstanzLeer True, but istInstanzVorhanden gives Unknown rather than False.
TEST_F(RuntimeControllerInstanzenTest, InstanceTestsOfTheRuleDispatchers) {
    EXPECT_EQ(controller.istInstanzLeer(kTop, 0, 0), True) << "no field under the top element";
    EXPECT_EQ(controller.istInstanzVorhanden(kTop, 0, 0), Unknown) << "absent and addressable";
    personen("PersonName", {"a"});
    // The lambdas run inside pruefe, after the person is stored. The single value sits at index 1
    // of sub-area IndexNone, so index 2 and sub-area 3 are the empty counterparts.
    const std::vector<regeltest::Fall> faelle = {
        {"any instance", [&] { return controller.istInstanzLeer(kTop, 0, 0); }, False},
        {"first index held", [&] { return controller.istInstanzLeer(kTop, 1, 0); }, False},
        {"first index not held", [&] { return controller.istInstanzLeer(kTop, 2, 0); }, True},
        {"sub-area registered", [&] { return controller.istInstanzLeer(kTop, 0, IndexNone); }, False},
        {"sub-area not registered", [&] { return controller.istInstanzLeer(kTop, 0, 3); }, True},
        {"both held", [&] { return controller.istInstanzLeer(kTop, 1, IndexNone); }, False},
        {"index not in the sub-area", [&] { return controller.istInstanzLeer(kTop, 2, IndexNone); }, True},
        {"unknown top element", [&] { return controller.istInstanzLeer("Anderes", 0, 0); }, True},
        {"present instance", [&] { return controller.istInstanzVorhanden(kTop, 1, 0); }, True},
        {"absent instance", [&] { return controller.istInstanzVorhanden(kTop, 2, 0); }, Unknown},
    };
    regeltest::pruefe(faelle);
}

// A semantic code is replaced only if there is something to search for: -6 takes the value of the
// iteration state, -4 the template of the reference. This test stores no data, so the search for
// "7" ends in IndexNotFound, while a code without a search value comes back unchanged and a plain
// index such as 3 passes straight through.
TEST_F(RuntimeControllerInstanzenTest, SemanticIndexCodesAreResolvedThroughTheIndexMap) {
    const IterationState leer({}, "");
    const IterationState mitWert({-2, 1, -6}, "7");
    const FeldReferenz ohneVorlage;
    const FeldReferenz literal("PersonName", {-2, -2}, {{1, 1}, {-4, -4}, {1, 1}}, SemanticIndexTemplate(std::string("7")),
                               false, "", nullptr, 0);
    // The state and the reference are held by reference, so the locals above must outlive the
    // table.
    struct Code {
        const char* name;
        std::int32_t index;
        const IterationState& zustand;
        const FeldReferenz& referenz;
        std::int32_t erwartet;
    };
    const std::vector<Code> faelle = {
        {"plain index", 3, mitWert, literal, 3},
        {"-6 in an empty state stays", IndexSemantic, leer, literal, IndexSemantic},
        {"-6 with a value no instance holds", IndexSemantic, mitWert, literal, IndexNotFound},
        {"-4 without a template stays", IndexWildcard, mitWert, ohneVorlage, IndexWildcard},
        {"-4 with a literal no instance holds", IndexWildcard, leer, literal, IndexNotFound},
    };
    for (const Code& f : faelle) {
        EXPECT_EQ(controller.loeseIndexCodeAuf(kTop, f.index, f.zustand, f.referenz), f.erwartet) << f.name;
    }
}

// Numbers are free of gaps if they run from 1 without a hole; having none at all also counts. A
// violation is answered with Unknown, not False.
TEST_F(RuntimeControllerInstanzenTest, NumberingOfSubAreasAndInstances) {
    EXPECT_EQ(controller.sindUsbNummernLueckenlos(kTop), True) << "no instances";
    blatt(1);
    blatt(3);
    EXPECT_EQ(controller.sindUsbNummernLueckenlos(kTop), Unknown) << "payload numbers 1 and 3";
    // Number 2 arrives last and still closes the hole between 1 and 3, so the order of
    // registration does not matter.
    blatt(2);
    EXPECT_EQ(controller.sindUsbNummernLueckenlos(kTop), True) << "payload numbers 1 to 3";

    // Sub-area 5 holds instance 3 alone, so 1 and 2 are missing. Sub-area 6 starts at 1 and
    // passes, and the values in one sub-area do not affect the answer for the other.
    rtDaten.speichereWert(RtInternalIdentifier("PersonName", {3, 1, 1}, 5), "x", "x");
    EXPECT_EQ(controller.sindInstanzNummernLueckenlos(kTop, 5), Unknown) << "only instance 3";
    rtDaten.speichereWert(RtInternalIdentifier("PersonName", {1, 1, 1}, 6), "x", "x");
    EXPECT_EQ(controller.sindInstanzNummernLueckenlos(kTop, 6), True) << "instance 1";
    EXPECT_EQ(controller.sindInstanzNummernLueckenlos(kTop, 8), True) << "unregistered sub-area";
}

// True stands for a gap, but also for no value at all and for a formal error after a filled first
// instance. An unbroken run gives Unknown.
TEST_F(RuntimeControllerInstanzenTest, GapsInTheSecondIndex) {
    struct Luecke {
        const char* name;
        std::vector<std::string> werte;
        ValidationResult erwartet;
    };
    const std::vector<Luecke> faelle = {
        {"1, 2, 3", {"a", "b", "c"}, Unknown},
        {"1, 3", {"a", "", "c"}, True},
        {"none", {}, True},
        {"a formal error", {"a", "!"}, True},
    };
    for (const Luecke& f : faelle) {
        // Each case gets a fresh store and controller; otherwise the value at index 2 from the
        // first case would fill the hole that the second case needs.
        RtDaten frisch(typ.meta, &modus, nullptr);
        MainValidatorController c(ergebnis, frisch, logger, modus, typ.meta, kommando);
        for (std::size_t i = 0; i < f.werte.size(); ++i) {
            // Instance numbers start at 1, so the list position is shifted by one. An empty text
            // stores nothing: {"a", "", "c"} fills instances 1 and 3 and leaves 2 out.
            const RtInternalIdentifier id = person("PersonName", static_cast<std::int32_t>(i + 1));
            if (f.werte[i] == "!") {
                frisch.setzeFormalenFehler(id);
            } else if (!f.werte[i].empty()) {
                frisch.speichereWert(id, f.werte[i], f.werte[i]);
            }
        }
        EXPECT_EQ(c.hatLueckeInNummern(zustand, {alle("PersonName")}), f.erwartet) << f.name;
    }
}

// The row number is the third entry of the iteration state. A row gives Unknown when it is filled
// and the row before it is empty in the references passed; row 1 has no predecessor, and an empty
// row is itself no violation.
TEST_F(RuntimeControllerInstanzenTest, RowsMustNotFollowAnEmptyRow) {
    personen("PersonName", {"a", "", "c"});
    personen("Betrag", {"1", "", "3", ""});
    const auto zeileNr = [](std::int32_t r) { return IterationState({-2, 1, r, 1}, ""); };
    const std::vector<FeldReferenz> beide = {zeile("PersonName"), zeile("Betrag")};
    EXPECT_EQ(controller.zeilenNichtAufsteigend(zeileNr(1), beide), True) << "row 1";
    EXPECT_EQ(controller.zeilenNichtAufsteigend(zeileNr(2), beide), True) << "empty row";
    EXPECT_EQ(controller.zeilenNichtAufsteigend(zeileNr(3), beide), Unknown) << "row 3 after an empty row 2";
    // Saldo has no values yet, so row 2 is empty in both references. Once Saldo gets "9" in row 2
    // below, one filled reference is enough to make that row count as filled, and the answer turns
    // to True.
    EXPECT_EQ(controller.zeilenNichtAufsteigend(zeileNr(3), {zeile("PersonName"), zeile("Saldo")}), Unknown);
    personen("Saldo", {"", "9"});
    EXPECT_EQ(controller.zeilenNichtAufsteigend(zeileNr(3), {zeile("PersonName"), zeile("Saldo")}), True)
        << "row 2 filled in one reference";
    // The rule call logs its own name, and nothing was logged before the first call.
    EXPECT_EQ(logger.zeilen.front(), "info: zeilenNichtAufsteigend");
}

// Without sub-area index fields in the metadata the check passes silently. With one, two sub-areas
// that both give the value "3" make it fail, and the failure is logged as a skipped rule.
TEST_F(RuntimeControllerInstanzenTest, SubAreaIndexErrorsSkipTheRule) {
    EXPECT_TRUE(controller.pruefeUsbIndexFelder());
    EXPECT_TRUE(logger.zeilen.empty());

    typ.meta.feld("BlattNr", {"/Anmeldungssteuern/Blatt/Nr", &typ.nummer, false, false, 9});
    typ.meta.usbIndexFelder = {"BlattNr"};
    RtDaten mitIndexfeld(typ.meta, &modus, nullptr);
    mitIndexfeld.getUsbNummerierung().registriere(RtInternalIdentifier("BlattNr", {1, 1, 1}, 1), "3");
    mitIndexfeld.getUsbNummerierung().registriere(RtInternalIdentifier("BlattNr", {1, 1, 1}, 2), "3");
    MainValidatorController c(ergebnis, mitIndexfeld, logger, modus, typ.meta, kommando);
    // The rule has to be started before the check, because the log line names the path of the
    // running rule.
    c.starteRegel("/Anmeldungssteuern/Blatt/Regel", 0, false);
    EXPECT_FALSE(c.pruefeUsbIndexFelder());
    ASSERT_EQ(logger.zeilen.size(), 1U);
    EXPECT_EQ(logger.zeilen[0], "nicht ausgewertet </Anmeldungssteuern/Blatt/Regel>: Regel wird nicht ausgewertet, "
                                "da nicht alle USB Index Felder korrekt angegeben sind.");
}

// The exact match on the whole line works because the last figure does not depend on the real
// running time.
TEST_F(RuntimeControllerInstanzenTest, TimingHooksForwardToTheLogger) {
    const std::int64_t start = controller.startTime();
    controller.logElapsed("mvk_Berater_Name", 3, start);
    ASSERT_EQ(logger.zeilen.size(), 1U);
    EXPECT_EQ(logger.zeilen[0], "dauer: mvk_Berater_Name 3 4711");
}

const DatumFormatParameter kDatum{"dd.MM.yyyy", false, 3, "", 0};

TEST_F(RuntimeControllerInstanzenTest, DatesFromTextsAndFields) {
    // The metadata receives the address of this local, so it must stay alive for all reads below.
    const FormatDefinitionDatum datum(kDatum);
    typ.meta.feld("Datum", {"/Anmeldungssteuern/Steuerfall/Pemo/Datum", &datum});
    rtDaten.speichereWert(einzel("Datum"), "00.02.2024", "00.02.2024");
    rtDaten.speichereWert(RtInternalIdentifier("Datum", {1, 1, 1, 2}, -2), "00.00.0000", "00.00.0000");
    rtDaten.speichereWert(RtInternalIdentifier("Datum", {1, 1, 1, 3}, -2), "xx", "xx");
    rtDaten.setzeFormalenFehler(RtInternalIdentifier("Datum", {1, 1, 1, 4}, -2));
    // A date can lack a value in three ways that must stay apart: unknown for an empty field,
    // undefined for a formal error or an unknown year, and neither flag for an empty text or one
    // the pattern does not fit.
    struct Datum {
        const char* name;
        WRUDate wert;
        const char* erwartet;  // nullptr: no date
        bool unknown;
        bool undefined;
    };
    // Occurrence 1 is the address that einzel() filled above; occurrence 5 is never stored and
    // serves as the empty field.
    const auto feld = [](std::int32_t i) { return RtInternalIdentifier("Datum", {1, 1, 1, i}, -2); };
    // A day of 00 widens the date to its month, and the flag picks the end: "00.02.2024" becomes 1
    // February at the start of a period and 29 February at its end, as 2024 is a leap year.
    const std::vector<Datum> faelle = {
        {"text", controller.datumAusText("31.12.2023", "dd.MM.yyyy"), "2023-12-31 00:00:00", false, false},
        {"text without year takes the assessment year", controller.datumAusText("01.03.", "dd.MM."),
         "2023-03-01 00:00:00", false, false},
        {"empty text", controller.datumAusText("", "dd.MM.yyyy"), nullptr, false, false},
        {"unknown day at the period start", controller.datumAusFeld(feld(1), true, "dd.MM.yyyy"),
         "2024-02-01 00:00:00", false, false},
        {"unknown day at the period end", controller.datumAusFeld(feld(1), false, "dd.MM.yyyy"),
         "2024-02-29 00:00:00", false, false},
        {"unknown year", controller.datumAusFeld(feld(2), true, "dd.MM.yyyy"), nullptr, false, true},
        {"text the pattern does not fit", controller.datumAusFeld(feld(3), true, "dd.MM.yyyy"), nullptr, false,
         false},
        {"formal error", controller.datumAusFeld(feld(4), true, "dd.MM.yyyy"), nullptr, false, true},
        {"empty field", controller.datumAusFeld(feld(5), true, "dd.MM.yyyy"), nullptr, true, false},
    };
    for (const Datum& f : faelle) {
        // The null pointer must not reach time_from_string, which needs a real text.
        if (f.erwartet == nullptr) {
            EXPECT_FALSE(f.wert.hasValue()) << f.name;
        } else {
            EXPECT_EQ(f.wert.getWert(), bpt::time_from_string(f.erwartet)) << f.name;
        }
        EXPECT_EQ(f.wert.isUnknown(), f.unknown) << f.name;
        EXPECT_EQ(f.wert.isUndefined(), f.undefined) << f.name;
    }
}

// The three flags of erwarte are undefined, may be greater and may be smaller. Rounding -12.345 to
// two places is a tie and goes to -12.35, where rounding to even would give -12.34. Up to one
// place gives -12.3 and down to whole numbers gives -13.
TEST_F(RuntimeControllerInstanzenTest, RoundingAndAbsoluteValueOfFields) {
    rtDaten.speichereWert(einzel("Kz42"), "-12,345", "-12.345");
    erwarte("half away from zero", controller.rundeKaufmaennisch(einzel("Kz42"), 2), "-12.35", false, false, false);
    erwarte("toward plus infinity", controller.rundeAuf(einzel("Kz42"), 1), "-12.3", false, false, false);
    erwarte("toward minus infinity", controller.rundeAb(einzel("Kz42"), 0), "-13", false, false, false);
    erwarte("absolute value of a field", controller.betrag(einzel("Kz42")), "12.345", false, false, false);
    erwarte("absolute value by reference", controller.betrag(zustand, eine("Kz42")), "12.345", false, false, false);
    // An empty field counts as 0 here. Any value it might have could only raise the absolute
    // value, so only the upward flag is set.
    erwarte("empty field, open upward", controller.betrag(einzel("Kz43")), "0", false, true, false);
    erwarte("number overload", controller.rundeKaufmaennisch(WRURationalNumber("2.5"), 0), "3", false, false, false);
}

}  // namespace
}  // namespace mirtakrules_51_0
