// Verifier of the predefined type "UStIdNr": a VAT identification number of any
// member state with its two-letter prefix, checked by the country's procedure.
// Converts nothing.
#pragma once

#include <string>

#include "runtime/verifiers/NichtKonvertierenderVerifier.h"

namespace mirtakrules_51_0 {

class UStIdNrVerifier : public NichtKonvertierenderVerifier {
public:
    static const UStIdNrVerifier& getInstance();

    UStIdNrVerifier(const UStIdNrVerifier&) = delete;
    UStIdNrVerifier& operator=(const UStIdNrVerifier&) = delete;

    // 0 or 901 to 905.
    int verify(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

private:
    UStIdNrVerifier() = default;
};

}  // namespace mirtakrules_51_0
