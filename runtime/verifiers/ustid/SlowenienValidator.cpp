/*
 * Accepts eight digits, the first not 0, whose last one is 11 minus the weighted sum modulo 11; 10
 * counts as 0, and 11 is rejected.
 */
#include "runtime/verifiers/ustid/UstIdNrLaenderValidatoren.h"
#include "runtime/verifiers/ustid/detail/Pruefrechnung.h"

namespace mirtakrules_51_0 {

using namespace detail;

bool SlowenienValidator::validate(const std::string& rest) const {
    const auto d = ziffernGenau(rest, 8);
    if (d.empty() || d[0] == 0) {
        return false;
    }
    const int a = 11 - gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2}) % 11;
    return a != 11 && (a == 10 ? 0 : a) == d[7];
}

}  // namespace mirtakrules_51_0
