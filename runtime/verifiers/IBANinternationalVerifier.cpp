/*
 * Checks the general form, then the national pattern if one is found, and last the check digits,
 * stopping at the first failure. Unlike a wrong pattern, an unlisted country has no error id of
 * its own.
 */
#include "runtime/verifiers/IBANinternationalVerifier.h"

#include "runtime/core/RegexPattern.h"
#include "runtime/verifiers/VordefinierteTypen.h"
#include "runtime/verifiers/detail/IbanLaender.h"

namespace mirtakrules_51_0 {

const IBANinternationalVerifier& IBANinternationalVerifier::getInstance() {
    static const IBANinternationalVerifier instance;
    return instance;
}

int IBANinternationalVerifier::verify(const std::string& value, const IDefdatenSteuernummer*) const {
    // The country code must be in capitals here: a value starting with "de" already fails as a
    // form error.
    static const RegexPattern pattern =
        RegexPattern::compile("([A-Z]{2})[0-9]{2}[0-9a-zA-Z]{1,30}", 0);
    RegexMatcher m(value, pattern);
    if (!m.matchesAll()) {
        return fehlerid::IbanIntForm;
    }
    const std::string code = m.group(1);
    // The second table is searched only when the first has no pattern for the code.
    const RegexPattern* landesmuster = detail::findeIbanMuster(detail::IbanTabelle::Europa, code);
    if (landesmuster == nullptr) {
        landesmuster = detail::findeIbanMuster(detail::IbanTabelle::Uebrige, code);
    }
    // A country in neither table is judged by its check digits alone.
    if (landesmuster != nullptr &&
        (!RegexMatcher(value, *landesmuster).matchesAll() || detail::istDeutschesNullkonto(code, value))) {
        return fehlerid::IbanIntLandesmuster;
    }
    return detail::ibanPruefzifferGueltig(value) ? fehlerid::Gueltig : fehlerid::IbanIntPruefziffer;
}

}  // namespace mirtakrules_51_0
