/*
 * Checks that the date helpers answer impossible calendar or clock values with not_a_date_time
 * instead of an exception, and that valid input gives exact Boost values. A table drives the
 * makeDate checks, while the other tests compare single calls with values built directly in Boost.
 * Special values such as infinity are also passed through combineDateAndTime.
 */
#include "runtime/core/Dates.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace mirtakrules_51_0 {
namespace {

namespace bg = boost::gregorian;
namespace bpt = boost::posix_time;

struct DateCase {
    std::string name;
    // Signed 32-bit parts let a row hold -1 or 65536 + 2023, which the unsigned short year of
    // Boost could not carry.
    std::int32_t day, month, year;
    bool valid;
};

TEST(DatesTest, MakeDateKeepsTheCalendarLimits) {
    // The wrapping row stands for 67559, which narrows to 2023 as an unsigned short, so it passes
    // only if the year is range-checked before it is narrowed.
    const std::vector<DateCase> cases = {
        {"leap day of a leap year", 29, 2, 2024, true},
        {"leap day of a common year", 29, 2, 2023, false},
        {"31 April", 31, 4, 2023, false},
        {"30 February of a leap year", 30, 2, 2024, false},
        {"day 0", 0, 1, 2023, false},
        {"day 32", 32, 1, 2023, false},
        {"negative day", -1, 1, 2023, false},
        {"month 13", 1, 13, 2023, false},
        {"month 0", 1, 0, 2023, false},
        {"year before the calendar", 1, 1, 1399, false},
        {"year after the calendar", 1, 1, 10000, false},
        {"year that wraps unsigned short", 1, 1, 65536 + 2023, false},
        {"first day of the calendar", 1, 1, 1400, true},
        {"last day of the calendar", 31, 12, 9999, true},
        {"1900 is no leap year", 29, 2, 1900, false},
        {"2000 is a leap year", 29, 2, 2000, true},
    };
    for (const auto& c : cases) {
        const bpt::ptime p = makeDate(c.day, c.month, c.year);
        // Invalid rows must stop here, because building the expected bg::date below from such
        // parts would throw.
        if (!c.valid) {
            EXPECT_TRUE(p.is_not_a_date_time()) << c.name;
            continue;
        }
        ASSERT_FALSE(p.is_special()) << c.name;
        EXPECT_EQ(p.date(), bg::date(c.year, c.month, c.day)) << c.name;
        EXPECT_EQ(p.time_of_day(), bpt::time_duration(0, 0, 0)) << c.name;
    }
}

TEST(DatesTest, MakeTimeAcceptsOnlyTimesOfDay) {
    // makeTime has no date of its own to offer, so its result carries the time on 1 January 1970.
    const bg::date epoch(1970, 1, 1);
    EXPECT_EQ(makeTime(23, 59, 59), bpt::ptime(epoch, bpt::time_duration(23, 59, 59)));
    EXPECT_EQ(makeTime(0, 0, 0), bpt::ptime(epoch));
    // Hour 24 must be refused, although a Boost time_duration would take it and roll into the next
    // day. The last row is the smallest int, written as a difference because 2147483648 does not
    // fit in an int.
    for (const auto& [h, m, s] : std::vector<std::tuple<int, int, int>>{
             {24, 0, 0}, {-1, 0, 0}, {0, 60, 0}, {0, -1, 0}, {0, 0, 60}, {0, 0, -2147483647 - 1}}) {
        EXPECT_TRUE(makeTime(h, m, s).is_not_a_date_time()) << h << ":" << m << ":" << s;
    }
}

TEST(DatesTest, CombineTakesDateOfFirstAndTimeOfSecond) {
    // The 08:00 of the first argument must disappear from the result.
    const bpt::ptime date(bg::date(2023, 5, 17), bpt::hours(8));
    const bpt::ptime time = makeTime(13, 45, 10);
    EXPECT_EQ(combineDateAndTime(date, time),
              bpt::ptime(bg::date(2023, 5, 17), bpt::time_duration(13, 45, 10)));
    const bpt::ptime nad(bpt::not_a_date_time);
    EXPECT_TRUE(combineDateAndTime(nad, time).is_not_a_date_time());
    EXPECT_TRUE(combineDateAndTime(date, nad).is_not_a_date_time());
    // An infinite date has no calendar day to combine with, so it also becomes not_a_date_time.
    EXPECT_TRUE(combineDateAndTime(bpt::ptime(bpt::pos_infin), time).is_not_a_date_time());
}

TEST(DatesTest, EndOfMonthAndLeapYears) {
    EXPECT_EQ(endOfMonth(bg::date(2024, 2, 3)), bg::date(2024, 2, 29));
    EXPECT_EQ(endOfMonth(bg::date(2023, 2, 28)), bg::date(2023, 2, 28));
    EXPECT_EQ(endOfMonth(bg::date(2023, 4, 1)), bg::date(2023, 4, 30));
    // December 9999 is the last month Boost can represent, so a result derived from the first day
    // of the next month would fail here.
    EXPECT_EQ(endOfMonth(bg::date(9999, 12, 1)), bg::date(9999, 12, 31));
    EXPECT_TRUE(isLeapYear(2000));
    EXPECT_TRUE(isLeapYear(2024));
    EXPECT_FALSE(isLeapYear(1900));
    EXPECT_FALSE(isLeapYear(2023));
    EXPECT_FALSE(isLeapYear(-1));
}

}  // namespace
}  // namespace mirtakrules_51_0
