#include "runtime/verifiers/ustid/UstIdNrLaenderValidatoren.h"
#include "runtime/verifiers/ustid/detail/Pruefrechnung.h"

namespace mirtakrules_51_0 {

using namespace detail;

namespace {

// Nine digits, 'B' and a two-digit branch number; a sign there is no digit.
bool formMitBGueltig(const std::string& rest) {
    const auto d = ziffernGenau(std::string_view(rest).substr(0, 9), 9);
    if (d.empty() || rest[9] != 'B' || !UstIdNrValidatorBase::isDigit(rest[10]) ||
        !UstIdNrValidatorBase::isDigit(rest[11])) {
        return false;
    }
    const int r = gewichteteSumme(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    return r != 10 && r == d[8];
}

// ISO 7064 MOD 97-10 over "NL" and the number, letters and signs written as numbers.
bool mod97Gueltig(const std::string& rest, std::int32_t k) {
    std::string ziffern;
    for (const char c : "NL" + rest) {
        if (UstIdNrValidatorBase::isDigit(c)) {
            ziffern += c;
        } else if (UstIdNrValidatorBase::isCapitalLetter(c)) {
            ziffern += std::to_string(c - 'A' + 10);
        } else if (c == '+') {
            ziffern += "36";
        } else if (c == '*') {
            ziffern += "37";
        } else {
            return false;
        }
    }
    return digitTextModulo(ziffern, 97) == 1 && k >= 2 && k <= 98;
}

}  // namespace

bool NiederlandeValidator::validate(const std::string& rest) const {
    if (rest.size() != 12) {
        return false;
    }
    const auto k = zahlAus(rest, 10, 2);
    if (!k || *k == 0) {
        return false;
    }
    return formMitBGueltig(rest) || mod97Gueltig(rest, *k);
}

}  // namespace mirtakrules_51_0
