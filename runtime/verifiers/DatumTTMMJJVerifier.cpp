/*
 * Checks a date with a two-digit year: the pattern fixes the positions of the digits, then the day
 * is compared with the length of its month.
 */
#include "runtime/verifiers/DatumTTMMJJVerifier.h"

#include <string_view>

#include "runtime/core/RegexPattern.h"
#include "runtime/verifiers/VordefinierteTypen.h"

namespace mirtakrules_51_0 {

namespace {

// Searched with find for a two-digit month; the commas keep digits of neighbouring entries from
// forming a pair.
constexpr std::string_view kDreissigTageMonate = "04,06,09,11";

}  // namespace

const DatumTTMMJJVerifier& DatumTTMMJJVerifier::getInstance() {
    static const DatumTTMMJJVerifier instance;
    return instance;
}

int DatumTTMMJJVerifier::verify(const std::string& value, const IDefdatenSteuernummer*) const {
    static const RegexPattern pattern =
        RegexPattern::compile("^[0-3][0-9]\\.[0-1][0-9]\\.[0-9]{2}$", 0);
    if (!RegexMatcher(value, pattern).matchesAll()) {
        return fehlerid::Datum;
    }
    const std::string_view v = value;
    const std::string_view tag = v.substr(0, 2);
    const std::string_view monat = v.substr(3, 2);
    const int jahr = (v[6] - '0') * 10 + (v[7] - '0');
    if (tag == "00") {
        return fehlerid::Datum;
    }
    if (monat == "02") {
        // "29.02.24" passes since 24 % 4 is 0, while "29.02.23" leaves 3 and fails. Year 00 counts
        // as a leap year.
        if (tag[0] > '2' || (tag[0] == '2' && tag[1] > '8' && jahr % 4 != 0)) {
            return fehlerid::Datum;
        }
    } else if (kDreissigTageMonate.find(monat) != std::string_view::npos) {
        if (tag[0] == '3' && tag[1] > '0') {
            return fehlerid::Datum;
        }
    } else if (tag[0] == '3' && tag[1] > '1') {
        return fehlerid::Datum;
    }
    // Months 00 and 13 to 19 match the pattern and are treated as 31-day months above, so they
    // have to be refused here.
    if (monat == "00" || (monat[0] == '1' && monat[1] > '2')) {
        return fehlerid::Datum;
    }
    return fehlerid::Gueltig;
}

}  // namespace mirtakrules_51_0
