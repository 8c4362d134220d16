// Verifier of the predefined type "IBAN": an account number of a country of the
// payment area, checked against its country's format and by MOD 97-10.
// Converts nothing.
#pragma once

#include <string>

#include "runtime/verifiers/NichtKonvertierenderVerifier.h"

namespace mirtakrules_51_0 {

class IBANVerifier : public NichtKonvertierenderVerifier {
public:
    static const IBANVerifier& getInstance();

    IBANVerifier(const IBANVerifier&) = delete;
    IBANVerifier& operator=(const IBANVerifier&) = delete;

    // 0 or 601 to 604.
    int verify(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

private:
    IBANVerifier() = default;
};

}  // namespace mirtakrules_51_0
