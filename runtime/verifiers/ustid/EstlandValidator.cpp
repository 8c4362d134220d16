/*
 * Accepts nine digits starting with 10 whose last one is the ten's complement of the sum weighted
 * 3, 7, 1 in turn.
 */
#include "runtime/verifiers/ustid/UstIdNrLaenderValidatoren.h"
#include "runtime/verifiers/ustid/detail/Pruefrechnung.h"

namespace mirtakrules_51_0 {

using namespace detail;

bool EstlandValidator::validate(const std::string& rest) const {
    const auto d = ziffernGenau(rest, 9);
    return !d.empty() && d[0] == 1 && d[1] == 0 &&
           zehnerKomplement(gewichteteSumme(d, {3, 7, 1, 3, 7, 1, 3, 7})) == d[8];
}

}  // namespace mirtakrules_51_0
