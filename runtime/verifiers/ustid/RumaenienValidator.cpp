/*
 * Accepts five to ten digits whose last one is ten times the weighted sum modulo 11, with 10
 * counting as 0.
 */
#include "runtime/verifiers/ustid/UstIdNrLaenderValidatoren.h"
#include "runtime/verifiers/ustid/detail/Pruefrechnung.h"

namespace mirtakrules_51_0 {

using namespace detail;

bool RumaenienValidator::validate(const std::string& rest) const {
    if (rest.size() < 5 || rest.size() > 10) {
        return false;
    }
    // Left padding keeps each weight on its place counted from the end; the length test above
    // keeps 10 - size from wrapping around.
    const auto e = toDigits(std::string(10 - rest.size(), '0') + rest);
    if (e.empty()) {
        return false;
    }
    const int r = 10 * gewichteteSumme(e, {7, 5, 3, 2, 1, 7, 5, 3, 2}) % 11;
    return (r == 10 ? 0 : r) == e[9];
}

}  // namespace mirtakrules_51_0
