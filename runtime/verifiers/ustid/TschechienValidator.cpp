/*
 * The length selects the procedure: eight digits for a legal entity, nine for an older personal
 * number or a special number, ten for a newer personal number. Both personal forms rebuild a plain
 * date from their coded month and share one date test.
 */
#include "runtime/verifiers/ustid/UstIdNrLaenderValidatoren.h"
#include "runtime/verifiers/ustid/detail/Pruefrechnung.h"

namespace mirtakrules_51_0 {

using namespace detail;

namespace {

// The date test on c1c2, the month written with two digits, c5c6.
bool datumGueltig(const std::string& rest, int monat) {
    // Each half of the month must fit one digit character, and the callers may pass a negative
    // month.
    if (monat < 0 || monat > 99) {
        return false;
    }
    const std::string datum = rest.substr(0, 2) + static_cast<char>('0' + monat / 10) +
                              static_cast<char>('0' + monat % 10) + rest.substr(4, 2);
    return isValidUstIdNrDate(datum, "yyMMdd");
}

bool juristischePersonGueltig(const std::string& rest) {
    const auto d = ziffernGenau(rest, 8);
    if (d.empty() || d[0] == 9) {
        return false;
    }
    // Remainder 0 gives check digit 1, remainder 1 gives 0 and remainder 10 gives 1.
    const int r = gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2}) % 11;
    return (11 - r) % 10 == d[7];
}

// Persons born before 1954: no check digit.
bool altePersonalnummerGueltig(const std::string& rest) {
    const auto y = zahlAus(rest, 0, 2);
    const auto m = zahlAus(rest, 2, 2);
    if (!y || !m || !zahlAus(rest, 6, 3) || *y > 53) {
        return false;
    }
    // A month above 12 is taken as raised by 50: 62 becomes 12, while 13 becomes -37 and fails the
    // range test.
    return datumGueltig(rest, *m <= 12 ? *m : *m - 50);
}

bool sondernummerGueltig(const std::string& rest) {
    const auto e = ziffernGenau(std::string_view(rest).substr(1), 8);
    if (rest[0] != '6' || e.empty()) {
        return false;
    }
    // The leading 6 stays outside the sum. Here a runs from 1 to 11: 1 gives check digit 8, 9
    // gives 0, 10 gives 9 and 11 gives 8.
    const int a = 11 - gewichteteSumme(e, {8, 7, 6, 5, 4, 3, 2}) % 11;
    const int pruefziffer = a <= 9 ? 9 - a : (a == 10 ? 9 : 8);
    return pruefziffer == e[7];
}

// Persons born from 1954: the whole number is a multiple of 11.
bool personalnummerGueltig(const std::string& rest) {
    const auto n = readNumber64(rest);
    if (ziffernGenau(rest, 10).empty() || !n || *n % 11 != 0) {
        return false;
    }
    // Both values can be read without a test because all ten characters are known to be digits by
    // now.
    const std::int32_t y = *zahlAus(rest, 0, 2);
    const std::int32_t m = *zahlAus(rest, 2, 2);
    const bool monatGueltig = (m >= 1 && m <= 12) || (m >= 21 && m <= 32) ||
                              (m >= 51 && m <= 62) || (m >= 71 && m <= 82);
    // Years after the current two-digit year and below 54 are refused. The two remainders undo the
    // month offsets: 82 becomes 32, then 12, and 71 becomes 21, then 1.
    return (y <= ustIdNrAktuellesJahr() % 100 || y >= 54) && monatGueltig &&
           datumGueltig(rest, (m % 50) % 20);
}

}  // namespace

bool TschechienValidator::validate(const std::string& rest) const {
    switch (rest.size()) {
        case 8:
            return juristischePersonGueltig(rest);
        case 9:
            return altePersonalnummerGueltig(rest) || sondernummerGueltig(rest);
        case 10:
            return personalnummerGueltig(rest);
        default:
            return false;
    }
}

}  // namespace mirtakrules_51_0
