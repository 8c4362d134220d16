// Verifier of the predefined type "EMail": an e-mail address of plain ASCII whose
// top-level domain is on the built-in list of top-level domains.
// Converts nothing.
#pragma once

#include <string>

#include "runtime/verifiers/NichtKonvertierenderVerifier.h"

namespace mirtakrules_51_0 {

class EMailVerifier : public NichtKonvertierenderVerifier {
public:
    static const EMailVerifier& getInstance();

    EMailVerifier(const EMailVerifier&) = delete;
    EMailVerifier& operator=(const EMailVerifier&) = delete;

    // 0 or 501.
    int verify(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

private:
    EMailVerifier() = default;
};

}  // namespace mirtakrules_51_0
