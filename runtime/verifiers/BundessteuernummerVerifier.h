// Verifier of the predefined type "Bundessteuernummer": a tax number of the fixed
// form beginning with 91160, checked with the common tax-number check of state 91.
// Converts nothing.
#pragma once

#include <string>

#include "runtime/verifiers/NichtKonvertierenderVerifier.h"

namespace mirtakrules_51_0 {

class BundessteuernummerVerifier : public NichtKonvertierenderVerifier {
public:
    static const BundessteuernummerVerifier& getInstance();

    BundessteuernummerVerifier(const BundessteuernummerVerifier&) = delete;
    BundessteuernummerVerifier& operator=(const BundessteuernummerVerifier&) = delete;

    // 0 or 301; without definition data every value is accepted.
    int verify(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

private:
    BundessteuernummerVerifier() = default;
};

}  // namespace mirtakrules_51_0
