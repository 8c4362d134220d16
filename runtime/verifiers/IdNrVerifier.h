// Verifier of the predefined type "IDNr": a person's eleven-digit tax
// identification number (repetition rule and ISO 7064 MOD 11,10 check digit).
// Converts nothing.
#pragma once

#include <string>

#include "runtime/verifiers/NichtKonvertierenderVerifier.h"

namespace mirtakrules_51_0 {

class IdNrVerifier : public NichtKonvertierenderVerifier {
public:
    static const IdNrVerifier& getInstance();

    IdNrVerifier(const IdNrVerifier&) = delete;
    IdNrVerifier& operator=(const IdNrVerifier&) = delete;

    // 0 or 701 to 705; 705 marks a valid test number.
    int verify(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

private:
    IdNrVerifier() = default;
};

}  // namespace mirtakrules_51_0
