// The bridge through which the predefined-type format checks and converts the values
// of one predefined field type: it runs the type's verifier, converts tax-number-like
// values from display form first when the display settings ask for it, and names the
// error key under which a verifier's error id is reported.
#pragma once

#include <string>
#include <string_view>

#include "runtime/verifiers/IFeldtypVordefiniert.h"
#include "runtime/verifiers/VordefiniertErgebnis.h"

namespace mirtakrules_51_0 {

class DarstellungsKonfiguration;
class FeldPruefKontext;
class IDefdatenSteuernummer;

class VordefinierterFeldtyp {
public:
    // The name is not checked here; a name outside the seventeen fails at the first check.
    explicit VordefinierterFeldtyp(std::string typName);

    const std::string& getTypName() const { return typName_; }

    // The check of a field value. A failed display-form conversion is reported through
    // the context and gives an unchecked result with the report's code; otherwise the
    // verifier's error id. Throws std::runtime_error "Ungueltiger Vordefinierter Typ"
    // for an unknown type name.
    VordefiniertErgebnis pruefeFeld(const FeldPruefKontext& kontext) const;
    // The check of a bare value: no conversion, no report.
    VordefiniertErgebnis pruefeWert(const std::string& wert, const IDefdatenSteuernummer* defdaten) const;
    // "testIDNummer" for 705 whatever the type; else the type's key, and
    // std::runtime_error "FeldtypName nicht unterstuetzt!" for an unknown type name.
    std::string getFehlerKey(int fehlerId) const;
    // (value, message) for display (`reverse` set) or storage. Only the tax-number-like
    // types convert, and only when the display settings (may be null) ask for it.
    KonvertierungsErgebnis konvertiere(const std::string& wert, const DarstellungsKonfiguration* darstellung,
                                       bool reverse, const IDefdatenSteuernummer* defdaten) const;

private:
    // "Steuernummer", "Bundessteuernummer" and "EinheitswertAktenzeichen".
    bool istKonvertierend() const;
    // The key of a failed conversion of a converting type.
    std::string_view konvertierungsFehlerKey() const;

    std::string typName_;
};

}  // namespace mirtakrules_51_0
