/*
 * Checks shifting a point in time by calendar units, measuring the distance between two points and
 * reading single components, first on bare ptime values and then through the WRUDate and
 * WRURationalNumber constructors used by rules. The bare functions know only points and unit
 * codes; the constructors add the unknown, undefined and invalid states and decide what becomes of
 * them. Unit codes other than year, month, day, hour and minute are taken as seconds. Results must
 * stay between the years 1400 and 9999, and a shift that leaves this range raises bad_year.
 */
#include "runtime/core/DateArithmetic.h"

#include <limits>
#include <string>
#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <gtest/gtest.h>

#include "TimeLiterals.h"
#include "runtime/core/WRUDate.h"
#include "runtime/core/WRURationalNumber.h"

namespace mirtakrules_51_0 {
namespace {

namespace bg = boost::gregorian;
namespace bpt = boost::posix_time;

using test_support::at;

// k is a signed amount of unit. The table of failing shifts reuses the type with to set to
// nullptr, as no result exists there.
struct ShiftCase {
    std::string name;
    const char* from;
    std::int32_t k;
    std::int32_t unit;
    const char* to;
};

TEST(DateArithmeticTest, ShiftsByCalendarUnits) {
    // Months keep the day and cut it to the month's length: 31 January plus one month is 28
    // February, 30 April plus one is 30 May. Years also carry a month end along, so 28 February
    // 2023 plus one year is 29 February 2024. The time of day survives: 15 January 2023 10:20:30
    // minus 13 months is 15 December 2021 10:20:30.
    const std::vector<ShiftCase> cases = {
        {"31 January plus a month is the end of February", "2023-01-31 00:00:00", 1, kEinheitMonat, "2023-02-28 00:00:00"},
        {"31 January plus a month in a leap year", "2024-01-31 00:00:00", 1, kEinheitMonat, "2024-02-29 00:00:00"},
        {"months do not snap to the month end", "2023-04-30 00:00:00", 1, kEinheitMonat, "2023-05-30 00:00:00"},
        {"minus a month", "2023-04-30 00:00:00", -1, kEinheitMonat, "2023-03-30 00:00:00"},
        {"minus months across a year", "2023-01-15 10:20:30", -13, kEinheitMonat, "2021-12-15 10:20:30"},
        {"end of February plus a year snaps", "2023-02-28 00:00:00", 1, kEinheitJahr, "2024-02-29 00:00:00"},
        {"leap day plus a year", "2024-02-29 00:00:00", 1, kEinheitJahr, "2025-02-28 00:00:00"},
        {"leap day plus twelve months", "2024-02-29 00:00:00", 12, kEinheitMonat, "2025-02-28 00:00:00"},
        {"leap day minus four years", "2024-02-29 08:00:00", -4, kEinheitJahr, "2020-02-29 08:00:00"},
        {"days keep the time", "2023-12-31 23:59:59", 1, kEinheitTag, "2024-01-01 23:59:59"},
        {"hours", "2023-05-01 10:00:00", -11, kEinheitStunde, "2023-04-30 23:00:00"},
        {"minutes", "2023-05-01 10:00:00", 90, kEinheitMinute, "2023-05-01 11:30:00"},
        {"any other code is seconds", "2023-05-01 10:00:00", 61, 99, "2023-05-01 10:01:01"},
        {"last moment of the calendar", "9999-12-31 00:00:00", 86399, 13, "9999-12-31 23:59:59"},
        {"first day of the calendar", "1400-01-02 00:00:00", -1, kEinheitTag, "1400-01-01 00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shiftPoint(at(c.from), c.k, c.unit), at(c.to)) << c.name;
    }
}

// The extreme amounts guard the arithmetic itself. 2147483647 days are about 1.9e20 microseconds,
// beyond a 64-bit count, so the range has to be tested before the multiplication can wrap round
// into a plausible date.
TEST(DateArithmeticTest, ShiftsLeavingTheCalendarRaiseTheCalendarError) {
    const std::int32_t most = std::numeric_limits<std::int32_t>::max();
    const std::int32_t least = std::numeric_limits<std::int32_t>::min();
    const std::vector<ShiftCase> cases = {
        {"one month past 9999", "9999-12-01 00:00:00", 1, kEinheitMonat, nullptr},
        {"one year before 1400", "1400-06-01 00:00:00", -1, kEinheitJahr, nullptr},
        {"largest amount of years", "2023-01-01 00:00:00", most, kEinheitJahr, nullptr},
        {"smallest amount of months", "2023-01-01 00:00:00", least, kEinheitMonat, nullptr},
        {"largest amount of days overflows microseconds", "2023-01-01 00:00:00", most, kEinheitTag, nullptr},
        {"smallest amount of days", "2023-01-01 00:00:00", least, kEinheitTag, nullptr},
        {"one second past the calendar", "9999-12-31 23:59:59", 1, 13, nullptr},
        {"one second before the calendar", "1400-01-01 00:00:00", -1, 13, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(shiftPoint(at(c.from), c.k, c.unit), bg::bad_year) << c.name;
    }
}

// Neither amount nor unit has any effect on a value that is no ordinary point; it comes back
// unchanged and nothing is thrown.
TEST(DateArithmeticTest, SpecialPointsStayAsTheyAre) {
    EXPECT_TRUE(shiftPoint(bpt::ptime(bpt::not_a_date_time), 3, kEinheitTag).is_not_a_date_time());
    EXPECT_TRUE(shiftPoint(bpt::ptime(bpt::pos_infin), 3, kEinheitMonat).is_pos_infinity());
    EXPECT_TRUE(shiftPoint(bpt::ptime(bpt::neg_infin), -3, kEinheitTag).is_neg_infinity());
}

// The distance runs from p to q, so it is negative when q lies earlier.
struct DistanceCase {
    std::string name;
    const char* p;
    const char* q;
    std::int32_t unit;
    // Needs 64 bits: the whole calendar spans 271389743999 seconds.
    std::int64_t expected;
};

TEST(DateArithmeticTest, WholeUnitsBetweenTwoPoints) {
    // Years and months count the shifts from p that do not pass q. 28 February 2023 plus one year
    // lands on 29 February 2024, past the 28th, hence 0 years, while twelve month shifts land
    // exactly on it. Going back from 15 May to 16 January, three months reach 15 February and a
    // fourth would overshoot, hence -3. Smaller units are cut toward zero: 23:58:30 backwards is
    // -1438 minutes. Near the end of 9999 the search must not fail on a trial shift outside the
    // calendar.
    const std::vector<DistanceCase> cases = {
        {"year shift lands on the leap day", "2023-02-28 00:00:00", "2024-02-28 00:00:00", kEinheitJahr, 0},
        {"but twelve months have passed", "2023-02-28 00:00:00", "2024-02-28 00:00:00", kEinheitMonat, 12},
        {"backwards in years", "2024-03-15 00:00:00", "2023-03-15 00:00:00", kEinheitJahr, -1},
        {"backwards in days over a leap day", "2024-03-15 00:00:00", "2023-03-15 00:00:00", kEinheitTag, -366},
        {"a minute short of a day", "2023-05-01 10:00:00", "2023-05-02 09:59:00", kEinheitTag, 0},
        {"hours", "2023-05-01 10:00:00", "2023-05-02 09:59:00", kEinheitStunde, 23},
        {"minutes truncated toward zero", "2023-05-02 09:59:00", "2023-05-01 10:00:30", kEinheitMinute, -1438},
        {"31 January to end of February is one month", "2023-01-31 00:00:00", "2023-02-28 00:00:00", kEinheitMonat, 1},
        {"month distance backwards", "2023-05-15 00:00:00", "2023-01-16 00:00:00", kEinheitMonat, -3},
        {"same point", "2023-05-15 00:00:00", "2023-05-15 00:00:00", kEinheitMonat, 0},
        {"months up to the calendar end", "9999-12-01 00:00:00", "9999-12-31 00:00:00", kEinheitMonat, 0},
        {"years across the whole calendar", "1400-01-01 00:00:00", "9999-12-31 23:59:59", kEinheitJahr, 8599},
        {"seconds across the whole calendar", "1400-01-01 00:00:00", "9999-12-31 23:59:59", 0, 271389743999LL},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(unitsBetween(at(c.p), at(c.q), c.unit), c.expected) << c.name;
    }
}

TEST(DateArithmeticTest, ComponentsOfAPoint) {
    const bpt::ptime point = at("2023-07-09 08:30:45");
    EXPECT_EQ(componentOf(point, kEinheitJahr), 2023);
    EXPECT_EQ(componentOf(point, kEinheitMonat), 7);
    EXPECT_EQ(componentOf(point, kEinheitTag), 9);
    EXPECT_EQ(componentOf(point, kEinheitStunde), 8);
    EXPECT_EQ(componentOf(point, kEinheitMinute), 30);
    // Code 13 is none of the named units and therefore reads the seconds, the same fallback as in
    // shifting.
    EXPECT_EQ(componentOf(point, 13), 45);
}

}  // namespace
}  // namespace mirtakrules_51_0

namespace mirtakrules_51_0 {
namespace {

// Keeps the two expected states named and in a fixed order, unknown before undefined, as the
// WRUDate constructor takes them.
struct Flags {
    bool unknown;
    bool undefined;
};

// Compares the point as well as both flags, because several outcomes share not_a_date_time and
// differ in their flags alone. The name goes into each message, since a failure is reported at the
// helper's line and not at the caller's.
void expectDate(const WRUDate& actual, const bpt::ptime& point, Flags flags, const std::string& name) {
    EXPECT_EQ(actual.getWert(), point) << name;
    EXPECT_EQ(actual.isUnknown(), flags.unknown) << name;
    EXPECT_EQ(actual.isUndefined(), flags.undefined) << name;
}

// open stands for both directions at once: an amount derived from an unknown date may be greater
// and smaller, one from known dates neither. Undefined or invalid results do not pass here and are
// checked separately.
void expectNumber(const WRURationalNumber& actual, std::int64_t amount, bool open,
                  const std::string& name) {
    EXPECT_EQ(actual.getWert(), RationalNumber(amount)) << name;
    EXPECT_FALSE(actual.isUndefined()) << name;
    EXPECT_EQ(actual.mayBeGreater(), open) << name;
    EXPECT_EQ(actual.mayBeSmaller(), open) << name;
    EXPECT_TRUE(actual.hasValue()) << name;
}

WRUDate ruleDate(const char* text) {
    return WRUDate(at(text), false, false);
}

WRURationalNumber amount(std::int32_t n) {
    return WRURationalNumber(n, false, false, false, false);
}

// An undefined operand makes the result undefined; a missing amount keeps 1 May but marks it
// unknown. An invalid amount, or one such as 2147483648 that does not fit into 32 bits, gives no
// date and sets neither flag. Fractions are cut before shifting: -1,9 months becomes -1, so 1 May
// turns into 1 April.
TEST(RuleDateArithmeticTest, ShiftCarriesTheFlags) {
    const WRUDate may1 = ruleDate("2023-05-01 00:00:00");
    expectDate(WRUDate(may1, amount(3), kEinheitTag), at("2023-05-04 00:00:00"), {false, false},
               "plain shift");
    expectDate(WRUDate(may1, MISSING_NUMBER, kEinheitTag), at("2023-05-01 00:00:00"), {true, false},
               "missing amount keeps the date, marked unknown");
    expectDate(WRUDate(may1, UNDEFINED_NUMBER, kEinheitTag), bpt::ptime(bpt::not_a_date_time),
               {false, true}, "undefined amount");
    expectDate(WRUDate(UNDEFINED_DATE, amount(1), kEinheitTag), bpt::ptime(bpt::not_a_date_time),
               {false, true}, "undefined date");
    expectDate(WRUDate(NO_DATE, amount(3), kEinheitTag), bpt::ptime(bpt::not_a_date_time),
               {false, false}, "no date stays no date");
    expectDate(WRUDate(UNKNOWN_DATE, amount(3), kEinheitTag), bpt::ptime(bpt::not_a_date_time),
               {true, false}, "unknown date");
    expectDate(WRUDate(may1, INVALID_NUMBER, kEinheitTag), bpt::ptime(bpt::not_a_date_time),
               {false, false}, "invalid amount");
    expectDate(WRUDate(may1, WRURationalNumber("-1,9"), kEinheitMonat), at("2023-04-01 00:00:00"),
               {false, false}, "fraction truncated toward zero");
    expectDate(WRUDate(may1, WRURationalNumber("2147483648"), kEinheitTag),
               bpt::ptime(bpt::not_a_date_time), {false, false}, "amount beyond 32 bits");
    // Leaving the calendar is not turned into a flag: 2023 plus 8000 years is 10023, and bad_year
    // passes through the constructor to the caller.
    EXPECT_THROW(WRUDate(may1, amount(8000), kEinheitJahr), bg::bad_year);
}

TEST(RuleDateArithmeticTest, DistanceAndComponents) {
    const WRUDate p = ruleDate("2024-03-15 00:00:00");
    const WRUDate q = ruleDate("2023-03-15 00:00:00");
    expectNumber(WRURationalNumber(p, q, kEinheitJahr), -1, false, "years back");
    expectNumber(WRURationalNumber(p, q, kEinheitTag), -366, false, "days back");
    // Two zeros that must not be confused: an unknown date gives a 0 open both ways, an absent
    // date an exact 0. Both count as having a value.
    expectNumber(WRURationalNumber(p, UNKNOWN_DATE, kEinheitTag), 0, true, "unknown date");
    expectNumber(WRURationalNumber(p, NO_DATE, kEinheitTag), 0, false, "no date");
    const WRURationalNumber undefined(p, UNDEFINED_DATE, kEinheitTag);
    EXPECT_TRUE(undefined.isUndefined());
    // Undefined numbers still hold 0, so the flag has to be asked before the amount is used.
    EXPECT_EQ(undefined.getWert(), RationalNumber(0));

    const WRUDate time = ruleDate("2023-07-09 08:30:45");
    expectNumber(WRURationalNumber(time, kEinheitStunde), 8, false, "hour");
    expectNumber(WRURationalNumber(time, kEinheitMinute), 30, false, "minute");
    expectNumber(WRURationalNumber(time, 13), 45, false, "second");
    // The year is still read from a date marked unknown, but the 2023 is open both ways.
    expectNumber(WRURationalNumber(time.markUnknown(), kEinheitJahr), 2023, true, "unknown date");
    expectNumber(WRURationalNumber(NO_DATE, kEinheitJahr), 0, false, "no date");
    EXPECT_TRUE(WRURationalNumber(UNDEFINED_DATE, kEinheitJahr).isUndefined());
    // An infinite point has no year; the number becomes invalid where the bare point functions
    // would have no way to say so.
    EXPECT_TRUE(WRURationalNumber(WRUDate(bpt::ptime(bpt::pos_infin), false, false), kEinheitJahr)
                    .isWertUngueltig());
}

}  // namespace
}  // namespace mirtakrules_51_0
