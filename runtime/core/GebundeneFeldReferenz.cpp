/*
 * Resolves field references against an iteration state and turns them into identifiers. A
 * reference naming one address goes through resolveSingleIdentifier or, without building an
 * identifier, EinfacheAdresse. One with ranges is bound as GebundeneFeldReferenz: a cursor walks
 * its IterationsKontext, and identifierAtState converts each combination. Position 0 of a state is
 * the sub-area number, and index level i sits at position i + 1. The lowering methods change the
 * same context the iterators walk. That context points to the binding's own state copy or its
 * parent, so construction, move and swap end in bindeEltern.
 */
#include "runtime/core/GebundeneFeldReferenz.h"

#include <stdexcept>
#include <utility>

#include "runtime/control/IterationsKontext.h"
#include "runtime/control/RtDaten.h"
#include "runtime/core/IndexCodes.h"

namespace mirtakrules_51_0 {

namespace {

const char* const kZustandUnzureichend =
    "given iteration state is insufficient to resolve all iterations in given layer spec";

// Turns a state with too few levels into an exception instead of a read past the end: with two
// indices, position 2 throws.
std::int32_t zustandsIndex(const IndexVektor& indizes, std::size_t position) {
    if (position >= indizes.size()) {
        throw std::invalid_argument(kZustandUnzureichend);
    }
    return indizes[position];
}

// One coordinate of a non-repeatable reference in the state.
std::int32_t einzelIndex(std::int32_t start, const IterationState& zustand, std::size_t position) {
    // A semantic level has no number of its own; the wildcard takes its place and the semantic
    // index carried beside it selects the occurrence.
    if (start == IndexSemantic) {
        return IndexWildcard;
    }
    if (start == IndexFromState) {
        return zustandsIndex(zustand.getIndices(), position);
    }
    return start;
}

// The result refers to the argument or its parent, not to a copy, so the state passed in must
// outlive it. Without a parent the flag has no effect.
const IterationState& basisZustand(const IterationState& zustand, bool useParentState) {
    return useParentState && zustand.getParent() != nullptr ? *zustand.getParent() : zustand;
}

}  // namespace

std::vector<LayerSpec> resolveLayerSpecs(const std::vector<LayerSpec>& bereiche, const IndexVektor& zustandIndizes) {
    std::vector<LayerSpec> resolved;
    resolved.reserve(bereiche.size());
    for (std::size_t i = 0; i < bereiche.size(); ++i) {
        // Only the start is tested; the end of such a range is ignored. Positions match without an
        // offset, so element 0 pairs with the state's sub-area number: {1..1, e..e, 1..3} in state
        // {4, 7, 2} becomes {1..1, 7..7, 1..3}.
        if (bereiche[i].start == IndexFromState) {
            const std::int32_t index = zustandsIndex(zustandIndizes, i);
            resolved.push_back(LayerSpec{index, index});
        } else {
            resolved.push_back(bereiche[i]);
        }
    }
    return resolved;
}

// With sub-area "e" and index ranges "e" and 5, state {2, 3, 9} gives sub-area 2 and indices {3,
// 5}. Only the index ranges are checked for being repeatable; the sub-area range contributes just
// its start.
RtInternalIdentifier resolveSingleIdentifier(const FeldReferenz& referenz, const IterationState& zustand) {
    const IterationState& basis = basisZustand(zustand, referenz.getFlag());
    std::vector<std::int32_t> indizes;
    indizes.reserve(referenz.getIndexBereiche().size());
    bool wildcard = false;
    for (std::size_t i = 0; i < referenz.getIndexBereiche().size(); ++i) {
        const LayerSpec& bereich = referenz.getIndexBereiche()[i];
        if (bereich.start != bereich.end) {
            throw std::invalid_argument("Internal error: the method must not be called for repeatable templates!");
        }
        indizes.push_back(einzelIndex(bereich.start, basis, i + 1));
        wildcard = wildcard || indizes.back() == IndexWildcard;
    }
    const std::int32_t usb = einzelIndex(referenz.getUsbBereich().start, basis, 0);
    SemanticIndexSpec semanticIndex;
    if (const SemanticIndexTemplate* vorlage = referenz.getSemanticIndexTemplate()) {
        semanticIndex = vorlage->resolveSpec(basis);
    }
    // The template's semantic index wins. The state's value fills in only when an index level
    // ended as a wildcard, be it from a semantic level, the reference or the state; a wildcard
    // sub-area does not count.
    if (wildcard && semanticIndex.isNone()) {
        semanticIndex = SemanticIndexSpec(basis.getSemanticValue());
    }
    return RtInternalIdentifier(referenz.getPfad(), std::move(indizes), usb, referenz.getAttribut(), semanticIndex);
}

// Until a call has returned true, referenz_ is null and sicht() and the getters must not be used,
// as they dereference it.
bool EinfacheAdresse::loeseAuf(const FeldReferenz& referenz, const IterationState& zustand) {
    const std::vector<LayerSpec>& bereiche = referenz.getIndexBereiche();
    // The size check has to precede the loop because indices_ is a fixed array: eight index levels
    // fit, nine return false.
    if (!referenz.istEinfach() || bereiche.size() > kMaxEbenen) {
        return false;
    }
    const IterationState& basis = basisZustand(zustand, referenz.getFlag());
    for (std::size_t i = 0; i < bereiche.size(); ++i) {
        indices_[i] = einzelIndex(bereiche[i].start, basis, i + 1);
        // A wildcard taken from the state asks for the state's semantic value.
        if (indices_[i] == IndexWildcard) {
            return false;
        }
    }
    usb_ = einzelIndex(referenz.getUsbBereich().start, basis, 0);
    anzahl_ = bereiche.size();
    referenz_ = &referenz;
    return true;
}

// Indices {1, 2, IndexSemantic} give sub-area 1, indices {2, IndexWildcard} and, if no semantic
// index is passed, the combination's semantic value. An empty state gives no indices and sub-area
// IndexNone.
RtInternalIdentifier identifierAtState(const std::string& path, const IterationState& kombination,
                                       const std::string& attribute, const SemanticIndexSpec& semanticIndex) {
    const IndexVektor& alle = kombination.getIndices();
    std::vector<std::int32_t> indizes(alle.empty() ? alle.end() : alle.begin() + 1, alle.end());
    SemanticIndexSpec vorbereitet;
    for (std::int32_t& index : indizes) {
        if (index == IndexSemantic) {
            index = IndexWildcard;
            vorbereitet = SemanticIndexSpec(kombination.getSemanticValue());
            // Only the first semantic level is replaced; a later one would keep its code.
            break;
        }
    }
    const std::int32_t usb = alle.empty() ? IndexNone : alle.front();
    return RtInternalIdentifier(path, std::move(indizes), usb, attribute,
                                semanticIndex.isNone() ? vorbereitet : semanticIndex);
}

GebundeneFeldReferenzIterator::GebundeneFeldReferenzIterator(const GebundeneFeldReferenz* referenz)
    : referenz_(referenz), cursor_(referenz->getKontext().iterator()) {}

GebundeneFeldReferenzIterator::GebundeneFeldReferenzIterator(const GebundeneFeldReferenzIterator& other)
    : GebundeneFeldReferenzIterator(other, other.referenz_) {}

GebundeneFeldReferenzIterator::GebundeneFeldReferenzIterator(const GebundeneFeldReferenzIterator& other,
                                                             const GebundeneFeldReferenz* referenz)
    : referenz_(referenz), cursor_(std::make_unique<AuspraegungsIterator>(*other.cursor_)) {
    // The copied cursor keeps its position but has to read the context of the binding this
    // iterator belongs to, which may outlive the other one.
    cursor_->setKontext(&referenz_->getKontext());
}

// Defaulted here because the header only forward-declares AuspraegungsIterator, and unique_ptr
// needs the complete type to delete it. A moved-from iterator has a null cursor_ and may only be
// assigned to or destroyed.
GebundeneFeldReferenzIterator::GebundeneFeldReferenzIterator(GebundeneFeldReferenzIterator&&) noexcept = default;
GebundeneFeldReferenzIterator& GebundeneFeldReferenzIterator::operator=(GebundeneFeldReferenzIterator&&) noexcept =
    default;
GebundeneFeldReferenzIterator::~GebundeneFeldReferenzIterator() = default;

bool GebundeneFeldReferenzIterator::hasNext() const {
    return cursor_->hasNext();
}

RtInternalIdentifier GebundeneFeldReferenzIterator::next() {
    const IterationState kombination = cursor_->next();
    // The template is resolved in the bound state itself, whatever the flag says.
    return identifierAtState(referenz_->getPfad(), kombination, referenz_->getAttribut(),
                             referenz_->resolveSpec(referenz_->getZustand()));
}

// The empty reference has no template; a default one of kind none replaces it, so resolveSpec
// needs no null check.
GebundeneFeldReferenz::GebundeneFeldReferenz(const FeldReferenz& referenz, const IterationState& zustand)
    : path_(referenz.getPfad()),
      kontext_(referenz.createIterationsKontext(zustand)),
      relative_(referenz.isRelativ()),
      semanticTemplate_(referenz.getSemanticIndexTemplate() != nullptr ? *referenz.getSemanticIndexTemplate()
                                                                       : SemanticIndexTemplate()),
      attribute_(referenz.getAttribut()),
      state_(zustand),
      useParentState_(referenz.getFlag()) {
    // Must run after state_ and useParentState_ are set, since it takes the address of this
    // object's copy instead of the caller's state.
    bindeEltern();
}

GebundeneFeldReferenz::GebundeneFeldReferenz(const GebundeneFeldReferenz& other)
    : path_(other.path_),
      kontext_(std::make_unique<IterationsKontext>(*other.kontext_)),
      relative_(other.relative_),
      semanticTemplate_(other.semanticTemplate_),
      attribute_(other.attribute_),
      state_(other.state_),
      useParentState_(other.useParentState_) {
    bindeEltern();
}

// Leaves other without a context: it may then be assigned to, swapped or destroyed, but its
// walking and lowering methods would dereference null.
GebundeneFeldReferenz::GebundeneFeldReferenz(GebundeneFeldReferenz&& other) noexcept
    : path_(std::move(other.path_)),
      kontext_(std::move(other.kontext_)),
      relative_(other.relative_),
      semanticTemplate_(std::move(other.semanticTemplate_)),
      attribute_(std::move(other.attribute_)),
      state_(std::move(other.state_)),
      useParentState_(other.useParentState_) {
    bindeEltern();
}

GebundeneFeldReferenz& GebundeneFeldReferenz::operator=(const GebundeneFeldReferenz& other) {
    // Copying first means that an exception leaves this object unchanged, and self-assignment
    // works.
    GebundeneFeldReferenz copy(other);
    swap(copy);
    return *this;
}

GebundeneFeldReferenz& GebundeneFeldReferenz::operator=(GebundeneFeldReferenz&& other) noexcept {
    GebundeneFeldReferenz taken(std::move(other));
    swap(taken);
    return *this;
}

GebundeneFeldReferenz::~GebundeneFeldReferenz() = default;

void GebundeneFeldReferenz::swap(GebundeneFeldReferenz& other) noexcept {
    path_.swap(other.path_);
    kontext_.swap(other.kontext_);
    std::swap(relative_, other.relative_);
    semanticTemplate_.swap(other.semanticTemplate_);
    attribute_.swap(other.attribute_);
    state_.swap(other.state_);
    std::swap(useParentState_, other.useParentState_);
    // The contexts have changed owners while each state_ member stayed at its address, so both
    // sides need their parent pointer set again.
    bindeEltern();
    other.bindeEltern();
}

void GebundeneFeldReferenz::bindeEltern() {
    // The context is null after a move, and swap calls this on such objects too.
    if (kontext_) {
        kontext_->setElternZustand(&basisZustand(state_, useParentState_ && !state_.isEmpty()));
    }
}

// If the state has a semantic level, the identifier still carries the state's semantic value,
// because identifierAtState falls back on it when given an empty spec.
RtInternalIdentifier GebundeneFeldReferenz::makeIdentifier(const std::string& path, const IterationState& zustand) {
    return identifierAtState(path, zustand, std::string(), SemanticIndexSpec());
}

SemanticIndexSpec GebundeneFeldReferenz::resolveSpec(const IterationState& zustand) const {
    return semanticTemplate_.resolveSpec(zustand);
}

// The template is resolved in the parent when the flag is set, whereas the iterator's next() uses
// the bound state itself. A fresh cursor is used, so running iterators keep their position.
RtInternalIdentifier GebundeneFeldReferenz::ersterIdentifier() const {
    const SemanticIndexSpec semanticIndex = resolveSpec(basisZustand(state_, useParentState_));
    AuspraegungsIterator cursor(kontext_.get());
    return identifierAtState(path_, cursor.next(), attribute_, semanticIndex);
}

std::int64_t GebundeneFeldReferenz::getAnzahlKombinationen() const {
    return kontext_->getAnzahlKombinationen();
}

std::size_t GebundeneFeldReferenz::getAnzahlEbenen() const {
    return kontext_->getAnzahlEbenen();
}

bool GebundeneFeldReferenz::begrenzeBis(std::size_t ebene, std::int32_t wert) {
    return kontext_->begrenzeBis(ebene, wert);
}

bool GebundeneFeldReferenz::begrenzeErsteEbene(const RtDaten& daten) {
    return kontext_->begrenzeBis(0, daten.getMaxIndex(0));
}

// Needs at least one level. The limit is the data's separate value for last levels, not
// getMaxIndex of that position.
bool GebundeneFeldReferenz::begrenzeLetzteEbene(const RtDaten& daten) {
    return kontext_->begrenzeBis(kontext_->getAnzahlEbenen() - 1, daten.getMaxLetzteEbene());
}

bool GebundeneFeldReferenz::begrenzeAufDaten(const RtDaten& daten, std::size_t ersteEbene) {
    const std::size_t anzahl = kontext_->getAnzahlEbenen();
    bool gesenkt = false;
    std::size_t ende = anzahl;
    // A relative reference has its last level lowered separately and left out of the loop. With
    // four levels and ersteEbene 1, level 3 uses getMaxLetzteEbene and levels 1 and 2 use
    // getMaxIndex; an absolute one uses getMaxIndex for 1 to 3.
    if (relative_) {
        gesenkt = begrenzeLetzteEbene(daten);
        ende = anzahl - 1;
    }
    for (std::size_t ebene = ersteEbene; ebene < ende; ++ebene) {
        // The call stands left of the || so that it runs for each level; the other way round, the
        // first lowered bound would short-circuit the rest.
        gesenkt = kontext_->begrenzeBis(ebene, daten.getMaxIndex(static_cast<std::int32_t>(ebene))) || gesenkt;
    }
    return gesenkt;
}

bool GebundeneFeldReferenz::pruneWennZuGross(const RtDaten& daten) {
    return kontext_->pruneWennZuGross(&daten.getExistenzIndex());
}

// Reads the current bounds, so lowering can change the answer: 1..3 is open, but 1..1 is not, nor
// is a range whose end fell below its start.
bool GebundeneFeldReferenz::istUsbBereichOffen() const {
    return kontext_->getErstesBis() > kontext_->getErstesVon();
}

}  // namespace mirtakrules_51_0
