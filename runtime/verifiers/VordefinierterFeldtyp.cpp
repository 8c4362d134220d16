/*
 * Checks and converts field values by fetching the verifier for the stored type name from the
 * factory when one is needed. For the three tax-number-like types the display settings can ask for
 * a conversion first: a message from it ends the check with a reported finding, otherwise the
 * converted value goes on to the verifier. The resulting error id is turned into an error key by a
 * separate call, so reporting a failed verification is left to the caller.
 */
#include "runtime/verifiers/VordefinierterFeldtyp.h"

#include <stdexcept>
#include <utility>

#include "runtime/core/RuntimeStrings.h"
#include "runtime/data/DarstellungsKonfiguration.h"
#include "runtime/data/FeldPruefKontext.h"
#include "runtime/verifiers/FeldtypVordefiniertFactory.h"
#include "runtime/verifiers/VordefinierteTypen.h"

namespace mirtakrules_51_0 {

namespace {

constexpr std::string_view LEERER_WERT_MELDUNG = "Wert mit der Laenge 0 wird nicht konvertiert.";

// Missing settings count as not asking for a conversion.
bool fragtKonvertierung(const DarstellungsKonfiguration* darstellung) {
    return darstellung != nullptr && darstellung->istKonvertiereSteuernummer();
}

}  // namespace

VordefinierterFeldtyp::VordefinierterFeldtyp(std::string typName) : typName_(std::move(typName)) {}

bool VordefinierterFeldtyp::istKonvertierend() const {
    return typName_ == feldtyp::Steuernummer || typName_ == feldtyp::Bundessteuernummer ||
           typName_ == feldtyp::EinheitswertAktenzeichen;
}

// Relies on the caller having tested istKonvertierend: a type other than the first two gets the
// key of EinheitswertAktenzeichen, even one that never converts.
std::string_view VordefinierterFeldtyp::konvertierungsFehlerKey() const {
    if (typName_ == feldtyp::Steuernummer) {
        return fehlerkey::Steuernummer;
    }
    return typName_ == feldtyp::Bundessteuernummer ? fehlerkey::Bundessteuernummer
                                                   : fehlerkey::EinheitswertAktenzeichen;
}

VordefiniertErgebnis VordefinierterFeldtyp::pruefeFeld(const FeldPruefKontext& kontext) const {
    const IDefdatenSteuernummer* defdaten = kontext.getDaten();
    const IFeldtypVordefiniert& verifier = FeldtypVordefiniertFactory::getInstance().getVerifier(typName_);
    if (!istKonvertierend() || !fragtKonvertierung(kontext.getDarstellung())) {
        return VordefiniertErgebnis::ausFehlerId(verifier.verify(kontext.getWert(), defdaten));
    }
    KonvertierungsErgebnis konvertiert = verifier.convert(kontext.getWert(), defdaten);
    // The message alone decides whether the conversion failed; the first half of the pair is read
    // only when the message is empty.
    if (!isNullOrEmpty(konvertiert.second)) {
        // The conversion's own message says what is wrong; the value is not verified.
        return VordefiniertErgebnis::ausRueckgabe(
            meldeFormalenFehler(std::string(konvertierungsFehlerKey()), konvertiert.second, kontext));
    }
    // The caller's context keeps the display form; only the stored form is verified.
    return VordefiniertErgebnis::ausFehlerId(verifier.verify(konvertiert.first, defdaten));
}

VordefiniertErgebnis VordefinierterFeldtyp::pruefeWert(const std::string& wert,
                                                       const IDefdatenSteuernummer* defdaten) const {
    const IFeldtypVordefiniert& verifier = FeldtypVordefiniertFactory::getInstance().getVerifier(typName_);
    return VordefiniertErgebnis::ausFehlerId(verifier.verify(wert, defdaten));
}

std::string VordefinierterFeldtyp::getFehlerKey(int fehlerId) const {
    // Tested before the type name, so 705 gets this key even for an unknown type, where other ids
    // lead to the exception.
    if (fehlerId == fehlerid::IdNrTestnummer) {
        return std::string(fehlerkey::TestIDNr);
    }
    for (const VordefinierterTyp& typ : vordefinierteTypen) {
        if (typ.name == typName_) {
            return std::string(typ.fehlerKey);
        }
    }
    throw std::runtime_error("FeldtypName nicht unterstuetzt!");
}

KonvertierungsErgebnis VordefinierterFeldtyp::konvertiere(const std::string& wert,
                                                          const DarstellungsKonfiguration* darstellung,
                                                          bool reverse,
                                                          const IDefdatenSteuernummer* defdaten) const {
    // Stands before the type test, so an empty value gives the message even for a type that never
    // converts.
    if (wert.empty()) {
        return {wert, std::string(LEERER_WERT_MELDUNG)};
    }
    // The value comes back unchanged with an empty message. The factory is not asked on this path,
    // so an unknown type name raises no exception here.
    if (!istKonvertierend() || !fragtKonvertierung(darstellung)) {
        return {wert, {}};
    }
    const IFeldtypVordefiniert& verifier = FeldtypVordefiniertFactory::getInstance().getVerifier(typName_);
    return reverse ? verifier.convertBack(wert, defdaten) : verifier.convert(wert, defdaten);
}

}  // namespace mirtakrules_51_0
