/*
 * Checks how values are stored under an address of path, indices and sub-area, read back singly or
 * through an iterator, and how an address is written as indexed path text. A second part checks
 * that findings of different kinds are collected in one list. Each test builds its own objects, so
 * no state passes between them.
 */
#include "runtime/control/DatenImpl.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/control/DatenIteratorImpl.h"
#include "runtime/control/ErgebnisFacade.h"

namespace mirtakrules_51_0 {
namespace {

RtExternalIdentifier adresse(std::string pfad, std::vector<std::int32_t> indizes, std::int32_t usb = -2) {
    return RtExternalIdentifier(std::move(pfad), std::move(indizes), usb);
}

TEST(DatenImpl, KeepsTheFirstValueAndAnswersEmptyForUnknownAddresses) {
    DatenImpl daten;
    const auto kz09 = adresse("/A/Kz09", {1, 1});
    EXPECT_EQ(daten.getWert(&kz09), "");
    daten.addWert(&kz09, "erster");
    daten.addWert(&kz09, "zweiter");
    EXPECT_EQ(daten.getWert(&kz09), "erster");
    // The sub-area is part of the address: 1 here against the default -2 above.
    const auto andereUsb = adresse("/A/Kz09", {1, 1}, 1);
    EXPECT_EQ(daten.getWert(&andereUsb), "");
    EXPECT_EQ(daten.getWert(nullptr), "");
}

TEST(DatenImpl, IteratesInAddressOrder) {
    DatenImpl daten;
    // The caller owns the iterator that createIterator returns.
    std::unique_ptr<IDatenIterator> leer(daten.createIterator());
    EXPECT_FALSE(leer->hasNext());
    // Added in descending order, so the sorted result cannot come from insertion order.
    for (const auto& a : {adresse("/B", {1}), adresse("/A", {2}), adresse("/A", {1})}) {
        daten.addWert(&a, a.getPfad() + std::to_string(a.getIndizes().front()));
    }
    std::vector<std::string> werte;
    std::unique_ptr<IDatenIterator> it(daten.createIterator());
    for (; it->hasNext(); it->next()) {
        werte.push_back(it->getWert());
        EXPECT_EQ(daten.getWert(it->getIdentifier()), werte.back());
    }
    EXPECT_EQ(werte, (std::vector<std::string>{"/A1", "/A2", "/B1"}));
}

TEST(DatenImpl, IndexedPathForms) {
    struct Fall {
        const char* name;
        RtExternalIdentifier feld;
        const char* text;
    };
    // A leading slash yields an empty first part, so "/A/B/C" has four parts for three indices:
    // the first part takes 1, the last takes 3, and the 2 appears nowhere. Sub-area -2 prints as
    // empty brackets, while 0 prints as [0].
    const std::vector<Fall> faelle{
        {"three levels, fewer indices than parts", adresse("/A/B/C", {1, 2, 3}), "/[]/[1]/A[]/B[]/C[3]"},
        {"one index per part", adresse("A/B/C", {1, 2, 3}, 0), "/[0]/A[1]/B[2]/C[3]"},
        {"no slash, with sub-area", adresse("Kz09", {1}, 3), "/[3]/Kz09[1]"},
    };
    const DatenImpl daten;
    for (const auto& fall : faelle) {
        EXPECT_EQ(daten.getIndizierterPfad(&fall.feld), fall.text) << fall.name;
    }
}

TEST(ErgebnisFacade, KeepsEveryFindingAndCountsThemAll) {
    ErgebnisFacade ergebnis;
    const auto feld = adresse("/A/Kz09", {1, 1}, 2);
    ergebnis.addHinweis("R1", "150000001", feld, "Hinweis");
    ergebnis.addInfo("R2", "150000002", feld, "Info");
    // No error has been added yet; notes and infos count too.
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 2);
    ergebnis.addFehler("formalePruefung", "feldLeer", feld, "Fehler");
    // No finding was added under this name, yet all three are counted.
    EXPECT_EQ(ergebnis.getAnzahlEintraege("egal"), 3);
    const auto eintraege = ergebnis.getEintraege();
    ASSERT_EQ(eintraege.size(), 3U);
    // Entries keep the order of adding; art is 1 for addHinweis, 2 for addInfo and 0 for
    // addFehler.
    EXPECT_EQ(eintraege[0].art, 1);
    EXPECT_EQ(eintraege[1].art, 2);
    EXPECT_EQ(eintraege[2].art, 0);
    EXPECT_EQ(eintraege[2].fehlerId, "feldLeer");
    EXPECT_EQ(eintraege[2].regel, "formalePruefung");
    EXPECT_EQ(eintraege[2].text, "Fehler");
    EXPECT_EQ(eintraege[2].feld.getPfad(), "/A/Kz09");
    EXPECT_EQ(eintraege[2].feld.getUsb(), 2);
}

}  // namespace
}  // namespace mirtakrules_51_0
