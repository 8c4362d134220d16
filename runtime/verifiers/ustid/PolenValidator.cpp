/*
 * Accepts ten digits whose last one equals the weighted sum modulo 11. A remainder of 10 has no
 * matching digit, so the number is rejected.
 */
#include "runtime/verifiers/ustid/UstIdNrLaenderValidatoren.h"
#include "runtime/verifiers/ustid/detail/Pruefrechnung.h"

namespace mirtakrules_51_0 {

using namespace detail;

bool PolenValidator::validate(const std::string& rest) const {
    const auto d = ziffernGenau(rest, 10);
    if (d.empty()) {
        return false;
    }
    const int r = gewichteteSumme(d, {6, 5, 7, 2, 3, 4, 5, 6, 7}) % 11;
    return r != 10 && r == d[9];
}

}  // namespace mirtakrules_51_0
