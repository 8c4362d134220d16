/*
 * Accepts 'U' and eight digits, the last of which is the ten's complement of the Luhn sum of the
 * first seven plus 4.
 */
#include "runtime/verifiers/ustid/UstIdNrLaenderValidatoren.h"
#include "runtime/verifiers/ustid/detail/Pruefrechnung.h"

namespace mirtakrules_51_0 {

using namespace detail;

bool AustriaValidator::validate(const std::string& rest) const {
    if (rest.size() != 9 || rest[0] != 'U') {
        return false;
    }
    const auto d = ziffernGenau(std::string_view(rest).substr(1), 8);
    return !d.empty() && zehnerKomplement(luhnSumme(d, 7, false) + 4) == d[7];
}

}  // namespace mirtakrules_51_0
