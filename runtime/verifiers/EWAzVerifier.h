// Verifier of the predefined type "EinheitswertAktenzeichen" (assessed-value file
// reference): a stored form of 13 to 19 digits per federal state, a screen form per
// state with "@" and the state abbreviation, and the states' check-digit procedures.
// Needs the host's definition data for every operation.
#pragma once

#include <string>

#include "runtime/core/RegexPattern.h"
#include "runtime/verifiers/IFeldtypVordefiniert.h"

namespace mirtakrules_51_0 {

class EWAzVerifier : public IFeldtypVordefiniert {
public:
    static const EWAzVerifier& getInstance();

    EWAzVerifier(const EWAzVerifier&) = delete;
    EWAzVerifier& operator=(const EWAzVerifier&) = delete;

    // 0, 1601, 1602, 1603 or 1606; std::invalid_argument for null definition data.
    int verify(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;
    // Screen form "...@<Länderkürzel>" into the stored form.
    KonvertierungsErgebnis convert(const std::string& value,
                                   const IDefdatenSteuernummer* defdaten) const override;
    // Stored form into a screen form without separators; only valid values convert.
    KonvertierungsErgebnis convertBack(const std::string& value,
                                       const IDefdatenSteuernummer* defdaten) const override;

    // Translates the states' pattern language ("Z" digit, "B" capital letter, "-"
    // optional separator; digits, "@" and "|" literal) and compiles the result.
    // Throws std::domain_error for any other character.
    static RegexPattern compilePseudoRegex(const std::string& pseudo);

private:
    EWAzVerifier() = default;
};

}  // namespace mirtakrules_51_0
