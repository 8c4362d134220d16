/*
 * Checks the value types for numbers, texts and dates that carry flags for unknown or undefined
 * content next to the value itself. Operations must compute the value and also work out which
 * flags the result deserves, so each table row states both. The three types treat flags
 * differently in comparisons: sets of texts ignore them, while sets of dates tell them apart.
 */
#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <set>
#include <string>
#include <vector>

#include "runtime/core/WRUDate.h"
#include "runtime/core/WRURationalNumber.h"
#include "runtime/core/WRUString.h"

namespace mirtakrules_51_0 {
namespace {

// Flags of a number in the order undefined, mayBeGreater, mayBeSmaller, empty.
struct Flags {
    // The member order matters, because the tables fill this struct by position: {false, true,
    // true, true} means a number that may be greater, may be smaller and is empty.
    bool u, g, s, e;
};

// An omitted second argument value-initialises Flags, so all four flags are false and the number
// is exact.
WRURationalNumber num(std::int32_t n, Flags f = {}) { return WRURationalNumber(n, f.u, f.g, f.s, f.e); }

struct NumberCase {
    const char* name;
    WRURationalNumber result;
    std::string value;  // toString() of the value
    Flags flags;
};

// Checks the flags as well as the value, so a row fails even when the arithmetic is right but the
// uncertainty is lost. The empty flag is read as the negation of hasValue().
void expectCases(const std::vector<NumberCase>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(c.result.getWert().toString(), c.value) << c.name;
        EXPECT_EQ(c.result.isUndefined(), c.flags.u) << c.name;
        EXPECT_EQ(c.result.mayBeGreater(), c.flags.g) << c.name;
        EXPECT_EQ(c.result.mayBeSmaller(), c.flags.s) << c.name;
        EXPECT_EQ(!c.result.hasValue(), c.flags.e) << c.name;
    }
}

const Flags none{false, false, false, false};
const Flags greater{false, true, false, false};
const Flags smaller{false, false, true, false};
const Flags both{false, true, true, false};

TEST(WRURationalNumber, FlagPropagation) {
    const WRURationalNumber five = num(5);
    // Division by zero yields an invalid number instead of throwing, and the rows below feed it
    // into further operations.
    const WRURationalNumber invalid = num(10) / num(0);
    // The flags tell in which direction the true value may lie. 7 minus a number that is at least
    // 1 is at most 6, so "greater" turns into "smaller"; multiplying by a negative number swaps
    // them likewise. For abs, -4 that may be greater can move towards 0 or far past it, so both
    // flags are set. max(5, 3 or more) may exceed 5, which is why the losing operand's flag is
    // kept. On a tie, the right operand supplies the flags.
    expectCases({
        {"missing plus 5", MISSING_NUMBER + five, "5", both},
        {"missing plus missing stays empty", MISSING_NUMBER + MISSING_NUMBER, "0", {false, true, true, true}},
        {"7 minus a greater", num(7) - num(1, greater), "6", smaller},
        {"7 minus a smaller", num(7) - num(1, smaller), "6", greater},
        {"undefined spreads", num(1, {true, false, false, false}) + five, "6", {true, false, false, false}},
        {"negative greater times 2", num(-3, greater) * num(2), "-6", greater},
        {"negative greater times -2", num(-3, greater) * num(-2), "6", smaller},
        {"greater times greater", num(3, greater) * num(2, greater), "6", greater},
        {"greater times smaller", num(3, greater) * num(2, smaller), "6", both},
        {"divided by a greater", num(6) / num(2, greater), "3", smaller},
        {"divided by a negative smaller", num(6) / num(-2, smaller), "-3", greater},
        {"abs of zero that may be smaller", num(0, smaller).abs(), "0", greater},
        {"abs of negative greater", num(-4, greater).abs(), "4", both},
        {"reciprocal of positive smaller", num(4, smaller).kehrwert(), "1/4", both},
        {"reciprocal of negative greater", num(-4, greater).kehrwert(), "-1/4", both},
        {"reciprocal of zero", num(0).kehrwert(), "Ungueltiger Wert", none},
        {"max tie takes the right", WRURationalNumber::max(num(3), num(3, smaller)), "3", smaller},
        {"max tie the other way", WRURationalNumber::max(num(3, smaller), num(3)), "3", none},
        {"max keeps both greater flags", WRURationalNumber::max(num(5), num(3, greater)), "5", greater},
        {"min takes the smaller", WRURationalNumber::min(num(5, greater), num(3, both)), "3", both},
        {"min keeps both smaller flags", WRURationalNumber::min(num(2), num(3, smaller)), "2", smaller},
        {"rounding clears empty", MISSING_NUMBER.rundeKaufmaennisch(2), "0/100", both},
        {"rounding keeps the flags", WRURationalNumber("2,345").rundeAb(2), "117/50", none},
        {"ten divided by zero", num(10) / num(0), "Ungueltiger Wert", none},
        {"invalid plus one", invalid + num(1), "Ungueltiger Wert", none},
        {"invalid wins over flags", invalid * num(1, {true, true, true, true}), "Ungueltiger Wert", none},
        {"abs of invalid", invalid.abs(), "Ungueltiger Wert", none},
        {"rounding of invalid", invalid.runde(2, 0), "Ungueltiger Wert", none},
        {"max with invalid", WRURationalNumber::max(invalid, five), "Ungueltiger Wert", none},
        {"overflow is invalid, flags kept", num(2, greater) * WRURationalNumber("9223372036854775807"),
         "Ungueltiger Wert", greater},
    });
    // An invalid number compares false with everything here, even through !=, which differs from a
    // floating-point NaN. Code must therefore not replace a != b by !(a == b).
    EXPECT_FALSE(invalid == invalid);
    EXPECT_FALSE(invalid != five);
    EXPECT_FALSE(invalid < five);
    EXPECT_FALSE(invalid.isNegativ());
    EXPECT_FALSE(invalid.isPositiv());
    // Arithmetic passes an invalid number on, but turning it into a plain integer has no such way
    // out and throws.
    EXPECT_THROW((void)invalid.toInt(), DivisionByZero);
    // A negative first argument is rejected even for an invalid number, although runde(2, 0) on
    // the same number just returns an invalid result.
    EXPECT_THROW((void)five.runde(-1, 0), std::runtime_error);
    EXPECT_THROW((void)invalid.runde(-1, 0), std::runtime_error);
}

TEST(WRURationalNumber, Constants) {
    expectCases({
        {"missing number", MISSING_NUMBER, "0", {false, true, true, true}},
        {"undefined number", UNDEFINED_NUMBER, "0", {true, false, false, false}},
        {"invalid number", INVALID_NUMBER, "Ungueltiger Wert", none},
    });
    // The missing number has value 0, yet it is unknown, so a comparison of the value alone cannot
    // tell it from a real zero.
    EXPECT_TRUE(MISSING_NUMBER.isUnknown());
    EXPECT_TRUE(ZERO == 0);
}

TEST(WRURationalNumber, FromFieldText) {
    // The comma is the decimal separator: "12,50" is 1250/100, reduced to 25/2.
    const WRUString stated("12,50", false, false);
    // The second argument says whether negatives are permitted. If not, an unknown field cannot
    // lie below 0 and gets just the "greater" flag; otherwise it gets both. For an unknown text
    // "3" the value stays 0, but the number does not count as empty.
    expectCases({
        {"stated text", WRURationalNumber::fromString(stated, false), "25/2", none},
        {"unknown, negatives forbidden", WRURationalNumber::fromString(UNKNOWN_STRING, false), "0",
         {false, true, false, true}},
        {"unknown, negatives permitted", WRURationalNumber::fromString(UNKNOWN_STRING, true), "0",
         {false, true, true, true}},
        {"undefined", WRURationalNumber::fromString(UNDEFINED_STRING, true), "0", {true, false, false, true}},
        {"unknown with text has a value", WRURationalNumber::fromString(WRUString("3", true, false), true), "0",
         {false, true, true, false}},
        {"literal", WRURationalNumber("100,5"), "201/2", none},
    });
}

TEST(WRUString, FlagsAndJoining) {
    const WRUString plain("a", false, false);
    // hasValue() follows the text, not the unknown flag: "" without flags has no value, while an
    // unknown "x" has one.
    EXPECT_FALSE(WRUString("", false, false).hasValue());
    EXPECT_TRUE(WRUString("x", true, false).hasValue());
    EXPECT_TRUE(WRUString("x", true, false).isUnknown());

    struct Case {
        const char* name;
        WRUString result;
        std::string text;
        bool unknown;
        bool undefined;
    };
    // Adding real text to an unknown string clears the unknown flag, whereas adding nothing leaves
    // it. Undefined is stronger: it survives added text and spreads from either operand shown.
    const std::vector<Case> cases = {
        {"unknown append empty", UNKNOWN_STRING.append(""), "", true, false},
        {"unknown append text", UNKNOWN_STRING.append("a"), "a", false, false},
        {"unknown plus plain", UNKNOWN_STRING + plain, "a", false, false},
        {"unknown plus undefined", UNKNOWN_STRING + UNDEFINED_STRING, "", false, true},
        {"unknown plus unknown", UNKNOWN_STRING + UNKNOWN_STRING, "", true, false},
        {"undefined append keeps undefined", UNDEFINED_STRING.append("a"), "a", false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result.getText(), c.text) << c.name;
        EXPECT_EQ(c.result.isUnknown(), c.unknown) << c.name;
        EXPECT_EQ(c.result.isUndefined(), c.undefined) << c.name;
    }
    // Sets of texts ignore the flags.
    const std::set<WRUString> texts = {plain, WRUString("a", true, true), WRUString("b", false, false)};
    // The two "a" entries collapse although one has both flags set, leaving "a" and "b".
    EXPECT_EQ(texts.size(), 2U);
    EXPECT_TRUE(plain == WRUString("a", true, false));
}

TEST(WRUDate, MaxMinAndOrder) {
    using boost::posix_time::time_from_string;
    const WRUDate d1(time_from_string("2023-05-17 08:00:00"), false, false);
    const WRUDate d2(time_from_string("2023-06-01 00:00:00"), true, false);
    // NO_DATE stands for an absent operand, so max and min return the other one instead of
    // treating it as an extreme point in time. Undefined and unknown dates win over it or over a
    // known date in the cases below.
    EXPECT_TRUE(WRUDate::max(d1, NO_DATE) == d1);
    EXPECT_TRUE(WRUDate::min(NO_DATE, d1) == d1);
    EXPECT_TRUE(WRUDate::max(d1, UNDEFINED_DATE) == UNDEFINED_DATE);
    EXPECT_TRUE(WRUDate::max(NO_DATE, NO_DATE) == NO_DATE);
    EXPECT_TRUE(WRUDate::max(UNKNOWN_DATE, NO_DATE) == UNKNOWN_DATE);
    const WRUDate later = WRUDate::max(d1, d2);
    EXPECT_EQ(later.getWert(), d2.getWert());
    EXPECT_TRUE(later.isUnknown());
    // The point in time comes from d1, but the unknown flag comes from d2: if d2 is uncertain, so
    // is the choice of the earlier one.
    const WRUDate earlier = WRUDate::min(d1, d2);
    EXPECT_EQ(earlier.getWert(), d1.getWert());
    EXPECT_TRUE(earlier.isUnknown());
    EXPECT_FALSE(earlier.isUndefined());

    EXPECT_FALSE(NO_DATE.hasValue());
    // Infinity is a special value in Boost too, but it counts as a value, unlike not-a-date-time.
    EXPECT_TRUE(WRUDate(boost::posix_time::ptime(boost::posix_time::pos_infin), false, false).hasValue());
    EXPECT_TRUE(d1.markUnknown().isUnknown());
    // An undefined date stays undefined when marked unknown.
    EXPECT_TRUE(UNDEFINED_DATE.markUnknown().isUndefined());

    // The same point with other flags counts twice; not-a-date-time is ordered too.
    const std::set<WRUDate> dates = {d1, d1.markUnknown(), d1, NO_DATE, UNKNOWN_DATE, NO_DATE};
    // Six entries with two repeats, d1 and NO_DATE, leave four.
    EXPECT_EQ(dates.size(), 4U);
    // If not-a-date-time compared false in both directions, std::set would take it as equal to any
    // date and lose entries.
    EXPECT_TRUE(d1 < NO_DATE);
}

}  // namespace
}  // namespace mirtakrules_51_0
