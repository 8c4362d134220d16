/*
 * Accepts nine characters with seven digits in the middle; the first and last characters choose
 * the procedure. A final letter comes either from the Luhn sum or from a table indexed modulo 23,
 * while a final digit is the ten's complement of the Luhn sum.
 */
#include "runtime/verifiers/ustid/UstIdNrLaenderValidatoren.h"
#include "runtime/verifiers/ustid/detail/Pruefrechnung.h"

namespace mirtakrules_51_0 {

using namespace detail;

namespace {

// The position of a letter is the remainder it stands for, so the order and the length of 23 must
// not change.
constexpr std::string_view kNifBuchstaben = "TRWAGMYFPDXBNJZSQVHLCKE";

bool einerVon(char c, std::string_view zeichen) {
    return zeichen.find(c) != std::string_view::npos;
}

// The Luhn sum over c2..c8.
int summe(const std::vector<int>& e) {
    return luhnSumme(e, 7, true);
}

bool personalnummerGueltig(const std::string& rest) {
    std::string text;
    if (UstIdNrValidatorBase::isDigit(rest[0])) {
        text = rest.substr(0, 8);
    } else {
        // 'Y' and 'Z' become a leading 1 or 2; the other admitted letters add nothing, leaving
        // just the seven digits.
        text = rest[0] == 'Y' ? "1" : rest[0] == 'Z' ? "2" : "";
        text.append(rest, 1, 7);
    }
    const auto n = readNumber(text);
    return n && rest[8] == kNifBuchstaben[static_cast<std::size_t>(modulo(*n, 23))];
}

}  // namespace

bool SpanienValidator::validate(const std::string& rest) const {
    if (rest.size() != 9) {
        return false;
    }
    const std::vector<int> e = toDigits(std::string_view(rest).substr(1, 7));
    if (e.size() != 7) {
        return false;
    }
    const char c1 = rest[0];
    const char c9 = rest[8];
    if (isCapitalLetter(c9) && einerVon(c1, "ABCDEFGHNPQRSW")) {
        // A sum ending in 9 needs 'A', and one ending in 0 needs 'J'.
        return c9 == 'A' + (10 - summe(e) % 10) - 1;
    }
    if (isCapitalLetter(c9) && (einerVon(c1, "KLMXYZ") || isDigit(c1))) {
        return personalnummerGueltig(rest);
    }
    if (isDigit(c9) && einerVon(c1, "ABCDEFGHJUV")) {
        return zehnerKomplement(summe(e)) == c9 - '0';
    }
    return false;
}

}  // namespace mirtakrules_51_0
