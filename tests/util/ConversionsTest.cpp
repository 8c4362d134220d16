/*
 * Pins down how numbers and flags become text and how text is read back, row by row from tables
 * whose name or text is printed when a row fails. The readers come in two forms: with one argument
 * they throw boost::bad_lexical_cast on unusable text, with a second argument they return that
 * fallback instead. The last test repeats part of this under a German global locale, which a guard
 * object installs and takes back. The restoring matters because the global locale belongs to the
 * whole process, so later tests would otherwise run with it too.
 */
#include <gtest/gtest.h>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <cstdint>
#include <limits>
#include <locale>
#include <string>

#include "util/Conversions.h"
#include "util/NumberText.h"
#include "util/Version.h"

namespace {

namespace util = tarq::util;

TEST(Conversions, DecimalText) {
    struct Case {
        const char* name;
        std::string got, expected;
    };
    const Case cases[] = {
        {"int minimum", util::toString(std::numeric_limits<std::int32_t>::min()), "-2147483648"},
        {"short", util::toString(static_cast<short>(-5)), "-5"},
        {"unsigned short", util::toString(static_cast<unsigned short>(65535)), "65535"},
        {"unsigned", util::toString(4294967295u), "4294967295"},
        {"64-bit minimum", util::toString(std::numeric_limits<long long>::min()), "-9223372036854775808"},
        {"64-bit unsigned maximum", util::toString(std::numeric_limits<unsigned long long>::max()),
         "18446744073709551615"},
        {"no grouping", util::toString(1234567), "1234567"},
        {"true", util::toString(true), "true"},
        {"false", util::toString(false), "false"},
        {"double", util::toString(1234.5), "1234,5"},
        {"double 0.1", util::toString(0.1), "0,1"},
        {"double exponent", util::toString(1e20), "1e+20"},
        {"double 13 digits", util::toString(1.0 / 3.0), "0,3333333333333"},
        {"float", util::toString(12345.678f), "1,235e+04"},
        {"float short", util::toString(1.5f), "1,5"},
        {"hex 8 bit", util::toHexString(static_cast<unsigned char>(0xAB), false), "ab"},
        {"hex 16 bit", util::toHexString(static_cast<unsigned short>(0x1F), true), "001F"},
        {"hex 32 bit", util::toHexString(0xBEEFu, true), "0000BEEF"},
        {"hex 64 bit", util::toHexString(1ull, false), "0000000000000001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got, c.expected) << c.name;
    }
    // The address differs from run to run, so its exact text cannot be compared.
    EXPECT_FALSE(util::toString(static_cast<const void*>(&cases)).empty());
}

// The whole text must be a number in range. A plus sign and leading zeros are accepted, while
// blanks on either side, a lone sign or a decimal comma are refused. The limits are tested on both
// sides: 2147483647 is read, 2147483648 is not.
TEST(Conversions, Integers) {
    struct Case {
        const char* text;
        bool ok;
        std::int32_t value;
    };
    const Case ints[] = {
        {"2147483648", false, 0}, {"-2147483648", true, std::numeric_limits<std::int32_t>::min()},
        {"2147483647", true, 2147483647}, {"+5", true, 5}, {"5 ", false, 0}, {" 5", false, 0}, {"007", true, 7},
        {"", false, 0}, {"-", false, 0}, {"+", false, 0}, {"1,5", false, 0}, {"-0", true, 0},
        {"99999999999999999999999", false, 0},
    };
    for (const auto& c : ints) {
        if (c.ok) {
            EXPECT_EQ(util::toInt(c.text), c.value) << c.text;
            // toLong is compared for the accepted rows alone, because the rows that fail by their
            // size are chosen for the limits of a 32-bit integer.
            EXPECT_EQ(util::toLong(c.text), c.value) << c.text;
        } else {
            EXPECT_THROW(util::toInt(c.text), boost::bad_lexical_cast) << c.text;
            // No row has the value -99, so this result can only be the fallback.
            EXPECT_EQ(util::toInt(c.text, -99), -99) << c.text;
        }
    }
    EXPECT_EQ(util::toLongLong("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_THROW(util::toLongLong("9223372036854775808"), boost::bad_lexical_cast);
    EXPECT_EQ(util::toUnsigned("4294967295"), 4294967295u);
    EXPECT_EQ(util::toUnsigned("+0"), 0u);
    // The C function strtoul would turn "-1" into its largest value without an error; here the
    // minus sign makes the text invalid.
    EXPECT_THROW(util::toUnsigned("-1"), boost::bad_lexical_cast);
    EXPECT_THROW(util::toUnsigned("  -1"), boost::bad_lexical_cast);
    EXPECT_THROW(util::toUnsigned(" 1"), boost::bad_lexical_cast);
    EXPECT_THROW(util::toUnsigned("4294967296"), boost::bad_lexical_cast);
    EXPECT_EQ(util::toUnsigned("x", 3u), 3u);
    EXPECT_EQ(util::toUnsignedLongLong("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
    EXPECT_THROW(util::toUnsignedLongLong("18446744073709551616"), boost::bad_lexical_cast);
    // Even a negative zero is refused for an unsigned type, although toInt reads the same text as
    // 0.
    EXPECT_THROW(util::toUnsignedLongLong("-0"), boost::bad_lexical_cast);
}

// Case does not matter, and German and English words are both known. Blanks are not trimmed: " ja"
// is an unknown word and throws.
TEST(Conversions, Flags) {
    for (const char* yes : {"true", "TRUE", "Ja", "yes", "ok", "1"}) {
        EXPECT_TRUE(util::toBool(yes)) << yes;
    }
    for (const char* no : {"false", "Nein", "NO", "0"}) {
        EXPECT_FALSE(util::toBool(no)) << no;
    }
    EXPECT_THROW(util::toBool("wahr"), boost::bad_lexical_cast);
    EXPECT_THROW(util::toBool(" ja"), boost::bad_lexical_cast);
    EXPECT_TRUE(util::toBool("wahr", true));
    // The fallback is the opposite of what "ja" would give, so trimming the trailing blank would
    // be noticed here.
    EXPECT_FALSE(util::toBool("ja ", false));
    EXPECT_TRUE(util::isTrueWord("OK"));
    // isTrueWord does not throw: an unknown word and a real "no" both give false, so a caller
    // cannot tell them apart.
    EXPECT_FALSE(util::isTrueWord("wahr"));
    EXPECT_FALSE(util::isTrueWord("nein"));
    EXPECT_TRUE(util::isTrueWord("1"));
}

// Either a comma or a point may separate the decimals, and blanks may stand around the number or
// after its sign. A text with both, such as 1.234,5, is refused, since the point is not taken as a
// thousands separator. The forms inf, nan and 0x1p3, which strtod accepts, are refused too, as is
// 1e400, which no double can hold.
TEST(Conversions, FloatingPoint) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {" 1,5 ", true, 1.5}, {",5", true, 0.5},       {"-,5", true, -0.5},    {"+ 7", true, 7},
        {"1,5e3", true, 1500}, {"12,50", true, 12.5},   {"2.5", true, 2.5},     {"1E-2", true, 0.01},
        {"1.234,5", false, 0}, {"", false, 0},          {"1e", false, 0},       {"1e+", false, 0},
        {"abc", false, 0},     {"inf", false, 0},       {"nan", false, 0},      {"1e400", false, 0},
        {"0x1p3", false, 0},   {"1 5", false, 0},
    };
    for (const auto& c : cases) {
        if (c.ok) {
            EXPECT_DOUBLE_EQ(util::toDouble(c.text), c.value) << c.text;
            EXPECT_FLOAT_EQ(util::toFloat(c.text), static_cast<float>(c.value)) << c.text;
        } else {
            EXPECT_THROW(util::toDouble(c.text), boost::bad_lexical_cast) << c.text;
            EXPECT_EQ(util::toDouble(c.text, -1.0), -1.0) << c.text;
            EXPECT_THROW(util::toFloat(c.text), boost::bad_lexical_cast) << c.text;
        }
    }
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38. Reading it as a
    // double and narrowing the result is therefore not enough; the float range needs a check of
    // its own.
    EXPECT_THROW(util::toFloat("1e39"), boost::bad_lexical_cast) << "beyond the float range";
    EXPECT_EQ(util::toFloat("1e39", 2.0f), 2.0f);
}

// German number punctuation, built here so that the test does not depend on the
// locales installed on the machine.
struct GermanPunctuation : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string holds group sizes as byte values, and the last one repeats. A byte of 3 makes a
    // stream that uses this locale write 1234567 as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

// The std::locale constructor throws std::runtime_error for a name the system does not know; the
// facet above then replaces the punctuation of the classic locale.
std::locale germanLocale() {
    try {
        return std::locale("de_DE.UTF-8");
    } catch (const std::runtime_error&) {
        // The new locale owns the facet and deletes it, so it must not be deleted here. A locale
        // built this way has no name, and std::locale::global then need not change the C library's
        // locale, as it does for a named one.
        return std::locale(std::locale::classic(), new GermanPunctuation);
    }
}

// Installs a global locale for the lifetime of the object. std::locale::global returns the locale
// it replaces, which is kept and put back by the destructor, also when a failed ASSERT leaves the
// test early. Copying is forbidden because a copy would restore a second time.
class GlobalLocale {
public:
    explicit GlobalLocale(const std::locale& l) : previous_(std::locale::global(l)) {}
    ~GlobalLocale() { std::locale::global(previous_); }
    GlobalLocale(const GlobalLocale&) = delete;
    GlobalLocale& operator=(const GlobalLocale&) = delete;

private:
    std::locale previous_;
};

TEST(Conversions, IndependentOfTheGlobalLocale) {
    // The guard needs a name: an unnamed temporary would restore the old locale at the end of this
    // statement.
    const GlobalLocale german(germanLocale());
    // Without the German locale in force the checks below would pass and prove nothing, so the
    // test stops here.
    ASSERT_EQ(util::decimalPoint(), ",") << "the German locale is in force";
    EXPECT_EQ(util::toString(1234567), "1234567");
    EXPECT_EQ(util::toString(1234567890123ull), "1234567890123");
    EXPECT_EQ(util::toString(1234.5), "1234,5");
    EXPECT_EQ(util::toString(12345.678f), "1,235e+04");
    EXPECT_EQ(util::toHexString(0xABCDu, false), "0000abcd");
    EXPECT_EQ(util::toInt("1234567"), 1234567);
    EXPECT_DOUBLE_EQ(util::toDouble("1234.5"), 1234.5);
    EXPECT_DOUBLE_EQ(util::toDouble("1234,5"), 1234.5);
    EXPECT_THROW(util::toDouble("1.234,5"), boost::bad_lexical_cast);
    EXPECT_DOUBLE_EQ(util::parseDecimal("1234,5"), 1234.5);
    // The fraction is cut off, not rounded: 1234567,9 gives 1234567.
    EXPECT_EQ(util::parseInteger64("1234567,9"), 1234567);
    EXPECT_EQ(util::formatFixed(1234567.5, 2), "1234567,50");
    // Version parts above 999 show whether grouping leaks in: 2024 must not become 2.024.
    EXPECT_EQ(util::Version("2024, 41, 2, 4").toString(), "2024, 41, 2, 4");
    EXPECT_EQ(util::Version(1234, 0, 0, 1).toString(), "1234, 0, 0, 1");
}

}  // namespace
