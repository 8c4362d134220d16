#include "runtime/core/GermanClock.h"

#include <ctime>
#include <stdexcept>

#include <boost/date_time/local_time/local_time.hpp>
#include <boost/make_shared.hpp>

namespace mirtakrules_51_0 {

namespace {

namespace blt = boost::local_time;
namespace bpt = boost::posix_time;

// Boost's local times take zones by boost::shared_ptr.
using Zone = blt::time_zone_ptr;

// Boost reads positive offsets as east of UTC: standard time UTC+1, summer time one
// hour more, from the last Sunday of March 02:00 to the last Sunday of October 03:00.
constexpr const char* kSourceZone = "UTC";
constexpr const char* kGermanZone = "CET+01CEST+01,M3.5.0/02:00,M10.5.0/03:00";

// Built on first use; the initialisation of local statics is thread-safe.
const Zone& sourceZone() {
    static const Zone zone = boost::make_shared<blt::posix_time_zone>(kSourceZone);
    return zone;
}

const Zone& germanZone() {
    static const Zone zone = boost::make_shared<blt::posix_time_zone>(kGermanZone);
    return zone;
}

}  // namespace

bpt::ptime toGermanLocalTime(const bpt::ptime& utc) {
    const blt::local_date_time zoned(utc, sourceZone());
    return zoned.local_time_in(germanZone()).local_time();
}

boost::gregorian::date localDateOf(const bpt::ptime& utc) {
    return toGermanLocalTime(utc).date();
}

bpt::ptime now() {
    const std::time_t seconds = std::time(nullptr);
    std::tm fields{};
    // gmtime_r, unlike gmtime, keeps no shared buffer between threads.
    if (seconds == static_cast<std::time_t>(-1) || gmtime_r(&seconds, &fields) == nullptr) {
        throw std::runtime_error("could not convert calendar time to UTC time");
    }
    const bpt::ptime utc(
        boost::gregorian::date(static_cast<unsigned short>(fields.tm_year + 1900),
                               static_cast<unsigned short>(fields.tm_mon + 1),
                               static_cast<unsigned short>(fields.tm_mday)),
        bpt::hours(fields.tm_hour) + bpt::minutes(fields.tm_min) +
            bpt::seconds(fields.tm_sec));
    return toGermanLocalTime(utc);
}

boost::gregorian::date today() {
    return now().date();
}

std::int32_t currentYear() {
    return today().year();
}

}  // namespace mirtakrules_51_0
