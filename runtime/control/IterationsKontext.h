// A range of occurrence index combinations, one interval per level (level 0 the
// sub-area number), with optional pruning by the existence index, a semantic level
// walked by index-field value and a filter; and the odometer that walks it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/IterationState.h"

namespace mirtakrules_51_0 {

class AuspraegungsIterator;
class ExistenzIndex;
class IIterationsFilter;
class RtDaten;
class RtInternalIdentifier;

class IterationsKontext {
public:
    // A range of more than this many combinations switches pruning on.
    static constexpr std::int64_t kMaxKombinationenOhnePruning = 100;

    // von and bis must have the same length (std::invalid_argument otherwise).
    IterationsKontext(std::vector<std::int32_t> von, std::vector<std::int32_t> bis);
    IterationsKontext(std::vector<std::int32_t> von, std::vector<std::int32_t> bis,
                      ExistenzIndex* existenzIndex, std::int32_t wildcardEbene);
    // Pruning and the semantic level's candidates from the data store.
    IterationsKontext(std::vector<std::int32_t> von, std::vector<std::int32_t> bis,
                      ExistenzIndex* existenzIndex, std::vector<std::string> indexFeldPfade,
                      RtDaten* daten);
    IterationsKontext(std::vector<std::int32_t> von, std::vector<std::int32_t> bis,
                      std::vector<std::string> indexFeldPfade, RtDaten* daten);
    // A reference bound to a state: its filter and the state given to the filter.
    IterationsKontext(std::vector<std::int32_t> von, std::vector<std::int32_t> bis,
                      const IIterationsFilter* filter, const IterationState* elternZustand);

    // A cursor at the first combination; it must not outlive this range.
    std::unique_ptr<AuspraegungsIterator> iterator() const;
    // The first combination; without one, von (the semantic level set to 1) and no value.
    IterationState ersterZustand() const;

    const std::vector<std::int32_t>& getVon() const { return von_; }
    const std::vector<std::int32_t>& getBis() const { return bis_; }
    std::int32_t getErstesVon() const { return von_.at(0); }
    std::int32_t getErstesBis() const { return bis_.at(0); }
    std::size_t getAnzahlEbenen() const { return von_.size(); }
    // Product of the level sizes, saturated at the largest 64-bit number.
    std::int64_t getAnzahlKombinationen() const;
    // Whether the product of the positive level sizes exceeds the pruning limit.
    bool istZuGross() const;
    // Switches pruning on when the range is too large; answers istZuGross.
    bool pruneWennZuGross(ExistenzIndex* existenzIndex);
    void setExistenzIndex(ExistenzIndex* existenzIndex) { existenzIndex_ = existenzIndex; }
    // Lowers bis of a level that is not fixed to max(wert, von); answers whether it changed.
    bool begrenzeBis(std::size_t ebene, std::int32_t wert);
    void setVon(std::size_t ebene, std::int32_t wert) { von_.at(ebene) = wert; }
    void setBis(std::size_t ebene, std::int32_t wert) { bis_.at(ebene) = wert; }
    void setString(std::string wert) { semantischerWert_ = std::move(wert); }
    // 0 changes nothing (true); a value outside the level's bounds is refused (false).
    bool fixiereEbene(std::size_t ebene, std::int32_t wert);
    // Pins levels 1, 2, ... to the values; false at the first refusal.
    bool fixiereEbenen(const std::vector<std::int32_t>& werte);
    std::int32_t getWildcardEbene() const { return wildcardEbene_; }
    std::int32_t getSemantischeEbene() const { return semantischeEbene_; }
    const std::vector<std::string>& getIndexFeldPfade() const { return indexFeldPfade_; }
    const RtDaten* getDaten() const { return daten_; }
    ExistenzIndex* getExistenzIndex() const { return existenzIndex_; }
    const std::string& getSemantischerWert() const { return semantischerWert_; }
    const IIterationsFilter* getFilter() const { return filter_; }
    const IterationState* getElternZustand() const { return elternZustand_; }
    void setElternZustand(const IterationState* zustand) { elternZustand_ = zustand; }

private:
    std::vector<std::int32_t> von_;
    std::vector<std::int32_t> bis_;
    std::int32_t wildcardEbene_;
    std::int32_t semantischeEbene_;
    std::vector<std::string> indexFeldPfade_;
    RtDaten* daten_;
    ExistenzIndex* existenzIndex_;
    std::string semantischerWert_;
    const IIterationsFilter* filter_;
    const IterationState* elternZustand_;
};

// Odometer over an IterationsKontext: level 0 outermost, the last level fastest, a
// semantic level through its candidate values; pruned and filtered combinations
// are skipped.
class AuspraegungsIterator {
public:
    explicit AuspraegungsIterator(const IterationsKontext* kontext);

    bool hasNext() const { return hatNaechstes_; }
    // The current combination (no parent), then advances; std::runtime_error
    // "NoSuchElement" when none is left.
    IterationState next();
    // Re-points a copied cursor to a copied range.
    void setKontext(const IterationsKontext* kontext) { kontext_ = kontext; }
    // Places the cursor on the first combination again.
    void start();

private:
    bool advance(std::size_t ebene, bool neu);
    bool advanceNumerisch(std::size_t ebene, bool neu);
    bool advanceSemantisch(std::size_t ebene, bool neu);
    bool existiert(std::size_t ebene) const;
    void ladeKandidaten();

    const IterationsKontext* kontext_;
    bool hatNaechstes_;
    std::vector<std::string> kandidaten_;
    std::vector<std::int32_t> aktuell_;
    std::string aktuellerWert_;
    // Position of aktuellerWert_ among the candidates; the value alone would be
    // ambiguous for an empty candidate.
    std::size_t wertPosition_;
};

// One fixed range (x, x) per coordinate of the identifier (sub-area number first),
// resolved in the state; no filter.
std::unique_ptr<IterationsKontext> createIterationsKontext(const RtInternalIdentifier& identifier,
                                                           const IterationState& zustand);

}  // namespace mirtakrules_51_0
