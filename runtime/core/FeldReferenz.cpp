/*
 * Describes references to fields as a path, a usb range and one range per index level, and
 * converts them from and to text, identifiers and separate start and end lists. A reference may
 * own a semantic index template, which is a literal or in turn holds another reference; this
 * nesting shapes the copying, the parsing and the default constructors. The parsers for references
 * and templates call each other until no '#' is left. Resolving a template against an iteration
 * state gives the actual semantic index.
 */
#include "runtime/core/FeldReferenz.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <boost/lexical_cast.hpp>

#include "runtime/core/IterationState.h"
#include "runtime/core/GebundeneFeldReferenz.h"
#include "runtime/core/RuntimeKonstanten.h"
#include "runtime/core/RuntimeStrings.h"

namespace mirtakrules_51_0 {

bool operator==(const LayerSpec& a, const LayerSpec& b) {
    return a.start == b.start && a.end == b.end;
}

// Orders by start and then by end, consistent with operator==: two specs are equal exactly when
// neither is less than the other.
bool operator<(const LayerSpec& a, const LayerSpec& b) {
    return a.start != b.start ? a.start < b.start : a.end < b.end;
}

StartEndIndices layerSpecsToStartEndIndices(const std::vector<LayerSpec>& bereiche) {
    StartEndIndices result;
    result.starts.reserve(bereiche.size());
    result.ends.reserve(bereiche.size());
    for (const LayerSpec& bereich : bereiche) {
        result.starts.push_back(bereich.start);
        result.ends.push_back(bereich.end);
    }
    return result;
}

std::vector<LayerSpec> startEndIndicesToLayerSpecs(const std::vector<std::int32_t>& starts,
                                                   const std::vector<std::int32_t>& ends) {
    // The lists are paired by position, so a length difference would leave a bound without its
    // partner.
    if (starts.size() != ends.size()) {
        throw std::invalid_argument(
            "Internal error: the method startEndIndicesToLayerSpecs() must not be called with "
            "indices with different sizes!");
    }
    std::vector<LayerSpec> bereiche;
    bereiche.reserve(starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        bereiche.push_back(LayerSpec{starts[i], ends[i]});
    }
    return bereiche;
}

namespace {

bool istSemantischOderWildcard(std::int32_t start) {
    return start == IndexSemantic || start == IndexWildcard;
}

}  // namespace

// Leaves semanticTemplate_ null. A template contains a FeldReferenz itself, so creating one here
// would make the two default constructors call each other without end.
FeldReferenz::FeldReferenz()
    : pfadHash_(pfadHash(std::string_view())),
      usbRange_{}, repeatable_(false), einfach_(true), kontext_(nullptr), kind_(KindUnset), useParentState_(0) {}

// The hash reads path_ because the parameter has already been moved from. Members are initialised
// in declaration order, so path_ must stay declared ahead of pfadHash_.
FeldReferenz::FeldReferenz(std::string path, LayerSpec usbRange, std::vector<LayerSpec> indexRanges,
                           const SemanticIndexTemplate& semanticTemplate, bool relativ,
                           std::string attribute, const IIterationsFilter* kontext,
                           std::uint8_t useParentState)
    : path_(std::move(path)),
      pfadHash_(pfadHash(path_)),
      usbRange_(usbRange),
      indexRanges_(std::move(indexRanges)),
      semanticTemplate_(std::make_unique<SemanticIndexTemplate>(semanticTemplate)),
      attribute_(std::move(attribute)),
      repeatable_(usbRange.istWiederholbar()),
      einfach_(false),
      kontext_(kontext),
      kind_(relativ ? KindRelativ : KindAbsolut),
      useParentState_(useParentState) {
    // Any one range is enough to make the whole reference repeatable or semantic. The loop only
    // ever switches the flags on, so the order of the ranges does not matter.
    bool semantisch = usbRange.start == IndexSemantic || semanticTemplate.getKind() != SemanticIndexTemplate::KindNone;
    for (const LayerSpec& range : indexRanges_) {
        repeatable_ = repeatable_ || range.istWiederholbar();
        semantisch = semantisch || istSemantischOderWildcard(range.start);
    }
    // Known only after the loop, hence the provisional false in the initialiser list. A reference
    // with fixed ranges loses this flag as soon as it carries a semantic template.
    einfach_ = !repeatable_ && !semantisch;
}

// The template is copied deeply, so each reference owns its own, and a null template stays null.
// kontext_ is copied as a bare pointer and the filter is not owned, so it must outlive every copy.
FeldReferenz::FeldReferenz(const FeldReferenz& other)
    : path_(other.path_),
      pfadHash_(other.pfadHash_),
      usbRange_(other.usbRange_),
      indexRanges_(other.indexRanges_),
      semanticTemplate_(other.semanticTemplate_
                            ? std::make_unique<SemanticIndexTemplate>(*other.semanticTemplate_)
                            : nullptr),
      attribute_(other.attribute_),
      repeatable_(other.repeatable_),
      einfach_(other.einfach_),
      kontext_(other.kontext_),
      kind_(other.kind_),
      useParentState_(other.useParentState_) {}

// Starts from the default state and swaps, which leaves the source as a valid default reference.
FeldReferenz::FeldReferenz(FeldReferenz&& other) noexcept : FeldReferenz() {
    swap(other);
}

// Copies first and swaps afterwards: if the copy throws, this object is unchanged, and
// self-assignment works without a special test.
FeldReferenz& FeldReferenz::operator=(const FeldReferenz& other) {
    FeldReferenz copy(other);
    swap(copy);
    return *this;
}

// The old contents end up in the local object and are released on return. A move to itself keeps
// the value, since it passes through that local object and back.
FeldReferenz& FeldReferenz::operator=(FeldReferenz&& other) noexcept {
    FeldReferenz taken(std::move(other));
    swap(taken);
    return *this;
}

FeldReferenz::~FeldReferenz() = default;

// Copy assignment and both move operations depend on this list. A new member must be added here
// and in the copy constructor, or it is silently lost on assignment.
void FeldReferenz::swap(FeldReferenz& other) noexcept {
    path_.swap(other.path_);
    std::swap(pfadHash_, other.pfadHash_);
    std::swap(usbRange_, other.usbRange_);
    indexRanges_.swap(other.indexRanges_);
    semanticTemplate_.swap(other.semanticTemplate_);
    attribute_.swap(other.attribute_);
    std::swap(repeatable_, other.repeatable_);
    std::swap(einfach_, other.einfach_);
    std::swap(kontext_, other.kontext_);
    std::swap(kind_, other.kind_);
    std::swap(useParentState_, other.useParentState_);
}

// The usb range comes first, so index level i is found at position i + 1 of the result.
std::vector<LayerSpec> FeldReferenz::getAlleBereiche() const {
    std::vector<LayerSpec> alle;
    alle.reserve(indexRanges_.size() + 1);
    alle.push_back(usbRange_);
    alle.insert(alle.end(), indexRanges_.begin(), indexRanges_.end());
    return alle;
}

const LayerSpec& FeldReferenz::getIndexBereich(std::size_t position) const {
    if (position >= indexRanges_.size()) {
        throw std::out_of_range("invalid vector subscript");
    }
    return indexRanges_[position];
}

SemanticIndexTemplate::SemanticIndexTemplate() : kind_(KindNone) {}

SemanticIndexTemplate::SemanticIndexTemplate(const FeldReferenz& reference)
    : kind_(KindReferenz), reference_(reference) {}

SemanticIndexTemplate::SemanticIndexTemplate(const SemanticIndexSpec& semanticIndex)
    : kind_(KindLiteral), spec_(semanticIndex) {}

SemanticIndexTemplate::SemanticIndexTemplate(std::string literal)
    : kind_(KindLiteral), spec_(std::move(literal)) {}

void SemanticIndexTemplate::swap(SemanticIndexTemplate& other) noexcept {
    std::swap(kind_, other.kind_);
    std::swap(spec_, other.spec_);
    reference_.swap(other.reference_);
}

// A literal needs no state. A reference is resolved only against a non-empty state; in the other
// cases the result is a default-constructed spec.
SemanticIndexSpec SemanticIndexTemplate::resolveSpec(const IterationState& zustand) const {
    if (kind_ == KindLiteral) {
        return spec_;
    }
    if (kind_ == KindReferenz && !zustand.isEmpty()) {
        return SemanticIndexSpec(resolveSingleIdentifier(reference_, zustand));
    }
    return SemanticIndexSpec();
}

SemanticIndexTemplate toSemanticIndexTemplate(const SemanticIndexSpec& semanticIndex) {
    if (semanticIndex.isLiteral()) {
        return SemanticIndexTemplate(semanticIndex);
    }
    // An identifier spec without an identifier falls through to the template of kind KindNone and
    // is not dereferenced.
    if (semanticIndex.isIdentifier() && semanticIndex.getIdentifier() != nullptr) {
        return SemanticIndexTemplate(toFeldReferenz(*semanticIndex.getIdentifier()));
    }
    return SemanticIndexTemplate();
}

// Each index becomes a range with equal bounds, so [2, 5] gives {2, 2} and {5, 5}. The path
// decides the kind: without a leading "/" the reference is relative.
FeldReferenz toFeldReferenz(const RtInternalIdentifier& identifier) {
    std::vector<LayerSpec> ranges;
    ranges.reserve(identifier.getIndices().size());
    for (const std::int32_t index : identifier.getIndices()) {
        ranges.push_back(LayerSpec{index, index});
    }
    const bool relativ = !startsWith(identifier.getPfad(), "/");
    return FeldReferenz(identifier.getPfad(), LayerSpec{identifier.getUsb(), identifier.getUsb()},
                        std::move(ranges), SemanticIndexTemplate(), relativ,
                        identifier.getAttribut(), nullptr, 0);
}

namespace {

LayerSpec parseRange(const std::string& token) {
    if (token == kTextVomZustand) {
        return LayerSpec{IndexFromState, IndexFromState};
    }
    // Symbolic codes are compared before the numeric split, so they never reach lexical_cast,
    // which throws for text that is not a number.
    for (const std::int32_t code : {IndexNone, IndexWildcard, IndexSemantic}) {
        if (token == codeText(code)) {
            return LayerSpec{code, code};
        }
    }
    std::vector<std::string> pieces;
    split(token, '-', pieces);
    // "3-7" gives {3, 7}. A single number such as "4" yields one piece that is both front and
    // back, hence {4, 4}.
    return LayerSpec{boost::lexical_cast<std::int32_t>(pieces.front()),
                     boost::lexical_cast<std::int32_t>(pieces.back())};
}

}  // namespace

// Cuts the text from the right-hand parts inwards: semantic part, attribute, then path and ranges
// at '@'. The text /A/B@1@2-4#"x" gives path /A/B, usb range {1, 1}, one index range {2, 4} and
// the literal x.
FeldReferenz parseFeldReferenz(std::string_view text) {
    SemanticIndexTemplate semantic;
    // The first '#' is cut before the attribute and '@' are searched, because the text behind it
    // may be a reference with its own separators. Each level removes one '#', so the recursion
    // ends.
    if (const auto raute = text.find('#'); raute != std::string_view::npos) {
        semantic = parseSemanticIndexTemplate(text.substr(raute + 1));
        text = text.substr(0, raute);
    }
    std::string attribute;
    if (const auto pfeil = text.find(kAttributTrenner); pfeil != std::string_view::npos) {
        attribute = std::string(text.substr(pfeil + kAttributTrenner.size()));
        text = text.substr(0, pfeil);
    }
    std::vector<std::string> tokens;
    split(trim(text, " "), '@', tokens);
    // Path and usb range are mandatory. The check also protects tokens.size() - 2 below from
    // wrapping around.
    if (tokens.size() < 2) {
        throw std::invalid_argument("Referenztext ohne Unterbereich: '" + std::string(text) + "'");
    }
    std::vector<LayerSpec> indexRanges;
    indexRanges.reserve(tokens.size() - 2);
    for (std::size_t i = 2; i < tokens.size(); ++i) {
        indexRanges.push_back(parseRange(tokens[i]));
    }
    return FeldReferenz(std::move(tokens[0]), parseRange(tokens[1]), std::move(indexRanges), semantic,
                        false, std::move(attribute), nullptr, 0);
}

SemanticIndexTemplate parseSemanticIndexTemplate(std::string_view text) {
    // A '#' with nothing behind it gives an empty literal, which differs from a reference without
    // '#', whose template has KindNone.
    if (text.empty()) {
        return SemanticIndexTemplate(std::string());
    }
    if (text.front() == '"') {
        return SemanticIndexTemplate(stripFirstAndLast(text));
    }
    return SemanticIndexTemplate(parseFeldReferenz(text));
}

// Returns exactly to - from entries and fills up with zeros past the end of the source: {1, 2, 3}
// from 1 to 5 gives {2, 3, 0, 0}. A start equal to the source size is allowed and gives zeros
// only.
std::vector<std::int32_t> subVector(const std::vector<std::int32_t>& source, std::size_t from,
                                    std::size_t to) {
    if (from > source.size() || to < from) {
        throw std::invalid_argument("Value for params i_from (" + std::to_string(from) + "), i_to (" +
                                    std::to_string(to) + ") and the size of input vector i_source (" +
                                    std::to_string(source.size()) + ") are incompatible.");
    }
    // Since from is at most both to and the source size, stop cannot lie before from and the
    // iterator range is valid.
    const std::size_t stop = std::min(to, source.size());
    std::vector<std::int32_t> result(source.begin() + static_cast<std::ptrdiff_t>(from),
                                     source.begin() + static_cast<std::ptrdiff_t>(stop));
    result.resize(to - from, 0);
    return result;
}

}  // namespace mirtakrules_51_0
