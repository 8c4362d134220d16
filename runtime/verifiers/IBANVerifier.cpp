/*
 * Runs its tests from general to specific and stops at the first failure, so the error id names
 * the earliest stage that failed.
 */
#include "runtime/verifiers/IBANVerifier.h"

#include "runtime/core/RegexPattern.h"
#include "runtime/verifiers/VordefinierteTypen.h"
#include "runtime/verifiers/detail/IbanLaender.h"

namespace mirtakrules_51_0 {

const IBANVerifier& IBANVerifier::getInstance() {
    static const IBANVerifier instance;
    return instance;
}

int IBANVerifier::verify(const std::string& value, const IDefdatenSteuernummer*) const {
    // Group 1 is the country code. Lower-case letters pass this form test, and the total length is
    // 5 to 34 characters.
    static const RegexPattern pattern =
        RegexPattern::compile("([a-zA-Z]{2})[0-9]{2}[0-9a-zA-Z]{1,30}", 0);
    RegexMatcher m(value, pattern);
    if (!m.matchesAll()) {
        return fehlerid::IbanForm;
    }
    const std::string code = m.group(1);
    const RegexPattern* landesmuster = detail::findeIbanMuster(detail::IbanTabelle::Zahlungsraum, code);
    if (landesmuster == nullptr) {
        return fehlerid::IbanLand;
    }
    // The zero-account test runs only after the national pattern has matched, and shares its error
    // id.
    if (!RegexMatcher(value, *landesmuster).matchesAll() || detail::istDeutschesNullkonto(code, value)) {
        return fehlerid::IbanLandesmuster;
    }
    return detail::ibanPruefzifferGueltig(value) ? fehlerid::Gueltig : fehlerid::IbanPruefziffer;
}

}  // namespace mirtakrules_51_0
