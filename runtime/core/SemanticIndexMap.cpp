/*
 * Keeps two records for groups with an index field: which value belongs to which occurrence, and
 * which occurrences appeared at all. putValue feeds both; findValues and lookupIndex read the
 * first, and identifiersNeedingStandardValue compares the two to find occurrences left without a
 * value, then drops the second. Both are keyed by path and by the indices above the group, and
 * numbers are normalised before they are stored, so that different spellings of one value meet.
 * isFormallyValid stands apart: it asks RtDaten for formal errors along the resolution of a
 * semantic index.
 */
#include "runtime/core/SemanticIndexMap.h"

#include <algorithm>

#include <boost/any.hpp>

#include "runtime/control/RtDaten.h"
#include "runtime/core/IndexCodes.h"
#include "runtime/data/IFormatDefinition.h"
#include "runtime/data/IMetaDataValidierung.h"
#include "runtime/data/IMetaFeld.h"

namespace mirtakrules_51_0 {

namespace {

// The format type code of number formats.
constexpr int kZahlFormat = 0;

// "/A/B/C" gives "/A/B", and "/A" gives the empty text, which ends the walk in indexFeldPfade.
std::string elternPfad(const std::string& pfad) {
    const auto slash = pfad.rfind('/');
    return slash == std::string::npos ? pfad : pfad.substr(0, slash);
}

// Null when the any holds another type, even a char pointer; otherwise the pointer leads into the
// any itself and is valid only as long as that lives.
const std::string* textWert(const boost::any& wert) {
    return boost::any_cast<std::string>(&wert);
}

// [first n-2 indices] and index n-2: the group instance's parent and the group's
// occurrence, for a field whose last index is its own occurrence in the group.
bool teileInstanz(const RtInternalIdentifier& identifier, SemanticIndexMap::Instanz& eltern,
                  std::int32_t& vorkommen) {
    // Indices [1, 2, 1] split into parent [1] and occurrence 2; the last index is dropped.
    const IndexVektor& indices = identifier.getIndices();
    if (indices.size() < 2) {
        return false;
    }
    eltern.assign(indices.begin(), indices.end() - 2);
    vorkommen = indices[indices.size() - 2];
    return true;
}

}  // namespace

SemanticIndexMap::SemanticIndexMap(const IMetaDataValidierung& metaDaten) : metaDaten_(metaDaten) {}

void SemanticIndexMap::putValue(const RtInternalIdentifier& identifier, const std::string& wert) {
    if (metaDaten_.istIndexFeld(identifier.getPfad())) {
        recordValue(identifier, wert);
    }
    registerOccurrences(identifier);
}

void SemanticIndexMap::recordValue(const RtInternalIdentifier& identifier, const std::string& wert) {
    Instanz eltern;
    std::int32_t vorkommen = 0;
    if (!teileInstanz(identifier, eltern, vorkommen)) {
        return;
    }
    const std::string gruppe = elternPfad(metaDaten_.getPfadName(identifier.getPfad()));
    // Two occurrences with the same value under one parent share the key, so the one recorded last
    // wins.
    werte_[gruppe][eltern][normalisiere(identifier.getPfad(), wert)] = vorkommen;
}

void SemanticIndexMap::registerOccurrences(const RtInternalIdentifier& identifier) {
    if (!metaDaten_.hatIndexFields()) {
        return;
    }
    const std::string& pfad = metaDaten_.getPfadName(identifier.getPfad());
    const std::string gruppe = metaDaten_.istContainer(pfad) ? pfad : elternPfad(pfad);
    const IndexVektor& indices = identifier.getIndices();
    for (const std::string& indexFeld : indexFeldPfade(gruppe)) {
        // The slashes count the levels: /A/B/C has 3, so the occurrence of the group /A/B is
        // indices[1] and its parent instance is [indices[0]]. With fewer than 2 levels the
        // unsigned subtraction would wrap, and an identifier with too few indices does not reach
        // down to that group.
        const auto tiefe = static_cast<std::size_t>(std::count(indexFeld.begin(), indexFeld.end(), '/'));
        if (tiefe < 2 || tiefe - 2 >= indices.size()) {
            continue;
        }
        const Instanz eltern(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(tiefe - 2));
        vorkommen_[indexFeld][eltern].insert(indices[tiefe - 2]);
    }
}

const std::set<std::string>& SemanticIndexMap::indexFeldPfade(const std::string& gruppenPfad) {
    static const std::set<std::string> keine;
    if (gruppenPfad.empty()) {
        return keine;
    }
    if (const auto it = indexFeldPfade_.find(gruppenPfad); it != indexFeldPfade_.end()) {
        return it->second;
    }
    std::set<std::string> pfade;
    // A path without "/" is its own parent; stopping there keeps the walk finite.
    if (const std::string eltern = elternPfad(gruppenPfad); eltern != gruppenPfad) {
        // Index fields of the enclosing groups are inherited, so a deep field also registers the
        // occurrences of the groups above it. The result is cached, and std::map keeps the
        // returned reference valid while further groups are added.
        pfade = indexFeldPfade(eltern);
    }
    if (const std::vector<const IMetaFeld*>* felder = metaDaten_.getIndexFields(gruppenPfad)) {
        for (const IMetaFeld* feld : *felder) {
            if (const std::string* pfad = textWert(feld->getWert("PfadName"))) {
                pfade.insert(*pfad);
            }
        }
    }
    return indexFeldPfade_[gruppenPfad] = std::move(pfade);
}

std::string SemanticIndexMap::normalisiere(const std::string& uniqueName, const std::string& wert) const {
    if (wert.empty()) {
        return wert;
    }
    const IFormatDefinition* format = metaDaten_.getFormatDefinition(uniqueName);
    if (format == nullptr || format->getTyp() != kZahlFormat) {
        return wert;
    }
    std::string text = wert;
    // The sign comes off first so that the leading zeros behind it are reached. With a comma as
    // decimal separator "-007,50" becomes "-7,5" and "0,00" becomes "0".
    const bool negativ = text.front() == '-';
    if (negativ) {
        text.erase(0, 1);
    }
    text.erase(0, text.find_first_not_of('0') == std::string::npos ? text.size() : text.find_first_not_of('0'));
    const char trenner = metaDaten_.getDezimaltrenner();
    // Trailing zeros may go only behind a decimal separator; without this test "100" would shrink
    // to "1".
    if (text.find(trenner) != std::string::npos) {
        while (!text.empty() && text.back() == '0') {
            text.pop_back();
        }
        while (!text.empty() && text.back() == trenner) {
            text.pop_back();
        }
    }
    // Zero has lost all its digits by now; returning before the sign is put back makes "-0" and
    // "0" the same key.
    if (text.empty()) {
        return "0";
    }
    return negativ ? "-" + text : text;
}

void SemanticIndexMap::addInstance(const RtInternalIdentifier& identifier) {
    Instanz eltern;
    std::int32_t vorkommen = 0;
    if (teileInstanz(identifier, eltern, vorkommen)) {
        // Keeps the parent instance without the occurrence, so isRegisteredInstance gives the same
        // answer for every occurrence under that parent.
        registrierteInstanzen_[identifier.getPfad()].insert(std::move(eltern));
    }
}

bool SemanticIndexMap::isRegisteredInstance(const RtInternalIdentifier& identifier) const {
    Instanz eltern;
    std::int32_t vorkommen = 0;
    if (!teileInstanz(identifier, eltern, vorkommen)) {
        return false;
    }
    const auto it = registrierteInstanzen_.find(identifier.getPfad());
    return it != registrierteInstanzen_.end() && it->second.count(eltern) > 0;
}

const SemanticIndexMap::WertZuVorkommen* SemanticIndexMap::findValues(const std::string& gruppenPfad,
                                                                      const Instanz& elternInstanz) const {
    const auto gruppe = werte_.find(gruppenPfad);
    if (gruppe == werte_.end()) {
        return nullptr;
    }
    const auto instanz = gruppe->second.find(elternInstanz);
    return instanz == gruppe->second.end() ? nullptr : &instanz->second;
}

std::int32_t SemanticIndexMap::lookupIndex(const std::string& gruppenPfad, const Instanz& elternInstanz,
                                           const std::string& wert) const {
    const WertZuVorkommen* werte = findValues(gruppenPfad, elternInstanz);
    if (werte == nullptr) {
        return IndexNotFound;
    }
    std::string gesucht = wert;
    const std::vector<const IMetaFeld*>* indexFelder = metaDaten_.getIndexFields(gruppenPfad);
    // With several index fields the text alone does not tell which format applies, so it is then
    // searched as given.
    if (indexFelder != nullptr && indexFelder->size() == 1) {
        if (const std::string* uniqueName = textWert(indexFelder->front()->getWert("UniqueName"))) {
            gesucht = normalisiere(*uniqueName, wert);
        }
    }
    const auto it = werte->find(gesucht);
    return it == werte->end() ? IndexNotFound : it->second;
}

std::set<RtInternalIdentifier> SemanticIndexMap::identifiersNeedingStandardValue() {
    std::set<RtInternalIdentifier> ergebnis;
    for (const auto& [indexFeld, instanzen] : vorkommen_) {
        for (const auto& [eltern, gruppenVorkommen] : instanzen) {
            // Only a sole occurrence qualifies; several under one parent would all get the same
            // value, and the index field could no longer tell them apart.
            if (gruppenVorkommen.size() != 1) {
                continue;
            }
            const std::string& uniqueName = metaDaten_.getUniqueName(indexFeld);
            const WertZuVorkommen* werte = findValues(elternPfad(indexFeld), eltern);
            if (werte != nullptr && !werte->empty()) {
                continue;
            }
            const IFormatDefinition* format = metaDaten_.getFormatDefinition(uniqueName);
            const std::string* standard = format == nullptr ? nullptr : textWert(format->getMetaInfo("SValue"));
            if (standard == nullptr || standard->empty() || metaDaten_.istExplicitlyMandatory(uniqueName)) {
                continue;
            }
            std::vector<std::int32_t> indices = eltern;
            indices.push_back(*gruppenVorkommen.begin());
            // This is the layout teileInstanz takes apart: parent [1] and occurrence 2 give [1, 2,
            // 1], the last index being the field's own occurrence.
            indices.push_back(1);
            ergebnis.emplace(uniqueName, std::move(indices), IndexNone);
        }
    }
    vorkommen_.clear();
    indexFeldPfade_.clear();
    return ergebnis;
}

bool isFormallyValid(const RtInternalIdentifier& identifier, const RtDaten& daten, bool mitContainern) {
    const auto fehlerhaft = [&](const RtInternalIdentifier& id) { return daten.hatFormalenFehler(id, mitContainern); };
    const SemanticIndexSpec& semanticIndex = identifier.getSemanticIndexSpec();
    const IndexVektor& indices = identifier.getIndices();
    if (semanticIndex.isNone()) {
        return !fehlerhaft(identifier);
    }
    // Checked before the wildcard test, so an error in the referred field rejects the identifier
    // even when no level needs resolving.
    if (semanticIndex.isIdentifier() && semanticIndex.getIdentifier() != nullptr &&
        fehlerhaft(*semanticIndex.getIdentifier())) {
        return false;
    }
    // Without a wildcard level there is nothing the semantic index could resolve.
    if (std::find(indices.begin(), indices.end(), IndexWildcard) == indices.end()) {
        return !fehlerhaft(identifier);
    }
    const RtInternalIdentifier indexFeld = daten.resolveSemanticIndex(daten.getSemanticIndexFeld(identifier));
    if (fehlerhaft(indexFeld)) {
        return false;
    }
    const RtInternalIdentifier aufgeloest = daten.resolveSemanticIndex(identifier);
    const IndexVektor& aufgeloesteIndices = aufgeloest.getIndices();
    // An unresolved level does not reject by itself: it does so only when the index field has an
    // entry. Otherwise the final check on the resolved identifier decides.
    if (std::find(aufgeloesteIndices.begin(), aufgeloesteIndices.end(), IndexNotFound) != aufgeloesteIndices.end() &&
        daten.hatSemanticIndexEintrag(indexFeld)) {
        return false;
    }
    return !fehlerhaft(aufgeloest);
}

}  // namespace mirtakrules_51_0
