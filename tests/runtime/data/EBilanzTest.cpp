/*
 * Checks the adapters between outside names such as "/a:b.c" and the spelling "/a__cob__ptc" that
 * a run works with. The data adapter presents a payload in the substituted spelling, and the
 * result adapter reports findings under the original one. Both share one address map, which gives
 * a single entry for either spelling. The metadata adapter goes the other way over tables already
 * written in the substituted form, answering and accepting restored names.
 */
#include "runtime/control/DatenImpl.h"
#include "runtime/control/ErgebnisFacade.h"
#include "runtime/core/RtExternalIdentifier.h"
#include "runtime/data/EBilanzDaten.h"
#include "runtime/data/EBilanzErgebnis.h"
#include "runtime/data/EBilanzIdentifier.h"
#include "runtime/data/EBilanzMetaDatenartVZApp.h"
#include "runtime/data/FormatParameter.h"
#include "runtime/data/IDatenIterator.h"
#include "runtime/data/MetaDatenartVZApp.h"
#include "runtime/data/MetaTabellen.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace mirtakrules_51_0 {
namespace {

using Indizes = std::vector<std::int32_t>;

TEST(EBilanzTest, NamesAreSubstitutedAndRestored) {
    EXPECT_EQ(ersetzeSonderzeichen("/a:b.c"), "/a__cob__ptc");
    EXPECT_EQ(stelleSonderzeichenHer("/a__cob__ptc"), "/a:b.c");
    // The round trip must return the whole name, with slash and hyphen untouched.
    EXPECT_EQ(stelleSonderzeichenHer(ersetzeSonderzeichen("/de-gaap:bs.ass")), "/de-gaap:bs.ass");
}

TEST(EBilanzTest, PayloadAndResultsSpeakThePayloadsNames) {
    DatenImpl payload;
    const RtExternalIdentifier original("/a:b.c", {1, 2}, -2);
    payload.addWert(&original, "42");
    // The data adapter and, further down, the result adapter get this same map, so an address met
    // while reading can be resolved again when a finding is reported.
    EBilanzIdentifierMap adressen;
    EBilanzDaten daten(payload, adressen);

    const std::unique_ptr<IDatenIterator> it(daten.createIterator());
    ASSERT_TRUE(it->hasNext());
    // This pointer is still used after the iterator has moved on and is compared by identity
    // below, so it must refer to a lasting entry of the map.
    const IIdentifier* gesehen = it->getIdentifier();
    EXPECT_EQ(gesehen->getPfad(), "/a__cob__ptc");
    EXPECT_EQ(gesehen->getIndizes(), (Indizes{1, 2}));
    EXPECT_EQ(it->getWert(), "42");
    it->next();
    EXPECT_FALSE(it->hasNext());

    // An address built by the run in the substituted form finds the payload's value,
    // and both forms lead to one and the same entry.
    const RtExternalIdentifier vomLauf("/a__cob__ptc", {1, 2}, -2);
    EXPECT_EQ(daten.getWert(&vomLauf), "42");
    EXPECT_EQ(adressen.getEBilanzIdentifier(&vomLauf), gesehen);
    EXPECT_EQ(adressen.getEBilanzIdentifier(&original), gesehen);
    EXPECT_EQ(adressen.getEBilanzIdentifier(gesehen), gesehen);
    // The set orders by pointer, so two spellings shrink to one element when both resolve to the
    // same entry; separate entries would leave two.
    EXPECT_EQ(daten.uebersetze({&original, &vomLauf}), (std::set<const IIdentifier*>{gesehen}));
    EXPECT_EQ(daten.getIndizierterPfad(&vomLauf), payload.getIndizierterPfad(&original));

    // The inner handler checks the message and rethrows, so that the outer macro can still check
    // the exception type.
    EXPECT_THROW(
        {
            try {
                daten.addWert(&vomLauf, "1");
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "EBilanzDaten::addWert(): not allowed");
                throw;
            }
        },
        std::runtime_error);
    // The refused write must not have reached the payload behind the adapter.
    EXPECT_EQ(payload.getWerte().size(), 1u);

    ErgebnisFacade gesammelt;
    EBilanzErgebnis ergebnis(gesammelt, adressen);
    // One finding uses an address built by the run, the other the map's own entry; both must come
    // out under the original path with indices 1 and 2.
    ergebnis.addFehler("regel", "100", vomLauf, "Text");
    ergebnis.addHinweis("regel", "101", *gesehen, "Hinweis");
    ASSERT_EQ(gesammelt.getEintraege().size(), 2u);
    for (const auto& eintrag : gesammelt.getEintraege()) {
        EXPECT_EQ(eintrag.feld.getPfad(), "/a:b.c");
        EXPECT_EQ(eintrag.feld.getIndices(), (Indizes{1, 2}));
    }
    // The Hinweis is counted along with the Fehler, giving 2.
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 2);
}

