/*
 * Tests the payload blocks with header fields in two dialects, WRUErklDaten and the class derived
 * from it, WRUQErklDaten. A header setter writes an ordinary field value at a fixed address, so
 * the same value can be read by its getter or by getWert, and the dialects differ in the paths
 * they use. Private numbers, free texts and a second map are kept apart from those field values,
 * and copies take them along.
 */
#include "frame/payload/WRUErklDaten.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/payload/PrivateKennnummerFehler.h"
#include "frame/payload/WRUQErklDaten.h"

namespace tarq::wru2 {
namespace {

// One header field: its setter and getter as base class members, and the path where each dialect
// must store it. The functions take a WRUErklDaten reference, so they accept both dialects.
struct KopfCase {
    std::string name;
    std::function<void(WRUErklDaten&, const std::string&)> set;
    std::function<std::string(const WRUErklDaten&)> get;
    std::string erklPfad;
    std::string qPfad;
};

TEST(WRUErklDatenTest, HeaderFieldsLiveAtTheirAddresses) {
    const std::vector<KopfCase> cases = {
        {"unterfallart", &WRUErklDaten::setunterfallart, &WRUErklDaten::getunterfallart,
         "/Vorsatzdat/Vorsatzdaten/unterfallart", "/Vorsatz/Unterfallart"},
        {"ordNrArt", &WRUErklDaten::setordNrArt, &WRUErklDaten::getordNrArt,
         "/Vorsatzdat/Vorsatzdaten/ordNrArt", "/Vorsatz/OrdNrArt"},
        {"vorgang", &WRUErklDaten::setvorgang, &WRUErklDaten::getvorgang,
         "/Vorsatzdat/Vorsatzdaten/vorgang", "/Vorsatz/Vorgang"},
        {"ID", &WRUErklDaten::setID, &WRUErklDaten::getID, "/Vorsatzdat/Vorsatzdaten/ID",
         "/Vorsatz/ID"},
        {"IDEhefrau", &WRUErklDaten::setIDEhefrau, &WRUErklDaten::getIDEhefrau,
         "/Vorsatzdat/Vorsatzdaten/IDEhefrau", "/Vorsatz/IDEhefrau"},
        {"Zeitraum", &WRUErklDaten::setZeitraum, &WRUErklDaten::getZeitraum,
         "/Vorsatzdat/Vorsatzdaten/Zeitraum", "/Vorsatz/Zeitraum"},
        {"Erstelldatum", &WRUErklDaten::setErstelldatum, &WRUErklDaten::getErstelldatum,
         "/Vorsatzdat/Vorsatzdaten/Erstelldatum", "/Vorsatz/Erstelldatum"},
        {"Erstellzeit", &WRUErklDaten::setErstellzeit, &WRUErklDaten::getErstellzeit,
         "/Vorsatzdat/Vorsatzdaten/Erstellzeit", "/Vorsatz/Erstellzeit"},
        {"AbsName", &WRUErklDaten::setAbsName, &WRUErklDaten::getAbsName,
         "/Vorsatzdat/Vorsatzdaten/AbsName", "/Vorsatz/AbsName"},
        {"AbsStr", &WRUErklDaten::setAbsStr, &WRUErklDaten::getAbsStr,
         "/Vorsatzdat/Vorsatzdaten/AbsStr", "/Vorsatz/AbsStr"},
        {"AbsPlz", &WRUErklDaten::setAbsPlz, &WRUErklDaten::getAbsPlz,
         "/Vorsatzdat/Vorsatzdaten/AbsPlz", "/Vorsatz/AbsPlz"},
        {"AbsOrt", &WRUErklDaten::setAbsOrt, &WRUErklDaten::getAbsOrt,
         "/Vorsatzdat/Vorsatzdaten/AbsOrt", "/Vorsatz/AbsOrt"},
    };
    for (const auto& c : cases) {
        // Fresh blocks for each row, so the count of 1 below proves that the setter wrote a single
        // entry and nothing else.
        WRUErklDaten erkl;
        WRUQErklDaten q;
        EXPECT_EQ(c.get(erkl), "") << c.name;
        c.set(erkl, "X");
        // Called through the base class, yet the value must land at the other dialect's path, so
        // the address has to follow the object's real type.
        c.set(q, "Y");
        EXPECT_EQ(c.get(erkl), "X") << c.name;
        EXPECT_EQ(c.get(q), "Y") << c.name;
        const WRUIdentifier erklFeld(c.erklPfad, {1, 1});
        const WRUIdentifier qFeld(c.qPfad, {1, 1});
        EXPECT_EQ(erkl.getWert(&erklFeld), "X") << c.name;
        EXPECT_EQ(q.getWert(&qFeld), "Y") << c.name;
        EXPECT_EQ(erkl.getWerte().size(), 1U) << c.name;
    }
    WRUErklDaten erkl;
    // Kept out of the table because the derived dialect reads its StNr by a rule of its own, which
    // the next test covers.
    erkl.setStNr("123");
    const WRUIdentifier stNr("/Vorsatzdat/Vorsatzdaten/StNr", {1, 1});
    EXPECT_EQ(erkl.getWert(&stNr), "123");
    EXPECT_EQ(erkl.getStNr(), "123");
    EXPECT_EQ(erkl.getBlockPfad(), "");
}

TEST(WRUQErklDatenTest, TaxNumberFallsBackToTheOrdnungsbegriff) {
    const WRUIdentifier ordnungsbegriff("/Vorsatz/Ordnungsbegriff", {1, 1});
    const WRUIdentifier stNr("/Vorsatz/StNr", {1, 1});
    struct Case {
        std::string name;
        const char* ordNrArt;  // null: absent
        std::string erwartet;
    };
    // The art is compared exactly: only "S" selects StNr here, while lower case, empty and absent
    // all lead to the Ordnungsbegriff.
    const std::vector<Case> cases = {
        {"S reads StNr", "S", "steuernummer"},
        {"lower-case s reads the Ordnungsbegriff", "s", "ordnungsbegriff"},
        {"empty reads the Ordnungsbegriff", "", "ordnungsbegriff"},
        {"absent reads the Ordnungsbegriff", nullptr, "ordnungsbegriff"},
    };
    for (const auto& c : cases) {
        WRUQErklDaten q;
        q.setStNr("steuernummer");
        q.addWert(&ordnungsbegriff, "ordnungsbegriff");
        // Null skips the setter, so the field is really missing, which is a different state from a
        // stored empty text.
        if (c.ordNrArt != nullptr) {
            q.setordNrArt(c.ordNrArt);
        }
        EXPECT_EQ(q.getStNr(), c.erwartet) << c.name;
        // The choice is made when getStNr reads; the value stored at the StNr address stays as it
        // was set.
        EXPECT_EQ(q.getWert(&stNr), "steuernummer") << c.name;
    }
    WRUQErklDaten ohneOrdnungsbegriff;
    // The fallback works in one direction: without an Ordnungsbegriff the result is empty, even
    // though a StNr is stored.
    ohneOrdnungsbegriff.setStNr("steuernummer");
    EXPECT_EQ(ohneOrdnungsbegriff.getStNr(), "");
}

TEST(WRUErklDatenTest, PrivateNumbersAreKeptOncePerAddress) {
    WRUErklDaten erkl;
    const WRUIdentifier kz09("/A/B/Kz09", {1, 3});
    EXPECT_EQ(erkl.getPrivateKennnummer(kz09), "");
    erkl.setPrivateKennnummer(kz09, "P1");
    try {
        // Unlike addWert, a second set at the same address throws and keeps the first number. The
        // message names the path but not the indices.
        erkl.setPrivateKennnummer(kz09, "P2");
        ADD_FAILURE() << "a second number for the same address";
    } catch (const PrivateKennnummerFehler& e) {
        EXPECT_STREQ(e.what(),
                     "Unter /A/B/Kz09 ist bereits eine private Kennnummer hinterlegt worden");
    }
    EXPECT_EQ(erkl.getPrivateKennnummer(kz09), "P1");
    // The indices belong to the key, so {1, 4} takes its own number beside {1, 3} under the same
    // path.
    const WRUIdentifier andereIndizes("/A/B/Kz09", {1, 4});
    EXPECT_NO_THROW(erkl.setPrivateKennnummer(andereIndizes, "P3"));
    EXPECT_EQ(erkl.getPrivateKennnummer(andereIndizes), "P3");

    const WRUErklDaten kopie(erkl);
    EXPECT_EQ(kopie.getPrivateKennnummer(kz09), "P1") << "the copy takes the private numbers";
}

// The seven texts of each dialect and the second map start empty, keep what is
// set (the map its first value per address) and go into copies deeply.
TEST(WRUErklDatenTest, FreeTextsAndTheSecondMapAreKeptAndCopied) {
    WRUQErklDaten q;
    EXPECT_EQ(q.getText<1>(), "");
    EXPECT_EQ(q.getText<7>(), "");
    EXPECT_EQ(q.getQText<1>(), "");
    EXPECT_TRUE(q.getWeitereWerte().empty());
    // The number of the text is a template argument and so fixed at compile time; the first and
    // the last of the seven are used here.
    q.setText<1>("erster");
    q.setText<7>("siebter");
    q.setQText<4>("q-vierter");
    const WRUIdentifier kz09("/A/B/Kz09", {1, 3});
    EXPECT_TRUE(q.fuegeWeiterenWertEin(kz09, "W1"));
    // Returns false for an address already present and keeps W1, in the manner of insertWert.
    EXPECT_FALSE(q.fuegeWeiterenWertEin(kz09, "W2"));
    EXPECT_TRUE(q.fuegeWeiterenWertEin(WRUIdentifier("/A/B/Kz09", {1, 4}), "W3"));

    // Copied before the original changes, so any text or map shared between the two would show up
    // in the copy below.
    WRUQErklDaten kopie(q);
    q.setText<1>("geaendert");
    q.setQText<4>("geaendert");
    EXPECT_TRUE(q.fuegeWeiterenWertEin(WRUIdentifier("/A/B/Kz10", {1, 1}), "W5"));
    EXPECT_EQ(kopie.getText<1>(), "erster");
    EXPECT_EQ(kopie.getText<7>(), "siebter");
    EXPECT_EQ(kopie.getText<4>(), "") << "the dialect's texts are its own";
    EXPECT_EQ(kopie.getQText<4>(), "q-vierter");
    // W2 is missing because it was refused, W5 because it was added to the original after the copy
    // was made.
    EXPECT_EQ(kopie.getWeitereWerte(),
              (std::map<WRUIdentifier, std::string>{{kz09, "W1"}, {WRUIdentifier("/A/B/Kz09", {1, 4}), "W3"}}));
    // None of it is a field value or a private number of the block.
    EXPECT_TRUE(kopie.getWerte().empty());
    EXPECT_EQ(kopie.getPrivateKennnummer(kz09), "");
}

TEST(WRUErklDatenTest, IndexedPathsOfTheTwoDialects) {
    const WRUIdentifier kz09("/A/B/Kz09", {1, 3});
    // The base dialect writes the last path element with the first and last index; the other
    // writes the whole path. With two indices for three elements, A takes 1, Kz09 takes 3, and B,
    // which has none of its own, gets a star.
    EXPECT_EQ(WRUErklDaten().getIndizierterPfad(&kz09), "Kz09/1.3");
    EXPECT_EQ(WRUQErklDaten().getIndizierterPfad(&kz09), "/A[1]/B[*]/Kz09[3]");
    EXPECT_EQ(WRUErklDaten().getIndizierterPfad(nullptr), "");
    EXPECT_EQ(WRUQErklDaten().getIndizierterPfad(nullptr), "");
}

}  // namespace
}  // namespace tarq::wru2
