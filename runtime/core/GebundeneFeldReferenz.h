// A field reference bound to an iteration state: its ranges resolved in the state,
// walked into single identifiers, and lowered to what the run's data hold. Also the
// resolution of layer ranges and of non-repeatable references against a state.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/FeldReferenz.h"
#include "runtime/core/IndexCodes.h"
#include "runtime/core/IterationState.h"
#include "runtime/core/RtInternalIdentifier.h"

namespace mirtakrules_51_0 {

class AuspraegungsIterator;
class IterationsKontext;
class RtDaten;

// Every range starting at "e" takes the state's index at the same position;
// std::invalid_argument when the state has none there.
std::vector<LayerSpec> resolveLayerSpecs(const std::vector<LayerSpec>& bereiche, const IndexVektor& zustandIndizes);
// The one identifier a non-repeatable reference names in the state; a repeatable
// index range throws std::invalid_argument.
RtInternalIdentifier resolveSingleIdentifier(const FeldReferenz& referenz, const IterationState& zustand);
// The one address of a simple reference (FeldReferenz::istEinfach) resolved in a
// state, held on the stack: what resolveSingleIdentifier gives, without building
// the identifier. The reference must outlive it.
class EinfacheAdresse {
public:
    static constexpr std::size_t kMaxEbenen = 8;

    // False, with nothing resolved, when the reference is not simple, has more
    // levels than kMaxEbenen or takes a wildcard from the state: then only an
    // identifier names the address. A state too short for an "e" level throws
    // std::invalid_argument as resolveSingleIdentifier does.
    bool loeseAuf(const FeldReferenz& referenz, const IterationState& zustand);

    AdressSicht sicht() const {
        return AdressSicht{referenz_->getPfad(), {indices_.data(), anzahl_}, usb_, referenz_->getPfadHash()};
    }
    const std::string& getPfad() const { return referenz_->getPfad(); }
    const std::string& getAttribut() const { return referenz_->getAttribut(); }

private:
    const FeldReferenz* referenz_ = nullptr;
    std::int32_t usb_ = IndexNone;
    std::size_t anzahl_ = 0;
    std::array<std::int32_t, kMaxEbenen> indices_{};
};

// The identifier of one combination of a walk: a semantic level becomes a wildcard
// with the combination's semantic value as literal unless a semantic index is given.
RtInternalIdentifier identifierAtState(const std::string& path, const IterationState& kombination,
                                       const std::string& attribute, const SemanticIndexSpec& semanticIndex);

class GebundeneFeldReferenz;

class GebundeneFeldReferenzIterator {
public:
    // The bound reference must outlive the iterator.
    explicit GebundeneFeldReferenzIterator(const GebundeneFeldReferenz* referenz);
    GebundeneFeldReferenzIterator(const GebundeneFeldReferenzIterator& other);
    // At the position of `other` over another binding of the same range (a copy of
    // its reference), which it then reads; that binding must outlive the iterator.
    GebundeneFeldReferenzIterator(const GebundeneFeldReferenzIterator& other, const GebundeneFeldReferenz* referenz);
    GebundeneFeldReferenzIterator(GebundeneFeldReferenzIterator&&) noexcept;
    GebundeneFeldReferenzIterator& operator=(GebundeneFeldReferenzIterator&&) noexcept;
    ~GebundeneFeldReferenzIterator();

    bool hasNext() const;
    // std::runtime_error "NoSuchElement" when none is left.
    RtInternalIdentifier next();

private:
    const GebundeneFeldReferenz* referenz_;
    std::unique_ptr<AuspraegungsIterator> cursor_;
};

class GebundeneFeldReferenz {
public:
    GebundeneFeldReferenz(const FeldReferenz& referenz, const IterationState& zustand);
    GebundeneFeldReferenz(const GebundeneFeldReferenz& other);
    GebundeneFeldReferenz(GebundeneFeldReferenz&& other) noexcept;
    GebundeneFeldReferenz& operator=(const GebundeneFeldReferenz& other);
    GebundeneFeldReferenz& operator=(GebundeneFeldReferenz&& other) noexcept;
    ~GebundeneFeldReferenz();

    // The identifier of a field id at a state, with no attribute and no semantic index.
    static RtInternalIdentifier makeIdentifier(const std::string& path, const IterationState& zustand);

    // The first combination's identifier; "NoSuchElement" when the range has none.
    RtInternalIdentifier ersterIdentifier() const;
    GebundeneFeldReferenzIterator iterator() const { return GebundeneFeldReferenzIterator(this); }

    std::int64_t getAnzahlKombinationen() const;
    std::size_t getAnzahlEbenen() const;
    const std::string& getPfad() const { return path_; }
    bool isRelativ() const { return relative_; }
    const std::string& getAttribut() const { return attribute_; }
    const IterationState& getZustand() const { return state_; }
    const IterationsKontext& getKontext() const { return *kontext_; }
    IterationsKontext& getKontext() { return *kontext_; }
    // The semantic index that identifiers of this binding carry (the template resolved in the state).
    SemanticIndexSpec resolveSpec(const IterationState& zustand) const;

    // Each answers whether a bound was lowered.
    bool begrenzeBis(std::size_t ebene, std::int32_t wert);
    bool begrenzeErsteEbene(const RtDaten& daten);
    bool begrenzeLetzteEbene(const RtDaten& daten);
    bool begrenzeAufDaten(const RtDaten& daten, std::size_t ersteEbene);
    bool pruneWennZuGross(const RtDaten& daten);
    bool istUsbBereichOffen() const;

    void swap(GebundeneFeldReferenz& other) noexcept;

private:
    // The filter's parent state points into this object's own copy of the state.
    void bindeEltern();

    std::string path_;
    std::unique_ptr<IterationsKontext> kontext_;
    bool relative_;
    SemanticIndexTemplate semanticTemplate_;
    std::string attribute_;
    IterationState state_;
    bool useParentState_;
};

}  // namespace mirtakrules_51_0
