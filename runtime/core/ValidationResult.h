// Three-valued result of a rule predicate: False (violated), Unknown (violated on
// the values held, but missing or inexact data could change that), True (holds, or
// cannot be decided). AND is the minimum, OR the maximum.
#pragma once

#include <cstdint>

namespace mirtakrules_51_0 {

// An enumeration with a 32-bit base, so that every int value converts without loss
// and the operators below can reject the ones outside 0 to 2.
enum ValidationResult : std::int32_t {
    False = 0,
    Unknown = 1,
    True = 2,
};

// Decided by the right operand; throws std::invalid_argument "Invalid validation
// result type." when that lies outside 0 to 2.
ValidationResult operator&&(ValidationResult left, ValidationResult right);
ValidationResult operator||(ValidationResult left, ValidationResult right);

}  // namespace mirtakrules_51_0
