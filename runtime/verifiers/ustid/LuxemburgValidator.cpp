/*
 * Accepts eight characters whose last two equal the first six modulo 89, so check values of 89 and
 * above fail.
 */
#include "runtime/verifiers/ustid/UstIdNrLaenderValidatoren.h"
#include "runtime/verifiers/ustid/detail/Pruefrechnung.h"

namespace mirtakrules_51_0 {

using namespace detail;

bool LuxemburgValidator::validate(const std::string& rest) const {
    if (rest.size() != 8) {
        return false;
    }
    const auto n = zahlAus(rest, 0, 6);
    const auto k = zahlAus(rest, 6, 2);
    return n && k && modulo(*n, 89) == *k;
}

}  // namespace mirtakrules_51_0
