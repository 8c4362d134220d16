/*
 * Checks the helper functions that the country validators build on: splitting and reading digit
 * texts, remainders of long numbers, character tests and dates with two-digit years. Bad input is
 * answered with an empty list, an empty optional or false, and not with an exception. The date
 * test sets the current year before each check, because the century of a two-digit year follows
 * from it, and puts 0 back at the end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/verifiers/ustid/IUstIdNrValidator.h"
#include "runtime/verifiers/ustid/UstIdNrOperationen.h"

namespace mirtakrules_51_0 {
namespace {

TEST(UstIdNrOperationen, DigitLists) {
    EXPECT_EQ(toDigits("0193"), (std::vector<int>{0, 1, 9, 3}));
    // Empty input and input with a non-digit give the same empty list, so a caller cannot tell the
    // two apart by the result.
    EXPECT_TRUE(toDigits("").empty());
    EXPECT_TRUE(toDigits("12a4").empty());
    EXPECT_TRUE(toDigits("+12").empty());
}

TEST(UstIdNrOperationen, LuhnDigitSum) {
    // Each entry is the digit sum of twice the index: 7 gives 14, so 5.
    const std::vector<int> erwartet{0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
    for (int d = 0; d < 10; ++d) {
        EXPECT_EQ(luhnDigitSum(d), erwartet[static_cast<std::size_t>(d)]) << d;
    }
}

TEST(UstIdNrOperationen, RemainderOfLongDigitTexts) {
    // 10^30 + 7 exceeds every machine integer; exact arithmetic gives 92.
    EXPECT_EQ(digitTextModulo("1000000000000000000000000000007", 97), 92);
    // This value still fits into a signed 64-bit integer, so built-in arithmetic can supply the
    // expected remainder.
    EXPECT_EQ(digitTextModulo("2321000099998115700", 97), 2321000099998115700LL % 97);
    EXPECT_EQ(digitTextModulo("", 97), 0);
}

TEST(UstIdNrOperationen, StrictNumbers) {
    struct Fall {
        const char* text;
        std::optional<std::int32_t> erwartet;
    };
    // One sign is allowed, blanks are not, and a value outside 32 bits gives no result instead of
    // wrapping. The lowest value is written as a difference because 2147483648 alone does not fit
    // an int.
    const std::vector<Fall> faelle{
        {"0042", 42},        {"+7", 7},           {"-7", -7},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt}, {"", std::nullopt}, {"+", std::nullopt},
        {"1 2", std::nullopt}, {" 12", std::nullopt}, {"1-2", std::nullopt},
        {"+-12", std::nullopt}, {"--12", std::nullopt}, {"12a", std::nullopt},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(readNumber(f.text), f.erwartet) << f.text;
    }
    EXPECT_EQ(readNumber64("9999999999"), 9999999999);
    EXPECT_EQ(readNumber64("9223372036854775808"), std::nullopt);
}

TEST(UstIdNrOperationen, CharacterTests) {
    EXPECT_TRUE(UstIdNrValidatorBase::isDigit('0'));
    EXPECT_FALSE(UstIdNrValidatorBase::isDigit('a'));
    EXPECT_TRUE(UstIdNrValidatorBase::isCapitalLetter('Z'));
    EXPECT_FALSE(UstIdNrValidatorBase::isCapitalLetter('z'));
    // This byte is negative where char is signed and must still be refused.
    EXPECT_FALSE(UstIdNrValidatorBase::isCapitalLetter('\xc3'));
}

TEST(UstIdNrOperationen, DatesFollowTheSetYear) {
    struct Fall {
        std::int32_t jahr;
        const char* text;
        const char* muster;
        bool gueltig;
    };
    // The sign in "9904+1" has to be refused here, although readNumber accepts "+7".
    const std::vector<Fall> faelle{
        {2026, "000229", "yyMMdd", true},   // 2000
        {2150, "000229", "yyMMdd", false},  // 2100 is no leap year
        {2026, "290200", "ddMMyy", true},
        {2026, "290201", "ddMMyy", false},
        {2026, "991231", "yyMMdd", true},
        {2026, "991331", "yyMMdd", false},
        {2026, "990431", "yyMMdd", false},
        {2026, "990400", "yyMMdd", false},
        {2026, "99043", "yyMMdd", false},
        {2026, "9904+1", "yyMMdd", false},
    };
    for (const Fall& f : faelle) {
        setUstIdNrAktuellesJahr(f.jahr);
        EXPECT_EQ(isValidUstIdNrDate(f.text, f.muster), f.gueltig) << f.jahr << ' ' << f.text;
    }
    setUstIdNrAktuellesJahr(0);
}

}  // namespace
}  // namespace mirtakrules_51_0
