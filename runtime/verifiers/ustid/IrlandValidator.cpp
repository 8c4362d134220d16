#include "runtime/verifiers/ustid/UstIdNrLaenderValidatoren.h"
#include "runtime/verifiers/ustid/detail/Pruefrechnung.h"

namespace mirtakrules_51_0 {

using namespace detail;

namespace {

// 'A' to 'V' stand for 1 to 22, 'W' for 0; any other character matches no remainder.
int pruefbuchstabenwert(char c) {
    if (c >= 'A' && c <= 'V') {
        return c - 'A' + 1;
    }
    return c == 'W' ? 0 : -1;
}

int summe(const std::vector<int>& d) {
    return gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2});
}

}  // namespace

bool IrlandValidator::validate(const std::string& rest) const {
    if (rest.size() == 8 && isCapitalLetter(rest[1])) {
        // Old form: the second character is a letter outside the sum, the first
        // digit moves to the end.
        std::string umgestellt = "0";
        umgestellt.append(rest, 2, 5);
        umgestellt += rest[0];
        const auto e = toDigits(umgestellt);
        return e.size() == 7 && summe(e) % 23 == pruefbuchstabenwert(rest[7]);
    }
    if (rest.size() == 8 && isDigit(rest[1])) {
        const auto d = ziffernGenau(std::string_view(rest).substr(0, 7), 7);
        return !d.empty() && summe(d) % 23 == pruefbuchstabenwert(rest[7]);
    }
    if (rest.size() == 9) {
        const auto d = ziffernGenau(std::string_view(rest).substr(0, 7), 7);
        const char c9 = rest[8];
        if (d.empty() || c9 < 'A' || c9 > 'I') {
            return false;
        }
        return (summe(d) + 9 * (c9 - 'A' + 1)) % 23 == pruefbuchstabenwert(rest[7]);
    }
    return false;
}

}  // namespace mirtakrules_51_0