// A data type whose tables spell ":" and "." as "__co" and "__pt".
const StringFormatParameter kText = {-1, 40, 0, 40, "", "", false, false};
// The row with a null path closes the table; the field table below ends the same way.
const ContainerSatz kContainer[] = {
    {"/R", 1, "", -1, "", nullptr},
    {"/R/g__ptx", 2, "x__coy", -1, "", nullptr},
    {nullptr, 0, nullptr, 0, nullptr, nullptr},
};
// Fills a complete row from the few values that differ between the test's fields: number, unique
// name, path and index flag.
constexpr FeldSatz feld(std::int32_t nr, const char* unique, const char* pfad, bool index = false) {
    return {nr, unique, pfad, 1, FORMAT_STRING, &kText, "", "", "", "", false, false, nullptr, index, -1,
            0, nullptr, 0, nullptr, "", nullptr};
}
const FeldSatz kFelder[] = {
    feld(0, "x__coy_0", "/R/g__ptx/x__coy", true),
    feld(1, "Betrag", "/R/g__ptx/Betrag"),
    {0, {}, nullptr, 0, 0, nullptr, "", "", "", "", false, false, nullptr, false, 0, 0, nullptr, 0, nullptr, "",
     nullptr},
};
const FeldSatz* const kFeldTabelle[] = {kFelder, nullptr};

TEST(EBilanzTest, MetadataAnswersWithRestoredNames) {
    const DatenartDeskriptor d = {"51.0.0", '.', "EB", 2023, 2022, "2023", "tarq", "1", "", true, true, "R", "2.0",
                                  "", "1", "", true, nullptr};
    const MetaDatenartVZApp meta(d, kFeldTabelle, kContainer, nullptr);
    const EBilanzMetaDatenartVZApp eb(meta);

    // The lookup takes the restored path although the table row says "/R/g__ptx/x__coy". The
    // argument is wrapped as std::string because the cast on the other side needs that exact type.
    const auto* feld = boost::any_cast<const IMetaFeld*>(eb.getWertParams("MetaFeld", {std::string("/R/g.x/x:y")}));
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(feld->getName(), "x:y");
    EXPECT_EQ(boost::any_cast<std::string>(feld->getWert("PfadName")), "/R/g.x/x:y");
    EXPECT_EQ(boost::any_cast<std::string>(feld->getWert("UniqueName")), "x:y_0");
    EXPECT_EQ(boost::any_cast<std::string>(feld->getWert("Feldtyp")), "String");
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(eb.getWertParams("MetaFeldEindeutig", {std::string("x:y_0")})),
              feld);
    // An unknown path yields a null pointer of the expected type; an empty any would make this
    // cast throw.
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(eb.getWertParams("MetaFeld", {std::string("/R/nichts")})), nullptr);

    const auto& top = boost::any_cast<const std::vector<const IMetaContainer*>&>(eb.getWert("ContainerListe"));
    ASSERT_EQ(top.size(), 1u);
    const auto& kinder = boost::any_cast<const std::vector<const IMetaContainer*>&>(top[0]->getWert("ContainerListe"));
    ASSERT_EQ(kinder.size(), 1u);
    EXPECT_EQ(kinder[0]->getName(), "g.x");
    EXPECT_EQ(boost::any_cast<const IMetaContainer*>(eb.getWertParams("MetaContainer", {std::string("/R/g.x")})),
              kinder[0]);
    const auto& felder = boost::any_cast<const std::vector<const IMetaFeld*>&>(kinder[0]->getWert("FelderListe"));
    ASSERT_EQ(felder.size(), 2u);
    // Lists and direct lookups must hand out the same objects, so pointers are compared and not
    // names.
    EXPECT_EQ(felder[0], feld);
    // Unlike FelderListe, this answer is a pointer to a vector, and any_cast accepts no other type
    // than the stored one.
    const auto* index = boost::any_cast<std::vector<const IMetaFeld*>*>(kinder[0]->getWert("IndexFields"));
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(*index, (std::vector<const IMetaFeld*>{feld}));

    EXPECT_EQ(eb.getName(), meta.getName());
    for (const char* schluessel : {"MetaFeld", "MetaFeldEindeutig", "MetaContainer"}) {
        try {
            eb.getWertParams(schluessel, {std::string("a"), std::string("b")});
            ADD_FAILURE() << schluessel;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Anzahl der Parameter muss 1 sein") << schluessel;
        }
    }
    // The count is right here, so the failure comes from the type: an int is not a std::string.
    EXPECT_THROW(eb.getWertParams("MetaFeld", {42}), boost::bad_any_cast);
}

}  // namespace
}  // namespace mirtakrules_51_0
