/*
 * Leaves the decision to the definition data of the request; the null test must come first because
 * it also keeps the call from going through a null pointer.
 */
#include "runtime/verifiers/LaenderkuerzelVerifier.h"

#include "runtime/verifiers/IDefdatenSteuernummer.h"
#include "runtime/verifiers/VordefinierteTypen.h"

namespace mirtakrules_51_0 {

const LaenderkuerzelVerifier& LaenderkuerzelVerifier::getInstance() {
    static const LaenderkuerzelVerifier instance;
    return instance;
}

int LaenderkuerzelVerifier::verify(const std::string& value, const IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr || defdaten->istGueltigesLaenderkuerzel(value)) {
        return fehlerid::Gueltig;
    }
    return fehlerid::Laenderkuerzel;
}

}  // namespace mirtakrules_51_0
