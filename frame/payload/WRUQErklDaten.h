// The tax-case block for payloads in the qXML dialect, whose header section has its
// own element names under /Vorsatz; its tax number falls back to the Ordnungsbegriff
// unless OrdNrArt says "S". It keeps seven texts of its own beside those of its base,
// which the module does not read either.
#pragma once

#include <array>
#include <cstddef>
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

    // The dialect's own seven texts, numbered from 1; empty until set.
    template <std::size_t N>
    const std::string& getQText() const {
        static_assert(N >= 1 && N <= kAnzahlTexte);
        return qTexte_[N - 1];
    }
    template <std::size_t N>
    void setQText(const std::string& text) {
        static_assert(N >= 1 && N <= kAnzahlTexte);
        qTexte_[N - 1] = text;
    }

protected:
    WRUIdentifier kopfAdresse(Kopffeld feld) const override;

private:
    std::array<WRUIdentifier, kAnzahlKopffelder> adressen_;
    std::array<std::string, kAnzahlTexte> qTexte_;
};

}  // namespace tarq::wru2
