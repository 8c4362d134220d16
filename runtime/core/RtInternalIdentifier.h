// The key under which a check run's data store keeps values, existence and formal
// errors: the field's unique name (or a group path), the occurrence indices, the
// sub-area number, a semantic index for a wildcard level and an attribute name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/IndexCodes.h"
#include "runtime/core/IndexVektor.h"

namespace mirtakrules_51_0 {

class RtExternalIdentifier;
class RtInternalIdentifier;
struct IMetaDataValidierung;

// Which occurrence a wildcard level (IndexWildcard) means: the one whose index field
// holds a fixed text, or the value of another field.
class SemanticIndexSpec {
public:
    static constexpr std::int32_t None = 0;
    static constexpr std::int32_t Identifier = 1;
    static constexpr std::int32_t Literal = 2;

    SemanticIndexSpec();
    // Kind Identifier with a deep copy of the other field's identifier.
    explicit SemanticIndexSpec(const RtInternalIdentifier& identifier);
    // Kind Literal.
    explicit SemanticIndexSpec(std::string literal);
    SemanticIndexSpec(const SemanticIndexSpec& other);
    SemanticIndexSpec(SemanticIndexSpec&& other) noexcept;
    SemanticIndexSpec& operator=(const SemanticIndexSpec& other);
    // Takes the source's content; the source is left of kind None.
    SemanticIndexSpec& operator=(SemanticIndexSpec&& other) noexcept;
    virtual ~SemanticIndexSpec();

    std::int32_t getKind() const { return kind_; }
    bool isNone() const { return kind_ == None; }
    bool isIdentifier() const { return kind_ == Identifier; }
    bool isLiteral() const { return kind_ == Literal; }
    // Null unless the kind is Identifier.
    const RtInternalIdentifier* getIdentifier() const { return identifier_.get(); }
    const std::string& getLiteral() const { return literal_; }

private:
    void swap(SemanticIndexSpec& other) noexcept;

    std::int32_t kind_;
    std::unique_ptr<RtInternalIdentifier> identifier_;
    std::string literal_;
};

// Most addresses have neither attribute nor semantic index: those two live apart,
// made only when given, and the indices stay in the object.
class RtInternalIdentifier {
public:
    RtInternalIdentifier(std::string path, IndexVektor indices, std::int32_t usb);
    RtInternalIdentifier(std::string path, IndexVektor indices, std::int32_t usb, std::string attribute,
                         const SemanticIndexSpec& semanticIndex);
    RtInternalIdentifier(const RtInternalIdentifier& other);
    RtInternalIdentifier(RtInternalIdentifier&&) noexcept = default;
    RtInternalIdentifier& operator=(const RtInternalIdentifier& other);
    RtInternalIdentifier& operator=(RtInternalIdentifier&&) noexcept = default;
    ~RtInternalIdentifier() = default;

    std::int32_t getUsb() const { return usb_; }
    const IndexVektor& getIndices() const { return indices_; }
    const std::string& getPfad() const { return path_; }
    const SemanticIndexSpec& getSemanticIndexSpec() const;
    // A column of the field's value table; "" means the plain value.
    const std::string& getAttribut() const;

private:
    struct Zusatz {
        SemanticIndexSpec semanticIndex;
        std::string attribute;
    };

    std::int32_t usb_;
    IndexVektor indices_;
    std::string path_;
    std::unique_ptr<Zusatz> zusatz_;
};

// An address without semantic index whose parts another object holds (a rule's
// field reference, indices on the stack): the data store finds it without building
// an identifier. It hashes, equals and orders as the identifier of the same path,
// indices and sub-area number without semantic index; it has no attribute.
struct AdressSicht {
    std::string_view pfad;
    std::span<const std::int32_t> indices;
    std::int32_t usb;
    // pfadHash(pfad), which the holder of a long-lived path keeps.
    std::size_t pfadHashWert;
};

// The part of IdentifierHash that a path contributes.
std::size_t pfadHash(std::string_view pfad);

// The attribute takes no part in equality, order or hash.
bool operator==(const SemanticIndexSpec& a, const SemanticIndexSpec& b);
bool operator<(const SemanticIndexSpec& a, const SemanticIndexSpec& b);
bool operator==(const RtInternalIdentifier& a, const RtInternalIdentifier& b);
// Looks at the lengths of path and index vector before any content, so identifiers
// of one shape sort together and most comparisons end after two integer tests.
bool operator<(const RtInternalIdentifier& a, const RtInternalIdentifier& b);

bool operator==(const RtInternalIdentifier& a, const AdressSicht& b);
bool operator<(const RtInternalIdentifier& a, const AdressSicht& b);
bool operator<(const AdressSicht& a, const RtInternalIdentifier& b);

std::uint64_t hashIndices(std::span<const std::int32_t> indices);
inline std::uint64_t hashIndices(std::initializer_list<std::int32_t> indices) {
    return hashIndices(std::span<const std::int32_t>(indices.begin(), indices.size()));
}
std::uint64_t hashValue(const SemanticIndexSpec& semanticIndex);
std::uint64_t hashValue(const RtInternalIdentifier& identifier);

// Hash and equality for the data store's containers, keyed by identifiers and also
// searched with address views. The hash is a cheaper one than hashValue, over path,
// indices and sub-area number: identifiers that differ in their semantic index
// only share it.
struct IdentifierHash {
    using is_transparent = void;
    std::size_t operator()(const RtInternalIdentifier& identifier) const;
    std::size_t operator()(const AdressSicht& adresse) const;
};
struct IdentifierGleich {
    using is_transparent = void;
    bool operator()(const RtInternalIdentifier& a, const RtInternalIdentifier& b) const { return a == b; }
    bool operator()(const RtInternalIdentifier& a, const AdressSicht& b) const { return a == b; }
    bool operator()(const AdressSicht& a, const RtInternalIdentifier& b) const { return b == a; }
};

// The unique name that the meta data give for the external path, the same indices
// and sub-area number, no semantic index and no attribute.
RtInternalIdentifier toInternalIdentifier(const RtExternalIdentifier& external,
                                          const IMetaDataValidierung& meta);
// A copy with the index at the position replaced and the semantic index cleared,
// for a wildcard level the data store has resolved. A position beyond the indices
// throws std::out_of_range.
RtInternalIdentifier withIndex(const RtInternalIdentifier& identifier, std::size_t position,
                               std::int32_t value);
// The group that holds the field whose full element path is given: the path before
// its last "/", the indices without the last one (the first always kept); empty when
// that path is empty.
std::optional<RtInternalIdentifier> containerIdentifier(const RtInternalIdentifier& identifier,
                                                        const std::string& elementPath);
// [usb, every index but the last]: the key of the group instance holding the field.
std::vector<std::int32_t> instanceKey(const RtInternalIdentifier& identifier);

}  // namespace mirtakrules_51_0

template <>
struct std::hash<mirtakrules_51_0::SemanticIndexSpec> {
    std::size_t operator()(const mirtakrules_51_0::SemanticIndexSpec& semanticIndex) const {
        return static_cast<std::size_t>(mirtakrules_51_0::hashValue(semanticIndex));
    }
};

template <>
struct std::hash<mirtakrules_51_0::RtInternalIdentifier> {
    std::size_t operator()(const mirtakrules_51_0::RtInternalIdentifier& identifier) const {
        return static_cast<std::size_t>(mirtakrules_51_0::hashValue(identifier));
    }
};
