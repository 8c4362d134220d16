/*
 * Tests how messages from rule checks become entries in the host's result collector. An adapter is
 * built from control data, one block, meta data and a collector; errors and hints given to it are
 * counted and passed on together with the ticket and position details. The details come from
 * different places: indices from the field identifier, form line and index fields from the meta
 * data, the private number from the block. Tests therefore prepare control data, block and meta
 * data before they add a message.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "frame/MetaStub.h"
#include "frame/payload/WRUDaten.h"
#include "frame/payload/WRUErklDaten.h"
#include "frame/payload/WRUIdentifier.h"
#include "frame/steps/WruErgebnisAdapter.h"
#include "host/CollectingResultCollector.h"
#include "host/EnvelopeRequest.h"

namespace tarq::wru2 {
namespace {

using plugin2::standin::CollectedResult;
using plugin2::standin::CollectingResultCollector;
using plugin2::standin::ControlData;
using testing::MetaStub;

class WruErgebnisAdapterTest : public ::testing::Test {
protected:
    WruErgebnisAdapterTest() : block("") { block.setNutzdatenTicket("T1"); }

    // Call this only after the adapter has added an entry. ASSERT_EQ cannot be used in a function
    // that returns a value, so a wrong count is reported but does not stop the test.
    const CollectedResult& only() {
        EXPECT_EQ(results.results().size(), 1u);
        return results.results().back();
    }

    ControlData control;
    WRUDaten block;
    MetaStub meta;
    CollectingResultCollector results;
};

TEST_F(WruErgebnisAdapterTest, ErrorsAndHintsBecomeEntriesAndAreCounted) {
    WruErgebnisAdapter adapter(control, block, &meta, results);
    // One index belongs to each of the four path parts. The last one, 2, is reported as
    // letzterIndex and the first one, 1, as ersterIndex.
    const WRUIdentifier feld("/Anmeldungssteuern/Steuerfall/Pemo/Kz09", {1, 1, 1, 2});
    // Plain information is neither passed to the collector nor counted.
    adapter.addInfo("r", "100", feld, "Info");
    EXPECT_TRUE(results.results().empty());
    adapter.addFehler("regel/pfad", "150085206", feld, "Fehlertext");
    adapter.addHinweis("regel/h", "150085207", feld, "Hinweistext");
    EXPECT_EQ(adapter.getAnzahlFehler(), 1);
    EXPECT_EQ(adapter.getAnzahlHinweise(), 1u);
    ASSERT_EQ(results.results().size(), 2u);
    const CollectedResult& fehler = results.results()[0];
    EXPECT_EQ(fehler.kind, CollectedResult::Kind::Error);
    EXPECT_EQ(fehler.ticket, "T1");
    EXPECT_EQ(fehler.feld, "Kz09");  // no path form without "A12DV"
    EXPECT_EQ(fehler.letzterIndex, "2");
    EXPECT_EQ(fehler.ersterIndex, "1");
    EXPECT_FALSE(fehler.usbSet);
    EXPECT_FALSE(fehler.privateKennnummerSet);
    EXPECT_FALSE(fehler.vordruckZeileSet);
    EXPECT_EQ(fehler.regelPfad, "regel/pfad");
    EXPECT_EQ(fehler.fehlerId, "150085206");
    EXPECT_EQ(fehler.text, "Fehlertext");
    EXPECT_EQ(results.results()[1].kind, CollectedResult::Kind::Hint);
}

TEST_F(WruErgebnisAdapterTest, TheTestIdIsDroppedInTestCasesOnly) {
    const WRUIdentifier feld("/A/B", {1, 1});
    // Each pass has its own collector, so its size shows that pass alone. In a test case the
    // message is left out of the count as well as the entries.
    for (const bool echtfall : {false, true}) {
        control.echtfall = echtfall;
        CollectingResultCollector collector;
        WruErgebnisAdapter adapter(control, block, &meta, collector);
        adapter.addFehler("r", WruErgebnisAdapter::kTestIdNummer, feld, "t");
        EXPECT_EQ(adapter.getAnzahlFehler(), echtfall ? 1 : 0) << echtfall;
        EXPECT_EQ(collector.results().size(), echtfall ? 1u : 0u) << echtfall;
    }
}

TEST_F(WruErgebnisAdapterTest, PositionFields) {
    // This value switches the field text from the bare name to the path form: /A/Zeile with the
    // indices 1 and 3 reads "/A[1]/Zeile[3]".
    meta.werte["A12DV"] = true;
    meta.feld("/A/Zeile").werte["VordruckZeilennummer"] = std::string("17");
    meta.feld("/A/Null").werte["VordruckZeilennummer"] = std::string("0");
    // A null pointer in usb or zeile means that the matching "Set" flag must stay false.
    struct Case {
        const char* name;
        WRUIdentifier feld;
        const char* feldText;
        const char* erster;
        const char* usb;  // null: not set
        const char* zeile;
    };
    // Negative numbers have lower bounds: a first index of -5 is reported as 0, and a sub-area of
    // INT_MIN as -2. No form line was stored for /A/X, so its cases expect none.
    const std::vector<Case> cases = {
        {"path form", WRUIdentifier("/A/Zeile", {1, 3}), "/A[1]/Zeile[3]", "1", nullptr, "17"},
        {"form line 0 is not set", WRUIdentifier("/A/Null", {2, 1}), "/A[2]/Null[1]", "2", nullptr, nullptr},
        {"first index -5 reads 0", WRUIdentifier("/A/X", {-5, 1}), "/A[0]/X[1]", "0", nullptr, nullptr},
        {"sub-area", WRUIdentifier("/A/X", {1, 1}, 4), "/A[1]/X[1]", "1", "4", nullptr},
        {"smallest sub-area reads -2", WRUIdentifier("/A/X", {1, 1}, INT_MIN), "/A[1]/X[1]", "1", "-2", nullptr},
    };
    for (const Case& c : cases) {
        CollectingResultCollector collector;
        WruErgebnisAdapter adapter(control, block, &meta, collector);
        adapter.addHinweis("r", "1", c.feld, "t");
        ASSERT_EQ(collector.results().size(), 1u) << c.name;
        const CollectedResult& r = collector.results()[0];
        EXPECT_EQ(r.feld, c.feldText) << c.name;
        EXPECT_EQ(r.ersterIndex, c.erster) << c.name;
        EXPECT_EQ(r.usbSet, c.usb != nullptr) << c.name;
        // Comparing a std::string with a null pointer is undefined, so the value is compared only
        // where one is expected.
        if (c.usb != nullptr) {
            EXPECT_EQ(r.usb, c.usb) << c.name;
        }
        EXPECT_EQ(r.vordruckZeileSet, c.zeile != nullptr) << c.name;
        if (c.zeile != nullptr) {
            EXPECT_EQ(r.vordruckZeile, c.zeile) << c.name;
        }
    }
}

TEST_F(WruErgebnisAdapterTest, IndexFieldsOfTheContainersOnThePath) {
    // /R/S/F with index fields /R/Land (on R) and /R/S/Art (on S); /R/S/Leer is empty.
    auto& r = meta.container("/R");
    auto& s = meta.container("/R/S");
    // Index fields are attached to their container, and the containers form a chain from the top
    // one, /R, down to /R/S.
    MetaStub::addIndexFeld(r, meta.feld("/R/Land"));
    MetaStub::addIndexFeld(s, meta.feld("/R/S/Art"));
    MetaStub::addIndexFeld(s, meta.feld("/R/S/Leer"));
    MetaStub::addContainer(r, s);
    meta.addTopContainer(r);
    // The values sit at the indices that the reported field {2, 3, 5} shares with them: 2 for /R,
    // then 2 and 3 for /R/S. Their own last index is 1, not the 5 of the field.
    block.insertWert(WRUIdentifier("/R/Land", {2, 1}), "BY");
    block.insertWert(WRUIdentifier("/R/S/Art", {2, 3, 1}), "Miete");
    // An index field with an empty value is left out of the entry, so only two pairs are expected.
    block.insertWert(WRUIdentifier("/R/S/Leer", {2, 3, 1}), "");

    WruErgebnisAdapter adapter(control, block, &meta, results);
    adapter.addFehler("r", "1", WRUIdentifier("/R/S/F", {2, 3, 5}), "t");
    // Pairs run from the outer container to the inner one and carry the last part of the path as
    // their name.
    const plugin2::iface::IndexFieldList expected = {{"Land", "BY"}, {"Art", "Miete"}};
    EXPECT_EQ(only().indexFelder, expected);
}

TEST_F(WruErgebnisAdapterTest, AnIndexFieldDeeperThanTheFieldTakesTheIndicesThereAre) {
    auto& r = meta.container("/R");
    MetaStub::addIndexFeld(r, meta.feld("/R/S/T/Tief"));
    meta.addTopContainer(r);
    // The path of Tief has four parts, but the field /R/F gives only the index 4 for its
    // container. The value is therefore stored under {4, 1}: the known index followed by 1.
    block.insertWert(WRUIdentifier("/R/S/T/Tief", {4, 1}), "v");
    WruErgebnisAdapter adapter(control, block, &meta, results);
    adapter.addFehler("r", "1", WRUIdentifier("/R/F", {4, 2}), "t");
    const plugin2::iface::IndexFieldList expected = {{"Tief", "v"}};
    EXPECT_EQ(only().indexFelder, expected);
}

TEST_F(WruErgebnisAdapterTest, TaxCaseBlocksGiveThePrivateNumber) {
    WRUErklDaten erkl;
    erkl.setNutzdatenTicket("T2");
    const WRUIdentifier feld("/A/B", {1, 1});
    // The number is stored for this very field, and the message below is added for the same one.
    erkl.setPrivateKennnummer(feld, "PK-7");
    // Meta data may be null: the entry still gets its ticket and private number, as both come from
    // the block.
    WruErgebnisAdapter adapter(control, erkl, nullptr, results);
    adapter.addFehler("r", "1", feld, "t");
    EXPECT_TRUE(only().privateKennnummerSet);
    EXPECT_EQ(only().privateKennnummer, "PK-7");
    EXPECT_EQ(only().ticket, "T2");
}

}  // namespace
}  // namespace tarq::wru2
