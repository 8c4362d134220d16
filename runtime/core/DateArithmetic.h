// Calendar arithmetic on points in time for the rules: shifting by a number of
// years, months, days, hours, minutes or seconds, the whole number of units between
// two points, and one component of a point. The rule values build on these.
#pragma once

#include <cstdint>

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace mirtakrules_51_0 {

// Unit codes of the generated rules; every other code means seconds.
inline constexpr std::int32_t kEinheitJahr = 1;
inline constexpr std::int32_t kEinheitMonat = 2;
inline constexpr std::int32_t kEinheitTag = 5;
inline constexpr std::int32_t kEinheitStunde = 11;
inline constexpr std::int32_t kEinheitMinute = 12;

// `point` shifted by k units, its time of day kept. Years snap from the last day
// of a month to the last day of the target month; months keep the day of month and
// lower it to the target month's length. An infinite point stays infinite;
// not-a-date stays not-a-date. A result outside the years 1400 to 9999 throws
// boost::gregorian::bad_year.
boost::posix_time::ptime shiftPoint(const boost::posix_time::ptime& point, std::int32_t k,
                                    std::int32_t unit);

// Whole units from p to q, negative when q lies before p. Both must be finite.
std::int64_t unitsBetween(const boost::posix_time::ptime& p, const boost::posix_time::ptime& q,
                          std::int32_t unit);

// Year, month (1-12), day of month, hour, minute or second of a finite point.
std::int32_t componentOf(const boost::posix_time::ptime& point, std::int32_t unit);

}  // namespace mirtakrules_51_0
