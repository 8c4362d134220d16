// The comparison primitives of the generated rules, selected by operator code:
// 0 >, 1 !=, 2 <, 3 ==, 4 >=, 5 <=, and for numbers 8 to 11 an absolute difference
// above 10, 5, 2 or 1. A bad code is a fault of the generated code and throws.
#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <cstdint>
#include <string_view>

#include "runtime/core/ValidationResult.h"

namespace mirtakrules_51_0 {

class WRURationalNumber;

// True when an operand is invalid or undefined or the relation does not hold;
// otherwise Unknown when a may-be flag could overturn the relation, else False.
ValidationResult compareNumbers(std::int32_t code, const WRURationalNumber& l, const WRURationalNumber& r);
// False when either point is not-a-date-time; codes 0 to 5 only.
bool compareDates(std::int32_t code, const boost::posix_time::ptime& l, const boost::posix_time::ptime& r);
// False when either text is empty; codes 1 and 3 only, compared byte by byte.
bool compareStrings(std::int32_t code, std::string_view l, std::string_view r);

}  // namespace mirtakrules_51_0
