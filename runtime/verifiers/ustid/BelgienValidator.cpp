/*
 * Accepts ten characters starting with 0 or 1 whose last two equal 97 minus the first eight modulo
 * 97; a remainder of 0 therefore needs 97, not 00.
 */
#include "runtime/verifiers/ustid/UstIdNrLaenderValidatoren.h"
#include "runtime/verifiers/ustid/detail/Pruefrechnung.h"

namespace mirtakrules_51_0 {

using namespace detail;

bool BelgienValidator::validate(const std::string& rest) const {
    if (rest.size() != 10 || (rest[0] != '0' && rest[0] != '1')) {
        return false;
    }
    const auto n = zahlAus(rest, 0, 8);
    const auto k = zahlAus(rest, 8, 2);
    return n && k && *k == 97 - modulo(*n, 97);
}

}  // namespace mirtakrules_51_0
