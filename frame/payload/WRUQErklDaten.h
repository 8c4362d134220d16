// The tax-case block for payloads in the qXML dialect, whose header section has its
// own element names under /Vorsatz; its tax number falls back to the Ordnungsbegriff
// unless OrdNrArt says "S".
#pragma once

#include <array>
#include <string>

#include "frame/payload/WRUErklDaten.h"

namespace tarq::wru2 {

class WRUQErklDaten : public WRUErklDaten {
public:
    WRUQErklDaten();
    WRUQErklDaten(const WRUQErklDaten&) = default;
    ~WRUQErklDaten() override = default;

    // indexedPath of the address, without the block path; "" for a null address.
    std::string getIndizierterPfad(const mirtakrules_51_0::IIdentifier* feld) const override;
    void dump() const override;
    // The StNr value when OrdNrArt is exactly "S", else the Ordnungsbegriff value.
    std::string getStNr() const override;

protected:
    WRUIdentifier kopfAdresse(Kopffeld feld) const override;

private:
    std::array<WRUIdentifier, kAnzahlKopffelder> adressen_;
};

}  // namespace tarq::wru2
