#include "runtime/core/DatumBereich.h"

#include <stdexcept>

namespace mirtakrules_51_0 {

DatumBereich::DatumBereich(const boost::posix_time::ptime& start,
                           const boost::posix_time::ptime& end, const ValidationLogger& logger)
    : start_(start), end_(end), logger_(logger) {
    if (start_.is_not_a_date_time() || end_.is_not_a_date_time()) {
        throw std::runtime_error(
            "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen "
            "werden.");
    }
}

// The bounds are never not-a-date, so the plain comparisons are the rules' date
// comparisons (which fail only on not-a-date).
bool DatumBereich::isValid() const {
    return start_ <= end_;
}

bool DatumBereich::overlaps(const DatumBereich& other) const {
    return isValid() && other.isValid() && end_ >= other.start_ && other.end_ >= start_;
}

bool DatumBereich::overlapsAny(const std::vector<DatumBereich>& others) const {
    for (const DatumBereich& other : others) {
        if (overlaps(other)) {
            return true;
        }
    }
    return false;
}

}  // namespace mirtakrules_51_0
