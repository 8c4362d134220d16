// Verifier of the predefined type "StrafAktenzeichen": the file reference of a
// criminal tax case ("NNNNDNNNNNNNNNNNP") with its check digit.
// Converts nothing.
#pragma once

#include <string>

#include "runtime/verifiers/NichtKonvertierenderVerifier.h"

namespace mirtakrules_51_0 {

class StrafAzVerifier : public NichtKonvertierenderVerifier {
public:
    static const StrafAzVerifier& getInstance();

    StrafAzVerifier(const StrafAzVerifier&) = delete;
    StrafAzVerifier& operator=(const StrafAzVerifier&) = delete;

    // 0, 1801 or 1802.
    int verify(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

private:
    StrafAzVerifier() = default;
};

}  // namespace mirtakrules_51_0
