/*
 * Checks a German VAT number in narrowing steps, each with its own error code: length, digits, and
 * last the validator registered for "DE".
 */
#include "runtime/verifiers/DeutscheUStIdNrVerifier.h"

#include "runtime/core/RegexPattern.h"
#include "runtime/verifiers/VordefinierteTypen.h"
#include "runtime/verifiers/ustid/UstIdNrValidatorRegistry.h"

namespace mirtakrules_51_0 {

const DeutscheUStIdNrVerifier& DeutscheUStIdNrVerifier::getInstance() {
    static const DeutscheUStIdNrVerifier instance;
    return instance;
}

int DeutscheUStIdNrVerifier::verify(const std::string& value,
                                    const IDefdatenSteuernummer*) const {
    static const RegexPattern neunZiffern = RegexPattern::compile("[1-9]{1}[0-9]{8}", 0);
    // Tested before the pattern, which would also refuse a wrong length but could not tell it
    // apart from a wrong character. A leading 0 is a form error.
    if (value.size() != 9) {
        return fehlerid::DeUStIdNrLaenge;
    }
    if (!RegexMatcher(value, neunZiffern).matchesAll()) {
        return fehlerid::DeUStIdNrForm;
    }
    const IUstIdNrValidator* validator = UstIdNrValidatorRegistry::getInstance().getValidator("DE");
    // If no validator is registered for "DE", the value counts as invalid; it is not let through
    // unchecked.
    return validator != nullptr && validator->validate(value) ? fehlerid::Gueltig
                                                              : fehlerid::DeUStIdNrUngueltig;
}

}  // namespace mirtakrules_51_0
