/*
 * Tests closed periods for a common point by comparing their bounds crosswise. The constructor
 * keeps not-a-date out of both bounds but lets infinite points and a reversed order through;
 * isValid filters the reversed ranges out before overlaps compares anything.
 */
#include "runtime/core/DatumBereich.h"

#include <cstdint>
#include <stdexcept>

#include "runtime/core/Comparisons.h"

namespace mirtakrules_51_0 {

namespace {

// Operator codes of the rules' date comparison.
constexpr std::int32_t kGroesserGleich = 4;
constexpr std::int32_t kKleinerGleich = 5;

}  // namespace

DatumBereich::DatumBereich(const boost::posix_time::ptime& start,
                           const boost::posix_time::ptime& end, const ValidationLogger& logger)
    : start_(start), end_(end), logger_(logger) {
    if (start_.is_not_a_date_time() || end_.is_not_a_date_time()) {
        throw std::runtime_error(
            "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen "
            "werden.");
    }
}

bool DatumBereich::isValid() const {
    return compareDates(kKleinerGleich, start_, end_);
}

bool DatumBereich::overlaps(const DatumBereich& other) const {
    // 1 to 10 January and 10 to 20 January overlap, since 10 >= 10 and 20 >= 1; were the second to
    // start on the 11th, the first comparison would fail.
    return isValid() && other.isValid() && compareDates(kGroesserGleich, end_, other.start_) &&
           compareDates(kGroesserGleich, other.end_, start_);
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
