/*
 * Fixes the contract of internal identifiers as keys: which parts count for equality, order and
 * hash, and that an address view can stand in for an identifier without a semantic index. The
 * later tests cover the helpers that derive new identifiers, namely resolving a wildcard index,
 * finding the holding group and building an instance key. Equality, order and both hashes must
 * change together, because sets and maps use them side by side.
 */
#include "runtime/core/RtInternalIdentifier.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace mirtakrules_51_0 {
namespace {

// Differs between calls just in the attribute, so any difference in a comparison or hash must come
// from it.
RtInternalIdentifier mitAttribut(const std::string& attribut) {
    return RtInternalIdentifier("Kz09", {1, 1}, -2, attribut, SemanticIndexSpec());
}

// Varies just the semantic index; path, indices and sub-area stay the same, so they tie in every
// comparison between two results.
RtInternalIdentifier mitSemanticIndex(const SemanticIndexSpec& semanticIndex) {
    return RtInternalIdentifier("Kz42", {1, IndexWildcard}, -2, "", semanticIndex);
}

// The identifier's path, indices and sub-area number as a view.
AdressSicht sicht(const RtInternalIdentifier& id) {
    return AdressSicht{id.getPfad(), id.getIndices(), id.getUsb(), pfadHash(id.getPfad())};
}

// Identifiers that differ just in the attribute are one key: neither is less than the other and
// their hashes agree. The attribute is still stored and can be read back.
TEST(RtInternalIdentifierTest, TheAttributeTakesNoPartInEqualityOrderOrHash) {
    const RtInternalIdentifier plain = mitAttribut("");
    const RtInternalIdentifier column = mitAttribut("Betrag");
    EXPECT_TRUE(plain == column);
    EXPECT_FALSE(plain < column);
    EXPECT_FALSE(column < plain);
    EXPECT_EQ(hashValue(plain), hashValue(column));
    EXPECT_EQ(column.getAttribut(), "Betrag");
}

struct OrderCase {
    std::string name;
    RtInternalIdentifier smaller;
    RtInternalIdentifier larger;
};

// The order runs over path length, index count, sub-area, index values and path bytes, with the
// semantic index deciding between identifiers equal in these. The cheap integer comparisons thus
// come before the text. Example: Kz49 precedes Kz42_Vorjahr because 4 bytes are fewer than 12,
// although '9' is greater than '2'. Code that needs alphabetical paths cannot rely on this order.
TEST(RtInternalIdentifierTest, OrdersByShapeBeforeContent) {
    const std::vector<OrderCase> cases = {
        {"same length: path bytes", {"Kz09", {1, 1}, -2}, {"Kz10", {1, 1}, -2}},
        {"shorter path first, although larger by bytes", {"Kz49", {1, 1}, -2},
         {"Kz42_Vorjahr", {1, 1}, -2}},
        {"path length before index count", {"Kz09", {1, 1, 1}, -2}, {"Kz10x", {1}, -2}},
        {"fewer indices first, whatever their values", {"Kz09", {9}, 5}, {"Kz09", {1, 1}, -2}},
        {"sub-area before indices", {"Kz09", {9, 9}, -2}, {"Kz09", {1, 1}, 0}},
        {"indices before path bytes", {"Kz10", {1, 1}, -2}, {"Kz09", {1, 2}, -2}},
        {"path bytes are unsigned", {"Kz0z", {1}, -2}, {"Kz0\xC3", {1}, -2}},
        {"no semantic index before a literal one", mitSemanticIndex(SemanticIndexSpec()),
         mitSemanticIndex(SemanticIndexSpec(std::string("DE")))},
        {"a semantic index by identifier before a literal one", mitSemanticIndex(SemanticIndexSpec(mitAttribut(""))),
         mitSemanticIndex(SemanticIndexSpec(std::string()))},
        {"literal semantic indices by bytes", mitSemanticIndex(SemanticIndexSpec(std::string("AT"))),
         mitSemanticIndex(SemanticIndexSpec(std::string("DE")))},
        {"semantic indices by identifier, by their identifiers",
         mitSemanticIndex(SemanticIndexSpec(RtInternalIdentifier("Kz09", {1, 1}, -2))),
         mitSemanticIndex(SemanticIndexSpec(RtInternalIdentifier("Kz09", {1, 2}, -2)))},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.smaller < c.larger) << c.name;
        EXPECT_FALSE(c.larger < c.smaller) << c.name;
        // Equality has to agree with the order: a pair that is ordered one way must not also
        // compare equal.
        EXPECT_FALSE(c.smaller == c.larger) << c.name;
        // An address view orders as the identifier of its parts without semantic
        // index, so a set of identifiers is searched with it in the same order.
        if (c.smaller.getSemanticIndexSpec().isNone()) {
            EXPECT_TRUE(sicht(c.smaller) < c.larger) << c.name;
            EXPECT_FALSE(c.larger < sicht(c.smaller)) << c.name;
            // A view and its own identifier must tie in both directions, otherwise a lookup by
            // view would step past the matching element.
            EXPECT_FALSE(c.smaller < sicht(c.smaller) || sicht(c.smaller) < c.smaller) << c.name;
            EXPECT_TRUE(c.smaller == sicht(c.smaller)) << c.name;
        }
        if (c.larger.getSemanticIndexSpec().isNone()) {
            EXPECT_TRUE(c.smaller < sicht(c.larger)) << c.name;
            EXPECT_FALSE(sicht(c.larger) < c.smaller) << c.name;
        } else {
            // The view carries no semantic index, and having none sorts first, so the view lands
            // before the identifier it was taken from and does not match it.
            EXPECT_TRUE(sicht(c.larger) < c.larger) << c.name;
            EXPECT_FALSE(c.larger == sicht(c.larger)) << c.name;
        }
    }
}

