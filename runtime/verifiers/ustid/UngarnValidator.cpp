/*
 * Accepts eight digits when the weighted sum of the first seven is completed to a multiple of ten
 * by the eighth.
 */
#include "runtime/verifiers/ustid/UstIdNrLaenderValidatoren.h"
#include "runtime/verifiers/ustid/detail/Pruefrechnung.h"

namespace mirtakrules_51_0 {

using namespace detail;

bool UngarnValidator::validate(const std::string& rest) const {
    const auto d = ziffernGenau(rest, 8);
    // The empty test comes first because d[7] exists only when the length and the digits were
    // right.
    return !d.empty() && zehnerKomplement(gewichteteSumme(d, {9, 7, 3, 1, 9, 7, 3})) == d[7];
}

}  // namespace mirtakrules_51_0
