/*
 * Accepts eleven characters, a two-character key and a nine-digit number. The check modulo 97 for
 * a key of two digits comes first; otherwise the check modulo 11 applies, which needs at least one
 * letter in the key.
 */
#include "runtime/verifiers/ustid/UstIdNrLaenderValidatoren.h"
#include "runtime/verifiers/ustid/detail/Pruefrechnung.h"

namespace mirtakrules_51_0 {

using namespace detail;

namespace {

// Key characters: digits 0 to 9, then the capital letters without 'I' and 'O'.
std::optional<int> schluesselwert(char c) {
    if (UstIdNrValidatorBase::isDigit(c)) {
        return c - '0';
    }
    if (c >= 'A' && c <= 'H') {
        return c - 'A' + 10;
    }
    // The values run on without a gap across the left-out letters: 'H' is 17, 'J' 18, 'N' 22 and
    // 'P' 23.
    if (c >= 'J' && c <= 'N') {
        return c - 'J' + 18;
    }
    if (c >= 'P' && c <= 'Z') {
        return c - 'P' + 23;
    }
    return std::nullopt;
}

bool zifferSchluesselGueltig(const std::string& rest) {
    if (!UstIdNrValidatorBase::isDigit(rest[0]) || !UstIdNrValidatorBase::isDigit(rest[1]) ||
        ziffernGenau(std::string_view(rest).substr(2), 9).empty()) {
        return false;
    }
    // A nine-digit number times 100 no longer fits into 32 bits. For the number 1 the key must be
    // 112 % 97 = 15.
    const auto n = readNumber64(std::string_view(rest).substr(2));
    return n && *zahlAus(rest, 0, 2) == (100 * *n + 12) % 97;
}

bool buchstabenSchluesselGueltig(const std::string& rest) {
    const auto v1 = schluesselwert(rest[0]);
    const auto v2 = schluesselwert(rest[1]);
    if (!v1 || !v2) {
        return false;
    }
    int s = 0;
    if (UstIdNrValidatorBase::isDigit(rest[0])) {
        if (!UstIdNrValidatorBase::isCapitalLetter(rest[1])) {
            return false;
        }
        s = 24 * *v1 + *v2 - 10;
    } else {
        // Continues the numbering of the digit-first keys: "9Z" gives 24 * 9 + 33 - 10 = 239 and
        // "A0" gives 34 * 10 - 100 = 240.
        s = 34 * *v1 + *v2 - 100;
    }
    const auto n = zahlAus(rest, 2, 9);
    return n && s % 11 == modulo(*n + s / 11 + 1, 11);
}

}  // namespace

bool FrankreichValidator::validate(const std::string& rest) const {
    return rest.size() == 11 && (zifferSchluesselGueltig(rest) || buchstabenSchluesselGueltig(rest));
}

}  // namespace mirtakrules_51_0
