/*
 * Accepts eleven digits whose last one is the ISO 7064 MOD 11,10 check digit of the first ten.
 */
#include "runtime/verifiers/ustid/UstIdNrLaenderValidatoren.h"
#include "runtime/verifiers/ustid/detail/Pruefrechnung.h"

namespace mirtakrules_51_0 {

using namespace detail;

bool KroatienValidator::validate(const std::string& rest) const {
    const auto d = ziffernGenau(rest, 11);
    return !d.empty() && iso7064Mod11_10(d, 10) == d[10];
}

}  // namespace mirtakrules_51_0
