// Verifier of the predefined type "BIC": a bank's business identifier code of
// 8 or 11 characters whose country is on the BIC country list.
// Converts nothing.
#pragma once

#include <string>

#include "runtime/verifiers/NichtKonvertierenderVerifier.h"

namespace mirtakrules_51_0 {

class BICVerifier : public NichtKonvertierenderVerifier {
public:
    static const BICVerifier& getInstance();

    BICVerifier(const BICVerifier&) = delete;
    BICVerifier& operator=(const BICVerifier&) = delete;

    // 0, 101 or 102.
    int verify(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

private:
    BICVerifier() = default;
};

}  // namespace mirtakrules_51_0
