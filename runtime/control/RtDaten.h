// The data store of one check run: the values the formal check accepted, by
// internal address, with the limits of the data (highest indices, sub-areas), the
// existence index, the semantic-index map and the sets of formal errors.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "runtime/control/IApplikationsBed.h"
#include "runtime/control/UsbNummerierung.h"
#include "runtime/core/ExistenzIndex.h"
#include "runtime/core/RtExternalIdentifier.h"
#include "runtime/core/RtInternalIdentifier.h"
#include "runtime/core/SemanticIndexMap.h"

namespace mirtakrules_51_0 {

class DarstellungsKonfiguration;
class IDaten;
class ValidierungsModus;

class RtDaten {
public:
    using Bedingungen = std::map<std::string, IApplikationsBed*>;
    using UsbInstanzen = std::map<std::int32_t, std::set<std::int32_t>>;

    // None of the three is owned; mode and display configuration may be null.
    RtDaten(const IMetaDataValidierung& meta, const ValidierungsModus* modus,
            const DarstellungsKonfiguration* darstellung);
    RtDaten(const RtDaten&) = delete;
    RtDaten& operator=(const RtDaten&) = delete;

    // Loading (the validation run and its formal check).
    void setApplikationsBedingungen(const Bedingungen& bedingungen) { applikationsBedingungen_ = bedingungen; }
    void setDaten(const IDaten* daten) { daten_ = daten; }
    const IDaten* getDaten() const { return daten_; }
    // The address carries its internal sub-area number; a second store for the
    // same address changes no value.
    void speichereWert(const RtInternalIdentifier& identifier, std::string text, std::string konvertiert);
    void setzeStandardwerte();
    void merkeFormalenFehler(const RtExternalIdentifier& identifier) { formaleFehlerExtern_.insert(identifier); }
    void uebernehmeFormaleFehler();
    // The first occurrence of a field the metadata do not know, kept by its path:
    // what its finding needs, its index count and whether it has a sub-area.
    struct UnbekanntesFeld {
        IndexVektor indizes;
        std::int32_t usb;

        const IndexVektor& getIndizes() const { return indizes; }
        std::int32_t getUsb() const { return usb; }
    };
    void merkeUnbekanntesFeld(const RtExternalIdentifier& identifier);
    const std::map<std::string, UnbekanntesFeld>& getUnbekannteFelder() const { return unbekannteFelder_; }
    UsbNummerierung& getUsbNummerierung() { return usbNummerierung_; }
    const UsbNummerierung& getUsbNummerierung() const { return usbNummerierung_; }

    // Values. The attribute takes no part in the lookup, so a reference that names
    // an attribute still finds its field's value.
    using Wert = std::pair<std::string, std::string>;  // text, stored form
    // Null when nothing is stored at the address.
    const Wert* finde(const AdressSicht& adresse) const;
    const std::string& getWert(const RtInternalIdentifier& identifier) const;
    // The stored form, passed through the address's attribute; a semantic index is
    // resolved first, as by every lookup.
    std::string getWertKonvertiert(const RtInternalIdentifier& identifier) const;
    bool hatWert(const RtInternalIdentifier& identifier) const;
    std::string wendeAttributAn(const RtInternalIdentifier& identifier, const std::string& konvertiert) const;
    // The column of the field's value table; the stored form itself without attribute.
    std::string wendeAttributAn(const std::string& pfad, const std::string& attribut,
                                const std::string& konvertiert) const;
    // The wildcard level resolved to the occurrence whose index field holds the
    // semantic value (IndexNotFound when none does), the semantic index removed.
    RtInternalIdentifier resolveSemanticIndex(const RtInternalIdentifier& identifier) const;
    std::string getSemanticIndexWert(const SemanticIndexSpec& semanticIndex) const;
    std::int32_t sucheIndexNachWert(const std::string& name, const std::string& wert) const;
    bool hatSemanticIndexEintrag(const RtInternalIdentifier& identifier) const;
    // The index field that carries the semantic index of the wildcard level; a
    // group without index field throws std::runtime_error.
    RtInternalIdentifier getSemanticIndexFeld(const RtInternalIdentifier& identifier) const;
    // Sorted distinct index-field values of the containers at the iteration's
    // instance (the indices carry the sub-area number first).
    std::vector<std::string> getSemanticIndexWerte(const std::vector<std::string>& containerPfade,
                                                   const std::vector<std::int32_t>& iterationsIndizes) const;

    // Conversions and limits.
    RtExternalIdentifier toExternalIdentifier(const RtInternalIdentifier& identifier) const;
    // Level 0: the highest internal sub-area number; level n: index position n - 1.
    std::int32_t getMaxIndex(std::int32_t ebene) const;
    // 1 beyond every stored position.
    std::int32_t getMaxIndexDerEbene(std::size_t position) const;
    std::int32_t getMaxLetzteEbene() const { return maxLetzteEbene_; }
    std::int32_t getAnzahlUsb() const;
    const UsbInstanzen* getUsbInstanzen(const std::string& topElement) const;
    bool hatUsbInstanzen(const std::string& topElement) const;
    std::int32_t getAnzahlInstanzen(const std::string& topElement, std::int32_t usb) const;
    std::int32_t getMaxUsbNummer(const std::vector<std::string>& topElemente) const;
    // Asking a wildcard level adds copies to the index, hence the index is mutable.
    ExistenzIndex& getExistenzIndex() const { return existenzIndex_; }

    // Formal errors and conditions.
    bool hatFormalenFehler(const RtInternalIdentifier& identifier, bool mitContainern) const;
    bool hatFormalenFehler(const AdressSicht& adresse, bool mitContainern) const;
    // Whether a formal error lies in a field below the group the address names.
    bool istContainerMitFormalemFehler(const AdressSicht& adresse) const;
    // A field a rule found formally invalid: its value reads as undefined from now on.
    void setzeFormalenFehler(const RtInternalIdentifier& identifier);
    // Pointers into this store; valid while it lives.
    void sammleFormaleFehler(FormaleFehlerMenge& menge) const;
    IApplikationsBed* getApplikationsBedingung(const std::string& name) const;

private:
    using Werte = std::unordered_map<RtInternalIdentifier, Wert, IdentifierHash, IdentifierGleich>;
    // Also searched with address views; no one walks them.
    using Identifikatoren = std::unordered_set<RtInternalIdentifier, IdentifierHash, IdentifierGleich>;

    const Wert* finde(const RtInternalIdentifier& identifier) const;
    void registriereIdentifier(const RtInternalIdentifier& identifier);
    void markiereFormalenFehler(const RtInternalIdentifier& identifier);

    Werte werte_;
    Identifikatoren formaleFehler_;
    std::set<RtExternalIdentifier> formaleFehlerExtern_;
    std::map<std::string, UnbekanntesFeld> unbekannteFelder_;
    std::int32_t maxLetzteEbene_;
    std::map<std::string, UsbInstanzen, std::less<>> usbInstanzen_;
    const IDaten* daten_;
    Bedingungen applikationsBedingungen_;
    const IMetaDataValidierung& meta_;
    const ValidierungsModus* modus_;
    const DarstellungsKonfiguration* darstellung_;
    UsbNummerierung usbNummerierung_;
    std::int32_t maxUsb_;
    bool hatUsbFelder_;
    SemanticIndexMap semanticIndexMap_;
    Identifikatoren containerMitFormalemFehler_;
    std::vector<std::int32_t> maxIndexProEbene_;
    mutable ExistenzIndex existenzIndex_;
};

}  // namespace mirtakrules_51_0
