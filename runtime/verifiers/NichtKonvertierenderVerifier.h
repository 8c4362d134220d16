// Base of the verifiers whose types convert nothing: both conversions return the
// value unchanged with an empty message and ignore the definition data.
#pragma once

#include <string>

#include "runtime/verifiers/IFeldtypVordefiniert.h"

namespace mirtakrules_51_0 {

class NichtKonvertierenderVerifier : public IFeldtypVordefiniert {
public:
    KonvertierungsErgebnis convert(const std::string& value,
                                   const IDefdatenSteuernummer*) const final {
        return {value, {}};
    }
    KonvertierungsErgebnis convertBack(const std::string& value,
                                       const IDefdatenSteuernummer*) const final {
        return {value, {}};
    }
};

}  // namespace mirtakrules_51_0
