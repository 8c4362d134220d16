/*
 * Converts calendar dates to a running day number and back, and does all day arithmetic on that
 * number. A date becomes a day number, then milliseconds; the sum or difference goes through
 * setFromMilliseconds, which rebuilds year, month and day. Arithmetic therefore also normalises a
 * date whose parts were out of range. Formatting reads the stored parts as they are.
 */
#include "util/SimpleDate.h"

#include <algorithm>
#include <ctime>

#include "util/Conversions.h"
#include "util/StringUtils.h"
#include "util/detail/DateArithmetic.h"

namespace tarq::util {

namespace {

using detail::kMillisecondsPerDay;

constexpr int kMonthLengths[2][12] = {
    {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
};

// Months below 2 add nothing, and months above 12 count as the whole year, because the cap at 13
// keeps the index inside the table. March of a leap year gives 31 + 29 = 60.
std::int64_t daysBeforeMonth(int year, int month) {
    std::int64_t days = 0;
    const int leap = SimpleDate::isLeapYear(year) ? 1 : 0;
    for (int m = 1; m < std::min(month, 13); ++m) {
        days += kMonthLengths[leap][m - 1];
    }
    return days;
}

// The day number of 1 January of the year.
std::int64_t firstDayOfYear(std::int64_t year) {
    // Only the years already completed contribute leap days, hence year - 1. The closing terms
    // make year 1 start at 1 and year 2 at 366.
    const std::int64_t y = year - 1;
    return year * 365 + y / 400 + y / 4 - y / 100 - 365 + 1;
}

}  // namespace

SimpleDate::SimpleDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    year_ = local.tm_year + 1900;
    month_ = local.tm_mon + 1;
    day_ = local.tm_mday;
}

// Years below 1 are never leap years, which also selects their row of month lengths.
bool SimpleDate::isLeapYear(int year) {
    return year >= 1 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The day is added unchecked, so 32 January has the number of 1 February. 1 March 2024 is 738886 -
// 1 + 60 + 1 = 738946.
std::int64_t SimpleDate::getDayNumber() const {
    return firstDayOfYear(year_) - 1 + daysBeforeMonth(year_, month_) + day_;
}

std::int64_t SimpleDate::getMilliseconds() const { return detail::wrappingMultiply(getDayNumber(), kMillisecondsPerDay); }

int SimpleDate::getDayOfYear() const { return static_cast<int>(daysBeforeMonth(year_, month_) + day_); }

void SimpleDate::setFromMilliseconds(std::int64_t count) {
    const std::int64_t dayNumber = count / kMillisecondsPerDay;
    // Estimate the year from the mean year length, then correct it: the first
    // day of a year grows with the year, for years before 1 as well.
    std::int64_t year = dayNumber * 400 / 146097 + 1;
    // 400 Gregorian years have 146097 days, so the estimate is close and these loops take few
    // steps. For day 738946 it is already 2024, and day 61 of that year remains: less 31 and 29,
    // that is 1 March.
    while (firstDayOfYear(year) > dayNumber) {
        --year;
    }
    while (firstDayOfYear(year + 1) <= dayNumber) {
        ++year;
    }
    year_ = static_cast<int>(std::clamp<std::int64_t>(year, INT32_MIN, INT32_MAX));
    std::int64_t dayOfYear = dayNumber - firstDayOfYear(year) + 1;
    const int leap = isLeapYear(year_) ? 1 : 0;
    int month = 1;
    // A day past the year's last month (only before year 1, where the count
    // has gaps) stays in December.
    while (month < 12 && dayOfYear > kMonthLengths[leap][month - 1]) {
        dayOfYear -= kMonthLengths[leap][month - 1];
        ++month;
    }
    month_ = month;
    day_ = static_cast<int>(dayOfYear);
}

// The days are widened to 64 bits before the multiplication, which would overflow an int after a
// few weeks. Adding 0 turns 31 February 2023 into 3 March 2023.
void SimpleDate::addDays(int days) {
    setFromMilliseconds(detail::wrappingAdd(getMilliseconds(), static_cast<std::int64_t>(days) * kMillisecondsPerDay));
}

void SimpleDate::subtractDays(int days) {
    setFromMilliseconds(detail::wrappingAdd(getMilliseconds(), -static_cast<std::int64_t>(days) * kMillisecondsPerDay));
}

void SimpleDate::addDate(int year, int month, int day) {
    setFromMilliseconds(detail::wrappingAdd(getMilliseconds(), SimpleDate(year, month, day).getMilliseconds()));
}

// The difference is a number of days, read back as a date: 10 March 2024 less 1 March 2024 is day
// 9, that is 9 January of year 1.
void SimpleDate::subtractDate(int year, int month, int day) {
    setFromMilliseconds(
        detail::wrappingAdd(getMilliseconds(), detail::wrappingNegate(SimpleDate(year, month, day).getMilliseconds())));
}

SimpleDate SimpleDate::operator+(int days) const { return SimpleDate(*this) += days; }
SimpleDate SimpleDate::operator-(int days) const { return SimpleDate(*this) -= days; }
SimpleDate& SimpleDate::operator+=(int days) {
    addDays(days);
    return *this;
}
SimpleDate& SimpleDate::operator-=(int days) {
    subtractDays(days);
    return *this;
}
SimpleDate SimpleDate::operator+(const SimpleDate& other) const { return SimpleDate(*this) += other; }
SimpleDate SimpleDate::operator-(const SimpleDate& other) const { return SimpleDate(*this) -= other; }
SimpleDate& SimpleDate::operator+=(const SimpleDate& other) {
    addDate(other.year_, other.month_, other.day_);
    return *this;
}
SimpleDate& SimpleDate::operator-=(const SimpleDate& other) {
    subtractDate(other.year_, other.month_, other.day_);
    return *this;
}

std::string SimpleDate::format(const std::string& pattern) const {
    const std::string dd = detail::zeroPadded(day_, 2);
    const std::string mm = detail::zeroPadded(month_, 2);
    const std::string yy = detail::zeroPadded(year_ % 100, 2);
    const std::string yyyy = detail::zeroPadded(year_, 4);
    std::string out = replaceAll(pattern, "%C", detail::zeroPadded(year_ / 100, 2));
    // The inserted texts hold no "%", so a later replacement cannot change an earlier one. There
    // is no escape for a percent sign: on the 5th, "%%d" becomes "%05".
    out = replaceAll(out, "%d", dd);
    out = replaceAll(out, "%D", dd + "." + mm + "." + yy);
    // The qualification is needed because the member toString hides the free function of that
    // name.
    out = replaceAll(out, "%e", util::toString(month_));
    out = replaceAll(out, "%F", dd + "." + mm + "." + yyyy);
    out = replaceAll(out, "%m", mm);
    out = replaceAll(out, "%y", yy);
    return replaceAll(out, "%Y", yyyy);
}

std::string SimpleDate::toString() const { return format("%F"); }

}  // namespace tarq::util
