// Digit arithmetic shared by the check-digit procedures of tax numbers and of
// assessed-value file references. Each throws std::domain_error "Parameter ist negativ."
// for a negative argument, which only faulty definition data can produce.
#pragma once

namespace mirtakrules_51_0 {

// The last decimal digit.
int lastDigit(long long n);
// The decimal digit sum, taken once.
long long digitSum(long long n);
// Repeated digit sums until a single digit is left.
int reduceToDigit(long long n);

}  // namespace mirtakrules_51_0