// The data store's cheaper hash agrees between an identifier and its view, and
// ignores the attribute and the semantic index.
TEST(RtInternalIdentifierTest, ViewsHashAsTheirIdentifiers) {
    // IdentifierHash accepts both types. Lookup by view works just when both give the same value
    // for the same address, so a change to one overload needs the same change in the other.
    const IdentifierHash hash;
    const RtInternalIdentifier id("Kz42", {1, 1, 1, 1}, -2);
    EXPECT_EQ(hash(id), hash(sicht(id)));
    EXPECT_EQ(hash(mitAttribut("")), hash(mitAttribut("Betrag")));
    EXPECT_EQ(hash(mitSemanticIndex(SemanticIndexSpec())),
              hash(mitSemanticIndex(SemanticIndexSpec(std::string("DE")))));
    // Different keys may share a hash in general. These three pairs each change one part, last
    // index, sub-area or path, to show that each part enters the value.
    EXPECT_NE(hash(id), hash(RtInternalIdentifier("Kz42", {1, 1, 1, 2}, -2)));
    EXPECT_NE(hash(id), hash(RtInternalIdentifier("Kz42", {1, 1, 1, 1}, 1)));
    EXPECT_NE(hash(id), hash(RtInternalIdentifier("Kz43", {1, 1, 1, 1}, -2)));
}

TEST(RtInternalIdentifierTest, SemanticIndicesCompareByContent) {
    const SemanticIndexSpec first(RtInternalIdentifier("Land", {1, 1}, -2));
    const SemanticIndexSpec second(RtInternalIdentifier("Land", {1, 1}, -2));
    // The two pointers differ, so the equality below can hold just by comparing the identifiers
    // pointed to, not their addresses.
    EXPECT_NE(first.getIdentifier(), second.getIdentifier());
    EXPECT_TRUE(first == second) << "equal identifiers in different objects";
    EXPECT_EQ(hashValue(first), hashValue(second));
    EXPECT_EQ(hashValue(mitSemanticIndex(first)), hashValue(mitSemanticIndex(second)));

    // An empty literal and an absent semantic index are separate states, so testing the text for
    // emptiness cannot replace isNone().
    const SemanticIndexSpec emptyLiteral{std::string()};
    EXPECT_TRUE(emptyLiteral.isLiteral());
    EXPECT_FALSE(emptyLiteral == SemanticIndexSpec()) << "an empty literal is not no semantic index";
    EXPECT_FALSE(mitSemanticIndex(emptyLiteral) == mitSemanticIndex(SemanticIndexSpec()));
}

// The hash formula is fixed; these values were computed independently of the code.
TEST(RtInternalIdentifierTest, HashesFollowTheFixedFormula) {
    // Expected values are written out as numbers, so a change to the formula fails here even if it
    // stays consistent between equal identifiers. An empty index list and an absent semantic index
    // both hash to 0.
    const RtInternalIdentifier kz09("Kz09", {1, 1}, -2);
    EXPECT_EQ(hashIndices({}), 0U);
    EXPECT_EQ(hashValue(SemanticIndexSpec()), 0U);
    EXPECT_EQ(hashValue(kz09), 0x577b9e3d54d11908ULL);
    EXPECT_EQ(hashValue(mitSemanticIndex(SemanticIndexSpec(std::string("DE")))), 0x699fa591f5cbf65bULL);
    EXPECT_EQ(hashValue(mitSemanticIndex(SemanticIndexSpec(kz09))), 0xe6d1fce8dfb1404fULL);
    EXPECT_EQ(std::hash<RtInternalIdentifier>()(kz09), 0x577b9e3d54d11908ULL);

    // All three have path Kz09, indices 1, 1 and sub-area -2. They differ at most in the
    // attribute, so the set keeps one element.
    std::unordered_set<RtInternalIdentifier> set{kz09, mitAttribut("Betrag"), mitAttribut("")};
    EXPECT_EQ(set.size(), 1U);
}

