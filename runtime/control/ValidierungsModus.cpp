#include "runtime/control/ValidierungsModus.h"

#include <boost/date_time/local_time/local_time.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

namespace mirtakrules_51_0 {

namespace {

// German local wall-clock time of the current instant, in whole seconds.
// TODO(ifaces): replace by the run time's German clock once it is on main.
boost::posix_time::ptime germanNow() {
    static const boost::local_time::time_zone_ptr zone(
        new boost::local_time::posix_time_zone("CET+01CEST+01,M3.5.0/02:00,M10.5.0/03:00"));
    const boost::local_time::local_date_time local(
        boost::posix_time::second_clock::universal_time(), zone);
    return local.local_time();
}

}  // namespace

ValidierungsModus::ValidierungsModus() : validierungsDatum(germanNow()) {}

}  // namespace mirtakrules_51_0
