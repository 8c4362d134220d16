/*
 * Accepts ten digits and a two-character suffix of value 1. The tenth digit must be the ten's
 * complement of the Luhn sum of the first nine.
 */
#include "runtime/verifiers/ustid/UstIdNrLaenderValidatoren.h"
#include "runtime/verifiers/ustid/detail/Pruefrechnung.h"

namespace mirtakrules_51_0 {

using namespace detail;

bool SchwedenValidator::validate(const std::string& rest) const {
    if (rest.size() != 12) {
        return false;
    }
    const auto d = ziffernGenau(std::string_view(rest).substr(0, 10), 10);
    const auto nummer = zahlAus(rest, 10, 2);
    return !d.empty() && zehnerKomplement(luhnSumme(d, 9, true)) == d[9] && nummer &&
           *nummer == 1;
}

}  // namespace mirtakrules_51_0
