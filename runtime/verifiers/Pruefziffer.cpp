/*
 * Takes numbers apart by dividing by ten; the sign is tested first because % keeps the sign of a
 * negative operand.
 */
#include "runtime/verifiers/Pruefziffer.h"

#include <stdexcept>

namespace mirtakrules_51_0 {

namespace {

void requireNonNegative(long long n) {
    if (n < 0) {
        throw std::domain_error("Parameter ist negativ.");
    }
}

}  // namespace

int lastDigit(long long n) {
    requireNonNegative(n);
    return static_cast<int>(n % 10);
}

long long digitSum(long long n) {
    requireNonNegative(n);
    long long sum = 0;
    for (; n > 0; n /= 10) {
        sum += n % 10;
    }
    return sum;
}

int reduceToDigit(long long n) {
    requireNonNegative(n);
    // 98 becomes 17 and then 8; 0 to 9 come back unchanged.
    while (n >= 10) {
        n = digitSum(n);
    }
    return static_cast<int>(n);
}

}  // namespace mirtakrules_51_0
