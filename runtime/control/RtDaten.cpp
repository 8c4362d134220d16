/*
 * Collects the values of one check run and answers lookups on them. Loaded values and default
 * values both enter through speichereWert, which feeds the value table, the highest indices, the
 * sub-area instances, the existence index and the semantic-index map together, so that these views
 * cover the same addresses. Formal errors collected as external addresses become internal ones in
 * uebernehmeFormaleFehler, which relies on the sub-area numbering for the translation. Value reads
 * by identifier go through finde, which first turns a semantic index into a concrete one.
 */
#include "runtime/control/RtDaten.h"

#include <algorithm>
#include <stdexcept>

#include <boost/any.hpp>

#include "runtime/control/ValidierungsModus.h"
#include "runtime/core/IndexCodes.h"
#include "runtime/core/RuntimeKonstanten.h"
#include "runtime/core/RuntimeStrings.h"
#include "runtime/data/IFormatDefinition.h"
#include "runtime/data/IMetaDataValidierung.h"
#include "runtime/data/IMetaFeld.h"
#include "runtime/data/MetaDatenZugriff.h"

namespace mirtakrules_51_0 {

namespace {

// Returns the size of the vector when there is no wildcard, so callers must compare the result
// with the size before using it as a position.
std::size_t ersteWildcard(const IndexVektor& indices) {
    return static_cast<std::size_t>(std::find(indices.begin(), indices.end(), IndexWildcard) - indices.begin());
}

RtInternalIdentifier ohneSemantischenIndex(const RtInternalIdentifier& identifier) {
    return RtInternalIdentifier(identifier.getPfad(), identifier.getIndices(), identifier.getUsb(),
                                identifier.getAttribut(), SemanticIndexSpec());
}

}  // namespace

// The metadata are held by reference here and are also handed to the numbering and the
// semantic-index map, so they must outlive the store. The first level starts with a highest index
// of 1 even when no data arrive.
RtDaten::RtDaten(const IMetaDataValidierung& meta, const ValidierungsModus* modus,
                 const DarstellungsKonfiguration* darstellung)
    : maxLetzteEbene_(0),
      daten_(nullptr),
      meta_(meta),
      modus_(modus),
      darstellung_(darstellung),
      usbNummerierung_(meta),
      maxUsb_(0),
      hatUsbFelder_(false),
      semanticIndexMap_(meta),
      maxIndexProEbene_{1} {}

void RtDaten::speichereWert(const RtInternalIdentifier& identifier, std::string text, std::string konvertiert) {
    // The map has to see the stored form before the last statement moves it away. On a repeated
    // address try_emplace keeps the first value, while the registrations run again.
    semanticIndexMap_.putValue(identifier, konvertiert);
    registriereIdentifier(identifier);
    werte_.try_emplace(identifier, std::move(text), std::move(konvertiert));
}

// Widens the limits to cover one address. For a field the metadata call unique, indices {2, 5}
// raise maxLetzteEbene_ to at least 5 and only the first level to at least 2; for other fields
// both levels take part in maxIndexProEbene_.
void RtDaten::registriereIdentifier(const RtInternalIdentifier& identifier) {
    const IndexVektor& indices = identifier.getIndices();
    std::size_t ebenen = indices.size();
    // A field's last index is its row: it counts towards the last level only.
    if (meta_.istFeldEindeutig(identifier.getPfad()) && !indices.empty()) {
        maxLetzteEbene_ = std::max(maxLetzteEbene_, indices.back());
        ebenen = indices.size() - 1;
    }
    // The vector only grows, and new levels start at 1, so a level never reports less than 1.
    if (maxIndexProEbene_.size() < ebenen) {
        maxIndexProEbene_.resize(ebenen, 1);
    }
    for (std::size_t i = 0; i < ebenen; ++i) {
        maxIndexProEbene_[i] = std::max(maxIndexProEbene_[i], indices[i]);
    }
    maxUsb_ = std::max(maxUsb_, identifier.getUsb());
    // Decided by the field's metadata rather than by the number in the address; getAnzahlUsb
    // reports 0 until such a field has been stored.
    if (meta_.getMaxUSB(identifier.getPfad()) != IndexNone) {
        hatUsbFelder_ = true;
    }
    if (!indices.empty()) {
        // The map compares transparently, so the view can be searched directly and a string is
        // built only for the first address under a top element.
        const std::string_view top = erstesPfadelementSicht(meta_.getPfadName(identifier.getPfad()));
        auto instanzen = usbInstanzen_.find(top);
        if (instanzen == usbInstanzen_.end()) {
            instanzen = usbInstanzen_.emplace(std::string(top), UsbInstanzen()).first;
        }
        // A set, because many fields share one instance: first indices 1, 1 and 2 in the same
        // sub-area count as two instances in getAnzahlInstanzen.
        instanzen->second[identifier.getUsb()].insert(indices.front());
    }
    existenzIndex_.add(identifier);
}

void RtDaten::setzeStandardwerte() {
    const IDefdatenSteuernummer* steuernummern = modus_ == nullptr ? nullptr : modus_->steuernummerDefinition;
    for (const RtInternalIdentifier& identifier : semanticIndexMap_.identifiersNeedingStandardValue()) {
        const IFormatDefinition* format = meta_.getFormatDefinition(identifier.getPfad());
        // The pointer form of any_cast yields null instead of throwing when the entry is not a
        // string, so fields without a usable default are skipped below.
        const std::string* standard = format == nullptr ? nullptr : boost::any_cast<std::string>(&format->getMetaInfo("SValue"));
        if (standard == nullptr) {
            continue;
        }
        std::string text = format->konvertiereWert(*standard, darstellung_, true, steuernummern);
        // The unformatted default serves as the stored form and the formatted one as the text.
        // Going through speichereWert makes defaults count in the limits and the existence index,
        // and leaves a value already stored untouched.
        speichereWert(identifier, std::move(text), *standard);
    }
}

void RtDaten::uebernehmeFormaleFehler() {
    for (const RtExternalIdentifier& extern_ : formaleFehlerExtern_) {
        const RtInternalIdentifier roh = toInternalIdentifier(extern_, meta_);
        // The raw address still carries the external sub-area number. It must be replaced before
        // marking, because hatFormalenFehler compares internal addresses.
        const RtInternalIdentifier intern(roh.getPfad(), roh.getIndices(), usbNummerierung_.interneUsb(roh));
        markiereFormalenFehler(intern);
        // An index field in error is made known to the map by its address alone, since no value is
        // passed along for it here.
        if (meta_.istIndexFeld(intern.getPfad())) {
            semanticIndexMap_.addInstance(intern);
        }
    }
}

void RtDaten::markiereFormalenFehler(const RtInternalIdentifier& identifier) {
    formaleFehler_.insert(identifier);
    // Only the groups above the field are marked, never the field's siblings.
    std::optional<RtInternalIdentifier> gruppe = containerIdentifier(identifier, meta_.getPfadName(identifier.getPfad()));
    // Stops at the first group already in the set: whoever inserted it went on to its ancestors,
    // so those are marked too. This holds only as long as groups are added by this loop alone.
    while (gruppe && containerMitFormalemFehler_.insert(*gruppe).second) {
        gruppe = containerIdentifier(*gruppe, meta_.getPfadName(gruppe->getPfad()));
    }
}

void RtDaten::merkeUnbekanntesFeld(const RtExternalIdentifier& identifier) {
    // Keyed by path alone, so further occurrences with other indices or sub-areas are dropped and
    // the map grows only with the number of distinct paths.
    if (unbekannteFelder_.find(identifier.getPfad()) == unbekannteFelder_.end()) {
        unbekannteFelder_.emplace(identifier.getPfad(), UnbekanntesFeld{identifier.getIndizes(), identifier.getUsb()});
    }
}

const RtDaten::Wert* RtDaten::finde(const RtInternalIdentifier& identifier) const {
    // Plain addresses are searched directly; only a semantic index pays for building a resolved
    // copy.
    const auto it = identifier.getSemanticIndexSpec().isNone() ? werte_.find(identifier)
                                                                : werte_.find(resolveSemanticIndex(identifier));
    return it == werte_.end() ? nullptr : &it->second;
}

// Searches the address as it stands, without resolving a semantic index, so the caller has to
// supply concrete indices.
const RtDaten::Wert* RtDaten::finde(const AdressSicht& adresse) const {
    const auto it = werte_.find(adresse);
    return it == werte_.end() ? nullptr : &it->second;
}

// A missing value and a stored empty text may look alike to the caller; hatWert tells them apart.
const std::string& RtDaten::getWert(const RtInternalIdentifier& identifier) const {
    const auto* wert = finde(identifier);
    return wert == nullptr ? leererText() : wert->first;
}

std::string RtDaten::getWertKonvertiert(const RtInternalIdentifier& identifier) const {
    const auto* wert = finde(identifier);
    return wert == nullptr ? std::string() : wendeAttributAn(identifier, wert->second);
}

bool RtDaten::hatWert(const RtInternalIdentifier& identifier) const {
    return finde(identifier) != nullptr;
}

std::string RtDaten::wendeAttributAn(const RtInternalIdentifier& identifier, const std::string& konvertiert) const {
    return wendeAttributAn(identifier.getPfad(), identifier.getAttribut(), konvertiert);
}

std::string RtDaten::wendeAttributAn(const std::string& pfad, const std::string& attribut,
                                     const std::string& konvertiert) const {
    if (attribut.empty()) {
        return konvertiert;
    }
    return formatDefinitionAbfrage(meta_, pfad, konvertiert, attribut);
}

// Replaces the first wildcard only. For indices {2, wildcard, 1} the position is 1, the group is
// the path prefix for that position, the parents are {2}, and the index found for the semantic
// value takes the wildcard's place.
RtInternalIdentifier RtDaten::resolveSemanticIndex(const RtInternalIdentifier& identifier) const {
    if (identifier.getSemanticIndexSpec().isNone()) {
        return identifier;
    }
    const IndexVektor& indices = identifier.getIndices();
    const std::size_t position = ersteWildcard(indices);
    // Without a wildcard there is no level to choose, so the indices stay and just the semantic
    // index is dropped.
    if (position == indices.size()) {
        return ohneSemantischenIndex(identifier);
    }
    const std::string wert = getSemanticIndexWert(identifier.getSemanticIndexSpec());
    const std::string gruppe = pathPrefix(meta_.getPfadName(identifier.getPfad()), position);
    const std::vector<std::int32_t> eltern(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(position));
    return withIndex(identifier, position, semanticIndexMap_.lookupIndex(gruppe, eltern, wert));
}

std::string RtDaten::getSemanticIndexWert(const SemanticIndexSpec& semanticIndex) const {
    // A value taken from another field is read by the normal lookup, so that field's own semantic
    // index and attribute are applied first. If the field has no value, the result is an empty
    // string rather than the literal.
    if (semanticIndex.isIdentifier() && semanticIndex.getIdentifier() != nullptr) {
        return getWertKonvertiert(*semanticIndex.getIdentifier());
    }
    return semanticIndex.getLiteral();
}

std::int32_t RtDaten::sucheIndexNachWert(const std::string& name, const std::string& wert) const {
    // The leading slash forms the path of a top-level group, which has no parent indices.
    return semanticIndexMap_.lookupIndex("/" + name, {}, wert);
}

bool RtDaten::hatSemanticIndexEintrag(const RtInternalIdentifier& identifier) const {
    return semanticIndexMap_.isRegisteredInstance(identifier);
}

RtInternalIdentifier RtDaten::getSemanticIndexFeld(const RtInternalIdentifier& identifier) const {
    const IndexVektor& indices = identifier.getIndices();
    const std::size_t position = ersteWildcard(indices);
    const std::string gruppe = pathPrefix(meta_.getPfadName(identifier.getPfad()), position);
    const std::vector<const IMetaFeld*>* felder = meta_.getIndexFields(gruppe);
    const std::string* uniqueName = felder == nullptr || felder->empty()
                                        ? nullptr
                                        : boost::any_cast<std::string>(&felder->front()->getWert("UniqueName"));
    // This check has to come before the indices are cut: a wildcard inside the vector guarantees
    // that feldIndizes is not empty when back() is called.
    if (position == indices.size() || uniqueName == nullptr) {
        throw std::runtime_error("Kein Indexfeld fuer die Gruppe " + gruppe + " von " + identifier.getPfad());
    }
    // Keeps the levels up to the one after the wildcard and sets the last of them to 1. Indices
    // {3, wildcard, 4, 2} become {3, wildcard, 1}; the wildcard and the semantic index stay in the
    // result, so a later lookup can still resolve them.
    std::vector<std::int32_t> feldIndizes(indices.begin(),
                                          indices.begin() + static_cast<std::ptrdiff_t>(std::min(position + 2, indices.size())));
    feldIndizes.back() = 1;
    return RtInternalIdentifier(*uniqueName, std::move(feldIndizes), IndexNone, std::string(),
                                identifier.getSemanticIndexSpec());
}

std::vector<std::string> RtDaten::getSemanticIndexWerte(const std::vector<std::string>& containerPfade,
                                                        const std::vector<std::int32_t>& iterationsIndizes) const {
    std::set<std::string> werte;
    for (const std::string& pfad : containerPfade) {
        const std::vector<long>& maxima = meta_.getContainerMaxIndices(pfad);
        std::vector<std::int32_t> instanz;
        // Builds the parent instance, leaving out the container's own last level. Since the
        // sub-area number comes first in iterationsIndizes, level i reads entry i + 1; levels that
        // occur once or lie beyond the iteration get 1. Maxima {1, 5, 9} with iteration indices
        // {2, 4, 3} give {1, 3}.
        for (std::size_t i = 0; i + 1 < maxima.size(); ++i) {
            const bool einmalig = maxima[i] == 1 || i + 1 >= iterationsIndizes.size();
            instanz.push_back(einmalig ? 1 : iterationsIndizes[i + 1]);
        }
        if (const SemanticIndexMap::WertZuVorkommen* gefunden = semanticIndexMap_.findValues(pfad, instanz)) {
            for (const auto& eintrag : *gefunden) {
                werte.insert(eintrag.first);
            }
        }
    }
    // The set has merged equal values from several containers and orders them as text, so "10"
    // comes before "2".
    return std::vector<std::string>(werte.begin(), werte.end());
}

RtExternalIdentifier RtDaten::toExternalIdentifier(const RtInternalIdentifier& identifier) const {
    const auto extern_ = [&](const RtInternalIdentifier& aufgeloest) {
        // Path names do not depend on the resolution, but indices and sub-area must come from the
        // resolved address.
        return RtExternalIdentifier(meta_.getPfadName(identifier.getPfad()),
                                    std::vector<std::int32_t>(aufgeloest.getIndices()),
                                    usbNummerierung_.externeUsb(aufgeloest));
    };
    // Without semantic index the identifier is its own resolution.
    return identifier.getSemanticIndexSpec().isNone() ? extern_(identifier) : extern_(resolveSemanticIndex(identifier));
}

std::int32_t RtDaten::getMaxIndex(std::int32_t ebene) const {
    return ebene <= 0 ? maxUsb_ : getMaxIndexDerEbene(static_cast<std::size_t>(ebene - 1));
}

std::int32_t RtDaten::getMaxIndexDerEbene(std::size_t position) const {
    return position < maxIndexProEbene_.size() ? maxIndexProEbene_[position] : 1;
}

std::int32_t RtDaten::getAnzahlUsb() const {
    if (!hatUsbFelder_) {
        return 0;
    }
    // Numbering by index field value counts the numbers assigned. Otherwise the highest number
    // stands for the count, so gaps are included: sub-areas 1 and 3 give 3.
    return usbNummerierung_.istNachIndexfeldwert()
               ? static_cast<std::int32_t>(usbNummerierung_.getInternNachExtern().size())
               : maxUsb_;
}

const RtDaten::UsbInstanzen* RtDaten::getUsbInstanzen(const std::string& topElement) const {
    const auto it = usbInstanzen_.find(topElement);
    return it == usbInstanzen_.end() ? nullptr : &it->second;
}

bool RtDaten::hatUsbInstanzen(const std::string& topElement) const {
    const UsbInstanzen* instanzen = getUsbInstanzen(topElement);
    return instanzen != nullptr && !instanzen->empty();
}

// Counts distinct first indices, not the highest one: instances 1 and 4 give 2.
std::int32_t RtDaten::getAnzahlInstanzen(const std::string& topElement, std::int32_t usb) const {
    const UsbInstanzen* instanzen = getUsbInstanzen(topElement);
    if (instanzen == nullptr) {
        return 0;
    }
    const auto it = instanzen->find(usb);
    return it == instanzen->end() ? 0 : static_cast<std::int32_t>(it->second.size());
}

std::int32_t RtDaten::getMaxUsbNummer(const std::vector<std::string>& topElemente) const {
    std::int32_t hoechste = 0;
    for (const std::string& top : topElemente) {
        if (const UsbInstanzen* instanzen = getUsbInstanzen(top); instanzen != nullptr && !instanzen->empty()) {
            // The map is ordered by sub-area number, so its last key is the highest. Top elements
            // without data add nothing, and 0 remains if none has any.
            hoechste = std::max(hoechste, instanzen->rbegin()->first);
        }
    }
    return hoechste;
}

// Compares the address as given; unlike finde, it does not resolve a semantic index.
bool RtDaten::hatFormalenFehler(const RtInternalIdentifier& identifier, bool mitContainern) const {
    return formaleFehler_.count(identifier) > 0 ||
           (mitContainern && containerMitFormalemFehler_.count(identifier) > 0);
}

bool RtDaten::hatFormalenFehler(const AdressSicht& adresse, bool mitContainern) const {
    // The test for an empty set comes first to spare hashing the address in runs without formal
    // errors.
    return (!formaleFehler_.empty() && formaleFehler_.find(adresse) != formaleFehler_.end()) ||
           (mitContainern && istContainerMitFormalemFehler(adresse));
}

bool RtDaten::istContainerMitFormalemFehler(const AdressSicht& adresse) const {
    return !containerMitFormalemFehler_.empty() &&
           containerMitFormalemFehler_.find(adresse) != containerMitFormalemFehler_.end();
}

// Expects an internal address and also records its external form, which sammleFormaleFehler hands
// out. The value stays in werte_ and finde still returns it, so readers have to ask
// hatFormalenFehler themselves.
void RtDaten::setzeFormalenFehler(const RtInternalIdentifier& identifier) {
    markiereFormalenFehler(identifier);
    formaleFehlerExtern_.insert(toExternalIdentifier(identifier));
    if (meta_.istIndexFeld(identifier.getPfad())) {
        semanticIndexMap_.addInstance(identifier);
    }
}

void RtDaten::sammleFormaleFehler(FormaleFehlerMenge& menge) const {
    for (const RtExternalIdentifier& identifier : formaleFehlerExtern_) {
        // Elements of a std::set keep their place when others are inserted, so these pointers
        // survive errors added later.
        menge.insert(&identifier);
    }
}

IApplikationsBed* RtDaten::getApplikationsBedingung(const std::string& name) const {
    const auto it = applikationsBedingungen_.find(name);
    return it == applikationsBedingungen_.end() ? nullptr : it->second;
}

}  // namespace mirtakrules_51_0
