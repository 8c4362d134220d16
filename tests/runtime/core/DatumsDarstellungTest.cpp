/*
 * Checks the conversion of dates and date ranges between the compact field form and a display form
 * chosen by settings for separator, range separator, part order and optional leading zeros. Tests
 * build a converter from a settings map, then compare patterns, converted texts and display
 * lengths in both directions. Without settings the field form passes through unchanged.
 * Inconsistent settings are refused while the converter is being constructed.
 */
#include "runtime/core/DatumsDarstellung.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/data/DarstellungsInformation.h"
#include "runtime/data/UngueltigeDarstellungsInformationException.h"

namespace mirtakrules_51_0 {
namespace {

DarstellungsInformation settingsOf(const std::map<std::string, std::string>& values) {
    DarstellungsInformation settings;
    for (const auto& [key, value] : values) {
        settings.set(key, value);
    }
    return settings;
}

// The fixed year 2023 matters for texts without a year: 2024, the year after it, has a 29
// February, which the range test in DayAndMonthWithoutYear relies on.
DatumsDarstellung darstellung(const std::map<std::string, std::string>& values) {
    return DatumsDarstellung(2023, settingsOf(values));
}

// The three keys must be given together, so tests that vary one setting copy this map and change
// the copy.
const std::map<std::string, std::string> kGerman = {
    {"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}};

TEST(DatumsDarstellungTest, WithoutSettingsTheFieldFormStays) {
    const DatumsDarstellung d = darstellung({});
    EXPECT_EQ(d.displayPattern("yyyyMMdd"), "yyyyMMdd");
    EXPECT_EQ(d.dateToDisplay("20230517", "yyyyMMdd", false), "20230517");
    EXPECT_EQ(d.dateFromDisplay("20230517", "yyyyMMdd", false), "20230517");
    // With no range separator set, the argument comes back as the fallback.
    EXPECT_EQ(d.getBereichTrenner("/"), "/");
    EXPECT_FALSE(d.needsTrailingDot("dd.MM"));
}

TEST(DatumsDarstellungTest, GermanDisplayForm) {
    const DatumsDarstellung d = darstellung(kGerman);
    EXPECT_EQ(d.displayPattern("yyyyMMdd"), "dd.MM.yyyy");
    // A lone year has nothing to reorder, and a pattern that also holds a time is left as it is.
    EXPECT_EQ(d.displayPattern("yyyy"), "yyyy");
    EXPECT_EQ(d.displayPattern("yyyyMMddHHmm"), "yyyyMMddHHmm");
    EXPECT_EQ(d.dateToDisplay("20230517", "yyyyMMdd", false), "17.05.2023");
    EXPECT_EQ(d.dateFromDisplay("17.05.2023", "yyyyMMdd", false), "20230517");
    EXPECT_EQ(d.shortestDisplayLength("yyyyMMdd"), 10U);
    EXPECT_EQ(d.longestDisplayLength("yyyyMMdd"), 10U);
    // Two dates of 10 characters and one range separator give 10 + 1 + 10 = 21.
    EXPECT_EQ(d.shortestRangeDisplayLength("yyyyMMdd", "/"), 21U);
    EXPECT_EQ(d.longestRangeDisplayLength("yyyyMMdd", "/"), 21U);
    // The "/" belongs to the field form, and the display form replaces it with the configured "-".
    EXPECT_EQ(d.rangeToDisplay("20230101/20231231", "/", "yyyyMMdd", 0), "01.01.2023-31.12.2023");
    EXPECT_EQ(d.rangeFromDisplay("01.01.2023-31.12.2023", "/", "yyyyMMdd", 0), "20230101/20231231");
}

TEST(DatumsDarstellungTest, OptionalLeadingZeros) {
    auto values = kGerman;
    values["DatumNullenOptional"] = "j";
    const DatumsDarstellung d = darstellung(values);
    // Single letters in the pattern let 7.5.2023 be read, yet output still pads to 07.05.2023.
    EXPECT_EQ(d.displayPattern("yyyyMMdd"), "d.M.yyyy");
    EXPECT_EQ(d.dateFromDisplay("7.5.2023", "yyyyMMdd", false), "20230507");
    EXPECT_EQ(d.dateToDisplay("20230507", "yyyyMMdd", false), "07.05.2023");
    // The shortest form d.M.yyyy has 1 + 1 + 1 + 1 + 4 = 8 characters, so a range needs at least 8
    // + 1 + 8 = 17. The longest values still count padded days and months.
    EXPECT_EQ(d.shortestDisplayLength("yyyyMMdd"), 8U);
    EXPECT_EQ(d.longestDisplayLength("yyyyMMdd"), 10U);
    EXPECT_EQ(d.shortestRangeDisplayLength("yyyyMMdd", "/"), 17U);
    EXPECT_EQ(d.longestRangeDisplayLength("yyyyMMdd", "/"), 21U);
}

TEST(DatumsDarstellungTest, DayAndMonthWithoutYear) {
    const DatumsDarstellung d = darstellung(kGerman);
    EXPECT_EQ(d.displayPattern("ddMM"), "dd.MM");
    EXPECT_TRUE(d.needsTrailingDot("dd.MM"));
    // The two lengths differ by the trailing dot: 24.12 has 5 characters and 24.12. has 6. Output
    // omits the dot, while input may carry it.
    EXPECT_EQ(d.shortestDisplayLength("ddMM"), 5U);
    EXPECT_EQ(d.longestDisplayLength("ddMM"), 6U);
    EXPECT_EQ(d.dateToDisplay("2412", "ddMM", false), "24.12");
    EXPECT_EQ(d.dateFromDisplay("24.12.", "ddMM", false), "2412");
    // A range crossing the year end keeps the leap day of the following year.
    EXPECT_EQ(d.rangeFromDisplay("01.12.-29.02.", "/", "ddMM", 1), "0112/2902");

    auto values = kGerman;
    // The answer depends on the configured order as well as on the pattern: the same "dd.MM" needs
    // no trailing dot once the order is MJT.
    values["DatumReihenfolge"] = "MJT";
    EXPECT_FALSE(darstellung(values).needsTrailingDot("dd.MM"));
}

TEST(DatumsDarstellungTest, UnknownPartsStayUnknown) {
    const DatumsDarstellung d = darstellung(kGerman);
    // With true as the last argument, zeros standing for an unknown part pass in both directions
    // instead of being refused as an impossible date.
    EXPECT_EQ(d.dateToDisplay("00052023", "ddMMyyyy", true), "00.05.2023");
    EXPECT_EQ(d.dateFromDisplay("00.05.2023", "ddMMyyyy", true), "00052023");
    EXPECT_EQ(d.dateToDisplay("00000000", "ddMMyyyy", true), "00.00.0000");
}

TEST(DatumsDarstellungTest, EmptySeparatorIsGiven) {
    // An empty separator that is set differs from a missing one: the parts are still reordered, so
    // 20230517 becomes 17052023.
    const DatumsDarstellung d = darstellung(
        {{"DatumTrenner", ""}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}});
    EXPECT_EQ(d.displayPattern("yyyyMMdd"), "ddMMyyyy");
    EXPECT_EQ(d.dateToDisplay("20230517", "yyyyMMdd", false), "17052023");
}

TEST(DatumsDarstellungTest, InvalidSettingsAreRejected) {
    const std::string allOrNone =
        "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder "
        "'DatumReihenfolge' ein Wert spezifiziert wird, muss fuer die anderen Schluessel "
        "auch ein Wert spezifiziert werden.";
    struct Case {
        std::string name;
        std::map<std::string, std::string> values;
        std::string message;
    };
    // The order rows set only DatumReihenfolge yet expect the message about the order, so a bad
    // value must be reported before the incomplete set of keys. Optional zeros need a visible
    // separator, because 1112023 could mean 1.11. or 11.1. of 2023.
    const std::vector<Case> cases = {
        {"separator alone", {{"DatumTrenner", "."}}, allOrNone},
        {"same separators",
         {{"DatumTrenner", "/"}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "TMJ"}},
         "DatumTrenner und DatumBereichTrenner muessen verschieden sein."},
        {"two hyphens",
         {{"DatumTrenner", "--"}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "TMJ"}},
         "Datumstrenner darf nur ein Zeichen umfassen ('--')"},
        {"blank separator",
         {{"DatumTrenner", " "}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "TMJ"}},
         "Datumstrenner darf nicht das Leerzeichen sein"},
        {"long range separator",
         {{"DatumTrenner", "."}, {"DatumBereichTrenner", "--"}, {"DatumReihenfolge", "TMJ"}},
         "DatumsBereichtrenner darf nur ein Zeichen umfassen"},
        {"lower-case order", {{"DatumReihenfolge", "tmj"}},
         "Ungueltige Reihenfolge 'tmj' fuer Datumsbestandteile."},
        {"order with a repeated part", {{"DatumReihenfolge", "TTJ"}},
         "Ungueltige Reihenfolge 'TTJ' fuer Datumsbestandteile."},
        {"zeros ja", {{"DatumNullenOptional", "ja"}},
         "Schluessel 'DatumNullenOptional' hat unzulaessigen Wert 'ja'"},
        {"zeros without separator", {{"DatumNullenOptional", "j"}},
         "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert."},
        {"zeros with empty separator",
         {{"DatumTrenner", ""}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"},
          {"DatumNullenOptional", "j"}},
         "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert."},
    };
    for (const auto& c : cases) {
        try {
            // The temporary is dropped at once, since the constructor itself has to throw.
            darstellung(c.values);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const UngueltigeDarstellungsInformationException& e) {
            // One side is a std::string, so the texts are compared and not the pointers.
            EXPECT_EQ(e.what(), c.message) << c.name;
        }
    }
    // The value "n" asks for nothing that depends on a separator, so it may stand without the
    // other three keys.
    EXPECT_NO_THROW(darstellung({{"DatumNullenOptional", "n"}}));
}

TEST(DatumsDarstellungTest, OrderLetters) {
    EXPECT_TRUE(datumPartForLetter('J').sameAs(DatumPart::jahr()));
    EXPECT_TRUE(datumPartForLetter('M').sameAs(DatumPart::monat()));
    EXPECT_TRUE(datumPartForLetter('T').sameAs(DatumPart::tag()));
    try {
        datumPartForLetter('X');
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Unerlaubte Eingabe X");
    }
}

}  // namespace
}  // namespace mirtakrules_51_0
