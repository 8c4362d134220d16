// Verifier of the predefined type "IBANinternational": an account number of any
// country; the national format is tested for the countries that are known.
// Converts nothing.
#pragma once

#include <string>

#include "runtime/verifiers/NichtKonvertierenderVerifier.h"

namespace mirtakrules_51_0 {

class IBANinternationalVerifier : public NichtKonvertierenderVerifier {
public:
    static const IBANinternationalVerifier& getInstance();

    IBANinternationalVerifier(const IBANinternationalVerifier&) = delete;
    IBANinternationalVerifier& operator=(const IBANinternationalVerifier&) = delete;

    // 0 or 2001 to 2003.
    int verify(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

private:
    IBANinternationalVerifier() = default;
};

}  // namespace mirtakrules_51_0
