/*
 * Pins down how external identifiers, each made of a path, an index list and a sub-area number,
 * are ordered and copied. Ordering is checked on pairs compared in both directions, so a
 * comparison that answers true both ways fails as well. Copying is checked by destroying the
 * source and changing the clone, after which the copy must still hold its first values.
 */
#include "runtime/core/RtExternalIdentifier.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace mirtakrules_51_0 {
namespace {

struct OrderCase {
    std::string name;
    RtExternalIdentifier smaller;
    RtExternalIdentifier larger;
};

TEST(RtExternalIdentifierTest, OrdersByPathThenSubAreaThenIndices) {
    const std::vector<OrderCase> cases = {
        {"a proper path prefix first", {"/A", {1}, -2}, {"/A/B", {1, 1}, -2}},
        {"paths bytewise: '/' before 'B'", {"/A/B", {1, 1}, -2}, {"/AB", {1}, -2}},
        {"path bytes are unsigned", {"/z", {1}, -2}, {"/\xC3\xA4", {1}, -2}},
        {"path before sub-area", {"/A", {1}, 5}, {"/B", {1}, -2}},
        {"no sub-area before sub-area 0", {"/A", {1, 1}, -2}, {"/A", {1, 1}, 0}},
        {"sub-area before indices", {"/A", {9, 9}, -2}, {"/A", {1, 1}, 0}},
        {"a proper index prefix first", {"/A", {1, 2}, -2}, {"/A", {1, 2, 1}, -2}},
        {"indices as numbers, not texts", {"/A", {1, 9}, -2}, {"/A", {1, 10}, -2}},
        {"negative indices are signed", {"/A", {-4}, -2}, {"/A", {1}, -2}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.smaller < c.larger) << c.name;
        EXPECT_FALSE(c.larger < c.smaller) << c.name;
    }
    // Containers such as std::set need a strict order: an element must not be less than an equal
    // one, or duplicates would no longer be found.
    const RtExternalIdentifier same("/A", {1, 2}, 3);
    EXPECT_FALSE(same < RtExternalIdentifier(same)) << "an identifier is not before its copy";
}

TEST(RtExternalIdentifierTest, CopiesFromTheInterfaceAndClonesDeeply) {
    std::unique_ptr<IIdentifier> original(
        new RtExternalIdentifier("/Anmeldungssteuern/Steuerfall/Pemo/Kz09", {1, 1, 1, 1}, 3));
    const RtExternalIdentifier copied(*original);
    std::unique_ptr<RtExternalIdentifier> cloned(copied.clone());
    // Destroyed before the checks, so a copy or clone still pointing into it could not pass as
    // independent.
    original.reset();
    cloned->setUsb(-2);

    EXPECT_EQ(copied.getPfad(), "/Anmeldungssteuern/Steuerfall/Pemo/Kz09");
    EXPECT_EQ(copied.getIndizes(), (std::vector<std::int32_t>{1, 1, 1, 1}));
    EXPECT_EQ(copied.getUsb(), 3) << "changing the clone leaves the copy alone";
    EXPECT_EQ(cloned->getPfad(), copied.getPfad());
    EXPECT_EQ(cloned->getUsb(), IndexNone);
}

}  // namespace
}  // namespace mirtakrules_51_0
