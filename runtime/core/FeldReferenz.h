// How a generated rule names the fields it reads: a field id or group path with a
// range of sub-area numbers and one range per index level, optionally an attribute
// and a semantic index (the occurrence whose index field holds a given value).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/IndexCodes.h"
#include "runtime/core/RtInternalIdentifier.h"

namespace mirtakrules_51_0 {

class IterationState;
class IterationsKontext;
class SemanticIndexTemplate;

// The range of one level, both bounds inclusive; either bound may hold an index code.
struct LayerSpec {
    std::int32_t start = 0;
    std::int32_t end = 0;

    std::int32_t getStart() const { return start; }
    std::int32_t getEnd() const { return end; }
    bool istWiederholbar() const { return start != end; }
};

bool operator==(const LayerSpec& a, const LayerSpec& b);
bool operator<(const LayerSpec& a, const LayerSpec& b);

struct StartEndIndices {
    std::vector<std::int32_t> starts;
    std::vector<std::int32_t> ends;
};

StartEndIndices layerSpecsToStartEndIndices(const std::vector<LayerSpec>& bereiche);
// Different lengths throw std::invalid_argument.
std::vector<LayerSpec> startEndIndicesToLayerSpecs(const std::vector<std::int32_t>& starts,
                                                   const std::vector<std::int32_t>& ends);

// The condition a generated rule attaches to a reference: an iteration over the
// reference visits only the index combinations it accepts.
class IIterationsFilter {
public:
    virtual ~IIterationsFilter() = default;
    virtual bool akzeptiert(const IterationState& zustand) const = 0;
};

class FeldReferenz {
public:
    static constexpr std::int32_t KindUnset = 0;
    static constexpr std::int32_t KindRelativ = 1;
    static constexpr std::int32_t KindAbsolut = 2;

    // The empty reference: kind unset, no template.
    FeldReferenz();
    FeldReferenz(std::string path, LayerSpec usbRange, std::vector<LayerSpec> indexRanges,
                 const SemanticIndexTemplate& semanticTemplate, bool relativ, std::string attribute,
                 const IIterationsFilter* kontext, std::uint8_t useParentState);
    FeldReferenz(const FeldReferenz& other);
    FeldReferenz(FeldReferenz&& other) noexcept;
    FeldReferenz& operator=(const FeldReferenz& other);
    FeldReferenz& operator=(FeldReferenz&& other) noexcept;
    ~FeldReferenz();

    const std::string& getPfad() const { return path_; }
    // pfadHash of the path, made once with the reference.
    std::size_t getPfadHash() const { return pfadHash_; }
    const LayerSpec& getUsbBereich() const { return usbRange_; }
    const std::vector<LayerSpec>& getIndexBereiche() const { return indexRanges_; }
    // The sub-area range followed by the index ranges, in line with a state's indices.
    std::vector<LayerSpec> getAlleBereiche() const;
    // std::out_of_range past the end.
    const LayerSpec& getIndexBereich(std::size_t position) const;
    // Null only in the empty reference or a copy of one.
    const SemanticIndexTemplate* getSemanticIndexTemplate() const { return semanticTemplate_.get(); }
    const std::string& getAttribut() const { return attribute_; }
    bool isRepeatable() const { return repeatable_; }
    const IIterationsFilter* getKontext() const { return kontext_; }
    std::int32_t getKind() const { return kind_; }
    bool isUnset() const { return kind_ == KindUnset; }
    // Not repeatable, no semantic index template and no semantic or wildcard level:
    // the reference names one address in any state, without semantic index.
    bool istEinfach() const { return einfach_; }
    bool isRelativ() const { return kind_ == KindRelativ; }
    // Resolve against the parent of the state that is passed in.
    bool getFlag() const { return useParentState_ != 0; }

    // The reference's ranges resolved in the state (its parent when the flag is set
    // and the state is not empty); owned by the caller. A state too short for an
    // "e" level throws std::invalid_argument.
    std::unique_ptr<IterationsKontext> createIterationsKontext(const IterationState& zustand) const;

    void swap(FeldReferenz& other) noexcept;

private:
    std::string path_;
    std::size_t pfadHash_;
    LayerSpec usbRange_;
    std::vector<LayerSpec> indexRanges_;
    std::unique_ptr<SemanticIndexTemplate> semanticTemplate_;
    std::string attribute_;
    bool repeatable_;
    bool einfach_;
    const IIterationsFilter* kontext_;
    std::int32_t kind_;
    std::uint8_t useParentState_;
};

// The semantic part of a reference: none, a literal value, or the value of the
// field another reference names in the current iteration state.
class SemanticIndexTemplate {
public:
    static constexpr std::int32_t KindNone = 0;
    static constexpr std::int32_t KindReferenz = 1;
    static constexpr std::int32_t KindLiteral = 2;

    SemanticIndexTemplate();
    explicit SemanticIndexTemplate(const FeldReferenz& reference);
    // Kind literal whatever the semantic index's own kind; toSemanticIndexTemplate maps by kind.
    explicit SemanticIndexTemplate(const SemanticIndexSpec& semanticIndex);
    explicit SemanticIndexTemplate(std::string literal);
    SemanticIndexTemplate(const SemanticIndexTemplate&) = default;
    SemanticIndexTemplate(SemanticIndexTemplate&&) noexcept = default;
    SemanticIndexTemplate& operator=(const SemanticIndexTemplate&) = default;
    SemanticIndexTemplate& operator=(SemanticIndexTemplate&&) noexcept = default;
    virtual ~SemanticIndexTemplate() = default;

    std::int32_t getKind() const { return kind_; }
    const SemanticIndexSpec& getSpec() const { return spec_; }
    const FeldReferenz& getReferenz() const { return reference_; }

    // The semantic index an identifier formed in the state carries: the literal, the value
    // field's identifier in a non-empty state, else none.
    SemanticIndexSpec resolveSpec(const IterationState& zustand) const;

    void swap(SemanticIndexTemplate& other) noexcept;

private:
    std::int32_t kind_;
    SemanticIndexSpec spec_;
    FeldReferenz reference_;
};

// Kind none gives the empty template, a literal a literal one, an identifier a
// by-reference template over the identifier's reference form.
SemanticIndexTemplate toSemanticIndexTemplate(const SemanticIndexSpec& semanticIndex);
// One single range per coordinate; relative when the path does not begin with "/".
// The identifier's own semantic index is not carried over.
FeldReferenz toFeldReferenz(const RtInternalIdentifier& identifier);

// Reference texts as in rule messages: "Kz42@-2@1@1@1@1", optionally followed by
// "->" and an attribute and by "#" and a semantic-index text. A range token that is
// not a number fails with boost::bad_lexical_cast; a text without any "@" with
// std::invalid_argument.
FeldReferenz parseFeldReferenz(std::string_view text);
// "" and "\"value\"" give literal templates, any other text a by-reference template.
SemanticIndexTemplate parseSemanticIndexTemplate(std::string_view text);

// Elements [from, min(to, size)), padded with zeros to to - from elements;
// std::invalid_argument when from > size or to < from.
std::vector<std::int32_t> subVector(const std::vector<std::int32_t>& source, std::size_t from,
                                    std::size_t to);

}  // namespace mirtakrules_51_0