TEST(RtInternalIdentifierTest, SemanticIndicesCopyDeeplyAndMoveOut) {
    auto original = std::make_unique<SemanticIndexSpec>(RtInternalIdentifier("Land", {1, 2}, 3));
    const SemanticIndexSpec copy(*original);
    RtInternalIdentifier holder = mitSemanticIndex(*original);
    original.reset();  // the copies must not point into the freed object
    ASSERT_TRUE(copy.isIdentifier());
    EXPECT_EQ(copy.getIdentifier()->getIndices(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(holder.getSemanticIndexSpec(), copy);

    // Starts as a literal, so the move assignment must also switch the kind of semantic index and
    // drop the old text.
    SemanticIndexSpec target{std::string("alt")};
    SemanticIndexSpec source(copy);
    target = std::move(source);
    EXPECT_TRUE(target == copy);
    EXPECT_TRUE(source.isNone());  // a moved-from semantic index is promised to be empty
    EXPECT_EQ(source.getIdentifier(), nullptr);

    SemanticIndexSpec assigned;
    assigned = copy;
    EXPECT_TRUE(assigned == copy);
    // Assignment makes its own identifier object; sharing the pointer would tie the lifetime of
    // one semantic index to the other.
    EXPECT_NE(assigned.getIdentifier(), copy.getIdentifier());
}

// The level counts from 0: level 1 of {1, wildcard} becomes 3, giving {1, 3}. The semantic index
// is dropped, since the level now has a concrete number, while attribute and sub-area are carried
// over.
TEST(RtInternalIdentifierTest, WithIndexResolvesAWildcardLevel) {
    const RtInternalIdentifier wildcard("Kz42", {1, IndexWildcard}, 2, "Betrag",
                                        SemanticIndexSpec(std::string("DE")));
    const RtInternalIdentifier resolved = withIndex(wildcard, 1, 3);
    EXPECT_EQ(resolved.getIndices(), (std::vector<std::int32_t>{1, 3}));
    EXPECT_TRUE(resolved.getSemanticIndexSpec().isNone());
    EXPECT_EQ(resolved.getAttribut(), "Betrag");
    EXPECT_EQ(resolved.getUsb(), 2);
    EXPECT_TRUE(wildcard.getSemanticIndexSpec().isLiteral()) << "the input stays unchanged";
    // With two indices the valid levels are 0 and 1, so level 2 throws instead of extending the
    // list.
    EXPECT_THROW(withIndex(wildcard, 2, 1), std::out_of_range);
}

struct ContainerCase {
    std::string name;
    std::string elementPath;
    std::vector<std::int32_t> indices;
    std::optional<std::string> groupPath;
    std::vector<std::int32_t> groupIndices;
};

// The group path comes from the element path passed in, cut at its last slash, not from the
// identifier's own short path. The last index is dropped unless it is the sole one: {1, 1, 1, 1}
// becomes {1, 1, 1}, but {3} stays {3}.
TEST(RtInternalIdentifierTest, ContainerIdentifierNamesTheHoldingGroup) {
    const std::vector<ContainerCase> cases = {
        {"the root has no group", "/Anmeldungssteuern", {1}, std::nullopt, {}},
        {"a field's group drops the last index", "/Anmeldungssteuern/Steuerfall/Pemo/Kz09",
         {1, 1, 1, 1}, "/Anmeldungssteuern/Steuerfall/Pemo", {1, 1, 1}},
        {"a single index is kept", "/Anmeldungssteuern/Steuerfall/Pemo/Kz09", {3},
         "/Anmeldungssteuern/Steuerfall/Pemo", {3}},
        {"a path without a slash is its own group", "Kz09", {1, 2}, "Kz09", {1}},
    };
    for (const auto& c : cases) {
        // Sub-area, attribute and semantic index are all set here, so the checks can tell what the
        // group inherits: just the sub-area survives.
        const RtInternalIdentifier field("Kz09", c.indices, 4, "Betrag",
                                         SemanticIndexSpec(std::string("DE")));
        const auto group = containerIdentifier(field, c.elementPath);
        // ASSERT_EQ leaves the test on a mismatch, so the dereference of groupPath below is
        // reached just when it holds a value.
        ASSERT_EQ(group.has_value(), c.groupPath.has_value()) << c.name;
        if (group) {
            EXPECT_EQ(group->getPfad(), *c.groupPath) << c.name;
            EXPECT_EQ(group->getIndices(), c.groupIndices) << c.name;
            EXPECT_EQ(group->getUsb(), 4) << c.name;
            EXPECT_TRUE(group->getSemanticIndexSpec().isNone()) << c.name;
            EXPECT_EQ(group->getAttribut(), "") << c.name;
        }
    }
}

// The key puts the sub-area first and then the indices without the last one, so fields of one
// group instance share a key. Unlike containerIdentifier, a single index is dropped too: {7} in
// sub-area 1 gives {1}.
TEST(RtInternalIdentifierTest, InstanceKeyIsSubAreaAndParentIndices) {
    EXPECT_EQ(instanceKey(RtInternalIdentifier("Kz09", {1, 2, 3}, -2)),
              (std::vector<std::int32_t>{-2, 1, 2}));
    EXPECT_EQ(instanceKey(RtInternalIdentifier("Kz09", {7}, 1)), (std::vector<std::int32_t>{1}));
}

}  // namespace
}  // namespace mirtakrules_51_0
