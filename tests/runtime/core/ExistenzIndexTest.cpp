/*
 * Covers two lookup structures over indexed field identifiers. One answers whether a key prefix
 * exists, optionally with one level treated as a wildcard; the other maps the value of an index
 * field to the occurrence that holds it. The last test follows such a lookup through RtDaten into
 * the formal validity check. Several expectations depend on earlier calls in the same test, so the
 * order of the statements matters.
 */
#include <gtest/gtest.h>

#include "runtime/control/RtDaten.h"
#include "runtime/core/ExistenzIndex.h"
#include "runtime/core/SemanticIndexMap.h"
#include "runtime/KleineMetaDaten.h"

namespace mirtakrules_51_0 {
namespace {

using Indizes = std::vector<std::int32_t>;

TEST(ExistenzIndexTest, AnswersPrefixesAndWildcardLevels) {
    ExistenzIndex index;
    // In the keys below the usb value comes first, so this entry is found as {-2, 1, 2, 3} and
    // through its prefixes.
    index.add(RtInternalIdentifier("F", {1, 2, 3}, -2));
    struct Fall {
        const char* name;
        Indizes key;
        // Counts index positions from 0 after the usb entry, so 1 means the third key element.
        // With -1 the key is matched as it stands.
        std::int32_t ebene;
        bool erwartet;
    };
    // In this order: the wildcard copies for position 2 appear with the first query for it.
    const std::vector<Fall> faelle = {
        {"plain prefix", {-2, 1, 2}, -1, true},
        {"plain absent", {-2, 1, 5}, -1, false},
        {"wildcard not yet asked", {-2, 1, -4}, -1, false},
        {"usb only", {-2}, -1, true},
        {"other usb", {1}, -1, false},
        {"longer than any key", {-2, 1, 2, 3, 1}, -1, false},
        {"wildcard at position 2", {-2, 1, 5, 3}, 1, true},
        {"last entry is never replaced", {-2, 1, 5}, 1, false},
        {"wildcard copy is now known", {-2, 1, -4}, -1, true},
        {"wildcard elsewhere", {-2, 7, 2, 3}, 1, false},
    };
    // One index serves all rows, and the query at level 1 changes what the later -4 key finds.
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(index.contains(fall.key, fall.ebene), fall.erwartet);
    }
}

class SemanticIndexMapTest : public ::testing::Test {
protected:
    testmeta::Pemoartig typ;
    // Only the middle index varies, and it is the occurrence number that the lookups return.
    RtInternalIdentifier nr(std::int32_t person) const { return RtInternalIdentifier("PersonNr", {1, person, 1}, -2); }
    RtInternalIdentifier name(std::int32_t person) const {
        return RtInternalIdentifier("PersonName", {1, person, 1}, -2);
    }
};

TEST_F(SemanticIndexMapTest, MapsIndexValuesToOccurrences) {
    SemanticIndexMap map(typ.meta);
    EXPECT_EQ(map.lookupIndex("/Anmeldungssteuern/Person", {1}, "1"), IndexNotFound);
    map.putValue(nr(1), "1");
    // Stored and searched numbers are both normalised, so -002,50 is found again as -2,5.
    map.putValue(nr(2), "-002,50");
    map.putValue(name(2), "Erika");
    EXPECT_EQ(map.lookupIndex("/Anmeldungssteuern/Person", {1}, "1"), 1);
    EXPECT_EQ(map.lookupIndex("/Anmeldungssteuern/Person", {1}, "01"), 1);  // number format: normalised
    EXPECT_EQ(map.lookupIndex("/Anmeldungssteuern/Person", {1}, "-2,5"), 2);
    // "Erika" was stored under PersonName, which is not the index field, so it cannot identify a
    // person.
    EXPECT_EQ(map.lookupIndex("/Anmeldungssteuern/Person", {1}, "Erika"), IndexNotFound);
    EXPECT_EQ(map.lookupIndex("/Anmeldungssteuern/Person", {2}, "1"), IndexNotFound);
    ASSERT_NE(map.findValues("/Anmeldungssteuern/Person", {1}), nullptr);
    // Two entries and not three, as the name of person 2 adds no index value.
    EXPECT_EQ(map.findValues("/Anmeldungssteuern/Person", {1})->size(), 2u);
}

TEST_F(SemanticIndexMapTest, SingleOccurrenceWithoutValueNeedsTheStandardValue) {
    SemanticIndexMap einmal(typ.meta);
    // Person 4 is the only occurrence and has a name but no number, so exactly its PersonNr is
    // reported.
    einmal.putValue(name(4), "Erika");
    const std::set<RtInternalIdentifier> ergebnis = einmal.identifiersNeedingStandardValue();
    ASSERT_EQ(ergebnis.size(), 1u);
    EXPECT_EQ(*ergebnis.begin(), RtInternalIdentifier("PersonNr", {1, 4, 1}, -2));

    SemanticIndexMap zweimal(typ.meta);
    // With two occurrences lacking a number, neither is reported.
    zweimal.putValue(name(1), "Max");
    zweimal.putValue(name(2), "Erika");
    EXPECT_TRUE(zweimal.identifiersNeedingStandardValue().empty());

    SemanticIndexMap mitWert(typ.meta);
    mitWert.putValue(nr(1), "3");
    EXPECT_TRUE(mitWert.identifiersNeedingStandardValue().empty());

    testmeta::Pemoartig pflicht;
    // Changes the PersonNr entry in a separate object, so the fixture's typ keeps its own. With
    // this entry even a single occurrence without a number is not reported.
    pflicht.meta.feld("PersonNr", {"/Anmeldungssteuern/Person/Nr", &pflicht.nummer, true, true});
    SemanticIndexMap pflichtFeld(pflicht.meta);
    pflichtFeld.putValue(RtInternalIdentifier("PersonName", {1, 1, 1}, -2), "Max");
    EXPECT_TRUE(pflichtFeld.identifiersNeedingStandardValue().empty());
}

TEST_F(SemanticIndexMapTest, FormalValidityFollowsTheSemanticLookup) {
    RtDaten daten(typ.meta, nullptr, nullptr);
    daten.speichereWert(nr(1), "1", "1");
    daten.speichereWert(name(1), "Max", "Max");
    // The -4 marks the position to be resolved through the semantic index. No person has number 9,
    // so that position becomes IndexNotFound, which alone does not make the identifier invalid.
    const RtInternalIdentifier gesucht("PersonName", {1, -4, 1}, -2, "", SemanticIndexSpec(std::string("9")));
    EXPECT_EQ(daten.resolveSemanticIndex(gesucht).getIndices(), (Indizes{1, IndexNotFound, 1}));
    EXPECT_TRUE(isFormallyValid(gesucht, daten, false));
    const RtInternalIdentifier gefunden("PersonName", {1, -4, 1}, -2, "", SemanticIndexSpec(std::string("1")));
    EXPECT_TRUE(isFormallyValid(gefunden, daten, false));

    // The index field of the instance is rejected: the failed lookup now counts as invalid.
    daten.setzeFormalenFehler(RtInternalIdentifier("PersonNr", {1, 1, 1}, -2));
    EXPECT_FALSE(isFormallyValid(gesucht, daten, false));
    EXPECT_FALSE(isFormallyValid(RtInternalIdentifier("PersonNr", {1, 1, 1}, -2), daten, false));
    // The value to search for comes from another field here, not from a literal. Validity is
    // checked with both PersonNr and that field marked as faulty.
    const RtInternalIdentifier verweis("PersonName", {1, -4, 1}, -2, "",
                                       SemanticIndexSpec(RtInternalIdentifier("Kz42", {1, 1, 1, 1}, -2)));
    daten.setzeFormalenFehler(RtInternalIdentifier("Kz42", {1, 1, 1, 1}, -2));
    EXPECT_FALSE(isFormallyValid(verweis, daten, false));
}

}  // namespace
}  // namespace mirtakrules_51_0
