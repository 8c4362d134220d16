/*
 * Checks how field references with relative levels are bound to an iteration state and then
 * resolved, walked, narrowed and pruned. An identifier's usb is position 0 of the state and its
 * indices start at position 1, so a level taken from the state reads the value at its own
 * position. A bound reference can be cut down to given bounds or to the stored data before it is
 * walked. The walk over a key and its members adds one step: the current key combination supplies
 * the members' leading indices.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/control/FeldReferenzBuilder.h"
#include "runtime/control/IterationsKontext.h"
#include "runtime/control/RtDaten.h"
#include "runtime/core/GebundeneFeldReferenz.h"
#include "runtime/core/IterationsKnoten.h"
#include "runtime/KleineMetaDaten.h"

namespace mirtakrules_51_0 {
namespace {

using Indizes = std::vector<std::int32_t>;

// Builds a relative reference whose ranges begin at level 1, with usb kept apart as level 0. Equal
// start and end give a single value, and {-1, -1} asks for the state's value at that level.
FeldReferenz referenz(const char* feld, std::vector<LayerSpec> bereiche, LayerSpec usb = {-2, -2}) {
    FeldReferenzBuilder builder;
    builder.setFeld(feld).setRelativ(1).setUsb(usb.start, usb.end);
    for (const LayerSpec& bereich : bereiche) {
        builder.addIndex(bereich.start, bereich.end);
    }
    return builder.build();
}

TEST(GebundeneFeldReferenzTest, ResolvesSingleIdentifiers) {
    const IterationState zustand({-2, 3, 5}, "");
    // Level 1 is fixed at 1. Level 2 is -1 and takes position 2 of {-2, 3, 5}, which is 5; the 3
    // at position 1 goes unused.
    const RtInternalIdentifier id = resolveSingleIdentifier(referenz("Kz42", {{1, 1}, {-1, -1}}), zustand);
    EXPECT_EQ(id.getIndices(), (Indizes{1, 5}));
    EXPECT_EQ(id.getUsb(), -2);
    EXPECT_TRUE(id.getSemanticIndexSpec().isNone());

    // A usb of -1 is looked up like an index level, at position 0 of the state.
    EXPECT_EQ(resolveSingleIdentifier(referenz("Kz42", {{1, 1}}, {-1, -1}), zustand).getUsb(), -2);
    // A range of 1 to 2 names more than one identifier, so it is refused rather than cut to its
    // first value.
    EXPECT_THROW(resolveSingleIdentifier(referenz("Kz42", {{1, 2}}), zustand), std::invalid_argument);
    // Three levels of -1 need positions 1 to 3, but the state ends at position 2.
    EXPECT_THROW(resolveSingleIdentifier(referenz("Kz42", {{-1, -1}, {-1, -1}, {-1, -1}}), zustand),
                 std::invalid_argument);
}

TEST(GebundeneFeldReferenzTest, SemanticLevelTakesTheStateValueUnlessTheTemplateHasOne) {
    const IterationState zustand({-2, -6}, "T");
    const RtInternalIdentifier ohne = resolveSingleIdentifier(referenz("Nr", {{-6, -6}}), zustand);
    // The -6 does not survive into the identifier: it becomes index -4, and the state's text moves
    // into the semantic index spec.
    EXPECT_EQ(ohne.getIndices(), (Indizes{-4}));
    EXPECT_EQ(ohne.getSemanticIndexSpec(), SemanticIndexSpec(std::string("T")));

    FeldReferenz mitLiteral = FeldReferenzBuilder()
                                  .setFeld("Nr")
                                  .setUsb(-2)
                                  .addIndex(-6)
                                  .setSemanticIndexTemplate(std::string("L"))
                                  .build();
    EXPECT_EQ(resolveSingleIdentifier(mitLiteral, zustand).getSemanticIndexSpec().getLiteral(), "L");
}

TEST(GebundeneFeldReferenzTest, ParentStateFlagResolvesAgainstTheParent) {
    const IterationState eltern({-2, 7}, "");
    // Parent and child differ at position 1, 7 against 1, so the result shows which state was
    // read.
    const IterationState kind({-2, 1}, "", &eltern);
    const FeldReferenz ref = FeldReferenzBuilder().setFeld("F").setUsb(-2).addIndex(-1).setFlag(0x101).build();
    EXPECT_TRUE(ref.getFlag());
    EXPECT_EQ(resolveSingleIdentifier(ref, kind).getIndices(), (Indizes{7}));
    EXPECT_EQ(GebundeneFeldReferenz(ref, kind).ersterIdentifier().getIndices(), (Indizes{7}));
}

// A simple reference resolves on the stack to what its identifier holds; any
// semantic part, a repeatable range or a wildcard taken from the state leaves it to
// the identifier.
TEST(GebundeneFeldReferenzTest, SimpleReferencesResolveAsTheirIdentifier) {
    const IterationState eltern({-2, 7, 8}, "");
    const IterationState zustand({3, 5, -4}, "S", &eltern);
    // The expected return of loeseAuf is kept in einfach.
    struct Fall {
        const char* name;
        FeldReferenz referenz;
        bool einfach;
    };
    // Taken from {3, 5, -4}, usb and level 1 give the plain numbers 3 and 5, while level 2 gives
    // -4 and ends the simple case. The parent row reads {-2, 7, 8} instead and yields usb -2 with
    // indices 7 and 8.
    const std::vector<Fall> faelle = {
        {"fixed", referenz("Kz42", {{1, 1}, {2, 2}}), true},
        {"from the state", referenz("Kz42", {{-1, -1}}, {-1, -1}), true},
        {"wildcard from the state", referenz("Kz42", {{1, 1}, {-1, -1}}), false},
        {"parent state", FeldReferenzBuilder().setFeld("F").setUsb(-1).addIndex(-1).addIndex(-1).setFlag(1).build(), true},
        {"with attribute", FeldReferenzBuilder().setFeld("F").setUsb(-2).addIndex(1).setAttribut("A").build(), true},
        {"repeatable", referenz("Kz42", {{1, 3}}), false},
        {"semantic level", referenz("Kz42", {{-6, -6}}), false},
        {"wildcard level", referenz("Kz42", {{-4, -4}}), false},
        {"literal template",
         FeldReferenzBuilder().setFeld("F").setUsb(-2).addIndex(1).setSemanticIndexTemplate(std::string("L")).build(),
         false},
        {"no levels", FeldReferenz(), true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EinfacheAdresse adresse;
        ASSERT_EQ(adresse.loeseAuf(fall.referenz, zustand), fall.einfach);
        // After a false return the address is not read; such a reference has to go through
        // resolveSingleIdentifier.
        if (!fall.einfach) {
            continue;
        }
        const RtInternalIdentifier id = resolveSingleIdentifier(fall.referenz, zustand);
        ASSERT_TRUE(id.getSemanticIndexSpec().isNone());
        const AdressSicht sicht = adresse.sicht();
        EXPECT_EQ(sicht.pfad, id.getPfad());
        EXPECT_EQ(Indizes(sicht.indices.begin(), sicht.indices.end()), id.getIndices());
        EXPECT_EQ(sicht.usb, id.getUsb());
        EXPECT_EQ(adresse.getAttribut(), id.getAttribut());
        EXPECT_TRUE(id == sicht);
        // Equality alone is not enough: with differing hashes, a hash lookup by view would miss an
        // entry stored under the identifier.
        EXPECT_EQ(IdentifierHash{}(id), IdentifierHash{}(sicht));
    }
    EinfacheAdresse zuKurz;
    // Too short a state is an error and not just a false return: level 2 needs position 2, and
    // {-2, 3} ends at position 1.
    EXPECT_THROW(zuKurz.loeseAuf(referenz("Kz42", {{-1, -1}, {-1, -1}}), IterationState({-2, 3}, "")),
                 std::invalid_argument);
}

TEST(GebundeneFeldReferenzTest, LayerSpecsAndIdentifiersAtState) {
    // These layers include usb as entry 0 and so line up with the state by position. Entry 1
    // becomes {6, 6}; entry 2 is a fixed range and needs no state value, so the shorter state is
    // enough.
    EXPECT_EQ(resolveLayerSpecs({{-2, -2}, {-1, -1}, {1, 4}}, {-2, 6}),
              (std::vector<LayerSpec>{{-2, -2}, {6, 6}, {1, 4}}));
    try {
        resolveLayerSpecs({{-1, -1}, {-1, -1}}, {-2});
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "given iteration state is insufficient to resolve all iterations in given layer spec");
    }

    // Position 0 becomes usb and the other three become indices, with -6 turned into -4.
    const RtInternalIdentifier id = identifierAtState("Nr", IterationState({-2, 1, -6, 2}, "T"), "", SemanticIndexSpec());
    EXPECT_EQ(id.getIndices(), (Indizes{1, -4, 2}));
    EXPECT_EQ(id.getUsb(), -2);
    EXPECT_EQ(id.getSemanticIndexSpec().getLiteral(), "T");
    // A state that holds only usb is valid and gives an identifier without indices.
    EXPECT_TRUE(identifierAtState("Nr", IterationState({-2}, ""), "", SemanticIndexSpec()).getIndices().empty());
    // A spec passed by the caller wins over the state's text, so G is kept and T is dropped.
    const RtInternalIdentifier gegeben =
        identifierAtState("Nr", IterationState({3, -6}, "T"), "A", SemanticIndexSpec(std::string("G")));
    EXPECT_EQ(gegeben.getSemanticIndexSpec().getLiteral(), "G");
    EXPECT_EQ(gegeben.getAttribut(), "A");
    EXPECT_EQ(gegeben.getUsb(), 3);
}

TEST(GebundeneFeldReferenzTest, WalksAndLowersABoundReference) {
    const IterationState zustand({-2, 1}, "");
    // Level 1 binds to the state's 1 and level 2 runs from 1 to 3, which makes 1 * 3 combinations.
    // The level count of 3 includes usb.
    GebundeneFeldReferenz gebunden(referenz("Kz42", {{-1, -1}, {1, 3}}), zustand);
    EXPECT_EQ(gebunden.getAnzahlKombinationen(), 3);
    EXPECT_EQ(gebunden.getAnzahlEbenen(), 3u);
    EXPECT_FALSE(gebunden.istUsbBereichOffen());
    std::vector<Indizes> gesehen;
    for (GebundeneFeldReferenzIterator it = gebunden.iterator(); it.hasNext();) {
        gesehen.push_back(it.next().getIndices());
    }
    EXPECT_EQ(gesehen, (std::vector<Indizes>{{1, 1}, {1, 2}, {1, 3}}));

    // Copied before the bound is lowered, to show that a copy has bounds of its own.
    const GebundeneFeldReferenz kopie(gebunden);
    // Level 2 now ends at 1, which leaves 1 * 1 combinations; the return value reports the change.
    EXPECT_TRUE(gebunden.begrenzeBis(2, 1));
    EXPECT_EQ(gebunden.getAnzahlKombinationen(), 1);
    EXPECT_EQ(kopie.getAnzahlKombinationen(), 3);
    EXPECT_EQ(GebundeneFeldReferenz::makeIdentifier("Kz42", IterationState({5, 1, -6}, "x")),
              RtInternalIdentifier("Kz42", {1, -4}, 5, "", SemanticIndexSpec(std::string("x"))));
}

TEST(GebundeneFeldReferenzTest, EmptyRangeHasNoFirstIdentifier) {
    GebundeneFeldReferenz gebunden(referenz("Kz42", {{1, 3}}), IterationState({}, ""));
    // An end of 0 below the start of 1 makes level 1 empty, so there is no identifier to hand out.
    gebunden.getKontext().setBis(1, 0);
    try {
        gebunden.ersterIdentifier();
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "NoSuchElement");
    }
}

TEST(IterationsKnotenTest, WalksMembersKeyCombinationByKeyCombination) {
    const IterationState zustand({-2}, "");
    // The key runs over {1, 1} and {1, 2}. The member's own second level says 1, but the key's
    // value replaces it during the walk, so only the third level runs over its own range.
    const FeldReferenz schluessel = referenz("/A/G", {{1, 1}, {1, 2}});
    const std::vector<FeldReferenz> mitglieder = {referenz("F", {{1, 1}, {1, 1}, {1, 3}})};

    IterationsKnoten alle(schluessel, mitglieder, zustand);
    // Counts key combinations, not identifiers: 2 here, although the walk below yields 2 * 3 = 6.
    EXPECT_EQ(alle.getAnzahlKombinationen(), 2);
    std::vector<Indizes> gesehen;
    for (RtInternalIdentifier id = alle.next(); !IterationsKnoten::istEnde(id); id = alle.next()) {
        gesehen.push_back(id.getIndices());
    }
    EXPECT_EQ(gesehen, (std::vector<Indizes>{{1, 1, 1}, {1, 1, 2}, {1, 1, 3}, {1, 2, 1}, {1, 2, 2}, {1, 2, 3}}));
    // Asking again past the end is allowed and returns the end marker once more, an identifier
    // with an empty path.
    const RtInternalIdentifier ende = alle.next();
    EXPECT_TRUE(ende.getPfad().empty());
    EXPECT_EQ(ende.getUsb(), -2);

    IterationsKnoten ueberspringend(schluessel, mitglieder, zustand);
    EXPECT_EQ(ueberspringend.next().getIndices(), (Indizes{1, 1, 1}));
    // Moves on to key {1, 2} and drops the unread {1, 1, 2} and {1, 1, 3}, so three identifiers
    // remain.
    EXPECT_TRUE(ueberspringend.weiterschalten());
    int rest = 0;
    while (!IterationsKnoten::istEnde(ueberspringend.next())) {
        ++rest;
    }
    EXPECT_EQ(rest, 3);
    EXPECT_FALSE(ueberspringend.weiterschalten());
}

// A copy walks on from where the original stood, over its own members, also after
// the original is gone; the original's walk is not disturbed.
TEST(IterationsKnotenTest, ACopyWalksOnFromTheSamePositionOnItsOwn) {
    const FeldReferenz schluessel = referenz("/A/G", {{1, 1}, {1, 2}});
    const std::vector<FeldReferenz> mitglieder = {referenz("F", {{1, 1}, {1, 1}, {1, 3}}),
                                                  referenz("H", {{1, 1}, {1, 1}, {1, 1}})};
    // Drains the node it is given, which leaves that node at its end. Entries have the form "F 1 1
    // 3", path first, so members with equal indices stay distinguishable.
    const auto rest = [](IterationsKnoten& knoten) {
        std::vector<std::string> gesehen;
        for (RtInternalIdentifier id = knoten.next(); !IterationsKnoten::istEnde(id); id = knoten.next()) {
            std::string text = id.getPfad();
            for (std::int32_t i : id.getIndices()) text += " " + std::to_string(i);
            gesehen.push_back(text);
        }
        return gesehen;
    };
    // After two reads, key {1, 1} still has its third F and its H to give, followed by the four
    // identifiers of key {1, 2}.
    const std::vector<std::string> nachDemZweiten = {"F 1 1 3", "H 1 1 1", "F 1 2 1", "F 1 2 2", "F 1 2 3",
                                                     "H 1 2 1"};
    auto original = std::make_unique<IterationsKnoten>(schluessel, mitglieder, IterationState({-2}, ""));
    EXPECT_EQ(original->next().getIndices(), (Indizes{1, 1, 1}));
    EXPECT_EQ(original->next().getIndices(), (Indizes{1, 1, 2}));
    IterationsKnoten kopie(*original);
    EXPECT_EQ(rest(*original), nachDemZweiten);
    // Taken before the first copy is drained, so it still stands after the second identifier when
    // the original is destroyed.
    IterationsKnoten zweiteKopie(kopie);
    original.reset();
    EXPECT_EQ(rest(kopie), nachDemZweiten);
    EXPECT_TRUE(IterationsKnoten::istEnde(kopie.next()));
    // Skips "F 1 1 3" and "H 1 1 1", the rest of key {1, 1}.
    EXPECT_TRUE(zweiteKopie.weiterschalten());
    EXPECT_EQ(rest(zweiteKopie), (std::vector<std::string>{"F 1 2 1", "F 1 2 2", "F 1 2 3", "H 1 2 1"}));
}

TEST(GebundeneFeldReferenzTest, LowersToTheDataAndPrunesLargeRanges) {
    testmeta::Pemoartig typ;
    RtDaten daten(typ.meta, nullptr, nullptr);
    daten.speichereWert(RtInternalIdentifier("PersonName", {1, 1, 1}, -2), "a", "a");
    daten.speichereWert(RtInternalIdentifier("PersonName", {1, 3, 2}, -2), "b", "b");
    const IterationState zustand({-2}, "");

    GebundeneFeldReferenz relativ(referenz("PersonName", {{1, 1}, {1, 50}, {1, 50}}), zustand);
    // Each level is lowered to the highest stored value, from {1, 50, 50} to {1, 3, 2}, behind the
    // leading usb of -2. That still admits 3 * 2 = 6 combinations for two stored values.
    EXPECT_TRUE(relativ.begrenzeAufDaten(daten, 0));
    EXPECT_EQ(relativ.getKontext().getBis(), (Indizes{-2, 1, 3, 2}));
    // A second call finds nothing left to lower and says so by returning false.
    EXPECT_FALSE(relativ.begrenzeAufDaten(daten, 0));

    const FeldReferenz gruppe = FeldReferenzBuilder().setFeld("/Anmeldungssteuern/Person").setUsb(-2).addIndex(1)
                                    .addIndex(1, 50).build();
    GebundeneFeldReferenz absolut(gruppe, zustand);
    // The group's bound follows from the field values stored beneath it: PersonName at {1, 3, 2}
    // lowers 50 to 3.
    EXPECT_TRUE(absolut.begrenzeAufDaten(daten, 0));
    EXPECT_EQ(absolut.getKontext().getBis(), (Indizes{-2, 1, 3}));

    // 2500 combinations: the walk skips absent prefixes, but a level entered afresh
    // starts at its first value, present or not ({1, 3, 1}).
    GebundeneFeldReferenz gross(referenz("PersonName", {{1, 1}, {1, 50}, {1, 50}}), zustand);
    EXPECT_TRUE(gross.pruneWennZuGross(daten));
    std::vector<Indizes> gesehen;
    for (GebundeneFeldReferenzIterator it = gross.iterator(); it.hasNext();) {
        gesehen.push_back(it.next().getIndices());
    }
    EXPECT_EQ(gesehen, (std::vector<Indizes>{{1, 1, 1}, {1, 3, 1}, {1, 3, 2}}));
    // With 1 * 3 * 2 = 6 combinations the reference is small enough that pruning is declined.
    GebundeneFeldReferenz klein(referenz("PersonName", {{1, 1}, {1, 3}, {1, 2}}), zustand);
    EXPECT_FALSE(klein.pruneWennZuGross(daten));
}

TEST(IterationsKnotenTest, LoweringToTheDataRestartsTheWalk) {
    testmeta::Pemoartig typ;
    RtDaten daten(typ.meta, nullptr, nullptr);
    daten.speichereWert(RtInternalIdentifier("PersonName", {1, 1, 1}, -2), "a", "a");
    daten.speichereWert(RtInternalIdentifier("PersonName", {1, 3, 1}, -2), "b", "b");
    const FeldReferenz schluessel = FeldReferenzBuilder().setFeld("/Anmeldungssteuern/Person").setUsb(-2).addIndex(1)
                                        .addIndex(1, 99).build();
    IterationsKnoten knoten(schluessel, {referenz("PersonName", {{1, 1}, {1, 1}, {1, 1}})}, IterationState({-2}, ""));
    // Reads one identifier before lowering, so that meeting {1, 1, 1} again below proves the
    // restart.
    EXPECT_EQ(knoten.next().getIndices(), (Indizes{1, 1, 1}));
    knoten.begrenzeAufDaten(daten);
    // The count comes from the lowered range 1 to 3 and still includes the occurrence without
    // data, which the walk leaves out.
    EXPECT_EQ(knoten.getAnzahlKombinationen(), 3);
    std::vector<Indizes> gesehen;
    for (RtInternalIdentifier id = knoten.next(); !IterationsKnoten::istEnde(id); id = knoten.next()) {
        gesehen.push_back(id.getIndices());
    }
    // The key walk is pruned: occurrence 2 of the group has no data.
    EXPECT_EQ(gesehen, (std::vector<Indizes>{{1, 1, 1}, {1, 3, 1}}));
}

}  // namespace
}  // namespace mirtakrules_51_0
