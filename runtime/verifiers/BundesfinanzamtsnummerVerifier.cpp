/*
 * Checks a tax office number by its form and then against the host's definition data. Without that
 * data the answer is given before the text is looked at, so even the form goes unchecked.
 */
#include "runtime/verifiers/BundesfinanzamtsnummerVerifier.h"

#include "runtime/core/RegexPattern.h"
#include "runtime/verifiers/IDefdatenSteuernummer.h"
#include "runtime/verifiers/VordefinierteTypen.h"

namespace mirtakrules_51_0 {

const BundesfinanzamtsnummerVerifier& BundesfinanzamtsnummerVerifier::getInstance() {
    static const BundesfinanzamtsnummerVerifier instance;
    return instance;
}

int BundesfinanzamtsnummerVerifier::verify(const std::string& value,
                                           const IDefdatenSteuernummer* defdaten) const {
    static const RegexPattern pattern = RegexPattern::compile("[0-9]{4}", 0);
    if (defdaten == nullptr) {
        return fehlerid::Gueltig;
    }
    if (!RegexMatcher(value, pattern).matchesAll()) {
        return fehlerid::BufaForm;
    }
    // The pattern has ensured four digits, so std::stoi can neither throw nor overflow. Leading
    // zeros drop out: "0012" is looked up as 12.
    return defdaten->istGueltigeBundesfinanzamtsnummer(std::stoi(value)) ? fehlerid::Gueltig
                                                                          : fehlerid::BufaUnbekannt;
}

}  // namespace mirtakrules_51_0
