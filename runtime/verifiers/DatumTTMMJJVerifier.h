// Verifier of the predefined type "DATUM_TTMMJJ": a day, a month and a two-digit
// year, "TT.MM.JJ"; 29 February counts in the years divisible by 4.
// Converts nothing.
#pragma once

#include <string>

#include "runtime/verifiers/NichtKonvertierenderVerifier.h"

namespace mirtakrules_51_0 {

class DatumTTMMJJVerifier : public NichtKonvertierenderVerifier {
public:
    static const DatumTTMMJJVerifier& getInstance();

    DatumTTMMJJVerifier(const DatumTTMMJJVerifier&) = delete;
    DatumTTMMJJVerifier& operator=(const DatumTTMMJJVerifier&) = delete;

    // 0 or 401.
    int verify(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

private:
    DatumTTMMJJVerifier() = default;
};

}  // namespace mirtakrules_51_0
