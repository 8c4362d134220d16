// The wall clock as seconds and microseconds since 1 January 1970 UTC, with the
// local time zone's offset, and the conversion of file-time ticks into that form.
#pragma once

#include <cstdint>

namespace tarq::util {

struct TimeValue {
    std::int64_t seconds = 0;
    std::int64_t microseconds = 0;
};

struct TimeZoneInfo {
    int minutesWest = 0;  // the local zone's offset from UTC, positive west of it
    int daylight = 0;     // whether the zone has daylight-saving time
};

// Fills the parts that are given (either may be null); returns 0.
int getTimeOfDay(TimeValue* now, TimeZoneInfo* zone);
// Converts file-time ticks (100 nanoseconds since 1 January 1601 UTC); returns 0.
int fileTimeToTimeValue(std::uint64_t fileTime, TimeValue* value);

}  // namespace tarq::util
