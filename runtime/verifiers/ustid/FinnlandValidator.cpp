/*
 * Accepts eight digits whose last one is 11 minus the weighted sum modulo 11. Remainder 0 gives 0;
 * remainder 1 would give 10 and is rejected.
 */
#include "runtime/verifiers/ustid/UstIdNrLaenderValidatoren.h"
#include "runtime/verifiers/ustid/detail/Pruefrechnung.h"

namespace mirtakrules_51_0 {

using namespace detail;

bool FinnlandValidator::validate(const std::string& rest) const {
    const auto d = ziffernGenau(rest, 8);
    if (d.empty()) {
        return false;
    }
    const int r = gewichteteSumme(d, {7, 9, 10, 5, 8, 4, 2}) % 11;
    return r != 1 && (r == 0 ? 0 : 11 - r) == d[7];
}

}  // namespace mirtakrules_51_0
