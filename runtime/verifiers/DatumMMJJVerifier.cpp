/*
 * Checks a month and a two-digit year by pattern, then rules out the months the pattern alone lets
 * through.
 */
#include "runtime/verifiers/DatumMMJJVerifier.h"

#include "runtime/core/RegexPattern.h"
#include "runtime/verifiers/VordefinierteTypen.h"

namespace mirtakrules_51_0 {

const DatumMMJJVerifier& DatumMMJJVerifier::getInstance() {
    static const DatumMMJJVerifier instance;
    return instance;
}

int DatumMMJJVerifier::verify(const std::string& value, const IDefdatenSteuernummer*) const {
    static const RegexPattern pattern = RegexPattern::compile("^[0-1][0-9]\\.[0-9]{2}$", 0);
    if (!RegexMatcher(value, pattern).matchesAll()) {
        return fehlerid::Datum;
    }
    // The pattern admits months 00 to 19 and these tests leave 01 to 12: "13.24" fails because '3'
    // is above '2'.
    const bool monatNull = value[0] == '0' && value[1] == '0';
    const bool monatUeber12 = value[0] == '1' && value[1] > '2';
    return monatNull || monatUeber12 ? fehlerid::Datum : fehlerid::Gueltig;
}

}  // namespace mirtakrules_51_0
