// The current date and time in Germany (CET with its summer time), whatever the
// machine's own time zone: the one place of the run time that reads the clock.
// Results are wall-clock points in time without a zone, in whole seconds.
#pragma once

#include <cstdint>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace mirtakrules_51_0 {

// Current German local time; throws std::runtime_error when the system clock
// cannot be broken down as UTC.
boost::posix_time::ptime now();

boost::gregorian::date today();

std::int32_t currentYear();

// The instant `utc` as German local wall-clock time.
boost::posix_time::ptime toGermanLocalTime(const boost::posix_time::ptime& utc);

// The German calendar date of the instant `utc`.
boost::gregorian::date localDateOf(const boost::posix_time::ptime& utc);

}  // namespace mirtakrules_51_0
