/*
 * Checks how rules read single fields: state, text, number, date, date range, length and
 * substring. The fixture registers three more fields and stores values before each test, so the
 * tests only read. The results keep two cases apart: an empty field is unknown, or a number left
 * open upward or downward, while a formally invalid field is undefined. The last test makes the
 * same reads through a reference and compares them with the reads at the resolved identifier.
 */
#include "runtime/control/RuntimeController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "runtime/control/DatenImpl.h"
#include "runtime/control/FeldReferenzBuilder.h"
#include "runtime/control/MainValidatorController.h"
#include "runtime/control/RegelTestUmgebung.h"
#include "runtime/control/RtDaten.h"
#include "runtime/control/ValidationCommand.h"
#include "runtime/control/ValidationLogger.h"
#include "runtime/data/FormatDefinitionDatum.h"
#include "runtime/data/FormatDefinitionDatumBereich.h"
#include "runtime/data/FormatDefinitionZahl.h"
#include "runtime/data/FormatParameter.h"

namespace mirtakrules_51_0 {
namespace {

namespace bpt = boost::posix_time;

const DatumFormatParameter kDatum{"dd.MM.yyyy", false, 3, "", 0};
const DatumFormatParameter kBereich{"dd.MM.yyyy", false, 0, "-", 0};
// With this format an empty field yields a number that may be greater but not smaller, which sets
// it apart from an empty Kz43.
const ZahlFormatParameter kNurPositiv{false, true, false, -1, -1, -1, -1, -1, -1, -1, false, "", ""};

// Addresses the first occurrence, which the fixture fills for some fields. Tests that need an
// empty occurrence of such a field use 2 as the last index.
RtInternalIdentifier feld(const char* name) {
    return RtInternalIdentifier(name, {1, 1, 1, 1}, -2);
}

// Reads of stored, empty and formally invalid fields through the rule interface.
class RuntimeControllerTest : public ::testing::Test, protected regeltest::ControllerUmgebung {
protected:
    // Both the text as entered and its normalised form are stored, as in "12,5" and "12.5". Kz43
    // gets a text that is no number on purpose, Datum a year of 0000, and Positiv an error mark
    // without a value. Art stays empty.
    RuntimeControllerTest() {
        const std::string pemo = "/Anmeldungssteuern/Steuerfall/Pemo/";
        typ.meta.feld("Datum", {pemo + "Datum", &datum});
        typ.meta.feld("Bereich", {pemo + "Bereich", &bereich});
        typ.meta.feld("Positiv", {pemo + "Positiv", &positiv});
        rtDaten.speichereWert(feld("Name"), "Jörgen", "Jörgen");
        rtDaten.speichereWert(feld("Kz42"), "12,5", "12.5");
        rtDaten.speichereWert(feld("Kz43"), "2/345", "2/345");
        rtDaten.speichereWert(feld("Datum"), "15.03.0000", "15.03.0000");
        rtDaten.speichereWert(feld("Bereich"), "01.02.2023-20.03.2023", "01.02.2023-20.03.2023");
        rtDaten.setzeFormalenFehler(feld("Positiv"));
    }

