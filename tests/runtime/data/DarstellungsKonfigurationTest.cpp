/*
 * Checks the object that turns raw display settings into ready answers: the decimal separator,
 * conversion switches, texts for yes and no, and date forms. Settings are examined during
 * construction, so a bad value throws there and not at a later getter. Date questions without
 * matching settings hand the input back unchanged.
 */
#include "runtime/data/DarstellungsKonfiguration.h"

#include "FormatPruefung.h"
#include "runtime/data/UngueltigeDarstellungsInformationException.h"

#include <gtest/gtest.h>

namespace mirtakrules_51_0 {
namespace {

using testformat::einstellungen;

TEST(DarstellungsKonfiguration, DecimalSeparator) {
    const DarstellungsKonfiguration ohne('.', DarstellungsInformation(), 2023);
    EXPECT_FALSE(ohne.istDezimalTrennerGesetzt());
    EXPECT_EQ(ohne.getDezimalTrennerDarstellung(), '.');
    EXPECT_EQ(ohne.getDezimalTrennerIndex(), 0);
    EXPECT_EQ(DarstellungsKonfiguration(',', DarstellungsInformation(), 2023).getDezimalTrennerIndex(), 1);
    // The stored separator stays '.' while the displayed one becomes ','. The index follows the
    // displayed one: 0 for '.', 1 for ','.
    const DarstellungsKonfiguration komma('.', einstellungen({{"DezimalTrenner", ","}}), 2023);
    EXPECT_TRUE(komma.istDezimalTrennerGesetzt());
    EXPECT_EQ(komma.getDezimalTrenner(), '.');
    EXPECT_EQ(komma.getDezimalTrennerDarstellung(), ',');
    EXPECT_EQ(komma.getDezimalTrennerIndex(), 1);
    // A stored "null" is rejected here, while a missing key is fine. As getWert returns the same
    // text for both, the check cannot rest on getWert alone.
    for (const char* falsch : {"", "null", ";", ".."}) {
        try {
            DarstellungsKonfiguration('.', einstellungen({{"DezimalTrenner", falsch}}), 2023);
            ADD_FAILURE() << falsch;
        } catch (const UngueltigeDarstellungsInformationException& e) {
            EXPECT_EQ(e.what(), "Ungueltiger Dezimaltrenner '" + std::string(falsch) + "' in Darstellungsinformation.");
        }
    }
    // Read as a regular expression, a bare point would match any character, hence the backslash.
    EXPECT_EQ(dezimalTrennerMuster(0), "\\.");
    EXPECT_EQ(dezimalTrennerMuster(1), ",");
}

TEST(DarstellungsKonfiguration, SwitchesAndTexts) {
    // "j" turns a switch on; "ja" leaves it off without an exception.
    const DarstellungsKonfiguration d(
        '.', einstellungen({{"KonvertiereEnumerationen", "j"}, {"KonvertiereSteuernummer", "ja"}, {"WertWahr", "X"}}),
        2023);
    EXPECT_TRUE(d.istKonvertiereEnumerationen());
    EXPECT_FALSE(d.istKonvertiereSteuernummer());
    EXPECT_EQ(d.getWertWahr(), "X");
    EXPECT_EQ(d.getWertFalsch(), "null");
    EXPECT_EQ(d.getWert("WertWahr"), "X");
}

TEST(DarstellungsKonfiguration, DateSettingsAreCheckedFirstAndForwardedOnlyWhenGiven) {
    try {
        // Both settings are faulty, so the message reveals which check ran first: it must not
        // mention the decimal separator.
        DarstellungsKonfiguration('.', einstellungen({{"DatumTrenner", "."}, {"DezimalTrenner", ";"}}), 2023);
        ADD_FAILURE() << "no exception";
    } catch (const UngueltigeDarstellungsInformationException& e) {
        EXPECT_EQ(std::string(e.what()).find("Dezimaltrenner"), std::string::npos) << e.what();
    }
    const DarstellungsKonfiguration leer('.', DarstellungsInformation(), 2023);
    EXPECT_EQ(leer.displayPattern("yyyyMMdd"), "yyyyMMdd");
    EXPECT_EQ(leer.dateToDisplay("2023", "yyyyMMdd", false), "2023");
    EXPECT_EQ(leer.rangeFromDisplay("x", "yyyyMMdd", "-", 0), "x");
    DarstellungsInformation fremd;
    // Were this foreign entry taken as a date setting, the lone DatumTrenner would make the
    // constructor throw, as above.
    fremd.setWert("DatumTrenner", "anderer", ".");
    const DarstellungsKonfiguration nurFremd('.', fremd, 2023);
    EXPECT_EQ(nurFremd.dateToDisplay("20231224", "yyyyMMdd", false), "20231224");
    const DarstellungsKonfiguration tmj(
        '.', einstellungen({{"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}}), 2023);
    EXPECT_EQ(tmj.displayPattern("yyyyMMdd"), "dd.MM.yyyy");
    EXPECT_EQ(tmj.dateToDisplay("20231224", "yyyyMMdd", false), "24.12.2023");
    EXPECT_EQ(tmj.getBereichTrenner("/"), "-");
    // Eight digits and two separators make 10.
    EXPECT_EQ(tmj.maxDisplayLength("yyyyMMdd"), 10);
}

}  // namespace
}  // namespace mirtakrules_51_0
