// The receipt references of a payload: its Kolu id, its verification id and one
// reference id per field address. Filled by the payload reader, read by the frame's
// receipt checks.
#pragma once

#include <string>

namespace mirtakrules_51_0 {

class IIdentifier;
class IKoluDatenIterator;

class IKoluDaten {
public:
    virtual ~IKoluDaten() = default;

    // "" when the address is null or has no reference id.
    virtual std::string getReferenzId(const IIdentifier* feld) const = 0;
    // Stores a copy of the address; replaces an earlier id for the same address.
    virtual void setReferenzId(const IIdentifier* feld, const std::string& referenzId) = 0;
    virtual std::string getKoluId() const = 0;
    virtual void setKoluId(const std::string& koluId) = 0;
    virtual std::string getVerifikationsId() const = 0;
    virtual void setVerifikationsId(const std::string& verifikationsId) = 0;
    // A new iterator over the address and reference-id pairs; the caller owns it.
    virtual IKoluDatenIterator* createIterator() const = 0;
};

}  // namespace mirtakrules_51_0
