/*
 * Accepts nine or twelve digits with a 1 in the last place but one. The final digit may match
 * either of two weightings: in the first a remainder of 10 matches nothing, in the second it
 * counts as 0.
 */
#include "runtime/verifiers/ustid/UstIdNrLaenderValidatoren.h"
#include "runtime/verifiers/ustid/detail/Pruefrechnung.h"

namespace mirtakrules_51_0 {

using namespace detail;

bool LitauenValidator::validate(const std::string& rest) const {
    const auto d = toDigits(rest);
    if (d.size() == 9 && d[7] == 1) {
        return gewichteteSumme(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 11 == d[8] ||
               gewichteteSumme(d, {3, 4, 5, 6, 7, 8, 9, 1}) % 11 % 10 == d[8];
    }
    if (d.size() == 12 && d[10] == 1) {
        return gewichteteSumme(d, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2}) % 11 == d[11] ||
               gewichteteSumme(d, {3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4}) % 11 % 10 == d[11];
    }
    return false;
}

}  // namespace mirtakrules_51_0
