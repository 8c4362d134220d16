/*
 * Checks a business identification number without a suffix: first the pattern, then the nine
 * digits through the digit check shared with WIdNrUVerifier.
 */
#include "runtime/verifiers/WIdNrVerifier.h"

#include "runtime/core/RegexPattern.h"
#include "runtime/verifiers/VordefinierteTypen.h"
#include "runtime/verifiers/detail/WIdNrPruefung.h"

namespace mirtakrules_51_0 {

const WIdNrVerifier& WIdNrVerifier::getInstance() {
    static const WIdNrVerifier instance;
    return instance;
}

int WIdNrVerifier::verify(const std::string& value, const IDefdatenSteuernummer*) const {
    static const RegexPattern pattern = RegexPattern::compile("DE[0-9]{9}", 0);
    if (!RegexMatcher(value, pattern).matchesAll()) {
        return fehlerid::WIdNrForm;
    }
    // The match has fixed the length at eleven, so exactly nine digits remain after "DE".
    return detail::wIdNrZiffernGueltig(value.substr(2)) ? fehlerid::Gueltig : fehlerid::WIdNrPruefung;
}

}  // namespace mirtakrules_51_0
