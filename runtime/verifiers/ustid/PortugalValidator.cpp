/*
 * Accepts nine digits whose last one is 11 minus the weighted sum modulo 11, where the remainders
 * 0 and 1 both give 0.
 */
#include "runtime/verifiers/ustid/UstIdNrLaenderValidatoren.h"
#include "runtime/verifiers/ustid/detail/Pruefrechnung.h"

namespace mirtakrules_51_0 {

using namespace detail;

bool PortugalValidator::validate(const std::string& rest) const {
    const auto d = ziffernGenau(rest, 9);
    if (d.empty()) {
        return false;
    }
    const int r = gewichteteSumme(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    return (r <= 1 ? 0 : 11 - r) == d[8];
}

}  // namespace mirtakrules_51_0
