/*
 * Checks a business identification number with its hyphenated suffix: one pattern settles the
 * whole shape, then the nine digits of its first group go to the digit check that WIdNrVerifier
 * uses too.
 */
#include "runtime/verifiers/WIdNrUVerifier.h"

#include "runtime/core/RegexPattern.h"
#include "runtime/verifiers/VordefinierteTypen.h"
#include "runtime/verifiers/detail/WIdNrPruefung.h"

namespace mirtakrules_51_0 {

const WIdNrUVerifier& WIdNrUVerifier::getInstance() {
    static const WIdNrUVerifier instance;
    return instance;
}

int WIdNrUVerifier::verify(const std::string& value, const IDefdatenSteuernummer*) const {
    // The five alternatives each fix the number of leading zeros, so 00001 to 99999 match and
    // 00000 does not; 00042 matches the second one.
    static const RegexPattern pattern = RegexPattern::compile(
        "(DE[0-9]{9})-(0000[1-9]|000[1-9][0-9]|00[1-9][0-9]{2}|0[1-9][0-9]{3}|[1-9][0-9]{4})", 0);
    RegexMatcher m(value, pattern);
    if (!m.matchesAll()) {
        return fehlerid::WIdNrUForm;
    }
    // The distinguishing number is not tested beyond its form.
    return detail::wIdNrZiffernGueltig(m.group(1).substr(2)) ? fehlerid::Gueltig
                                                              : fehlerid::WIdNrUPruefung;
}

}  // namespace mirtakrules_51_0
