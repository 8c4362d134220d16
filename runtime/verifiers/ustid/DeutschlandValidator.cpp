/*
 * Accepts nine digits whose last one is the ISO 7064 MOD 11,10 check digit of the first eight;
 * allowLeadingZero decides about a leading 0.
 */
#include "runtime/verifiers/ustid/UstIdNrLaenderValidatoren.h"
#include "runtime/verifiers/ustid/detail/Pruefrechnung.h"

namespace mirtakrules_51_0 {

using namespace detail;

bool DeutschlandValidator::validate(const std::string& rest) const {
    const auto d = ziffernGenau(rest, 9);
    return !d.empty() && (allowLeadingZero || d[0] != 0) && iso7064Mod11_10(d, 8) == d[8];
}

}  // namespace mirtakrules_51_0
