/*
 * Checks the container for a block's Kolu data and the small holder of control values. Reference
 * ids are keyed by field identifier, so the tests store them through pointers to WRUIdentifier
 * objects, then read them back by lookup or by iterator. The two plain ids live beside that map
 * and have to survive its clearing. No test needs another to run first.
 */
#include "frame/payload/WRUKoluDaten.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/payload/WruSteuerungsInformation.h"
#include "runtime/core/RtExternalIdentifier.h"
#include "runtime/data/IKoluDatenIterator.h"

namespace tarq::wru2 {
namespace {

TEST(WRUKoluDatenTest, EmptinessAndReferenceIds) {
    WRUKoluDaten kolu;
    EXPECT_TRUE(kolu.isEmpty());
    kolu.setVerifikationsId("v");
    EXPECT_FALSE(kolu.isEmpty());
    EXPECT_EQ(kolu.getVerifikationsId(), "v");

    const WRUIdentifier kz09("/A/Kz09", {1, 1});
    kolu.setReferenzId(&kz09, "r1");
    kolu.setReferenzId(&kz09, "r2");
    EXPECT_EQ(kolu.getAnzahlReferenzIds(), 1U);
    EXPECT_EQ(kolu.getReferenzId(&kz09), "r2");
    EXPECT_EQ(kolu.getReferenzId(nullptr), "");
    // Same path, but the indices differ from {1, 1}; the lookup compares the whole address, so it
    // yields the empty string just as for a null field.
    const WRUIdentifier anderes("/A/Kz09", {1, 2});
    EXPECT_EQ(kolu.getReferenzId(&anderes), "");

    // An identifier built this way is refused with an exception on reading as well as on writing,
    // not treated as a field without reference.
    const mirtakrules_51_0::RtExternalIdentifier ohneIndex("/A/Kz09", {}, -2);
    EXPECT_THROW(kolu.getReferenzId(&ohneIndex), std::invalid_argument);
    EXPECT_THROW(kolu.setReferenzId(&ohneIndex, "r"), std::invalid_argument);

    kolu.setKoluId("k");
    kolu.clearReferenzIds();
    EXPECT_EQ(kolu.getAnzahlReferenzIds(), 0U);
    EXPECT_EQ(kolu.getKoluId(), "k");
    EXPECT_EQ(kolu.getVerifikationsId(), "v");
}

TEST(WRUKoluDatenTest, AssignmentReplacesTheReferenceIds) {
    WRUKoluDaten drei;
    // The target starts with three references and the source has none, so an assignment that
    // merged would leave 3 instead of 0.
    for (std::int32_t i = 1; i <= 3; ++i) {
        const WRUIdentifier feld("/A", {i});
        drei.setReferenzId(&feld, "r");
    }
    WRUKoluDaten keine;
    keine.setKoluId("k");
    drei = keine;
    EXPECT_EQ(drei.getAnzahlReferenzIds(), 0U);
    EXPECT_EQ(drei.getKoluId(), "k");
}

TEST(WRUKoluDatenTest, IteratesInAddressOrder) {
    WRUKoluDaten kolu;
    std::unique_ptr<mirtakrules_51_0::IKoluDatenIterator> leer(kolu.createIterator());
    EXPECT_FALSE(leer->hasNext());

    // Inserted as /B1, /A2, /A1. The path sorts first; within /A the entry with sub-area 3 comes
    // last although its index 1 is smaller than 2.
    const std::vector<WRUIdentifier> felder = {{"/B", {1}}, {"/A", {2}}, {"/A", {1}, 3}};
    for (const auto& feld : felder) {
        kolu.setReferenzId(&feld, feld.getPfad() + std::to_string(feld.getIndizes().front()));
    }
    std::vector<std::string> ids;
    std::unique_ptr<mirtakrules_51_0::IKoluDatenIterator> it(kolu.createIterator());
    for (; it->hasNext(); it->next()) {
        EXPECT_EQ(kolu.getReferenzId(it->getIdentifier()), it->getReferenzId());
        ids.push_back(it->getReferenzId());
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"/A2", "/A1", "/B1"})) << "sub-area before indices";
}

TEST(WruSteuerungsInformationTest, KeepsTheControlValues) {
    WruSteuerungsInformation info;
    EXPECT_EQ(info.getAnhaengeVersion(), "");
    info.setName("Pemo");
    info.setVersion("4.0");
    info.setAnhaengeVersion("1");
    EXPECT_EQ(info.getName(), "Pemo");
    EXPECT_EQ(info.getVersion(), "4.0");
    EXPECT_EQ(info.getAnhaengeVersion(), "1");
}

}  // namespace
}  // namespace tarq::wru2