    // These are members because the metadata receives their addresses, which must hold for the
    // whole test. They are initialised before the constructor body hands them out.
    FormatDefinitionDatum datum{kDatum};
    FormatDefinitionDatumBereich bereich{kBereich};
    FormatDefinitionZahl positiv{kNurPositiv};
};

// The last argument is the negation of hasValue(): an empty amount has no value, but the length of
// an empty field does.
void erwarteFlags(const WRURationalNumber& zahl, bool undefined, bool groesser, bool kleiner, bool leer) {
    EXPECT_EQ(zahl.isUndefined(), undefined);
    EXPECT_EQ(zahl.mayBeGreater(), groesser);
    EXPECT_EQ(zahl.mayBeSmaller(), kleiner);
    EXPECT_EQ(zahl.hasValue(), !leer);
}

// The state depends on whether something is stored, not on whether it can be read as a number:
// "2/345" in Kz43 still counts as a value. getString returns the normalised "12.5", not the "12,5"
// that was entered.
TEST_F(RuntimeControllerTest, FieldStatesAndStrings) {
    EXPECT_EQ(controller.getFeldzustand(feld("Kz42"), false), FeldzustandMitWert);
    EXPECT_EQ(controller.getFeldzustand(feld("Name"), true), FeldzustandMitWert);
    EXPECT_EQ(controller.getFeldzustand(feld("Kz43"), false), FeldzustandMitWert);
    EXPECT_EQ(controller.getFeldzustand(RtInternalIdentifier("Kz42", {1, 1, 1, 2}, -2), false), FeldzustandOhneWert);
    EXPECT_EQ(controller.getFeldzustand(feld("Positiv"), false), FeldzustandNichtAdressierbar);

    EXPECT_EQ(controller.getString(feld("Kz42")).getText(), "12.5");
    const WRUString leer = controller.getString(feld("Art"));
    EXPECT_TRUE(leer.isUnknown());
    EXPECT_FALSE(leer.isUndefined());
    EXPECT_TRUE(controller.getString(feld("Positiv")).isUndefined());
    // getText has no flags, so the formal error is visible here as an empty text only.
    EXPECT_EQ(controller.getText(feld("Positiv")), "");
}

TEST_F(RuntimeControllerTest, NumbersLengthsAndSubstringsCarryTheFlags) {
    EXPECT_TRUE(controller.getZahl(feld("Kz42")) == WRURationalNumber("12.5"));
    erwarteFlags(controller.getZahl(feld("Kz42")), false, false, false, false);
    // The trace stays active until the test ends and is joined by the later ones.
    SCOPED_TRACE("empty amount");
    erwarteFlags(controller.getZahl(RtInternalIdentifier("Kz43", {1, 1, 1, 2}, -2)), false, true, true, true);
    SCOPED_TRACE("undefined amount");
    erwarteFlags(controller.getZahl(feld("Positiv")), true, false, false, true);
    SCOPED_TRACE("empty amount without negative values");
    erwarteFlags(controller.getZahl(RtInternalIdentifier("Positiv", {1, 1, 1, 2}, -2)), false, true, false, true);

    // Characters are counted, not bytes: the "ö" is one character although it takes two bytes in
    // UTF-8. The substring "Jö" below follows the same count.
    EXPECT_TRUE(controller.getLaenge(feld("Name")) == WRURationalNumber("6"));
    erwarteFlags(controller.getLaenge(feld("Art")), false, true, false, false);

    EXPECT_EQ(controller.getTeilstring(feld("Name"), 0, 2).getText(), "Jö");
    // The end 7 lies beyond the six characters, and the result is an empty text, not the part that
    // exists.
    EXPECT_EQ(controller.getTeilstring(feld("Name"), 0, 7).getText(), "");
    // The end position is exclusive, so 0 to 2 cuts out "2/", which is no number and gives a plain
    // 0 without flags. From 2 to 5 the text is "345".
    EXPECT_TRUE(controller.getZahlAusTeilstring(feld("Kz43"), 0, 2) == WRURationalNumber("0"));
    erwarteFlags(controller.getZahlAusTeilstring(feld("Kz43"), 0, 2), false, false, false, false);
    EXPECT_TRUE(controller.getZahlAusTeilstring(feld("Kz43"), 2, 5) == WRURationalNumber("345"));
    erwarteFlags(controller.getZahlAusTeilstring(feld("Art"), 0, 2), false, true, false, false);
}

// A date without a value can be undefined (year 0000), unknown (empty occurrence 2) or neither, as
// for Kz42, whose format is not a date.
TEST_F(RuntimeControllerTest, DatesAndRunWideValues) {
    EXPECT_TRUE(controller.getDatum(feld("Datum")).isUndefined()) << "unknown year";
    EXPECT_FALSE(controller.getDatum(feld("Kz42")).hasValue()) << "no date format";
    EXPECT_FALSE(controller.getDatum(feld("Kz42")).isUnknown());
    EXPECT_TRUE(controller.getDatum(RtInternalIdentifier("Datum", {1, 1, 1, 2}, -2)).isUnknown());
    EXPECT_EQ(controller.getBereichsanfang(feld("Bereich")).getWert(), bpt::time_from_string("2023-02-01 00:00:00"));
    EXPECT_EQ(controller.getBereichsende(feld("Bereich")).getWert(), bpt::time_from_string("2023-03-20 00:00:00"));

    // The expected value is midnight of the validation date, so heute() must drop any time of day.
    EXPECT_EQ(controller.heute().getWert(), bpt::ptime(modus.validierungsDatum.date()));
    EXPECT_EQ(controller.getMaxIndex(0), 1);
    EXPECT_EQ(controller.getMaxIndex(7), 1);
    const WRURationalNumber usb = controller.anzahlUsbInstanzen();
    EXPECT_TRUE(usb.mayBeGreater());
}

// Reads through a simple reference resolve its one address without building the
// identifier; they answer as the reads at that identifier, flags included, also for
// an attribute, a formally invalid and a missing field.
TEST_F(RuntimeControllerTest, ReferenceReadsAnswerAsIdentifierReads) {
    const IterationState zustand({-2, 1, 1, 1, 2}, "");
    // The sub-area and the first three indices are fixed; only the last index and the attribute
    // vary between the cases.
    const auto ref = [](const char* name, std::int32_t zeile, const char* attribut = "") {
        return FeldReferenzBuilder().setFeld(name).setRelativ(1).setUsb(-2).addIndex(1).addIndex(1).addIndex(1)
            .addIndex(zeile).setAttribut(attribut).build();
    };
    // Takes the common base type, so one helper serves texts, numbers and dates. The values
    // themselves are compared separately.
    const auto gleich = [](const WRUValue& a, const WRUValue& b) {
        EXPECT_EQ(a.isUndefined(), b.isUndefined());
        EXPECT_EQ(a.isUnknown(), b.isUnknown());
        EXPECT_EQ(a.hasValue(), b.hasValue());
    };
    const std::vector<FeldReferenz> faelle = {ref("Name", 1), ref("Kz42", 1), ref("Kz43", 1), ref("Datum", 1),
                                              ref("Positiv", 1), ref("Art", 1), ref("Kz42", -1), ref("Name", 1, "Text")};
    for (const FeldReferenz& r : faelle) {
        SCOPED_TRACE(r.getPfad() + "/" + r.getAttribut());
        // Only a simple reference takes the direct way that is under test, so the case is
        // pointless if this fails.
        ASSERT_TRUE(r.istEinfach());
        const RtInternalIdentifier id = controller.getRtInternalIdentifier(zustand, r);
        const WRUString text = controller.getString(zustand, r);
        EXPECT_EQ(text.getText(), controller.getString(id).getText());
        gleich(text, controller.getString(id));
        const WRURationalNumber zahl = controller.getZahl(zustand, r);
        EXPECT_EQ(zahl.getWert().toString(), controller.getZahl(id).getWert().toString());
        gleich(zahl, controller.getZahl(id));
        EXPECT_EQ(controller.getDatum(zustand, r).getWert(), controller.getDatum(id).getWert());
        gleich(controller.getDatum(zustand, r), controller.getDatum(id));
        gleich(controller.getLaenge(zustand, r), controller.getLaenge(id));
        EXPECT_TRUE(controller.getLaenge(zustand, r) == controller.getLaenge(id));
        EXPECT_TRUE(controller.getZahlAusTeilstring(zustand, r, 0, 2) == controller.getZahlAusTeilstring(id, 0, 2));
        gleich(controller.getZahlAusTeilstring(zustand, r, 0, 2), controller.getZahlAusTeilstring(id, 0, 2));
        // The comparison with True folds False and Unknown into "not True". istLeer is checked
        // against the state read with false and istVorhanden against the one read with true,
        // because a formal error makes both of them True.
        const std::int32_t feldzustand = controller.getFeldzustand(id, false);
        EXPECT_EQ(controller.istLeer(zustand, {r}) == True, feldzustand != FeldzustandMitWert);
        EXPECT_EQ(controller.istVorhanden(zustand, {r}) == True, controller.getFeldzustand(id, true) != FeldzustandOhneWert);
        EXPECT_EQ(controller.sindAlleLeer(zustand, {r}) == True, feldzustand != FeldzustandMitWert);
    }
}

}  // namespace
}  // namespace mirtakrules_51_0
