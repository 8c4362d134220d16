/*
 * Runs the shared tax number check with a fixed pattern of its own, 91160 and eight more digits,
 * and reduces the outcome to valid or one error code.
 */
#include "runtime/verifiers/BundessteuernummerVerifier.h"

#include "runtime/core/RegexPattern.h"
#include "runtime/verifiers/SteuernummerVerifier.h"
#include "runtime/verifiers/VordefinierteTypen.h"

namespace mirtakrules_51_0 {

const BundessteuernummerVerifier& BundessteuernummerVerifier::getInstance() {
    static const BundessteuernummerVerifier instance;
    return instance;
}

int BundessteuernummerVerifier::verify(const std::string& value,
                                       const IDefdatenSteuernummer* defdaten) const {
    // Without groups: the tax office is taken as valid and its number stays -1.
    static const RegexPattern pattern = RegexPattern::compile("91160[0-9]{8}", 0);
    const int ergebnis =
        SteuernummerVerifier::getInstance().verifyWithPattern(value, defdaten, pattern, true);
    // Whatever error the shared check reports becomes this type's single code, so callers need not
    // know the codes of the other verifier.
    return ergebnis == fehlerid::Gueltig ? fehlerid::Gueltig : fehlerid::Bundessteuernummer;
}

}  // namespace mirtakrules_51_0
