/*
 * Checks calendar numbers before any narrowing cast or Boost constructor sees them, and reports
 * failure through the value not_a_date_time, so callers test the result instead of catching. The
 * month helpers build on each other: endOfMonth takes its day from monthLength, which asks
 * isLeapYear about February only.
 */
#include "runtime/core/Dates.h"

#include <stdexcept>

namespace mirtakrules_51_0 {

namespace bg = boost::gregorian;
namespace bpt = boost::posix_time;

bool isLeapYear(std::int32_t year) {
    // 2000 passes through the first test, 2024 through the second, and 1900 fails both because it
    // divides by 100 but not by 400.
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

std::int32_t monthLength(std::int32_t month, std::int32_t year) {
    static constexpr std::int32_t kLengths[12] = {31, 28, 31, 30, 31, 30,
                                                  31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    if (month == 2 && isLeapYear(year)) {
        return 29;
    }
    return kLengths[month - 1];
}

Zeitpunkt makeDate(std::int32_t day, std::int32_t month, std::int32_t year) {
    // This test must precede the casts below, which keep 16 bits only: month 65537 would otherwise
    // turn into 1 and give a valid January date.
    if (day < 1 || day > 31 || month < 1 || month > 12 || year < kMinYear || year > kMaxYear) {
        return Zeitpunkt(bpt::not_a_date_time);
    }
    try {
        // Boost rejects a day beyond the month's length with bad_day_of_month.
        return Zeitpunkt(bg::date(static_cast<unsigned short>(year),
                                  static_cast<unsigned short>(month),
                                  static_cast<unsigned short>(day)));
    } catch (const std::out_of_range&) {
        return Zeitpunkt(bpt::not_a_date_time);
    }
}

Zeitpunkt makeTime(std::int32_t hour, std::int32_t minute, std::int32_t second) {
    // Unsigned comparison lets every negative value fail as well.
    if (static_cast<std::uint32_t>(hour) > 23 || static_cast<std::uint32_t>(minute) > 59 ||
        static_cast<std::uint32_t>(second) > 59) {
        return Zeitpunkt(bpt::not_a_date_time);
    }
    // With all three fields in range the sum stays below 24 hours, so it cannot carry into 2
    // January.
    return Zeitpunkt(bg::date(1970, 1, 1), bpt::hours(hour) + bpt::minutes(minute) +
                                               bpt::seconds(second));
}

Zeitpunkt combineDateAndTime(const Zeitpunkt& dateSource, const Zeitpunkt& timeSource) {
    if (dateSource.is_not_a_date_time() || timeSource.is_not_a_date_time()) {
        return Zeitpunkt(bpt::not_a_date_time);
    }
    if (dateSource.is_special() || timeSource.is_special()) {
        // An infinite point has no date or time of day to take apart.
        return Zeitpunkt(bpt::not_a_date_time);
    }
    return Zeitpunkt(dateSource.date(), timeSource.time_of_day());
}

bg::date endOfMonth(const bg::date& date) {
    const auto ymd = date.year_month_day();
    // For 10 February 2024 monthLength gives 29, so the result is 29 February 2024.
    return bg::date(ymd.year, ymd.month,
                    static_cast<unsigned short>(monthLength(ymd.month, ymd.year)));
}

}  // namespace mirtakrules_51_0
