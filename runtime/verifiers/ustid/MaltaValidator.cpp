/*
 * Accepts six digits above 100000 and a two-character check value of 37 minus the weighted sum
 * modulo 37. It lies between 1 and 37, so remainder 0 needs 37.
 */
#include "runtime/verifiers/ustid/UstIdNrLaenderValidatoren.h"
#include "runtime/verifiers/ustid/detail/Pruefrechnung.h"

namespace mirtakrules_51_0 {

using namespace detail;

bool MaltaValidator::validate(const std::string& rest) const {
    if (rest.size() != 8) {
        return false;
    }
    const auto n = zahlAus(rest, 0, 6);
    const auto k = zahlAus(rest, 6, 2);
    const auto d = ziffernGenau(std::string_view(rest).substr(0, 6), 6);
    return n && *n > 100000 && k && !d.empty() &&
           37 - gewichteteSumme(d, {3, 4, 6, 7, 8, 9}) % 37 == *k;
}

}  // namespace mirtakrules_51_0
