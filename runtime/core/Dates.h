// Points in time of the rules run time and the constructors that enforce the
// Gregorian limits (years 1400 to 9999). Impossible input gives not-a-date, never
// an exception.
#pragma once

#include <cstdint>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace mirtakrules_51_0 {

// Every date value of the run time; date-only values carry the time 00:00:00.
using Zeitpunkt = boost::posix_time::ptime;

// The calendar limits of every date built from numbers.
inline constexpr std::int32_t kMinYear = 1400;
inline constexpr std::int32_t kMaxYear = 9999;

// 00:00:00 of the given date, or not-a-date for an impossible one (30 February,
// month 13, year 1399, ...).
Zeitpunkt makeDate(std::int32_t day, std::int32_t month, std::int32_t year);

// 1970-01-01 at the given time of day, or not-a-date outside 00:00:00..23:59:59.
Zeitpunkt makeTime(std::int32_t hour, std::int32_t minute, std::int32_t second);

// The date of `dateSource` at the time of day of `timeSource`; not-a-date when
// either is not-a-date.
Zeitpunkt combineDateAndTime(const Zeitpunkt& dateSource, const Zeitpunkt& timeSource);

// The last day of the month of a valid date.
boost::gregorian::date endOfMonth(const boost::gregorian::date& date);

bool isLeapYear(std::int32_t year);

// Number of days of a month (1..12) of a year; 0 for a month outside 1..12.
std::int32_t monthLength(std::int32_t month, std::int32_t year);

}  // namespace mirtakrules_51_0
