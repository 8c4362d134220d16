// Verifier of the predefined type "Bundesfinanzamtsnummer": the four-digit
// nationwide number of a tax office, as far as the host's definition data know it.
// Converts nothing.
#pragma once

#include <string>

#include "runtime/verifiers/NichtKonvertierenderVerifier.h"

namespace mirtakrules_51_0 {

class BundesfinanzamtsnummerVerifier : public NichtKonvertierenderVerifier {
public:
    static const BundesfinanzamtsnummerVerifier& getInstance();

    BundesfinanzamtsnummerVerifier(const BundesfinanzamtsnummerVerifier&) = delete;
    BundesfinanzamtsnummerVerifier& operator=(const BundesfinanzamtsnummerVerifier&) = delete;

    // 0, 201 or 202; without definition data every value is accepted.
    int verify(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

private:
    BundesfinanzamtsnummerVerifier() = default;
};

}  // namespace mirtakrules_51_0
