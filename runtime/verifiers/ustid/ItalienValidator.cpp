/*
 * Accepts eleven digits whose last one is the ten's complement of the Luhn sum of the first ten,
 * provided the eighth to tenth digits form one of the admitted codes.
 */
#include "runtime/verifiers/ustid/UstIdNrLaenderValidatoren.h"
#include "runtime/verifiers/ustid/detail/Pruefrechnung.h"

namespace mirtakrules_51_0 {

using namespace detail;

bool ItalienValidator::validate(const std::string& rest) const {
    if (rest.size() != 11) {
        return false;
    }
    const auto amt = zahlAus(rest, 7, 3);
    if (!amt || !((*amt >= 1 && *amt <= 100) || *amt == 120 || *amt == 121 || *amt == 888 ||
                  *amt == 999)) {
        return false;
    }
    const auto d = toDigits(rest);
    return d.size() == 11 && zehnerKomplement(luhnSumme(d, 10, false)) == d[10];
}

}  // namespace mirtakrules_51_0
