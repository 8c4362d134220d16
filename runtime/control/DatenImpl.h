// An in-memory payload for checks outside a payload block (single-field
// validation): values by field address, the first value under an address kept.
#pragma once

#include <map>
#include <string>

#include "runtime/core/RtExternalIdentifier.h"
#include "runtime/data/IDaten.h"

namespace mirtakrules_51_0 {

class DatenImpl : public IDaten {
public:
    using Werte = std::map<RtExternalIdentifier, std::string>;

    ~DatenImpl() override = default;

    // "" for an address without a value (or no address).
    std::string getWert(const IIdentifier* feld) const override;
    // "/[usb]/" + the path's parts with their indices, as in "/[]/[1]/A[]/B[]/C[3]".
    std::string getIndizierterPfad(const IIdentifier* feld) const override;
    // On the smallest address; the caller owns it. Adding a value invalidates it.
    IDatenIterator* createIterator() const override;
    // Keeps an existing value unchanged.
    void addWert(const IIdentifier* feld, std::string wert) override;

    const Werte& getWerte() const { return werte_; }

private:
    Werte werte_;
};

}  // namespace mirtakrules_51_0
