#include "runtime/verifiers/ustid/UstIdNrLaenderValidatoren.h"
#include "runtime/verifiers/ustid/detail/Pruefrechnung.h"

namespace mirtakrules_51_0 {

using namespace detail;

bool LettlandValidator::validate(const std::string& rest) const {
    const auto d = ziffernGenau(rest, 11);
    if (d.empty()) {
        return false;
    }
    const int r = gewichteteSumme(d, {9, 1, 4, 8, 3, 10, 2, 5, 7, 6}) % 11;
    if (r != 4 && (d[10] == 3 - r || d[10] == 14 - r)) {
        return true;
    }
    // A natural person's number starts with the birth date and has no check digit.
    return isValidUstIdNrDate(rest.substr(0, 6), "ddMMyy") && zahlAus(rest, 6, 5);
}

}  // namespace mirtakrules_51_0
