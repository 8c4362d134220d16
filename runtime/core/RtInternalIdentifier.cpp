/*
 * Implements the data store's keys: their ownership, order, equality and hashes. An
 * RtInternalIdentifier may carry a SemanticIndexSpec, which may in turn own another identifier, so
 * copying, comparing and hashing recurse through that pair. An AdressSicht takes part in the same
 * order and container hash through shared helpers, which lets a lookup work without building an
 * identifier. Equality, order and both hash families have to change together, because equal keys
 * must have equal hashes. The functions at the end derive new identifiers or keys and leave their
 * argument unchanged.
 */
#include "runtime/core/RtInternalIdentifier.h"

#include <cstring>
#include <utility>

#include "runtime/core/RtExternalIdentifier.h"
#include "runtime/data/IMetaDataValidierung.h"

namespace mirtakrules_51_0 {

namespace {

constexpr std::uint64_t kFnvOffsetBasis = 0xCBF29CE484222325ULL;
constexpr std::uint64_t kFnvPrime = 0x100000001B3ULL;

// FNV-1a: each byte is XORed in before the multiplication, which wraps modulo 2^64. Empty input
// gives the offset basis, not 0.
std::uint64_t fnv1a(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::uint64_t h = kFnvOffsetBasis;
    for (std::size_t i = 0; i < size; ++i) {
        h ^= bytes[i];
        h *= kFnvPrime;
    }
    return h;
}

std::uint64_t byteHash(std::string_view text) {
    return fnv1a(text.data(), text.size());
}

// Texts hash by their characters, never through the byte-wise template below.
std::uint64_t byteHash(const std::string& text) {
    return byteHash(std::string_view(text));
}

// Over the value's bytes in memory order, as the hashed containers have always seen
// them.
template <typename T>
std::uint64_t byteHash(T value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    return fnv1a(bytes, sizeof(T));
}

// Depends on the order of the calls, so indices [1, 2] and [2, 1] normally hash differently. The
// added constant makes even a zero count: combine(0, 0) gives 0x9E3779B9.
std::uint64_t combine(std::uint64_t h, std::uint64_t v) {
    return h ^ (v + 0x9E3779B9ULL + (h << 6) + (h >> 2));
}

// Three-way order of the parts an identifier and an address view share: the
// lengths of path and index vector before any content, so identifiers of one shape
// sort together and most comparisons end after two integer tests.
int vergleicheTeile(std::string_view pfadA, std::span<const std::int32_t> indicesA, std::int32_t usbA,
                    std::string_view pfadB, std::span<const std::int32_t> indicesB, std::int32_t usbB) {
    if (pfadA.size() != pfadB.size()) {
        return pfadA.size() < pfadB.size() ? -1 : 1;
    }
    if (indicesA.size() != indicesB.size()) {
        return indicesA.size() < indicesB.size() ? -1 : 1;
    }
    if (usbA != usbB) {
        return usbA < usbB ? -1 : 1;
    }
    // Both spans have the same length here, so one loop bound serves both. Indices are compared
    // before the path text: "b" with [1] sorts before "a" with [2] when the sub-area numbers
    // match.
    for (std::size_t i = 0; i < indicesA.size(); ++i) {
        if (indicesA[i] != indicesB[i]) {
            return indicesA[i] < indicesB[i] ? -1 : 1;
        }
    }
    // char_traits<char> compares bytes as unsigned.
    const int byPath = pfadA.compare(pfadB);
    return byPath < 0 ? -1 : (byPath > 0 ? 1 : 0);
}

int vergleicheTeile(const RtInternalIdentifier& a, const AdressSicht& b) {
    return vergleicheTeile(a.getPfad(), a.getIndices(), a.getUsb(), b.pfad, b.indices, b.usb);
}

// The semantic index always enters as the last part, also when its hash is 0. Changing the
// sequence of the parts changes the resulting hashes.
std::uint64_t hashFormel(std::string_view pfad, std::span<const std::int32_t> indices, std::int32_t usb,
                         std::uint64_t semanticIndexHash) {
    std::uint64_t h = 0;
    h = combine(h, byteHash(pfad));
    h = combine(h, hashIndices(indices));
    h = combine(h, byteHash(usb));
    h = combine(h, byteHash(semanticIndexHash));
    return h;
}

}  // namespace

SemanticIndexSpec::SemanticIndexSpec() : kind_(None) {}

SemanticIndexSpec::SemanticIndexSpec(const RtInternalIdentifier& identifier)
    : kind_(Identifier), identifier_(std::make_unique<RtInternalIdentifier>(identifier)) {}

SemanticIndexSpec::SemanticIndexSpec(std::string literal)
    : kind_(Literal), literal_(std::move(literal)) {}

// Copies the owned identifier as well, including its own semantic index, so the two objects share
// nothing.
SemanticIndexSpec::SemanticIndexSpec(const SemanticIndexSpec& other)
    : kind_(other.kind_),
      identifier_(other.identifier_ ? std::make_unique<RtInternalIdentifier>(*other.identifier_)
                                    : nullptr),
      literal_(other.literal_) {}

SemanticIndexSpec::SemanticIndexSpec(SemanticIndexSpec&& other) noexcept
    : kind_(std::exchange(other.kind_, None)),
      identifier_(std::move(other.identifier_)),
      literal_(std::move(other.literal_)) {
    // A moved-from std::string has unspecified content. Clearing it makes the source equal to a
    // default-constructed one, since comparison looks at the literal for every kind.
    other.literal_.clear();
}

// The copy is made before anything changes: if it throws, the target keeps its content, and
// assigning an object to itself works.
SemanticIndexSpec& SemanticIndexSpec::operator=(const SemanticIndexSpec& other) {
    SemanticIndexSpec copy(other);
    swap(copy);
    return *this;
}

SemanticIndexSpec& SemanticIndexSpec::operator=(SemanticIndexSpec&& other) noexcept {
    SemanticIndexSpec taken(std::move(other));
    swap(taken);
    return *this;
}

// Defined here because destroying the unique_ptr needs the complete RtInternalIdentifier, which is
// only declared where the class is defined.
SemanticIndexSpec::~SemanticIndexSpec() = default;

void SemanticIndexSpec::swap(SemanticIndexSpec& other) noexcept {
    std::swap(kind_, other.kind_);
    identifier_.swap(other.identifier_);
    literal_.swap(other.literal_);
}

RtInternalIdentifier::RtInternalIdentifier(std::string path, IndexVektor indices, std::int32_t usb)
    : usb_(usb), indices_(std::move(indices)), path_(std::move(path)) {}

RtInternalIdentifier::RtInternalIdentifier(std::string path, IndexVektor indices, std::int32_t usb,
                                           std::string attribute, const SemanticIndexSpec& semanticIndex)
    : usb_(usb), indices_(std::move(indices)), path_(std::move(path)) {
    // With neither part given, zusatz_ stays null and the getters return their shared empty
    // objects.
    if (!attribute.empty() || !semanticIndex.isNone()) {
        zusatz_ = std::make_unique<Zusatz>(Zusatz{semanticIndex, std::move(attribute)});
    }
}

RtInternalIdentifier::RtInternalIdentifier(const RtInternalIdentifier& other)
    : usb_(other.usb_),
      indices_(other.indices_),
      path_(other.path_),
      zusatz_(other.zusatz_ ? std::make_unique<Zusatz>(*other.zusatz_) : nullptr) {}

RtInternalIdentifier& RtInternalIdentifier::operator=(const RtInternalIdentifier& other) {
    // The allocating copy comes first and the move cannot throw, so a failure leaves the target as
    // it was.
    RtInternalIdentifier kopie(other);
    *this = std::move(kopie);
    return *this;
}

// The static object lets the getter return a reference even without a Zusatz. A reference into
// zusatz_ ends with this identifier or its reassignment.
const SemanticIndexSpec& RtInternalIdentifier::getSemanticIndexSpec() const {
    static const SemanticIndexSpec keiner;
    return zusatz_ ? zusatz_->semanticIndex : keiner;
}

const std::string& RtInternalIdentifier::getAttribut() const {
    static const std::string keines;
    return zusatz_ ? zusatz_->attribute : keines;
}

bool operator==(const SemanticIndexSpec& a, const SemanticIndexSpec& b) {
    if (a.getKind() != b.getKind()) {
        return false;
    }
    const RtInternalIdentifier* ia = a.getIdentifier();
    const RtInternalIdentifier* ib = b.getIdentifier();
    if ((ia == nullptr) != (ib == nullptr) || (ia != nullptr && !(*ia == *ib))) {
        return false;
    }
    return a.getLiteral() == b.getLiteral();
}

// Orders by kind, then a missing identifier before a present one, then by the identifiers, last by
// the literal. Testing both directions with < shows whether the identifiers tie and the literal
// must decide.
bool operator<(const SemanticIndexSpec& a, const SemanticIndexSpec& b) {
    if (a.getKind() != b.getKind()) {
        return a.getKind() < b.getKind();
    }
    const RtInternalIdentifier* ia = a.getIdentifier();
    const RtInternalIdentifier* ib = b.getIdentifier();
    if ((ia == nullptr) != (ib == nullptr)) {
        return ia == nullptr;
    }
    if (ia != nullptr) {
        if (*ia < *ib) {
            return true;
        }
        if (*ib < *ia) {
            return false;
        }
    }
    return a.getLiteral().compare(b.getLiteral()) < 0;
}

// Covers the same parts as operator<, so two identifiers are equal exactly when neither orders
// before the other.
bool operator==(const RtInternalIdentifier& a, const RtInternalIdentifier& b) {
    return a.getPfad() == b.getPfad() && a.getIndices().size() == b.getIndices().size() &&
           a.getUsb() == b.getUsb() && a.getIndices() == b.getIndices() &&
           a.getSemanticIndexSpec() == b.getSemanticIndexSpec();
}

bool operator<(const RtInternalIdentifier& a, const RtInternalIdentifier& b) {
    if (const int teile = vergleicheTeile(a.getPfad(), a.getIndices(), a.getUsb(), b.getPfad(), b.getIndices(),
                                          b.getUsb());
        teile != 0) {
        return teile < 0;
    }
    return a.getSemanticIndexSpec() < b.getSemanticIndexSpec();
}

// A view has no semantic index, which orders before every other.
bool operator==(const RtInternalIdentifier& a, const AdressSicht& b) {
    return a.getSemanticIndexSpec().isNone() && vergleicheTeile(a, b) == 0;
}

// With equal parts this is false: the identifier then either equals the view or has a semantic
// index and follows it.
bool operator<(const RtInternalIdentifier& a, const AdressSicht& b) {
    return vergleicheTeile(a, b) < 0;
}

bool operator<(const AdressSicht& a, const RtInternalIdentifier& b) {
    // The arguments are swapped, so a positive result means that the view comes first. On a tie
    // the view comes first only if b has a semantic index; otherwise the two are equal.
    const int teile = vergleicheTeile(b, a);
    return teile > 0 || (teile == 0 && !b.getSemanticIndexSpec().isNone());
}

std::uint64_t hashIndices(std::span<const std::int32_t> indices) {
    std::uint64_t h = 0;
    for (const std::int32_t index : indices) {
        h = combine(h, byteHash(index));
    }
    return h;
}

// None hashes to 0, as does an Identifier kind without an identifier. The kind itself is not mixed
// in; equality tells colliding values apart.
std::uint64_t hashValue(const SemanticIndexSpec& semanticIndex) {
    if (semanticIndex.isLiteral()) {
        return combine(0, byteHash(semanticIndex.getLiteral()));
    }
    if (semanticIndex.isIdentifier() && semanticIndex.getIdentifier() != nullptr) {
        return combine(0, byteHash(hashValue(*semanticIndex.getIdentifier())));
    }
    return 0;
}

std::uint64_t hashValue(const RtInternalIdentifier& identifier) {
    return hashFormel(identifier.getPfad(), identifier.getIndices(), identifier.getUsb(),
                      hashValue(identifier.getSemanticIndexSpec()));
}

namespace {

// The cast to unsigned keeps a negative value from sign-extending: -1 flips only the low 32 bits
// of h.
std::size_t mische(std::size_t h, std::int32_t wert) {
    return (h ^ static_cast<std::uint32_t>(wert)) * 0x9E3779B97F4A7C15ULL;
}

std::size_t hashTeile(std::size_t pfadHashWert, std::span<const std::int32_t> indices, std::int32_t usb) {
    std::size_t h = mische(pfadHashWert, usb);
    for (const std::int32_t index : indices) {
        h = mische(h, index);
    }
    // Multiplication carries differences only toward higher bits. The shift brings them back down,
    // for containers that choose a bucket by the low bits.
    return h ^ (h >> 29);
}

}  // namespace

std::size_t pfadHash(std::string_view pfad) {
    return std::hash<std::string_view>{}(pfad);
}

std::size_t IdentifierHash::operator()(const RtInternalIdentifier& identifier) const {
    return hashTeile(pfadHash(identifier.getPfad()), identifier.getIndices(), identifier.getUsb());
}

// Uses the stored path hash unchecked. It must be pfadHash of the same path, or the lookup misses
// an entry that exists.
std::size_t IdentifierHash::operator()(const AdressSicht& adresse) const {
    return hashTeile(adresse.pfadHashWert, adresse.indices, adresse.usb);
}

RtInternalIdentifier toInternalIdentifier(const RtExternalIdentifier& external,
                                          const IMetaDataValidierung& meta) {
    return RtInternalIdentifier(meta.getUniqueName(external.getPfad()), external.getIndizes(),
                                external.getUsb());
}

RtInternalIdentifier withIndex(const RtInternalIdentifier& identifier, std::size_t position,
                               std::int32_t value) {
    std::vector<std::int32_t> indices(identifier.getIndices().begin(), identifier.getIndices().end());
    // at checks the position before an identifier is built. The attribute is carried over, unlike
    // the semantic index.
    indices.at(position) = value;
    return RtInternalIdentifier(identifier.getPfad(), std::move(indices), identifier.getUsb(),
                                identifier.getAttribut(), SemanticIndexSpec());
}

// For element path "/a/b/c" and indices [1, 2, 3] the result is "/a/b" with [1, 2]. A path without
// "/" is kept whole, while "/a" leaves an empty path and so gives nullopt. The path comes from
// elementPath because the identifier may hold a unique name instead.
std::optional<RtInternalIdentifier> containerIdentifier(const RtInternalIdentifier& identifier,
                                                        const std::string& elementPath) {
    const std::size_t lastSlash = elementPath.rfind('/');
    std::string groupPath =
        lastSlash == std::string::npos ? elementPath : elementPath.substr(0, lastSlash);
    if (groupPath.empty()) {
        return std::nullopt;
    }
    const IndexVektor& indices = identifier.getIndices();
    // A single index stays, and an empty vector gives 0, so the subtraction cannot wrap.
    const std::size_t kept = indices.size() > 1 ? indices.size() - 1 : indices.size();
    return RtInternalIdentifier(std::move(groupPath),
                                std::vector<std::int32_t>(indices.begin(), indices.begin() + kept),
                                identifier.getUsb());
}

// Sub-area 2 with indices [1, 3, 4] gives [2, 1, 3]. A single index is dropped here, unlike in
// containerIdentifier, so sub-area 2 with [1] gives [2].
std::vector<std::int32_t> instanceKey(const RtInternalIdentifier& identifier) {
    const IndexVektor& indices = identifier.getIndices();
    std::vector<std::int32_t> key{identifier.getUsb()};
    // Without this test, end() - 1 would lie before begin() for an empty vector.
    if (!indices.empty()) {
        key.insert(key.end(), indices.begin(), indices.end() - 1);
    }
    return key;
}

}  // namespace mirtakrules_51_0
