/*
 * Splits one microsecond count since 1970 into seconds and remainder, taking it from the system
 * clock or from file-time ticks.
 */
#include "util/SystemClock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace tarq::util {

namespace {

// File-time ticks between 1 January 1601 and 1 January 1970.
constexpr std::uint64_t kEpochDifferenceTicks = 116444736000000000ULL;

}  // namespace

int getTimeOfDay(TimeValue* now, TimeZoneInfo* zone) {
    if (now != nullptr) {
        const auto sinceEpoch = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::system_clock::now().time_since_epoch());
        now->seconds = sinceEpoch.count() / 1000000;
        now->microseconds = sinceEpoch.count() % 1000000;
    }
    if (zone != nullptr) {
        // tzset fills the C library's timezone and daylight globals read below; call_once makes
        // concurrent first callers wait until that is done.
        static std::once_flag zoneRead;
        std::call_once(zoneRead, [] { tzset(); });
        zone->minutesWest = static_cast<int>(timezone / 60);
        zone->daylight = daylight;
    }
    return 0;
}

int fileTimeToTimeValue(std::uint64_t fileTime, TimeValue* value) {
    if (value != nullptr) {
        // Ticks before 1970 give negative values rather than wrapping round.
        const auto microseconds = (static_cast<std::int64_t>(fileTime / 10) -
                                   static_cast<std::int64_t>(kEpochDifferenceTicks / 10));
        // Tick 116444736015000000 is 1500000 microseconds after 1970 and gives 1 and 500000.
        // Division truncates towards zero, so for earlier times neither part is positive.
        value->seconds = microseconds / 1000000;
        value->microseconds = microseconds % 1000000;
    }
    return 0;
}

}  // namespace tarq::util
