// A closed range of two points in time with which rules test whether periods
// overlap. Both bounds are inclusive; a range whose start lies after its end is
// invalid and overlaps nothing.
#pragma once

#include <vector>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "runtime/control/ValidationLogger.h"

namespace mirtakrules_51_0 {

class DatumBereich {
public:
    // Throws std::runtime_error when start or end is not-a-date; callers test the
    // bounds first.
    DatumBereich(const boost::posix_time::ptime& start, const boost::posix_time::ptime& end,
                 const ValidationLogger& logger);

    bool isValid() const;
    bool overlaps(const DatumBereich& other) const;
    bool overlapsAny(const std::vector<DatumBereich>& others) const;

    const boost::posix_time::ptime& getStart() const { return start_; }
    const boost::posix_time::ptime& getEnd() const { return end_; }

private:
    boost::posix_time::ptime start_;
    boost::posix_time::ptime end_;
    // Shares the controller's logger; the range writes nothing to it.
    ValidationLogger logger_;
};

}  // namespace mirtakrules_51_0
