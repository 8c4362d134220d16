// The verifier of one predefined field type: decides whether a value is formally valid
// (0, or one of the type's error ids) and converts between display and stored form.
// A bad value is never an exception; a verifier holds no state that a check changes.
#pragma once

#include <string>
#include <utility>

namespace mirtakrules_51_0 {

class IDefdatenSteuernummer;

// The converted value and an empty message on success; the unchanged input and a
// German text saying why on failure.
using KonvertierungsErgebnis = std::pair<std::string, std::string>;

class IFeldtypVordefiniert {
public:
    virtual ~IFeldtypVordefiniert() = default;

    // defdaten are the host's tax-number definition data of the request; may be null.
    virtual int verify(const std::string& value, const IDefdatenSteuernummer* defdaten) const = 0;
    // Display form into stored form.
    virtual KonvertierungsErgebnis convert(const std::string& value,
                                           const IDefdatenSteuernummer* defdaten) const = 0;
    // Stored form into display form.
    virtual KonvertierungsErgebnis convertBack(const std::string& value,
                                               const IDefdatenSteuernummer* defdaten) const = 0;
};

}  // namespace mirtakrules_51_0
