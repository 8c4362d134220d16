// Verifier of the predefined type "WirtschaftsIdentifikationsnummerU": a business
// identification number with a hyphen and a distinguishing number from 00001 to 99999.
// Converts nothing.
#pragma once

#include <string>

#include "runtime/verifiers/NichtKonvertierenderVerifier.h"

namespace mirtakrules_51_0 {

class WIdNrUVerifier : public NichtKonvertierenderVerifier {
public:
    static const WIdNrUVerifier& getInstance();

    WIdNrUVerifier(const WIdNrUVerifier&) = delete;
    WIdNrUVerifier& operator=(const WIdNrUVerifier&) = delete;

    // 0, 1901 or 1902.
    int verify(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

private:
    WIdNrUVerifier() = default;
};

}  // namespace mirtakrules_51_0
