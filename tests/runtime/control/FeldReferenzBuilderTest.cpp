/*
 * Exercises the chained builder for field references: setters collect a path, a sub-area range,
 * index ranges and optional parts, build() turns them into a reference, and the getters read it
 * back. Setters that work on earlier input, such as replacing open indices or taking over another
 * reference, depend on their place in the chain, so the cases pin that order down.
 */
#include <gtest/gtest.h>

#include "runtime/control/FeldReferenzBuilder.h"

namespace mirtakrules_51_0 {
namespace {

TEST(FeldReferenzBuilderTest, BuildsTheRulesShape) {
    FeldReferenzBuilder builder;
    builder.setFeld("Kz42").setRelativ(1).setUsb(-2).addIndex(1).addIndex(1).addIndex(1).addIndex(1);
    const FeldReferenz ref = builder.build();
    EXPECT_EQ(ref.getKind(), FeldReferenz::KindRelativ);
    // A single argument to setUsb or addIndex gives a range with equal start and end, so -2 is
    // read back as {-2, -2}.
    EXPECT_EQ(ref.getUsbBereich(), (LayerSpec{-2, -2}));
    EXPECT_EQ(ref.getIndexBereiche(), (std::vector<LayerSpec>(4, LayerSpec{1, 1})));
    EXPECT_FALSE(ref.isRepeatable());
    ASSERT_NE(ref.getSemanticIndexTemplate(), nullptr);
    // A builder that was given no template still yields a non-null one, of kind None.
    EXPECT_EQ(ref.getSemanticIndexTemplate()->getKind(), SemanticIndexTemplate::KindNone);
    EXPECT_TRUE(ref.getAttribut().empty());
    EXPECT_EQ(ref.getKontext(), nullptr);
    EXPECT_FALSE(ref.getFlag());

    // Building again gives an equal, independent reference.
    const FeldReferenz zweite = builder.build();
    EXPECT_EQ(zweite.getIndexBereiche(), ref.getIndexBereiche());
    // Compares pointers: two references from one builder must not share a template object.
    EXPECT_NE(zweite.getSemanticIndexTemplate(), ref.getSemanticIndexTemplate());

    const FeldReferenz gruppe = FeldReferenzBuilder().setFeld("/Anmeldungssteuern/Steuerfall").setUsb(-2).build();
    EXPECT_EQ(gruppe.getKind(), FeldReferenz::KindAbsolut);
}

TEST(FeldReferenzBuilderTest, RepeatableThroughAnyRange) {
    // One range wider than a single value is enough, be it the sub-area (1 to 3) or an index level
    // (1 to 5).
    EXPECT_TRUE(FeldReferenzBuilder().setFeld("F").setUsb(1, 3).addIndex(1).build().isRepeatable());
    EXPECT_TRUE(FeldReferenzBuilder().setFeld("F").setUsb(-2).addIndex(1, 5).build().isRepeatable());
    // A semantic template alone does not make a reference repeatable: -6 to -6 is still a
    // single-value range.
    EXPECT_FALSE(FeldReferenzBuilder().setFeld("F").setUsb(-2).setSemanticIndexTemplate(std::string("x"))
                     .addIndex(-6).build().isRepeatable());
}

TEST(FeldReferenzBuilderTest, ReplacesOpenIndicesByStartOnly) {
    const FeldReferenz ref =
        FeldReferenzBuilder().setFeld("F").addIndex(-1).addIndex(2).addIndex(-1, 7).ersetzeOffeneIndizes(4).build();
    // The start alone decides: -1 to -1 and -1 to 7 both become 4 to 4, losing the end 7, while 2
    // stays.
    EXPECT_EQ(ref.getIndexBereiche(), (std::vector<LayerSpec>{{4, 4}, {2, 2}, {4, 4}}));
}

TEST(FeldReferenzBuilderTest, TakesOverAReferenceButKeepsItsSemanticPart) {
    const FeldReferenz quelle = FeldReferenzBuilder()
                                    .setFeld("Kz42")
                                    .setRelativ(1)
                                    .setUsb(1, 2)
                                    .addIndex(3)
                                    .setAttribut("Text")
                                    .setFlag(1)
                                    .setSemanticIndexTemplate(std::string("weg"))
                                    .build();
    // The template is set before the takeover, so the literal checked below would show if
    // setFeldReferenz replaced "bleibt" by the source's "weg".
    const FeldReferenz ref = FeldReferenzBuilder()
                                 .setSemanticIndexTemplate(std::string("bleibt"))
                                 .setFeldReferenz(quelle)
                                 .build();
    EXPECT_EQ(ref.getPfad(), "Kz42");
    EXPECT_TRUE(ref.isRelativ());
    EXPECT_EQ(ref.getUsbBereich(), (LayerSpec{1, 2}));
    EXPECT_EQ(ref.getAttribut(), "Text");
    EXPECT_TRUE(ref.getFlag());
    EXPECT_EQ(ref.getSemanticIndexTemplate()->getSpec().getLiteral(), "bleibt");

    // A template may be built from the reference by setSemanticIndexTemplate or passed in
    // ready-made; both ways end in KindReferenz.
    const SemanticIndexTemplate perReferenz(quelle);
    const FeldReferenz mitReferenz = FeldReferenzBuilder().setFeld("N").setSemanticIndexTemplate(quelle).build();
    EXPECT_EQ(mitReferenz.getSemanticIndexTemplate()->getKind(), SemanticIndexTemplate::KindReferenz);
    EXPECT_EQ(mitReferenz.getSemanticIndexTemplate()->getReferenz().getPfad(), "Kz42");
    EXPECT_EQ(FeldReferenzBuilder().setSemanticIndexTemplate(perReferenz).build().getSemanticIndexTemplate()->getKind(),
              SemanticIndexTemplate::KindReferenz);
}

}  // namespace
}  // namespace mirtakrules_51_0
