// Verifier of the predefined type "DATUM_MMJJ": a month and a two-digit year, "MM.JJ".
// Converts nothing.
#pragma once

#include <string>

#include "runtime/verifiers/NichtKonvertierenderVerifier.h"

namespace mirtakrules_51_0 {

class DatumMMJJVerifier : public NichtKonvertierenderVerifier {
public:
    static const DatumMMJJVerifier& getInstance();

    DatumMMJJVerifier(const DatumMMJJVerifier&) = delete;
    DatumMMJJVerifier& operator=(const DatumMMJJVerifier&) = delete;

    // 0 or 401.
    int verify(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

private:
    DatumMMJJVerifier() = default;
};

}  // namespace mirtakrules_51_0
