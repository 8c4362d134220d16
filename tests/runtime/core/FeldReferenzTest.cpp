/*
 * Checks the text form of field references, the objects parsed from it and their conversion to and
 * from identifiers and index vectors. A text holds a path, a usb part, index parts, an optional
 * attribute after an arrow and an optional semantic index after a hash. The semantic index may
 * itself be a reference, which is parsed the same way and later resolved against an iteration
 * state. Index levels are kept as start and end pairs, so a single number n is stored as {n, n}.
 */
#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>

#include "runtime/core/FeldReferenz.h"
#include "runtime/core/IterationState.h"

namespace mirtakrules_51_0 {
namespace {

struct ParseFall {
    const char* name;
    const char* text;
    std::string pfad;
    LayerSpec usb;
    std::vector<LayerSpec> indizes;
    std::string attribut;
    // The rows expect 0 without a hash, 1 when the text after the hash is itself a reference, and
    // 2 when it is a literal, even an empty one.
    std::int32_t semantikArt;
    std::string literal;
    bool wiederholbar;
};

TEST(FeldReferenzTest, ParsesReferenceTexts) {
    // An "e" is stored as {-1, -1}, to be filled from the iteration state, while 1-3 becomes {1,
    // 3}. The minus in -4 is a sign and must not be taken for a range. A range in the usb part or
    // in an index makes the reference repeatable.
    const std::vector<ParseFall> faelle = {
        {"plain", "Kz42@-2@1@1@1@1", "Kz42", {-2, -2}, {{1, 1}, {1, 1}, {1, 1}, {1, 1}}, "", 0, "", false},
        {"from state", "Kz42@-2@1@1@1@e", "Kz42", {-2, -2}, {{1, 1}, {1, 1}, {1, 1}, {-1, -1}}, "", 0, "", false},
        {"codes", "G@-4@-6@-2", "G", {-4, -4}, {{-6, -6}, {-2, -2}}, "", 0, "", false},
        {"index range", "Kz42@-2@1-3", "Kz42", {-2, -2}, {{1, 3}}, "", 0, "", true},
        {"usb range", "Kz42@1-2@1", "Kz42", {1, 2}, {{1, 1}}, "", 0, "", true},
        {"no index", "Kz42@-2", "Kz42", {-2, -2}, {}, "", 0, "", false},
        {"attribute and quoted literal", "  Kz09@-2@1@1@1@1 ->Text#\"19\"", "Kz09", {-2, -2},
         {{1, 1}, {1, 1}, {1, 1}, {1, 1}}, "Text", 2, "19", false},
        {"hash after arrow splits first", "Art@-2@1->Text#x\"y@-2", "Art", {-2, -2}, {{1, 1}}, "Text", 1, "", false},
        {"empty semantic text", "Nr@-2@1@-4#", "Nr", {-2, -2}, {{1, 1}, {-4, -4}}, "", 2, "", false},
        {"one quote", "Nr@-2@-4#\"", "Nr", {-2, -2}, {{-4, -4}}, "", 2, "", false},
    };
    for (const ParseFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const FeldReferenz ref = parseFeldReferenz(fall.text);
        EXPECT_EQ(ref.getPfad(), fall.pfad);
        EXPECT_EQ(ref.getUsbBereich(), fall.usb);
        EXPECT_EQ(ref.getIndexBereiche(), fall.indizes);
        EXPECT_EQ(ref.getAttribut(), fall.attribut);
        EXPECT_EQ(ref.isRepeatable(), fall.wiederholbar);
        EXPECT_EQ(ref.getKind(), FeldReferenz::KindAbsolut);
        EXPECT_FALSE(ref.getFlag());
        EXPECT_EQ(ref.getKontext(), nullptr);
        // A parsed reference carries a template even without a hash. The assertion stops the test
        // before the pointer is dereferenced below.
        ASSERT_NE(ref.getSemanticIndexTemplate(), nullptr);
        EXPECT_EQ(ref.getSemanticIndexTemplate()->getKind(), fall.semantikArt);
        EXPECT_EQ(ref.getSemanticIndexTemplate()->getSpec().getLiteral(), fall.literal);
    }
}

TEST(FeldReferenzTest, ByReferenceTemplateIsParsedRecursively) {
    const FeldReferenz ref = parseFeldReferenz("PersonName@-2@1@-4@1#PersonNr@-2@1@e@1");
    // This reference points into ref, so ref has to stay alive while vorlage is used.
    const SemanticIndexTemplate& vorlage = *ref.getSemanticIndexTemplate();
    ASSERT_EQ(vorlage.getKind(), SemanticIndexTemplate::KindReferenz);
    EXPECT_EQ(vorlage.getReferenz().getPfad(), "PersonNr");
    EXPECT_EQ(vorlage.getReferenz().getIndexBereich(1), (LayerSpec{-1, -1}));
}

TEST(FeldReferenzTest, RefusesBadTexts) {
    // The state marker can be written only as "e": the text -1 is refused although that is the
    // stored value. Empty parts, an open range and a blank before the number fail as well.
    for (const char* text : {"Kz42@-2@-1", "Kz42@-2@", "Kz42@-2@1-", "Kz42@x", "Kz42@-2@ 1"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(parseFeldReferenz(text), boost::bad_lexical_cast);
    }
    // Without any "@" there is no usb part, which is reported with a different exception type than
    // a malformed number.
    EXPECT_THROW(parseFeldReferenz("Kz42"), std::invalid_argument);
}

TEST(FeldReferenzTest, IndexRangeAccessPastTheEndThrows) {
    const FeldReferenz ref = parseFeldReferenz("Kz42@-2@1");
    // Position 0 is the first index after the usb part, whereas getAlleBereiche puts the usb range
    // in front.
    EXPECT_EQ(ref.getIndexBereich(0), (LayerSpec{1, 1}));
    EXPECT_THROW(ref.getIndexBereich(1), std::out_of_range);
    EXPECT_EQ(ref.getAlleBereiche(), (std::vector<LayerSpec>{{-2, -2}, {1, 1}}));
}

TEST(FeldReferenzTest, CopiesAreDeepAndEmptyReferencesStayEmpty) {
    // A default reference has no template at all, so copying has to cope with a null pointer.
    const FeldReferenz leer;
    EXPECT_TRUE(leer.isUnset());
    const FeldReferenz leereKopie(leer);
    EXPECT_EQ(leereKopie.getSemanticIndexTemplate(), nullptr);

    // Held by pointer so that it can be destroyed before the copy is read. A copy sharing the
    // template would then be left with a dangling pointer.
    auto original = std::make_unique<FeldReferenz>(parseFeldReferenz("Nr@-2@-4#\"3\""));
    const FeldReferenz kopie(*original);
    EXPECT_NE(kopie.getSemanticIndexTemplate(), original->getSemanticIndexTemplate());
    original.reset();
    EXPECT_EQ(kopie.getSemanticIndexTemplate()->getSpec().getLiteral(), "3");
}

TEST(FeldReferenzTest, ResolvesTemplatesToSemanticIndices) {
    const IterationState leer({}, "");
    // The state lists the usb value first, so the "e" at index position 1 takes the 3 and the
    // result is PersonNr with {1, 3, 1}. The empty state has nothing to insert and gives no
    // semantic index.
    const IterationState zustand({-2, 1, 3, 1}, "");
    const SemanticIndexTemplate referenz(parseFeldReferenz("PersonNr@-2@1@e@1"));
    EXPECT_TRUE(referenz.resolveSpec(leer).isNone());
    const SemanticIndexSpec semanticIndex = referenz.resolveSpec(zustand);
    ASSERT_TRUE(semanticIndex.isIdentifier());
    EXPECT_EQ(*semanticIndex.getIdentifier(), RtInternalIdentifier("PersonNr", {1, 3, 1}, -2));
    // A literal does not depend on the state, so even the empty one resolves it.
    EXPECT_EQ(SemanticIndexTemplate("7").resolveSpec(leer).getLiteral(), "7");
    EXPECT_TRUE(SemanticIndexTemplate().resolveSpec(zustand).isNone());
}

TEST(FeldReferenzTest, ConvertsIdentifiersAndSemanticIndices) {
    // The plain name gives a relative reference, while the path starting with a slash further down
    // gives an absolute one. The semantic index "x" is not carried over.
    const FeldReferenz relativ = toFeldReferenz(
        RtInternalIdentifier("Kz42", {1, 2}, 3, "Text", SemanticIndexSpec(std::string("x"))));
    EXPECT_TRUE(relativ.isRelativ());
    EXPECT_EQ(relativ.getUsbBereich(), (LayerSpec{3, 3}));
    EXPECT_EQ(relativ.getIndexBereiche(), (std::vector<LayerSpec>{{1, 1}, {2, 2}}));
    EXPECT_EQ(relativ.getAttribut(), "Text");
    EXPECT_EQ(relativ.getSemanticIndexTemplate()->getKind(), SemanticIndexTemplate::KindNone);
    EXPECT_EQ(toFeldReferenz(RtInternalIdentifier("/A/B", {1}, -2)).getKind(), FeldReferenz::KindAbsolut);

    EXPECT_EQ(toSemanticIndexTemplate(SemanticIndexSpec()).getKind(), SemanticIndexTemplate::KindNone);
    EXPECT_EQ(toSemanticIndexTemplate(SemanticIndexSpec(std::string("v"))).getSpec().getLiteral(), "v");
    const SemanticIndexTemplate perReferenz =
        toSemanticIndexTemplate(SemanticIndexSpec(RtInternalIdentifier("PersonNr", {1, 2, 1}, -2)));
    EXPECT_EQ(perReferenz.getKind(), SemanticIndexTemplate::KindReferenz);
    EXPECT_EQ(perReferenz.getReferenz().getIndexBereiche(), (std::vector<LayerSpec>{{1, 1}, {2, 2}, {1, 1}}));
}

TEST(FeldReferenzTest, SubVectorAndLayerSpecConversions) {
    // The range includes i_from and excludes i_to, and positions past the end are filled with 0:
    // from 1 to 4 gives 8, 0, 0. Starting exactly at the size is allowed and starting beyond it
    // throws, as does an end before the start.
    EXPECT_EQ(subVector({7, 8}, 1, 4), (std::vector<std::int32_t>{8, 0, 0}));
    EXPECT_EQ(subVector({7, 8}, 2, 2), (std::vector<std::int32_t>{}));
    EXPECT_EQ(subVector({7, 8}, 0, 1), (std::vector<std::int32_t>{7}));
    try {
        subVector({7, 8}, 3, 4);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(),
                     "Value for params i_from (3), i_to (4) and the size of input vector i_source (2) are incompatible.");
    }
    EXPECT_THROW(subVector({7, 8}, 1, 0), std::invalid_argument);

    const StartEndIndices grenzen = layerSpecsToStartEndIndices({{1, 3}, {-2, -2}});
    EXPECT_EQ(grenzen.starts, (std::vector<std::int32_t>{1, -2}));
    EXPECT_EQ(grenzen.ends, (std::vector<std::int32_t>{3, -2}));
    EXPECT_EQ(startEndIndicesToLayerSpecs(grenzen.starts, grenzen.ends), (std::vector<LayerSpec>{{1, 3}, {-2, -2}}));
    // Starts and ends are paired by position, so their lengths must match.
    EXPECT_THROW(startEndIndicesToLayerSpecs({1}, {}), std::invalid_argument);
    // The start decides first, so {1, 5} sorts before {2, 0}; the end counts only when the starts
    // are equal.
    EXPECT_TRUE((LayerSpec{1, 5}) < (LayerSpec{2, 0}));
    EXPECT_TRUE((LayerSpec{1, 2}) < (LayerSpec{1, 3}));
}

}  // namespace
}  // namespace mirtakrules_51_0
