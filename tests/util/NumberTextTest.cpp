/*
 * Checks helpers that tidy, classify, read and write numbers kept as text with a decimal comma.
 * Reading is lenient: unusable text gives 0 and a value out of range gives the nearest limit or
 * infinity, where the converters tested in ConversionsTest.cpp throw. One check expects a point as
 * the locale's decimal sign, so these tests rely on no other test leaving a changed global locale
 * behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "util/NumberText.h"

namespace {

namespace util = tarq::util;

// The helpers differ in what they do with little input: unsignedNumberText turns an empty text or
// a lone sign into "0", completeNumberText leaves an empty text empty. completeNumberText puts a
// zero before a leading comma, while normalizeNumber leaves ",5" alone and strips leading zeros
// down to the last one, so 00,5 becomes 0,5. Zeros at the end stay, and so does the sign of -0.
// The width for zeroPadSigned counts digits without the sign: -7 at width 3 gives -007.
TEST(NumberText, Tidying) {
    struct Case {
        const char* name;
        std::string got, expected;
    };
    const Case cases[] = {
        {"stripSign", util::stripSign(" - 12 "), "12"},
        {"stripSign one sign only", util::stripSign("--1"), "-1"},
        {"unsigned with blank after sign", util::unsignedNumberText(" + 5"), "5"},
        {"unsigned of empty", util::unsignedNumberText(""), "0"},
        {"unsigned of lone sign", util::unsignedNumberText("-"), "0"},
        {"signed with blank after sign", util::signedNumberText("- 5"), "-5"},
        {"signed positive", util::signedNumberText("+5"), "5"},
        {"complete leading comma", util::completeNumberText(",5"), "0,5"},
        {"complete negative leading comma", util::completeNumberText("-,5"), "-0,5"},
        {"complete empty", util::completeNumberText(""), ""},
        {"complete plus and blanks", util::completeNumberText(" + 7 "), "7"},
        {"normalize", util::normalizeNumber("  -0012,50 "), "-12,50"},
        {"normalize zero comma", util::normalizeNumber("0,5"), "0,5"},
        {"normalize zeros", util::normalizeNumber("000"), "0"},
        {"normalize plus", util::normalizeNumber("+5"), "5"},
        {"normalize minus zero", util::normalizeNumber("-0"), "-0"},
        {"normalize leading comma stays", util::normalizeNumber(",5"), ",5"},
        {"normalize zeros before comma", util::normalizeNumber("00,5"), "0,5"},
        {"normalize empty", util::normalizeNumber(""), "0"},
        {"zeroPadSigned", util::zeroPadSigned(" -7 ", 3), "-007"},
        {"zeroPadSigned empty", util::zeroPadSigned("", 2), "00"},
        {"zeroPad longer stays", util::zeroPad("12345", 3), "12345"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got, c.expected) << c.name;
    }
}

// These are tests of form, not of value. isDecimalNumber also accepts a lone sign or a lone comma,
// so a positive answer does not mean that a digit is present. isNumeric allows surrounding white
// space but no sign: "-12" fails and " 0042\r\n" passes. hasTwoDecimals needs no digit before the
// comma, so "-,50" passes.
TEST(NumberText, Tests) {
    struct Case {
        const char* text;
        bool whole, decimal, twoDecimals, numeric;
    };
    const Case cases[] = {
        {"-12", true, true, false, false},     {"12,5", false, true, false, false},
        {"1,2,3", false, false, false, false}, {"12,50", false, true, true, false},
        {" 12,50 ", false, true, true, false}, {"-", false, true, false, false},
        {",", false, true, false, false},      {"", false, false, false, false},
        {"1 2", false, false, false, false},   {"+ 7", true, true, false, false},
        {"12a", false, false, false, false},   {"-,50", false, true, true, false},
        {" 0042\r\n", true, true, false, true}, {" \t ", false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(util::isWholeNumber(c.text), c.whole) << '"' << c.text << '"';
        EXPECT_EQ(util::isDecimalNumber(c.text), c.decimal) << '"' << c.text << '"';
        EXPECT_EQ(util::hasTwoDecimals(c.text), c.twoDecimals) << '"' << c.text << '"';
        EXPECT_EQ(util::isNumeric(c.text), c.numeric) << '"' << c.text << '"';
    }
}

TEST(NumberText, Reading) {
    EXPECT_DOUBLE_EQ(util::parseDecimal("12,5"), 12.5);
    EXPECT_DOUBLE_EQ(util::parseDecimal(" -,5"), -0.5);
    EXPECT_DOUBLE_EQ(util::parseDecimal("7"), 7.0);
    EXPECT_DOUBLE_EQ(util::parseDecimal("1.5"), 0.0) << "a point is no decimal separator here";
    EXPECT_DOUBLE_EQ(util::parseDecimal("abc"), 0.0);
    EXPECT_DOUBLE_EQ(util::parseDecimal("-"), 0.0);
    EXPECT_FLOAT_EQ(util::parseDecimalFloat("2,25"), 2.25f);
    // A one with sixty zeros lies far beyond the float range and becomes infinity, keeping its
    // sign; toFloat throws in such a case.
    EXPECT_EQ(util::parseDecimalFloat("1" + std::string(60, '0')), std::numeric_limits<float>::infinity());
    EXPECT_EQ(util::parseDecimalFloat("-1" + std::string(60, '0')), -std::numeric_limits<float>::infinity());

    struct Case {
        const char* text;
        std::int64_t value;
    };
    // The fraction is dropped toward zero, so -12,9 gives -12 and not -13. Values beyond 64 bits
    // stop at the nearest limit, and the last row combines both rules.
    const Case cases[] = {
        {"12,99", 12},
        {"-12,9", -12},
        {"abc", 0},
        {" +42 ", 42},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"99999999999999999999", std::numeric_limits<std::int64_t>::max()},
        {"-99999999999999999999,5", std::numeric_limits<std::int64_t>::min()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(util::parseInteger64(c.text), c.value) << c.text;
    }
    // The number at the start counts and the rest is ignored. Out-of-range values stop at the
    // limits of int, whereas the standard atoi leaves that case undefined.
    EXPECT_EQ(util::atoiOf(" 42abc"), 42);
    EXPECT_EQ(util::atoiOf("99999999999"), std::numeric_limits<int>::max());
    EXPECT_EQ(util::atoiOf("-99999999999"), std::numeric_limits<int>::min());
    EXPECT_EQ(util::atolOf("-17"), -17);
    EXPECT_EQ(util::atolOf("x"), 0);
}

TEST(NumberText, Writing) {
    EXPECT_EQ(util::formatFixed(1234.5, 2), "1234,50");
    EXPECT_EQ(util::formatFixed(-1.26, 1), "-1,3");
    EXPECT_EQ(util::formatFixed(3, 0), "3");
    // 1e300 has 301 digits before the comma; the comma and two decimals make 304.
    EXPECT_EQ(util::formatFixed(1e300, 2).size(), 304u) << "no fixed buffer";
    // decimalPoint reports the sign of the current locale, while formatFixed above writes a comma
    // regardless.
    EXPECT_EQ(util::decimalPoint(), ".");
    struct Case {
        const char* text;
        const char* grouped;
    };
    // Points go into the part before the comma only. The sign is not counted as a digit, so -123
    // does not become -.123. Text in front of the sign is dropped, as in x-1234, and a text with
    // two commas comes back unchanged.
    const Case cases[] = {
        {"1234567,89", "1.234.567,89"}, {"-1234", "-1.234"}, {"123", "123"},        {"12345", "12.345"},
        {"x-1234", "-1.234"},           {"1000000", "1.000.000"}, {"0,5", "0,5"}, {"", ""},
        {"-123", "-123"},               {"1,2,3", "1,2,3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(util::groupDigits(c.text), c.grouped) << c.text;
    }
    // Characters that are not digits are skipped: 1 + 2 + 3 + 4 = 10.
    EXPECT_EQ(util::digitSum("12-34"), 10u);
    EXPECT_EQ(util::digitSum(""), 0u);
}

}  // namespace
