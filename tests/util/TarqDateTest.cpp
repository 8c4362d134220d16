/*
 * Checks calendar days (SimpleDate), times of day (SimpleTime), their combination (TarqDate) and
 * the system clock functions. Days are numbered from 1 January of year 1, which is day 1, and date
 * arithmetic and comparison go through these numbers. Adding to a time returns the days carried
 * over midnight, and adding to a TarqDate moves its date by them. Many results are compared as
 * formatted text, so those checks rest on toString and format as well.
 */
#include <gtest/gtest.h>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <boost/numeric/conversion/converter_policies.hpp>
#include <string>

#include "util/SystemClock.h"
#include "util/TarqDate.h"

namespace {

using tarq::util::SimpleDate;
using tarq::util::SimpleTime;
using tarq::util::TarqDate;

// Sets every field through the setters. The start text "1.1.1" is a fixed point, since a
// default-constructed TarqDate takes the current time.
TarqDate moment(int y, int mo, int d, int h, int mi, int s, int ms = 0) {
    TarqDate t("1.1.1");
    t.setYear(y);
    t.setMonth(mo);
    t.setDay(d);
    t.setHour(h);
    t.setMinute(mi);
    t.setSecond(s);
    t.setMillisecond(ms);
    return t;
}

TEST(SimpleDate, DayNumbersAndLeapYears) {
    EXPECT_EQ(SimpleDate(1, 1, 1).getDayNumber(), 1);
    // Year 1 has 365 days, so the next year begins with day 366.
    EXPECT_EQ(SimpleDate(2, 1, 1).getDayNumber(), 366);
    // The milliseconds are the day number times 86400000, so the first day gives one full day and
    // not 0.
    EXPECT_EQ(SimpleDate(1, 1, 1).getMilliseconds(), 86400000);
    // 31 days of January, 29 of February and the first of March make 61.
    EXPECT_EQ(SimpleDate(2024, 3, 1).getDayOfYear(), 61);
    EXPECT_TRUE(SimpleDate::isLeapYear(2024));
    EXPECT_FALSE(SimpleDate::isLeapYear(1900));
    EXPECT_TRUE(SimpleDate::isLeapYear(2000));
    // Years below 1 are not leap years, even where the division by 4 comes out even.
    EXPECT_FALSE(SimpleDate::isLeapYear(0));
    EXPECT_FALSE(SimpleDate::isLeapYear(-4));
    // Round trip of every day over several centuries, leap days included.
    SimpleDate d(1899, 12, 31);
    // 73200 steps from 31.12.1899 pass the leap year 2000 and the common year 2100. The 200 years
    // to 31.12.2099 take 73049 days, and the remaining 151 lead to 31 May 2100.
    for (int i = 0; i < 200 * 366; ++i) {
        const SimpleDate next = d + 1;
        // ASSERT ends the test at the first wrong day, where EXPECT could report tens of
        // thousands.
        ASSERT_EQ(next.getDayNumber(), d.getDayNumber() + 1) << d.toString();
        d = next;
    }
    EXPECT_EQ(d.getYear(), 2100);
}

TEST(SimpleDate, Arithmetic) {
    struct Case {
        const char* name;
        SimpleDate got, expected;
    };
    // A date as right-hand operand stands for its day number, so (1, 1, 3) adds 3 days: 27
    // February 2024 goes over the 28th and 29th to 1 March. The constructor accepts 29 February
    // 2023 as given. Adding 0 sends it through the day number and back, which yields 1 March.
    const Case cases[] = {
        {"end of January", SimpleDate(2023, 1, 31) + 1, SimpleDate(2023, 2, 1)},
        {"leap day", SimpleDate(2024, 2, 28) + 1, SimpleDate(2024, 2, 29)},
        {"back over February", SimpleDate(2023, 3, 1) - 1, SimpleDate(2023, 2, 28)},
        {"new year", SimpleDate(2023, 12, 31) + 1, SimpleDate(2024, 1, 1)},
        {"day number 31", SimpleDate(1, 1, 1) + 30, SimpleDate(1, 1, 31)},
        {"day number 60", SimpleDate(1, 1, 1) + 59, SimpleDate(1, 3, 1)},
        {"adding the date (1, 1, n) adds n days", SimpleDate(2024, 2, 27) + SimpleDate(1, 1, 3),
         SimpleDate(2024, 3, 1)},
        {"subtracting a date", SimpleDate(2024, 3, 1) - SimpleDate(1, 1, 1), SimpleDate(2024, 2, 29)},
        {"a day too many normalises", SimpleDate(2023, 2, 29) + 0, SimpleDate(2023, 3, 1)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got.toString(), c.expected.toString()) << c.name;
    }
    SimpleDate d(2024, 1, 1);
    // 2024 has 366 days, so this lands on the next 1 January. Taking 365 off again stops one day
    // short, on 2 January.
    d += 366;
    EXPECT_EQ(d.toString(), "01.01.2025");
    d -= 365;
    EXPECT_EQ(d.toString(), "02.01.2024");
    EXPECT_LT(SimpleDate(2024, 1, 1), SimpleDate(2024, 1, 2));
    EXPECT_EQ(SimpleDate(2023, 2, 29), SimpleDate(2023, 3, 1)) << "compared by their day counts";
    // Far outside the calendar nothing overflows.
    SimpleDate absurd(2147483647, 2147483647, 2147483647);
    // No result is compared, because the call merely has to return without overflowing.
    absurd.addDays(2147483647);
    SimpleDate early(1, 1, 1);
    early.subtractDays(1000);
    // Day 1 minus 1000 gives a number below 1; the count is not held at the start of the calendar.
    EXPECT_LT(early.getDayNumber(), 1);
}

TEST(SimpleDate, Format) {
    struct Case {
        SimpleDate date;
        const char* pattern;
        const char* text;
    };
    // Some letters differ from strftime: %e is the month without a leading zero, and %D and %F use
    // the German order of day, month and year. %Y is filled to four digits. Unknown sequences stay
    // as they are, and so does %%, which strftime would turn into a single percent sign.
    const Case cases[] = {
        {SimpleDate(2024, 3, 15), "%d.%m.%Y", "15.03.2024"},
        {SimpleDate(2024, 3, 5), "%e", "3"},
        {SimpleDate(2024, 3, 5), "%C", "20"},
        {SimpleDate(2005, 3, 5), "%y", "05"},
        {SimpleDate(800, 3, 5), "%Y", "0800"},
        {SimpleDate(2024, 3, 5), "%D / %F", "05.03.24 / 05.03.2024"},
        {SimpleDate(2024, 3, 5), "%% %Q %d", "%% %Q 05"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.date.format(c.pattern), c.text) << c.pattern;
    }
}

TEST(SimpleTime, CountsAndArithmetic) {
    // Each field out of range becomes 0 by itself. Hour 25, minute 61 and second 61 are dropped,
    // while the valid 5 milliseconds remain.
    EXPECT_EQ(SimpleTime(25, 61, 61, 5).getMillisecondsOfDay(), 5);
    EXPECT_EQ(SimpleTime(-1, -1, -1, 0).getMillisecondsOfDay(), 0);
    EXPECT_EQ(SimpleTime(23, 59, 59, 999).getMillisecondsOfDay(), 86399999);
    EXPECT_EQ(SimpleTime(1, 2, 3, 0).getSecondsOfDay(), 3723);

    SimpleTime t(23, 59, 59, 999);
    // The return value is the number of days carried. One millisecond past 23:59:59.999 gives
    // midnight and 1.
    EXPECT_EQ(t.add(0, 0, 0, 1), 1);
    EXPECT_EQ(t.format("%T.%X"), "00:00:00.000");
    SimpleTime ten(10, 0, 0, 0);
    EXPECT_EQ(ten.subtract(11, 0, 0, 0), 0);
    EXPECT_EQ(ten.format("%R"), "01:00");
    SimpleTime noon(12, 0, 0, 0);
    EXPECT_EQ(noon.subtract(2, 30, 0, 0), 0);
    EXPECT_EQ(noon.toString(), "09:30:00");

    // One more than the last millisecond of a day, 86399999, gives midnight.
    t.setFromMilliseconds(86400000);
    EXPECT_EQ(t.toString(), "00:00:00");
    // 3723004 is 3600000 + 120000 + 3000 + 4, hence 01:02:03.004.
    t.setFromMilliseconds(3723004);
    EXPECT_EQ(t.format("%T.%X"), "01:02:03.004");
    // A negative count gives midnight and does not count back from the end of the day.
    t.setFromSeconds(-5);
    EXPECT_EQ(t.format("%T.%X"), "00:00:00.000");
    t.setFromSeconds(86399);
    EXPECT_EQ(t.format("%T.%X"), "23:59:59.000");
    // 22 + 3 hours make 25. The operator returns a time alone, so the carried day is lost.
    EXPECT_EQ((SimpleTime(22, 0, 0, 0) + SimpleTime(3, 0, 0, 0)).toString(), "01:00:00");
    EXPECT_LT(SimpleTime(1, 0, 0, 0), SimpleTime(1, 0, 0, 1));
}

TEST(SimpleTime, Format) {
    struct Case {
        SimpleTime time;
        const char* pattern;
        const char* text;
    };
    // On the 12-hour clock, hour 0 is 12 am and hour 12 is 12 pm, while 13 becomes 01 pm. %X
    // stands for the milliseconds in three digits, unlike in strftime.
    const Case cases[] = {
        {SimpleTime(0, 15, 0, 0), "%I:%M %p", "12:15 am"},
        {SimpleTime(11, 15, 0, 0), "%I:%M %p", "11:15 am"},
        {SimpleTime(12, 15, 0, 0), "%I:%M %p", "12:15 pm"},
        {SimpleTime(13, 15, 0, 0), "%I:%M %p", "01:15 pm"},
        {SimpleTime(9, 5, 7, 0), "%H:%M:%S", "09:05:07"},
        {SimpleTime(13, 5, 7, 42), "%r|%R|%T|%X", "01:05:07 pm|13:05|13:05:07|042"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.time.format(c.pattern), c.text) << c.text;
    }
}

TEST(TarqDate, TextsAndFormat) {
    const TarqDate t = moment(2024, 3, 15, 9, 5, 7);
    EXPECT_EQ(t.toString(), "09:05:07 15.03.2024");
    EXPECT_EQ(t.format("%c"), "09:05:07 15.03.2024");
    EXPECT_EQ(t.format("%d.%m.%Y %H:%M:%S"), "15.03.2024 09:05:07");

    const TarqDate a("5.3.2024");
    EXPECT_EQ(a.toString(), "00:00:00 05.03.2024");
    const TarqDate b("5.3.2024 7:08:09");
    EXPECT_EQ(b.toString(), "07:08:09 05.03.2024");
    // The date needs three numeric parts, and a time, if given, needs three as well. "12:30"
    // without seconds therefore throws, as does an empty text.
    for (const char* bad : {"5.3", "x.3.2024", "5.3.2024 12:30", "", "5.3.2024 a:b:c"}) {
        EXPECT_THROW(TarqDate{bad}, boost::bad_lexical_cast) << bad;
    }
}

TEST(TarqDate, Parse) {
    // Every field starts with a 9, so a field that parse left alone would show up in the text
    // below.
    TarqDate target = moment(1999, 9, 9, 9, 9, 9, 9);
    EXPECT_TRUE(TarqDate::parse("20240315093000", target));
    EXPECT_EQ(target.format("%Y-%m-%d %T.%X"), "2024-03-15 09:30:00.000");
    // The text holds the year in four digits and then two for each further field. Fields it does
    // not reach become 0, which yields month 00 and day 00.
    EXPECT_TRUE(TarqDate::parse("2024", target));
    EXPECT_EQ(target.format("%Y-%m-%d %T"), "2024-00-00 00:00:00");
    EXPECT_TRUE(TarqDate::parse("abc", target)) << "only a text without input fails";
    EXPECT_EQ(target.format("%Y-%m-%d"), "0000-00-00");
    target = moment(1999, 9, 9, 9, 9, 9);
    EXPECT_FALSE(TarqDate::parse("", target));
    EXPECT_FALSE(TarqDate::parse(" \t", target));
    // A failed parse leaves the target as it was.
    EXPECT_EQ(target.toString(), "09:09:09 09.09.1999");
}

TEST(TarqDate, ArithmeticAndDifference) {
    TarqDate t = moment(2023, 12, 31, 23, 30, 0);
    // The first three arguments are a date read as a day count: (1, 1, 0) means 0 days and (1, 1,
    // 1) in the subtraction below means one. So one hour is added here, and 23:30 passes midnight
    // into the new year.
    t.add(1, 1, 0, 1, 0, 0, 0);
    EXPECT_EQ(t.toString(), "00:30:00 01.01.2024") << "the carried day moves the date";
    t.subtract(1, 1, 1, 0, 0, 0, 0);
    EXPECT_EQ(t.toString(), "00:30:00 31.12.2023");
    EXPECT_EQ((t + 1).toString(), "00:30:00 01.01.2024");
    EXPECT_EQ((t - 30).toString(), "00:30:00 01.12.2023");

    const TarqDate later = moment(2024, 3, 2, 12, 0, 0, 5);
    const TarqDate earlier = moment(2024, 2, 28, 6, 30, 15);
    // From 28 February to 2 March 2024 it is three days because of the 29th. The rest is
    // 12:00:00.005 minus 06:30:15, that is 5 h 29 min 45 s and 5 ms.
    const auto d = later - earlier;
    EXPECT_TRUE(d.positive);
    EXPECT_EQ(d.days, 3);
    EXPECT_EQ(d.hours, 5);
    EXPECT_EQ(d.minutes, 29);
    EXPECT_EQ(d.seconds, 45);
    EXPECT_EQ(d.milliseconds, 5);
    const auto back = earlier - later;
    // The direction is held in the flag alone; the fields stay non-negative. Equal moments count
    // as positive.
    EXPECT_FALSE(back.positive);
    EXPECT_EQ(back.days, 3);
    EXPECT_TRUE((later - later).positive);
    EXPECT_LT(earlier, later);
    EXPECT_EQ(later.getTotalMilliseconds(), later.getMilliseconds() + 12 * 3600000 + 5);

    // Nine million years are about 3.29 billion days, more than a 32-bit int can hold. The
    // difference has to throw and not wrap, with a separate exception type for each direction.
    const TarqDate far = moment(9000000, 1, 1, 0, 0, 0);
    const TarqDate near = moment(1, 1, 1, 0, 0, 0);
    EXPECT_THROW(far - near, boost::numeric::positive_overflow);
    EXPECT_THROW(near - far, boost::numeric::negative_overflow);
}

TEST(TarqDate, Now) {
    const TarqDate now;
    EXPECT_GE(now.getYear(), 2024);
    EXPECT_GE(now.getMonth(), 1);
    EXPECT_LE(now.getMonth(), 12);
    EXPECT_LT(now.getMillisecond(), 1000);
    tarq::util::TimeValue tv;
    tarq::util::TimeZoneInfo zone;
    EXPECT_EQ(tarq::util::getTimeOfDay(&tv, &zone), 0);
    EXPECT_GT(tv.seconds, 1700000000);
    EXPECT_EQ(tarq::util::getTimeOfDay(nullptr, nullptr), 0);
    // The large number is the FILETIME count of 100 ns steps up to the start of 1970, so the
    // seconds are 0. The 15 extra steps are 1.5 microseconds, cut to 1.
    EXPECT_EQ(tarq::util::fileTimeToTimeValue(116444736000000000ULL + 15, &tv), 0);
    EXPECT_EQ(tv.seconds, 0);
    EXPECT_EQ(tv.microseconds, 1);
}

}  // namespace
