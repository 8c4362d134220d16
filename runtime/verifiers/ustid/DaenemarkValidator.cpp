/*
 * Accepts eight digits, the first not 0, whose weighted sum, with the check digit at weight 1, is
 * a multiple of 11.
 */
#include "runtime/verifiers/ustid/UstIdNrLaenderValidatoren.h"
#include "runtime/verifiers/ustid/detail/Pruefrechnung.h"

namespace mirtakrules_51_0 {

using namespace detail;

bool DaenemarkValidator::validate(const std::string& rest) const {
    const auto d = ziffernGenau(rest, 8);
    return !d.empty() && d[0] != 0 && gewichteteSumme(d, {2, 7, 6, 5, 4, 3, 2, 1}) % 11 == 0;
}

}  // namespace mirtakrules_51_0
