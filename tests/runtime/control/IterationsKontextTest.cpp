/*
 * Checks how index ranges are expanded into iteration states. A context holds a start and an end
 * for each level, with the sub-area number as level 0; iterator() walks the combinations,
 * optionally narrowed by an existence index, a filter or the values of a semantic level. Two
 * helpers drain such a walk so that cases can compare whole sequences. Other cases change the
 * bounds or derive a context from a field reference or an identifier.
 */
#include <gtest/gtest.h>

#include "runtime/control/FeldReferenzBuilder.h"
#include "runtime/control/IterationsKontext.h"
#include "runtime/control/RtDaten.h"
#include "runtime/core/ExistenzIndex.h"
#include "runtime/core/FeldReferenz.h"
#include "runtime/KleineMetaDaten.h"

namespace mirtakrules_51_0 {
namespace {

using Indizes = std::vector<std::int32_t>;

// Each call starts a fresh cursor, so the same context can be drained repeatedly.
std::vector<IterationState> alle(const IterationsKontext& kontext) {
    std::vector<IterationState> zustaende;
    for (auto it = kontext.iterator(); it->hasNext();) {
        zustaende.push_back(it->next());
    }
    return zustaende;
}

std::vector<Indizes> indizes(const IterationsKontext& kontext) {
    std::vector<Indizes> ergebnis;
    for (const IterationState& zustand : alle(kontext)) {
        ergebnis.push_back(zustand.getIndices());
    }
    return ergebnis;
}

TEST(IterationsKontextTest, WalksCombinationsInOdometerOrder) {
    struct Fall {
        const char* name;
        Indizes von;
        Indizes bis;
        std::vector<Indizes> erwartet;
    };
    // The last level moves fastest: with 1 to 2 and 1 to 3 behind the sub-area, the last index
    // runs 1, 2, 3 before the middle one turns to 2, giving 2 * 3 = 6 states. One level whose
    // start lies above its end (3 to 2) leaves no combination at all.
    const std::vector<Fall> faelle = {
        {"single", {-2, 1, 1, 1, 1}, {-2, 1, 1, 1, 1}, {{-2, 1, 1, 1, 1}}},
        {"two levels", {-2, 1, 1}, {-2, 2, 3}, {{-2, 1, 1}, {-2, 1, 2}, {-2, 1, 3}, {-2, 2, 1}, {-2, 2, 2}, {-2, 2, 3}}},
        {"usb outermost", {1, 1}, {2, 2}, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
        {"empty level", {-2, 1, 3}, {-2, 2, 2}, {}},
        {"usb only", {-2}, {-2}, {{-2}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const IterationsKontext kontext(fall.von, fall.bis);
        EXPECT_EQ(indizes(kontext), fall.erwartet);
    }
}

TEST(IterationsKontextTest, ExhaustedCursorThrowsNoSuchElement) {
    const IterationsKontext kontext({-2, 1, 1, 1, 1}, {-2, 1, 1, 1, 1});
    auto it = kontext.iterator();
    const IterationState zustand = it->next();
    EXPECT_TRUE(zustand.getSemanticValue().empty());
    EXPECT_EQ(zustand.getParent(), nullptr);
    EXPECT_FALSE(it->hasNext());
    try {
        // Running past the end must fail loudly and leave the cursor exhausted, hence the second
        // hasNext check below.
        it->next();
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "NoSuchElement");
    }
    EXPECT_FALSE(it->hasNext());
}

TEST(IterationsKontextTest, SizeLimitAndBounds) {
    struct Groesse {
        const char* name;
        Indizes von;
        Indizes bis;
        bool zuGross;
        std::int64_t kombinationen;
    };
    // The count is the plain signed product of end - start + 1: 10 * (1 - 5 + 1) * 11 = -330. The
    // size check leaves the empty level out and sees 10 * 11 = 110, which is above 100. With no
    // level the product is 1.
    const std::vector<Groesse> groessen = {
        {"10 x 10 is not above the limit", {1, 1}, {10, 10}, false, 100},
        {"10 x 10 x 2", {1, 1, 1}, {10, 10, 2}, true, 200},
        {"an empty level is skipped", {1, 5, 1}, {10, 1, 11}, true, -330},
        {"no level", {}, {}, false, 1},
    };
    for (const Groesse& fall : groessen) {
        SCOPED_TRACE(fall.name);
        IterationsKontext kontext(fall.von, fall.bis);
        EXPECT_EQ(kontext.istZuGross(), fall.zuGross);
        EXPECT_EQ(kontext.getAnzahlKombinationen(), fall.kombinationen);
        ExistenzIndex index;
        // The index is attached only when the context is too large, and the return value tells
        // whether that happened. The pointer check shows that the context refers to the caller's
        // object, so that object has to outlive its use.
        EXPECT_EQ(kontext.pruneWennZuGross(&index), fall.zuGross);
        EXPECT_EQ(kontext.getExistenzIndex(), fall.zuGross ? &index : nullptr);
    }

    struct Grenze {
        const char* name;
        std::int32_t von;
        std::int32_t bis;
        std::int32_t wert;
        bool geaendert;
        std::int32_t neuesBis;
    };
    // The end can only be lowered, and never below the start: 0 on 1 to 9 gives 1. The result is
    // false when nothing moved, as for 12 on 1 to 9 or for a level that is already fixed.
    const std::vector<Grenze> grenzen = {
        {"below von", 1, 9, 0, true, 1},
        {"inside", 1, 9, 4, true, 4},
        {"at bis", 1, 9, 9, false, 9},
        {"above bis", 1, 9, 12, false, 9},
        {"fixed level", 3, 3, 1, false, 3},
    };
    for (const Grenze& fall : grenzen) {
        SCOPED_TRACE(fall.name);
        IterationsKontext kontext({-2, fall.von}, {-2, fall.bis});
        EXPECT_EQ(kontext.begrenzeBis(1, fall.wert), fall.geaendert);
        EXPECT_EQ(kontext.getBis()[1], fall.neuesBis);
    }

    IterationsKontext kontext({-2, 1, 1}, {-2, 4, 4});
    // 0 is accepted although the level runs from 1 to 4, and the level can still be fixed at 2
    // afterwards; 5 lies beyond the end and is refused.
    EXPECT_TRUE(kontext.fixiereEbene(1, 0));
    EXPECT_FALSE(kontext.fixiereEbene(1, 5));
    EXPECT_TRUE(kontext.fixiereEbenen({2, 3}));
    EXPECT_EQ(kontext.getVon(), (Indizes{-2, 2, 3}));
    EXPECT_EQ(kontext.getBis(), (Indizes{-2, 2, 3}));
    // Level 2 is fixed at 3 by now, so 9 no longer fits.
    EXPECT_FALSE(kontext.fixiereEbenen({2, 9}));
    EXPECT_EQ(kontext.getErstesVon(), -2);
    EXPECT_EQ(kontext.getErstesBis(), -2);
}

TEST(IterationsKontextTest, PruningSkipsGapsButVisitsTheFirstValueOfALevel) {
    ExistenzIndex index;
    // The person is the second index of the identifier and becomes level 2 of the context, because
    // the sub-area takes level 0.
    for (const std::int32_t person : {1, 3, 6}) {
        index.add(RtInternalIdentifier("PersonName", {1, person, 1}, -2));
    }
    const IterationsKontext kontext({-2, 1, 2, 1}, {-2, 1, 7, 1}, &index, -1);
    // 2 does not exist but is where the level starts; 4, 5 and 7 are skipped.
    EXPECT_EQ(indizes(kontext), (std::vector<Indizes>{{-2, 1, 2, 1}, {-2, 1, 3, 1}, {-2, 1, 6, 1}}));
    // Without an index each value from 2 to 7 is visited, whether it exists or not.
    const IterationsKontext ohne({-2, 1, 2, 1}, {-2, 1, 7, 1});
    EXPECT_EQ(indizes(ohne).size(), 6u);
}

TEST(IterationsKontextTest, FirstStateFallsBackToVon) {
    // Level 1 runs from 3 to 2, so there is no combination to take. The state is then built from
    // the start values, with the semantic -6 replaced by 1.
    const IterationsKontext leer({-2, 3, -6}, {-2, 2, -6});
    const IterationState zustand = leer.ersterZustand();
    EXPECT_EQ(zustand.getIndices(), (Indizes{-2, 3, 1}));
    EXPECT_TRUE(zustand.getSemanticValue().empty());
    EXPECT_EQ(IterationsKontext({-2, 1}, {-2, 4}).ersterZustand().getIndices(), (Indizes{-2, 1}));
}

TEST(IterationsKontextTest, SemanticLevelWalksIndexFieldValues) {
    testmeta::Pemoartig typ;
    RtDaten daten(typ.meta, nullptr, nullptr);
    // Person 1 holds "2" and person 3 holds "1", so the expected sequence, "1" before "2", shows
    // that the order follows the values and not the person indices.
    daten.speichereWert(RtInternalIdentifier("PersonNr", {1, 1, 1}, -2), "2", "2");
    daten.speichereWert(RtInternalIdentifier("PersonNr", {1, 3, 1}, -2), "1", "1");
    const IterationsKontext kontext({-2, 1, -6, 1}, {-2, 1, -6, 2}, {"/Anmeldungssteuern/Person"}, &daten);
    EXPECT_EQ(kontext.getSemantischeEbene(), 2);
    std::vector<std::pair<std::string, std::int32_t>> gesehen;
    for (const IterationState& zustand : alle(kontext)) {
        // The index of a semantic level stays -6 in the state; the value itself travels separately
        // as the semantic value.
        EXPECT_EQ(zustand.getIndex(2), -6);
        gesehen.emplace_back(zustand.getSemanticValue(), zustand.getLastIndex());
    }
    EXPECT_EQ(gesehen, (std::vector<std::pair<std::string, std::int32_t>>{{"1", 1}, {"1", 2}, {"2", 1}, {"2", 2}}));

    IterationsKontext fest({-2, 1, -6, 1}, {-2, 1, -6, 1}, {"/Anmeldungssteuern/Person"}, &daten);
    // A preset string takes the place of the stored values: one state with "7" comes out although
    // no person holds that number.
    fest.setString("7");
    ASSERT_EQ(alle(fest).size(), 1u);
    EXPECT_EQ(alle(fest).front().getSemanticValue(), "7");
    EXPECT_TRUE(alle(IterationsKontext({-2, -6}, {-2, -6})).empty());
}

class NurGerade : public IIterationsFilter {
public:
    // Keeps the parent of the state tested last; the field is mutable because the interface method
    // is const.
    bool akzeptiert(const IterationState& zustand) const override {
        eltern = zustand.getParent();
        return zustand.getLastIndex() % 2 == 0;
    }
    mutable const IterationState* eltern = nullptr;
};

TEST(IterationsKontextTest, FilterAndReferenceBinding) {
    NurGerade filter;
    const IterationState zustand({-2, 3}, "wert");
    const FeldReferenz ref =
        FeldReferenzBuilder().setFeld("F").setUsb(-2).addIndex(-1).addIndex(1, 5).setKontext(&filter).build();
    // The open level -1 takes index 3 from the state, while 1 to 5 stays a range, from which the
    // filter leaves 2 and 4.
    const std::unique_ptr<IterationsKontext> kontext = ref.createIterationsKontext(zustand);
    EXPECT_EQ(kontext->getVon(), (Indizes{-2, 3, 1}));
    EXPECT_EQ(kontext->getBis(), (Indizes{-2, 3, 5}));
    EXPECT_EQ(kontext->getSemantischerWert(), "wert");
    EXPECT_EQ(indizes(*kontext), (std::vector<Indizes>{{-2, 3, 2}, {-2, 3, 4}}));
    // The address is compared, not the content: the states point back to the caller's state, which
    // must therefore stay alive during the walk.
    EXPECT_EQ(filter.eltern, &zustand);

    // This state has only a sub-area and no index for the open level to take.
    EXPECT_THROW(ref.createIterationsKontext(IterationState({-2}, "")), std::invalid_argument);
    // An identifier has no ranges: its sub-area 2 becomes level 0, followed by its indices 3 and 4
    // as fixed levels.
    const std::unique_ptr<IterationsKontext> fest =
        createIterationsKontext(RtInternalIdentifier("F", {3, 4}, 2), zustand);
    EXPECT_EQ(fest->getVon(), (Indizes{2, 3, 4}));
    EXPECT_EQ(fest->getFilter(), nullptr);
}

}  // namespace
}  // namespace mirtakrules_51_0
