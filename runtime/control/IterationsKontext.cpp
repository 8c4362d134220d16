/*
 * Enumerates the combinations of index values over one range per level, with the last level moving
 * fastest. The context holds the bounds, the filter and the existence index; the iterator keeps
 * the current combination and reads the context through a plain pointer, so the context must
 * outlive it and should be narrowed before the walk starts. The iterator works one step ahead:
 * start() and next() already search for the following combination, in a recursion from advance()
 * into the numeric or semantic step of a level and back into advance() for the next level. The
 * functions at the end build contexts from references and identifiers.
 */
#include "runtime/control/IterationsKontext.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "runtime/control/RtDaten.h"
#include "runtime/core/ExistenzIndex.h"
#include "runtime/core/FeldReferenz.h"
#include "runtime/core/GebundeneFeldReferenz.h"
#include "runtime/core/IndexCodes.h"

namespace mirtakrules_51_0 {

namespace {

// Only the first level that starts with IndexSemantic counts; -1 means there is none.
std::int32_t ersteSemantischeEbene(const std::vector<std::int32_t>& von) {
    const auto it = std::find(von.begin(), von.end(), IndexSemantic);
    return it == von.end() ? -1 : static_cast<std::int32_t>(it - von.begin());
}

std::unique_ptr<IterationsKontext> kontextAusBereichen(const std::vector<LayerSpec>& bereiche,
                                                       const IterationState& zustand,
                                                       const IIterationsFilter* filter) {
    // Open ranges take their values from the state's indices. The context also keeps the state's
    // address as parent state, so the state must outlive it.
    StartEndIndices grenzen = layerSpecsToStartEndIndices(resolveLayerSpecs(bereiche, zustand.getIndices()));
    auto kontext = std::make_unique<IterationsKontext>(std::move(grenzen.starts), std::move(grenzen.ends),
                                                       filter, &zustand);
    kontext->setString(zustand.getSemanticValue());
    return kontext;
}

}  // namespace

// The other constructors delegate to this one, so the length check covers them too; later loops
// index bis_ by the size of von_. The semantic level is read from the member von_, because the
// parameter has been moved from by then.
IterationsKontext::IterationsKontext(std::vector<std::int32_t> von, std::vector<std::int32_t> bis)
    : von_(std::move(von)),
      bis_(std::move(bis)),
      wildcardEbene_(-1),
      semantischeEbene_(ersteSemantischeEbene(von_)),
      daten_(nullptr),
      existenzIndex_(nullptr),
      filter_(nullptr),
      elternZustand_(nullptr) {
    if (von_.size() != bis_.size()) {
        throw std::invalid_argument("IterationsKontext: von und bis haben verschiedene Laengen");
    }
}

IterationsKontext::IterationsKontext(std::vector<std::int32_t> von, std::vector<std::int32_t> bis,
                                     ExistenzIndex* existenzIndex, std::int32_t wildcardEbene)
    : IterationsKontext(std::move(von), std::move(bis)) {
    existenzIndex_ = existenzIndex;
    wildcardEbene_ = wildcardEbene;
}

IterationsKontext::IterationsKontext(std::vector<std::int32_t> von, std::vector<std::int32_t> bis,
                                     ExistenzIndex* existenzIndex, std::vector<std::string> indexFeldPfade,
                                     RtDaten* daten)
    : IterationsKontext(std::move(von), std::move(bis), std::move(indexFeldPfade), daten) {
    existenzIndex_ = existenzIndex;
}

IterationsKontext::IterationsKontext(std::vector<std::int32_t> von, std::vector<std::int32_t> bis,
                                     std::vector<std::string> indexFeldPfade, RtDaten* daten)
    : IterationsKontext(std::move(von), std::move(bis)) {
    indexFeldPfade_ = std::move(indexFeldPfade);
    daten_ = daten;
}

IterationsKontext::IterationsKontext(std::vector<std::int32_t> von, std::vector<std::int32_t> bis,
                                     const IIterationsFilter* filter, const IterationState* elternZustand)
    : IterationsKontext(std::move(von), std::move(bis)) {
    filter_ = filter;
    elternZustand_ = elternZustand;
}

std::unique_ptr<AuspraegungsIterator> IterationsKontext::iterator() const {
    return std::make_unique<AuspraegungsIterator>(this);
}

IterationState IterationsKontext::ersterZustand() const {
    AuspraegungsIterator cursor(this);
    if (cursor.hasNext()) {
        return cursor.next();
    }
    // Without any combination the starts themselves are returned, with 1 in place of the semantic
    // marker, so the result does not show that the range was empty.
    std::vector<std::int32_t> indizes = von_;
    if (semantischeEbene_ >= 0) {
        indizes[static_cast<std::size_t>(semantischeEbene_)] = 1;
    }
    return IterationState(std::move(indizes), std::string());
}

// The ranges 1..3 and 2..5 give 3 * 4 = 12, and no levels give 1. The sizes are computed in 64
// bits, and a product that overflows is reported as the largest value.
std::int64_t IterationsKontext::getAnzahlKombinationen() const {
    std::int64_t produkt = 1;
    for (std::size_t i = 0; i < von_.size(); ++i) {
        const std::int64_t groesse = static_cast<std::int64_t>(bis_[i]) - von_[i] + 1;
        if (__builtin_mul_overflow(produkt, groesse, &produkt)) {
            return std::numeric_limits<std::int64_t>::max();
        }
    }
    return produkt;
}

bool IterationsKontext::istZuGross() const {
    std::int64_t produkt = 1;
    for (std::size_t i = 0; i < von_.size(); ++i) {
        const std::int64_t groesse = static_cast<std::int64_t>(bis_[i]) - von_[i] + 1;
        // Empty levels are left out of the product here, unlike in getAnzahlKombinationen(). A
        // product equal to the limit is not yet too large.
        if (groesse <= 0) {
            continue;
        }
        produkt *= groesse;
        if (produkt > kMaxKombinationenOhnePruning) {
            return true;
        }
    }
    return false;
}

bool IterationsKontext::pruneWennZuGross(ExistenzIndex* existenzIndex) {
    const bool zuGross = istZuGross();
    if (zuGross) {
        // Setting the index is what turns pruning on, since existiert() accepts everything without
        // one. A small range leaves the index as it was.
        existenzIndex_ = existenzIndex;
    }
    return zuGross;
}

// Lowers the end but never below the start: for 2..9, the value 5 gives 2..5, 1 gives 2..2, and 9
// or more changes nothing and returns false.
bool IterationsKontext::begrenzeBis(std::size_t ebene, std::int32_t wert) {
    const std::int32_t von = von_.at(ebene);
    std::int32_t& bis = bis_.at(ebene);
    if (von == bis || wert >= bis) {
        return false;
    }
    bis = std::max(wert, von);
    return true;
}

// 0 means no restriction and succeeds without looking at the level. For 1..4, the value 3 gives
// 3..3, while 6 returns false and leaves the range alone.
bool IterationsKontext::fixiereEbene(std::size_t ebene, std::int32_t wert) {
    if (wert == 0) {
        return true;
    }
    if (wert < von_.at(ebene) || wert > bis_.at(ebene)) {
        return false;
    }
    von_[ebene] = wert;
    bis_[ebene] = wert;
    return true;
}

bool IterationsKontext::fixiereEbenen(const std::vector<std::int32_t>& werte) {
    for (std::size_t i = 0; i < werte.size(); ++i) {
        // The first value belongs to level 1, so level 0 stays untouched. After a failure the
        // levels fixed earlier remain fixed.
        if (!fixiereEbene(i + 1, werte[i])) {
            return false;
        }
    }
    return true;
}

AuspraegungsIterator::AuspraegungsIterator(const IterationsKontext* kontext)
    : kontext_(kontext), hatNaechstes_(false), wertPosition_(0) {
    start();
}

void AuspraegungsIterator::start() {
    // The indices must be set before advance(), which loads semantic candidates with them.
    aktuell_ = kontext_->getVon();
    aktuellerWert_.clear();
    kandidaten_.clear();
    hatNaechstes_ = advance(0, true);
}

IterationState AuspraegungsIterator::next() {
    if (!hatNaechstes_) {
        throw std::runtime_error("NoSuchElement");
    }
    // Copied before advance() overwrites the current combination with the following one.
    IterationState zustand(aktuell_, aktuellerWert_);
    // A range without levels has its one empty combination only once.
    hatNaechstes_ = kontext_->getAnzahlEbenen() > 0 && advance(0, false);
    return zustand;
}

// With neu set, this level and those below begin afresh; otherwise the deepest level that can
// still move does so. For the ranges 1..2 and 1..3, (1, 3) is followed by (2, 1): the inner level
// is exhausted, so the outer one moves and restarts it.
bool AuspraegungsIterator::advance(std::size_t ebene, bool neu) {
    const std::size_t anzahl = kontext_->getAnzahlEbenen();
    if (ebene < anzahl) {
        if (neu || ebene + 1 == anzahl || !advance(ebene + 1, false)) {
            return static_cast<std::int32_t>(ebene) == kontext_->getSemantischeEbene()
                       ? advanceSemantisch(ebene, neu)
                       : advanceNumerisch(ebene, neu);
        }
        return true;
    }
    const IIterationsFilter* filter = kontext_->getFilter();
    if (filter == nullptr) {
        return true;
    }
    // All levels are set here. A rejection returns false, which makes the calling level try its
    // next value.
    return filter->akzeptiert(IterationState(aktuell_, aktuellerWert_, kontext_->getElternZustand()));
}

bool AuspraegungsIterator::advanceNumerisch(std::size_t ebene, bool neu) {
    const std::int64_t bis = kontext_->getBis()[ebene];
    // The 64-bit counter lets the loop end even if the upper bound is the largest 32-bit value.
    for (std::int64_t wert = neu ? kontext_->getVon()[ebene] : std::int64_t{aktuell_[ebene]} + 1;
         wert <= bis; ++wert) {
        aktuell_[ebene] = static_cast<std::int32_t>(wert);
        // A freshly entered level takes its values unchecked; the index is asked only when the
        // level moves on. With 1..4 and an index that knows only 3, the walk yields 1 and then 3.
        if (!neu && !existiert(ebene)) {
            continue;
        }
        if (advance(ebene + 1, true)) {
            return true;
        }
    }
    return false;
}

bool AuspraegungsIterator::advanceSemantisch(std::size_t ebene, bool neu) {
    std::size_t erster = 0;
    if (neu) {
        ladeKandidaten();
        aktuellerWert_.clear();
    } else {
        // Continuing relies on the position and the current value belonging together, so a
        // mismatch is raised as an error.
        if (wertPosition_ >= kandidaten_.size() || kandidaten_[wertPosition_] != aktuellerWert_) {
            throw std::runtime_error("Current value not in iteration interval?!?");
        }
        erster = wertPosition_ + 1;
    }
    for (std::size_t i = erster; i < kandidaten_.size(); ++i) {
        aktuellerWert_ = kandidaten_[i];
        wertPosition_ = i;
        if (advance(ebene + 1, true)) {
            return true;
        }
    }
    return false;
}

bool AuspraegungsIterator::existiert(std::size_t ebene) const {
    ExistenzIndex* index = kontext_->getExistenzIndex();
    if (index == nullptr) {
        return true;
    }
    // The key is the current combination up to this level: level 1 of (2, 4, 1) asks for (2, 4). A
    // semantic level holds a marker instead of a number, so it becomes a wildcard, and the level
    // before it replaces the configured wildcard level.
    std::vector<std::int32_t> schluessel(aktuell_.begin(),
                                         aktuell_.begin() + static_cast<std::ptrdiff_t>(ebene + 1));
    std::int32_t wildcardEbene = kontext_->getWildcardEbene();
    if (const std::int32_t s = kontext_->getSemantischeEbene(); s >= 0) {
        wildcardEbene = s - 1;
        if (static_cast<std::size_t>(s) < schluessel.size()) {
            schluessel[static_cast<std::size_t>(s)] = IndexWildcard;
        }
    }
    return index->contains(schluessel, wildcardEbene);
}

void AuspraegungsIterator::ladeKandidaten() {
    kandidaten_.clear();
    // A given semantic value is the only candidate and takes precedence over the payload. With
    // neither, the list stays empty and the walk yields nothing.
    if (!kontext_->getSemantischerWert().empty()) {
        kandidaten_.push_back(kontext_->getSemantischerWert());
    } else if (kontext_->getDaten() != nullptr) {
        kandidaten_ = kontext_->getDaten()->getSemanticIndexWerte(kontext_->getIndexFeldPfade(), aktuell_);
    }
}

std::unique_ptr<IterationsKontext> FeldReferenz::createIterationsKontext(const IterationState& zustand) const {
    const IterationState* basis = &zustand;
    // With the flag set, the parent's indices fill the open ranges; a state that is empty or has
    // no parent is used itself.
    if (getFlag() && !zustand.isEmpty() && zustand.getParent() != nullptr) {
        basis = zustand.getParent();
    }
    return kontextAusBereichen(getAlleBereiche(), *basis, kontext_);
}

std::unique_ptr<IterationsKontext> createIterationsKontext(const RtInternalIdentifier& identifier,
                                                           const IterationState& zustand) {
    // Converting to a reference first gives identifiers the same range resolution, but without a
    // filter.
    return kontextAusBereichen(toFeldReferenz(identifier).getAlleBereiche(), zustand, nullptr);
}

}  // namespace mirtakrules_51_0
