/*
 * Passes the text on unchanged to the German validator held by the registry, so length and digits
 * are tested there.
 */
#include "runtime/verifiers/detail/WIdNrPruefung.h"

#include "runtime/verifiers/ustid/UstIdNrValidatorRegistry.h"

namespace mirtakrules_51_0::detail {

bool wIdNrZiffernGueltig(const std::string& neunZiffern) {
    const IUstIdNrValidator* validator = UstIdNrValidatorRegistry::getInstance().getWIdNrValidator();
    return validator != nullptr && validator->validate(neunZiffern);
}

}  // namespace mirtakrules_51_0::detail
