/*
 * Tests the payload block that stores field values by address (path, indices, sub-area), the value
 * store behind it and the list that owns such blocks. Values go in through addWert or insertWert
 * and come back through single lookups, through the iterators for the run time and the print
 * engine, or through the host's interfaces; the tests check that these routes agree in order and
 * content. A randomized test drives the store and a std::map with the same operations. The dump
 * tests work on the shared HostEnvironment, so their fixture has to install its logger before a
 * test and remove it afterwards.
 */
#include "frame/payload/WRUDaten.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "frame/payload/WRUDatenIterator.h"
#include "frame/payload/WRUErklDaten.h"
#include "frame/payload/WRUNutzdatenListe.h"
#include "frame/payload/WRUWerte.h"
#include "host/HostEnvironment.h"
#include "host/INutzdaten.h"
#include "host/INutzdatenblock.h"
#include "host/IPrintDatenIterator.h"
#include "host/IPrintIdentifier.h"
#include "runtime/core/RtExternalIdentifier.h"

namespace tarq::wru2 {
namespace {

using plugin2::standin::HostEnvironment;
using plugin2::standin::RecordingLogger;
using Line = RecordingLogger::Line;

// Expected back verbatim, both as the block path the host reads and as the prefix of an indexed
// field path.
const std::string kBlock1 = "/Mirtak[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]";

TEST(WRUDatenTest, StoresFindsAndReplacesValuesByAddress) {
    WRUDaten block(kBlock1);
    const WRUIdentifier kz09("/A/Kz09", {1, 1});
    // An unknown address and a null pointer both read as empty text, so getWert alone cannot tell
    // a missing entry from an empty one; hasWert can.
    EXPECT_EQ(block.getWert(&kz09), "");
    EXPECT_EQ(block.getWert(nullptr), "");
    EXPECT_FALSE(block.hasWert(kz09));

    block.addWert(&kz09, "erster");
    // addWert overwrites the entry at an equal address, while insertWert returns false and leaves
    // it alone, so the block holds "zweiter" after all three calls.
    block.addWert(&kz09, "zweiter");
    EXPECT_EQ(block.getWert(&kz09), "zweiter");
    EXPECT_FALSE(block.insertWert(kz09, "dritter"));
    EXPECT_EQ(block.getWert(&kz09), "zweiter");

    const WRUIdentifier leer("/A/Leer", {1, 1});
    EXPECT_TRUE(block.insertWert(leer, ""));
    EXPECT_TRUE(block.hasWert(leer)) << "an empty value is still a value";

    // The run time's own address finds the same entry.
    const mirtakrules_51_0::RtExternalIdentifier rt("/A/Kz09", {1, 1}, -2);
    EXPECT_EQ(block.getWert(&rt), "zweiter");
    // Every way in asks the address's own index check, with its exception and text.
    const mirtakrules_51_0::RtExternalIdentifier ohneIndex("/A/Kz09", {}, -2);
    // The lambdas work on the block by reference, so a refused call that still changed the entry
    // for kz09 would show in the check after the loop.
    const std::vector<std::pair<std::string, std::function<void()>>> ohneIndexFaelle = {
        {"getWert", [&] { block.getWert(&ohneIndex); }},
        {"addWert", [&] { block.addWert(&ohneIndex, "x"); }},
        {"hasWert", [&] { block.hasWert(ohneIndex); }},
        {"insertWert", [&] { block.insertWert(ohneIndex, "x"); }},
        {"WRUIdentifier", [&] { WRUIdentifier{ohneIndex}; }},
    };
    for (const auto& [name, aufruf] : ohneIndexFaelle) {
        try {
            aufruf();
            // Records the failure without leaving the loop, so the remaining entry points are
            // still tried.
            ADD_FAILURE() << name << ": no exception";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Es muss immer mindestens ein Index angegeben werden") << name;
        }
    }
    EXPECT_EQ(block.getWert(&kz09), "zweiter") << "a refused address changes nothing";
}

TEST(WRUDatenTest, IteratesInAddressOrderForTheRunTimeAndThePrintEngine) {
    WRUDaten block(kBlock1);
    // The caller owns the iterator that createIterator returns as a raw pointer, hence the
    // unique_ptr.
    std::unique_ptr<mirtakrules_51_0::IDatenIterator> leer(block.createIterator());
    EXPECT_FALSE(leer->hasNext());

    // Not in address order. Path decides first, then sub-area, then the indices as numbers: /A
    // leads, then /A/B at sub-area -2 with {1, 2} before {1, 10}, and last /A/B at sub-area 1,
    // although its indices are the smaller ones.
    const std::vector<WRUIdentifier> eingabe = {
        {"/A/B", {1, 2}, 1}, {"/A/B", {1, 2}, -2}, {"/A", {1}}, {"/A/B", {1, 10}, -2}};
    for (const auto& feld : eingabe) {
        // Each value is the short text of its own address, which lets the walk below prove that
        // the identifier and the value shown belong to the same entry.
        block.addWert(&feld, shortFieldText(feld));
    }
    // A single index stands for both the first and the last one, so {1} gives 1.1. Sub-area -2
    // adds no suffix, sub-area 1 adds @1.
    const std::vector<std::string> erwartet = {"A/1.1", "B/1.2", "B/1.10", "B/1.2@1"};

    std::vector<std::string> laufzeit;
    std::unique_ptr<mirtakrules_51_0::IDatenIterator> it(block.createIterator());
    for (; it->hasNext(); it->next()) {
        EXPECT_EQ(shortFieldText(*it->getIdentifier()), it->getWert());
        laufzeit.push_back(it->getWert());
    }
    EXPECT_EQ(laufzeit, erwartet) << "sub-area -2 comes before sub-area 1";

    std::vector<std::string> druck;
    std::unique_ptr<plugin2::iface::IPrintDatenIterator> p(block.createPrintIterator());
    for (; p->hasNext(); p->next()) {
        EXPECT_EQ(p->getIdentifier()->getKennung(), "DEFAULT");
        druck.push_back(p->getWert());
    }
    EXPECT_EQ(druck, erwartet);
}

// The print engine may keep an address past the step and past the iterator: each
// entry has one object of the block's own, whichever print walk hands it out, and it
// stays while the block lives, also when values are added; a copy of the block has
// its own.
TEST(WRUDatenTest, PrintAddressesStayWhileTheBlockLives) {
    // Held by pointer so that the block can be destroyed in mid-test while its copy lives on.
    auto block = std::make_unique<WRUDaten>(kBlock1);
    const std::vector<WRUIdentifier> felder = {{"/A/B", {1, 2}}, {"/A/B", {1, 1}}, {"/A/C", {1, 1}, 3}};
    for (const auto& feld : felder) block->addWert(&feld, shortFieldText(feld));

    // The iterator is gone when the lambda returns, so the pointers collected here depend on the
    // block alone and must not be read once that block is destroyed.
    auto druckWalk = [](const WRUDaten& b) {
        std::vector<const plugin2::iface::IPrintIdentifier*> gesehen;
        const std::unique_ptr<plugin2::iface::IPrintDatenIterator> it(b.createPrintIterator());
        for (; it->hasNext(); it->next()) gesehen.push_back(it->getIdentifier());
        return gesehen;
    };
    const std::vector<const plugin2::iface::IPrintIdentifier*> erste = druckWalk(*block);
    // Stops the test here on a wrong count, because the code below reads erste[1] and compares by
    // position.
    ASSERT_EQ(erste.size(), felder.size());
    // Read only now, with their iterator gone (ASan sees a freed one).
    std::vector<std::string> texte;
    for (const auto* feld : erste) texte.push_back(feld->getPfad() + " " + std::to_string(feld->getIndizes().back()));
    EXPECT_EQ(texte, (std::vector<std::string>{"/A/B 1", "/A/B 2", "/A/C 1"}));
    EXPECT_EQ(druckWalk(*block), erste) << "the same objects at every hand-out";

    // /A/A sorts before the three existing paths, so the new entry comes first in the next walk
    // and the old ones move back by one position.
    const WRUIdentifier neu("/A/A", {1, 1});
    block->addWert(&neu, "neu");
    // Replaces the value of an existing entry; the address object already handed out for it has to
    // stay the same one.
    block->addWert(&felder[0], "ersetzt");
    const std::vector<const plugin2::iface::IPrintIdentifier*> danach = druckWalk(*block);
    ASSERT_EQ(danach.size(), erste.size() + 1);
    // The parentheses matter: with braces the deduced type would be a vector holding the two
    // iterators instead of the range between them.
    EXPECT_EQ(std::vector(danach.begin() + 1, danach.end()), erste) << "kept while their entries exist";
    // erste[1] is the address of felder[0], the entry whose value was just replaced: {1, 1} sorts
    // before its {1, 2}.
    EXPECT_EQ(erste[1]->getPfad(), "/A/B");

    const WRUDaten kopie(*block);
    // Compared while both blocks are alive, since memory reused after freeing the original could
    // otherwise yield equal pointers by chance.
    for (const auto* feld : druckWalk(kopie)) {
        EXPECT_EQ(std::find(danach.begin(), danach.end(), feld), danach.end()) << "a copy hands out its own";
    }
    // From here on the pointers in erste and danach dangle; only the size of danach may still be
    // used.
    block.reset();
    EXPECT_EQ(druckWalk(kopie).size(), danach.size());
}

TEST(WRUDatenTest, IndexedPathsFormsAndEquality) {
    WRUDaten block(kBlock1);
    const WRUIdentifier steuerfall("/Anmeldungssteuern/Steuerfall", {1, 1});
    // The block path comes first, then the field path with an index at each element. A null
    // address yields empty text, not the bare block path.
    EXPECT_EQ(block.getIndizierterPfad(&steuerfall), kBlock1 + "/Anmeldungssteuern[1]/Steuerfall[1]");
    EXPECT_EQ(block.getIndizierterPfad(nullptr), "");

    const WRUIdentifier kz09("/Anmeldungssteuern/Steuerfall/Pemo/Kz09", {1, 1, 1, 1});
    block.addWert(&kz09, "100,00");
    // Only the first path element counts as the form, so Steuerfall, the second element of the
    // stored address, is not found.
    EXPECT_TRUE(block.hasFieldInForm("Anmeldungssteuern"));
    EXPECT_FALSE(block.hasFieldInForm("Steuerfall"));

    WRUDaten kopie(block);
    EXPECT_TRUE(kopie == block);
    kopie.addZusatzInfo("Info");
    kopie.setAnhaengeVersion("2");
    kopie.getKoluDaten().setKoluId("K");
    EXPECT_TRUE(kopie == block) << "Zusatz/Info, attachments version and Kolu data take no part";
    // Unlike the three changes above, a different DatenLieferant breaks equality, as do a
    // different value at the same address and a different block path below.
    kopie.setDatenLieferant("Lieferant");
    EXPECT_FALSE(kopie == block);
    WRUDaten andererWert(block);
    andererWert.addWert(&kz09, "200,00");
    EXPECT_FALSE(andererWert == block);
    EXPECT_FALSE(WRUDaten("/anderer") == WRUDaten(kBlock1));
}

// The value store against an ordered map of addresses, the order and the
// replace and insert rules it must keep: random additions in any order, equal
// addresses again, lookups and copies between them.
TEST(WRUDatenTest, ValuesKeepTheOrderAndRulesOfAnOrderedMap) {
    // Chosen values where byte order is easy to get wrong: '/' sorts before 'B', so /A/B precedes
    // /AB, and the byte C3 follows 'Z' only if bytes are compared as unsigned.
    const std::vector<std::string> pfade = {"/A", "/A/B", "/AB", "/A/B/C", "/A/\xC3\x84", "/A/Z", "B"};
    // The fixed seed makes the generator produce the same sequence on each run, so a failure can
    // be repeated.
    std::mt19937 zufall(42);
    // Returns 0 to bis - 1. bis must be positive, as the remainder by 0 is undefined.
    auto zahl = [&](int bis) { return static_cast<int>(zufall() % static_cast<unsigned>(bis)); };
    auto adresse = [&] {
        // Draws zero to three indices, each from -1 to 2. An empty list goes to the path-only
        // constructor below, because the constructor taking a list throws on it.
        std::vector<std::int32_t> indizes(static_cast<std::size_t>(zahl(4)));
        for (auto& i : indizes) i = zahl(4) - 1;
        const std::string& pfad = pfade[static_cast<std::size_t>(zahl(static_cast<int>(pfade.size())))];
        // An address built from a path alone may have no index at all.
        if (indizes.empty()) return WRUIdentifier(pfad, IndexJeEbene::Ja);
        // The sub-area is -2, -1 or 0. With so few paths, indices and sub-areas, equal addresses
        // come up repeatedly, which the replace and insert rules need to be exercised.
        return WRUIdentifier(pfad, indizes, zahl(3) - 2);
    };
    std::map<WRUIdentifier, std::string> modell;
    WRUWerte werte;
    std::vector<std::pair<WRUWerte, std::map<WRUIdentifier, std::string>>> kopien;
    // Copies the entries out in iteration order and compares them one by one with the map, whose
    // order is the reference. size() is checked separately because it could disagree with what the
    // iteration yields.
    auto gleichWieModell = [](const WRUWerte& w, const std::map<WRUIdentifier, std::string>& m) {
        std::vector<std::pair<WRUIdentifier, std::string>> gesehen(w.begin(), w.end());
        return w.size() == m.size() &&
               std::equal(gesehen.begin(), gesehen.end(), m.begin(), m.end(), [](const auto& a, const auto& b) {
                   return a.first == b.first && a.first.getIndizes() == b.first.getIndizes() && a.second == b.second;
               });
    };
    for (int schritt = 0; schritt < 3000; ++schritt) {
        const WRUIdentifier a = adresse();
        // Empty, short and long values (a long one stands on its own in the store).
        const std::size_t laenge = zahl(3) == 0 ? 0 : static_cast<std::size_t>(zahl(10) == 0 ? 4000 + zahl(200) : zahl(200));
        const std::string wert(laenge, static_cast<char>('a' + zahl(26)));
        switch (zahl(4)) {
            case 0:
                werte.insert_or_assign(a, wert);
                modell.insert_or_assign(a, wert);
                break;
            case 1:
                // The store returns the inserted flag directly, where std::map returns a pair with
                // the flag as its second part.
                EXPECT_EQ(werte.try_emplace(a, wert), modell.try_emplace(a, wert).second);
                break;
            case 2: {
                // A miss must leave the output string untouched. The marker cannot be mistaken for
                // a stored value, since those are empty or repeat a single letter.
                std::string gelesen = "unberuehrt";
                const auto it = modell.find(a);
                EXPECT_EQ(werte.lies(a, gelesen), it != modell.end());
                EXPECT_EQ(gelesen, it != modell.end() ? it->second : "unberuehrt");
                EXPECT_EQ(werte.find(a) == werte.end(), it == modell.end());
                break;
            }
            default:
                // Taken in about one step of 80, so some dozens of copies arise at different
                // stages, each kept beside the map as it stood then.
                if (zahl(20) == 0) kopien.emplace_back(werte, modell);
                break;
        }
    }
    EXPECT_TRUE(gleichWieModell(werte, modell));
    // Checked only after all the changes, so a copy that shared altered data with the original
    // would differ from its map here.
    for (const auto& [kopie, stand] : kopien) {
        EXPECT_TRUE(gleichWieModell(kopie, stand)) << "a copy keeps what it had when it was made";
    }
    WRUWerte umgekehrt;
    // Goes from the largest address to the smallest, so each addition lands in front of what is
    // already stored.
    for (auto it = modell.rbegin(); it != modell.rend(); ++it) umgekehrt.insert_or_assign(it->first, it->second);
    EXPECT_TRUE(umgekehrt == werte) << "equal whatever the order of adding";
    // Certain to be a real change, as no random value consists of different letters.
    umgekehrt.insert_or_assign(modell.begin()->first, "anders");
    EXPECT_FALSE(umgekehrt == werte);
}

// An iterator keeps the entry it shows inside itself: equal iterators show
// different objects, which a forward iterator must not, so it claims one pass only.
TEST(WRUDatenTest, ValueIteratorsAreInputIterators) {
    static_assert(std::input_iterator<WRUWerte::const_iterator>);
    static_assert(!std::forward_iterator<WRUWerte::const_iterator>);
    WRUWerte werte;
    werte.insert_or_assign(WRUIdentifier("/A", {1}), "a");
    const WRUWerte::const_iterator a = werte.begin();
    const WRUWerte::const_iterator b = werte.begin();
    ASSERT_TRUE(a == b);
    EXPECT_NE(&*a, &*b);
    EXPECT_EQ(*a, *b);
}

// Installs a recording host logger for one test.
class WRUDatenDumpTest : public ::testing::Test {
protected:
    // The same object receives the lines and answers the level query, so its threshold decides
    // what a dump asks for and writes.
    void SetUp() override {
        HostEnvironment::instance().setLogger(&logger);
        HostEnvironment::instance().setLogLevelQuery(&logger);
    }
    // HostEnvironment was given the address of a member of this fixture; it has to be cleared
    // before the fixture is destroyed or later logging would use a dead object.
    void TearDown() override {
        HostEnvironment::instance().setLogger(nullptr);
        HostEnvironment::instance().setLogLevelQuery(nullptr);
    }
    RecordingLogger logger;
};

TEST_F(WRUDatenDumpTest, BlockAndListDumpsWriteAddressesNotValues) {
    auto liste = std::make_unique<WRUNutzdatenListe>();
    auto block = std::make_unique<WRUDaten>(kBlock1);
    const WRUIdentifier ab("/A/B", {1, 2});
    block->addWert(&ab, "geheim");
    liste->add(std::move(block));
    liste->add(std::make_unique<WRUErklDaten>());
    liste->dump();
    // Each line is a level and a text that begins with the writing class. The second block writes
    // its own heading and then the WRUDaten line too; with 0 fields no address lines follow.
    EXPECT_EQ(logger.lines(),
              (std::vector<Line>{
                  {2, "WRUNutzdatenListe  Nutzdatenliste mit 2 Nutzdatensaetzen"},
                  {1, "WRUNutzdatenListe  - 1. Nutzdatensatz:"},
                  {1, "WRUDaten  Nutzdaten mit 1 Feldern."},
                  {1, "WRUDaten  /A/B (1, 2), Usb: -2, Index Lieferung: DEFAULT"},
                  {1, "WRUNutzdatenListe  - 2. Nutzdatensatz:"},
                  {2, "WRUErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten"},
                  {1, "WRUDaten  Nutzdaten mit 0 Feldern."},
              }));

    // The recorder accumulates, so the lines of the first dump must go before the second is
    // compared.
    logger.clear();
    // With level 1 off the list does not go into its blocks at all: even the level 2 heading of
    // the WRUErklDaten block is absent from the expected output.
    logger.threshold = 2;
    liste->dump();
    EXPECT_EQ(logger.lines(),
              (std::vector<Line>{{2, "WRUNutzdatenListe  Nutzdatenliste mit 2 Nutzdatensaetzen"}}))
        << "no block lines when the host does not log level 1";
}

TEST(WRUNutzdatenListeTest, OwnsItsBlocksAndChecksPositions) {
    WRUNutzdatenListe liste;
    EXPECT_EQ(liste.size(), 0U);
    try {
        liste.at(0);
        ADD_FAILURE() << "at on an empty list";
    } catch (const std::out_of_range& e) {
        // The text is checked as well as the type, and standard libraries word their own
        // vector::at error differently.
        EXPECT_STREQ(e.what(), "invalid vector subscript");
    }
    auto block = std::make_unique<WRUDaten>(kBlock1);
    // Set before the move, because ownership then passes to the list and the block is reached
    // through at.
    block->setNutzdatenTicket("T1");
    liste.add(std::move(block));
    liste.add(std::make_unique<WRUErklDaten>());
    ASSERT_EQ(liste.size(), 2U);
    const WRUNutzdatenListe& fest = liste;
    EXPECT_EQ(fest.at(0).getNutzdatenTicket(), "T1");
    const plugin2::iface::INutzdatenblock& host = liste.at(0);
    EXPECT_EQ(host.getNutzdatenTicket(), "T1");
    // The list keeps the object itself, not a copy cut down to the base class, so the derived type
    // can be recovered.
    EXPECT_NE(dynamic_cast<WRUErklDaten*>(&liste.at(1)), nullptr);
    EXPECT_THROW(fest.at(2), std::out_of_range);

    // Deleting through the host's interface frees every block (checked under ASan).
    std::unique_ptr<plugin2::iface::INutzdaten> host2(new WRUNutzdatenListe());
    // The cast is valid because host2 was created as a WRUNutzdatenListe. The pointer deletes
    // through INutzdaten, which needs a virtual destructor there.
    static_cast<WRUNutzdatenListe&>(*host2).add(std::make_unique<WRUErklDaten>());
}

// A host knows only its own interfaces: it reads every header value and every
// field value through them, each under its own name.
TEST(WRUNutzdatenListeTest, TheHostReadsTheBlocksThroughItsInterfaces) {
    // The header values all differ from each other, so a getter that returned its neighbour's
    // value would be noticed.
    auto block = std::make_unique<WRUDaten>(kBlock1);
    block->setNutzdatenTicket("T1");
    block->setHeaderVersion("11");
    block->setEmpfaenger("9198");
    block->setEmpfaengerId("F");
    block->setProduktName("Lohn");
    block->setProduktVersion("2.1");
    block->setDatenLieferant("Muster GmbH");
    block->addZusatzInfo("erste");
    block->addZusatzInfo("zweite");
    block->setNutzdatenArt("Pemo");
    block->setNutzdatenVersion("4.0");
    block->setAnhaengeVersion("1");
    const WRUIdentifier kz09("/A/Kz09", {1, 1});
    const WRUIdentifier kz10("/A/Kz10", {1, 2}, 3);
    // Added in reverse address order; the print walk below must still show Kz09 first.
    block->addWert(&kz10, "zehn");
    block->addWert(&kz09, "neun");
    WRUNutzdatenListe liste;
    liste.add(std::move(block));
    liste.add(std::make_unique<WRUErklDaten>());

    const plugin2::iface::INutzdaten& host = liste;
    ASSERT_EQ(host.getAnzahlBloecke(), 2u);
    const plugin2::iface::INutzdatenblock& b = host.getNutzdatenblock(0);
    const std::vector<std::pair<std::string, std::string>> kopf = {
        {b.getBlockPfad(), kBlock1},          {b.getNutzdatenTicket(), "T1"},   {b.getHeaderVersion(), "11"},
        {b.getEmpfaenger(), "9198"},          {b.getEmpfaengerId(), "F"},       {b.getProduktName(), "Lohn"},
        {b.getProduktVersion(), "2.1"},       {b.getDatenLieferant(), "Muster GmbH"},
        {b.getNutzdatenArt(), "Pemo"},        {b.getNutzdatenVersion(), "4.0"}, {b.getAnhaengeVersion(), "1"},
    };
    for (const auto& [gelesen, erwartet] : kopf) EXPECT_EQ(gelesen, erwartet);
    EXPECT_EQ(b.getZusatzInfos(), (std::vector<std::string>{"erste", "zweite"}));

    std::vector<std::string> werte;
    const std::unique_ptr<plugin2::iface::IPrintDatenIterator> it(b.createPrintIterator());
    for (; it->hasNext(); it->next()) {
        const plugin2::iface::IPrintIdentifier& feld = *it->getIdentifier();
        // Joins path, last index, sub-area and value: {1, 2} at sub-area 3 with "zehn" becomes
        // "/A/Kz10 2 3 zehn".
        werte.push_back(feld.getPfad() + " " + std::to_string(feld.getIndizes().back()) + " " +
                        std::to_string(feld.getUsb()) + " " + it->getWert());
    }
    EXPECT_EQ(werte, (std::vector<std::string>{"/A/Kz09 1 -2 neun", "/A/Kz10 2 3 zehn"}));

    EXPECT_EQ(host.getNutzdatenblock(1).getBlockPfad(), "");
    // With two blocks, 2 is the first invalid position, and the host's interface reports it by
    // exception just as at does.
    EXPECT_THROW(host.getNutzdatenblock(2), std::out_of_range);
}

}  // namespace
}  // namespace tarq::wru2
