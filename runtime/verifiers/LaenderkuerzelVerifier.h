// Verifier of the predefined type "Laenderkuerzel": a country code, judged by the
// host's definition data alone.
// Converts nothing.
#pragma once

#include <string>

#include "runtime/verifiers/NichtKonvertierenderVerifier.h"

namespace mirtakrules_51_0 {

class LaenderkuerzelVerifier : public NichtKonvertierenderVerifier {
public:
    static const LaenderkuerzelVerifier& getInstance();

    LaenderkuerzelVerifier(const LaenderkuerzelVerifier&) = delete;
    LaenderkuerzelVerifier& operator=(const LaenderkuerzelVerifier&) = delete;

    // 0 or 801; without definition data every value is accepted.
    int verify(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

private:
    LaenderkuerzelVerifier() = default;
};

}  // namespace mirtakrules_51_0
