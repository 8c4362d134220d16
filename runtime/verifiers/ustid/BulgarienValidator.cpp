/*
 * Accepts nine digits as a legal entity, or ten digits that satisfy at least one of three
 * procedures, tried in turn until one succeeds.
 */
#include "runtime/verifiers/ustid/UstIdNrLaenderValidatoren.h"
#include "runtime/verifiers/ustid/detail/Pruefrechnung.h"

namespace mirtakrules_51_0 {

using namespace detail;

namespace {

bool juristischePersonGueltig(const std::vector<int>& d) {
    const int r = gewichteteSumme(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 11;
    if (r != 10) {
        return r == d[8];
    }
    // A remainder of 10 cannot equal a digit, so a second sum with each weight raised by two
    // decides; if that gives 10 as well, the check digit is 0.
    const int r2 = gewichteteSumme(d, {3, 4, 5, 6, 7, 8, 9, 10}) % 11;
    return (r2 == 10 ? 0 : r2) == d[8];
}

// The month code also carries the century (+20, +40), which the date test ignores.
bool personalnummerGueltig(const std::vector<int>& d) {
    const int m = 10 * d[2] + d[3];
    if (!((m >= 1 && m <= 12) || (m >= 21 && m <= 32) || (m >= 41 && m <= 52))) {
        return false;
    }
    // Brings the month code back to 1 to 12: 41 becomes (41 - 21) % 20 + 1 = 1, and 32 becomes 12.
    const int monat = m <= 20 ? m : (m - 21) % 20 + 1;
    const std::string datum{static_cast<char>('0' + d[0]), static_cast<char>('0' + d[1]),
                            static_cast<char>('0' + monat / 10),
                            static_cast<char>('0' + monat % 10), static_cast<char>('0' + d[4]),
                            static_cast<char>('0' + d[5])};
    if (!isValidUstIdNrDate(datum, "yyMMdd")) {
        return false;
    }
    const int r = gewichteteSumme(d, {2, 4, 8, 5, 10, 9, 7, 3, 6}) % 11;
    return (r == 10 ? 0 : r) == d[9];
}

// The remainder modulo 10 is itself the check digit, with no complement taken.
bool auslaendernummerGueltig(const std::vector<int>& d) {
    return gewichteteSumme(d, {21, 19, 17, 13, 11, 9, 7, 3, 1}) % 10 == d[9];
}

bool sonstigeNummerGueltig(const std::vector<int>& d) {
    // Remainder 0 gives check digit 0; remainder 1 would give 10, so such a number fails.
    const int r = gewichteteSumme(d, {4, 3, 2, 7, 6, 5, 4, 3, 2}) % 11;
    return r != 1 && (r == 0 ? 0 : 11 - r) == d[9];
}

}  // namespace

bool BulgarienValidator::validate(const std::string& rest) const {
    const auto d = toDigits(rest);
    if (d.size() == 9) {
        return juristischePersonGueltig(d);
    }
    return d.size() == 10 &&
           (personalnummerGueltig(d) || auslaendernummerGueltig(d) || sonstigeNummerGueltig(d));
}

}  // namespace mirtakrules_51_0
