/*
 * Accepts nine digits whose last one is the sum weighted by falling powers of two, modulo 11, with
 * 10 counting as 0.
 */
#include "runtime/verifiers/ustid/UstIdNrLaenderValidatoren.h"
#include "runtime/verifiers/ustid/detail/Pruefrechnung.h"

namespace mirtakrules_51_0 {

using namespace detail;

bool GriechenlandValidator::validate(const std::string& rest) const {
    const auto d = ziffernGenau(rest, 9);
    return !d.empty() &&
           gewichteteSumme(d, {256, 128, 64, 32, 16, 8, 4, 2}) % 11 % 10 == d[8];
}

}  // namespace mirtakrules_51_0
