// Verifier of the predefined type "deutscheUStIdNr": a German VAT identification
// number as its nine digits without prefix. Converts nothing.
#pragma once

#include <string>

#include "runtime/verifiers/NichtKonvertierenderVerifier.h"

namespace mirtakrules_51_0 {

class DeutscheUStIdNrVerifier : public NichtKonvertierenderVerifier {
public:
    static const DeutscheUStIdNrVerifier& getInstance();

    DeutscheUStIdNrVerifier(const DeutscheUStIdNrVerifier&) = delete;
    DeutscheUStIdNrVerifier& operator=(const DeutscheUStIdNrVerifier&) = delete;

    // 0 or 1101 to 1103.
    int verify(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

private:
    DeutscheUStIdNrVerifier() = default;
};

}  // namespace mirtakrules_51_0
