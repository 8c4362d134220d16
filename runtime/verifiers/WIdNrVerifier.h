// Verifier of the predefined type "WirtschaftsIdentifikationsnummer": "DE" and nine
// digits that pass the German VAT-id procedure, a leading 0 admitted.
// Converts nothing.
#pragma once

#include <string>

#include "runtime/verifiers/NichtKonvertierenderVerifier.h"

namespace mirtakrules_51_0 {

class WIdNrVerifier : public NichtKonvertierenderVerifier {
public:
    static const WIdNrVerifier& getInstance();

    WIdNrVerifier(const WIdNrVerifier&) = delete;
    WIdNrVerifier& operator=(const WIdNrVerifier&) = delete;

    // 0, 1701 or 1702.
    int verify(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

private:
    WIdNrVerifier() = default;
};

}  // namespace mirtakrules_51_0
