// Points in time written as "YYYY-MM-DD hh:mm:ss[.fff]" in the date tests.
#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/date_time/posix_time/time_parsers.hpp>

namespace mirtakrules_51_0::test_support {

inline boost::posix_time::ptime at(const char* text) {
    return boost::posix_time::time_from_string(text);
}

}  // namespace mirtakrules_51_0::test_support
