/*
 * Checks the store that holds the field values of one data set, together with the numbering of its
 * sub-areas. Values go in under internal addresses made of a field name, indices and a sub-area
 * number; from them follow the index limits, the lookup of groups by value and the translation
 * back to external paths. Formal errors arrive under external paths and become visible to queries
 * after a separate transfer step. The tests build a fresh store each and use small test meta data,
 * except for the last one, which uses the generated meta data of a real data type.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include <boost/lexical_cast.hpp>

#include "generated/Meta_tarq_pemo_2023.h"
#include "runtime/control/RtDaten.h"
#include "runtime/control/UsbNummerierung.h"
#include "runtime/core/SemanticIndexMap.h"
#include "runtime/KleineMetaDaten.h"

namespace mirtakrules_51_0 {
namespace {

using Indizes = std::vector<std::int32_t>;

// An address outside the numbered sub-areas carries -2 here, so a test names a sub-area only when
// it matters. The name can also be a full path, which is how groups are addressed.
RtInternalIdentifier id(const char* pfad, Indizes indizes, std::int32_t usb = -2) {
    return RtInternalIdentifier(pfad, std::move(indizes), usb);
}

// The hash comes from the same path as the first member, so the two cannot disagree in a lookup.
AdressSicht sicht(const RtInternalIdentifier& identifier) {
    return AdressSicht{identifier.getPfad(), identifier.getIndices(), identifier.getUsb(),
                       pfadHash(identifier.getPfad())};
}

class RtDatenTest : public ::testing::Test {
protected:
    // The stores below are built on this meta data, so it has to outlive them. GoogleTest creates
    // a new fixture object for each test, so one test may change it without affecting the next.
    testmeta::Pemoartig typ;
};

TEST_F(RtDatenTest, StoresValuesOnceAndFindsThemWithoutTheAttribute) {
    RtDaten daten(typ.meta, nullptr, nullptr);
    EXPECT_EQ(daten.getWert(id("Kz42", {1, 1, 1, 1})), "");
    EXPECT_FALSE(daten.hatWert(id("Kz42", {1, 1, 1, 1})));
    daten.speichereWert(id("Kz42", {1, 1, 1, 1}), "12,5", "12.5");
    // The second value for an occupied address is dropped without an error; both the original text
    // and the converted form stay as first stored.
    daten.speichereWert(id("Kz42", {1, 1, 1, 1}), "99", "99");
    EXPECT_EQ(daten.getWert(id("Kz42", {1, 1, 1, 1})), "12,5");
    EXPECT_EQ(daten.getWertKonvertiert(id("Kz42", {1, 1, 1, 1})), "12.5");

    daten.speichereWert(id("Art", {1, 1, 1, 1}), "Kalenderjahr", "19");
    const RtInternalIdentifier mitAttribut("Art", {1, 1, 1, 1}, -2, "Text", SemanticIndexSpec());
    EXPECT_TRUE(daten.hatWert(mitAttribut));
    EXPECT_EQ(daten.getWert(mitAttribut), "Kalenderjahr");
    // The attribute changes what a lookup returns, not where it searches: the same address without
    // it gives the converted "19". An attribute the field does not have, "Farbe" below, gives an
    // empty text.
    EXPECT_EQ(daten.getWertKonvertiert(mitAttribut), "Kalenderjahr");
    EXPECT_EQ(daten.getWertKonvertiert(id("Art", {1, 1, 1, 1})), "19");
    EXPECT_EQ(daten.wendeAttributAn(RtInternalIdentifier("Art", {1}, -2, "Farbe", SemanticIndexSpec()), "19"), "");
}

TEST_F(RtDatenTest, LimitsFollowTheStoredAddresses) {
    RtDaten daten(typ.meta, nullptr, nullptr);
    struct Fall {
        const char* name;
        std::int32_t ebene;
        std::int32_t erwartet;
    };
    const auto pruefe = [&](const std::vector<Fall>& faelle) {
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.name);
            EXPECT_EQ(daten.getMaxIndex(fall.ebene), fall.erwartet);
        }
    };
    // With nothing stored, the sub-area limit is 0 but an index level still reports 1, so a loop
    // from 1 to the limit runs once over a level and not at all over sub-areas.
    pruefe({{"no sub-area yet", 0, 0}, {"no level yet", 3, 1}});
    // The second indices are 2, 5 and 3, which gives the limit 5 for that level. The last indices
    // 1, 3 and 1 do not raise level 3 and show up only in getMaxLetzteEbene, as 3.
    daten.speichereWert(id("PersonName", {1, 2, 1}), "a", "a");
    daten.speichereWert(id("PersonName", {1, 5, 3}), "b", "b");
    daten.speichereWert(id("BlattWert", {1, 3, 1}, 2), "1", "1");
    // A field's last index counts only towards the last level.
    pruefe({{"sub-area", 0, 2}, {"root", 1, 1}, {"group", 2, 5}, {"field's own level", 3, 1}, {"beyond", 9, 1}});
    EXPECT_EQ(daten.getMaxLetzteEbene(), 3);
    EXPECT_EQ(daten.getMaxIndexDerEbene(7), 1);
    EXPECT_EQ(daten.getAnzahlUsb(), 2);
    EXPECT_TRUE(daten.hatUsbInstanzen("Anmeldungssteuern"));
    EXPECT_FALSE(daten.hatUsbInstanzen("Zweit"));
    EXPECT_EQ(daten.getUsbInstanzen("Zweit"), nullptr);
    EXPECT_EQ(daten.getAnzahlInstanzen("Anmeldungssteuern", -2), 1);
    EXPECT_EQ(daten.getAnzahlInstanzen("Anmeldungssteuern", 7), 0);
    // A name without instances adds nothing to the maximum, and an empty list gives 0.
    EXPECT_EQ(daten.getMaxUsbNummer({"Zweit", "Anmeldungssteuern"}), 2);
    EXPECT_EQ(daten.getMaxUsbNummer({}), 0);
    // The key puts the sub-area number before the indices. Group 4 lies below the limit 5 but
    // never received a value, so the index answers no: a limit does not prove that each group
    // under it exists.
    EXPECT_TRUE(daten.getExistenzIndex().contains({-2, 1, 5, 3}, -1));
    EXPECT_FALSE(daten.getExistenzIndex().contains({-2, 1, 4}, -1));
}

TEST_F(RtDatenTest, RenumbersSubAreasDenselyAndBack) {
    RtDaten daten(typ.meta, nullptr, nullptr);
    UsbNummerierung& nummerierung = daten.getUsbNummerierung();
    // The repeated 5 must find its earlier number and not take a third one, so that the two
    // sub-areas end up as 1 and 2.
    for (const std::int32_t usb : {5, 9, 5}) {
        nummerierung.registriere(id("BlattWert", {1, 1, 1}, usb), "1");
    }
    const std::int32_t fuenf = nummerierung.interneUsb(id("BlattWert", {1, 1, 1}, 5));
    const std::int32_t neun = nummerierung.interneUsb(id("BlattWert", {1, 1, 1}, 9));
    EXPECT_EQ(fuenf, 1);
    EXPECT_EQ(neun, 2);
    EXPECT_EQ(nummerierung.interneUsb(id("Kz42", {1, 1, 1, 1}, 5)), 5);  // no sub-area limit
    // A sub-area number of 0 passes through unchanged.
    EXPECT_EQ(nummerierung.interneUsb(id("BlattWert", {1, 1, 1}, 0)), 0);
    // Values are stored under the internal number, so the translation has to come first. On the
    // way out 1 becomes 5 and 2 becomes 9, and the field name is replaced by its full path.
    daten.speichereWert(id("BlattWert", {1, 1, 1}, fuenf), "1", "1");
    daten.speichereWert(id("BlattWert", {1, 1, 1}, neun), "2", "2");
    EXPECT_EQ(daten.toExternalIdentifier(id("BlattWert", {1, 1, 1}, fuenf)).getUsb(), 5);
    EXPECT_EQ(daten.toExternalIdentifier(id("BlattWert", {1, 1, 1}, neun)).getUsb(), 9);
    EXPECT_EQ(daten.toExternalIdentifier(id("BlattWert", {1, 1, 1}, neun)).getPfad(), "/Anmeldungssteuern/Blatt/Wert");
    // Number 7 was never assigned. The numeric form falls back to 1, while the text form below
    // gives "0".
    EXPECT_EQ(nummerierung.externeUsb(id("BlattWert", {1, 1, 1}, 7)), 1);
    EXPECT_EQ(nummerierung.getExterneUsbText(2), "9");
    EXPECT_EQ(nummerierung.getExterneUsbText(7), "0");
    // This is the gain of dense numbers: the limit is 2, where the external number 9 would have
    // left gaps.
    EXPECT_EQ(daten.getMaxIndex(0), 2);
    EXPECT_FALSE(nummerierung.hatUsbIndexFehler());
}

TEST_F(RtDatenTest, SubAreaIndexFieldsFlagDuplicatesAndMissingValues) {
    // The index field has to be in the meta data before a numbering is built from it, and it sits
    // in the fixture's own copy, so other tests do not see it.
    typ.meta.feld("BlattNr", {"/Anmeldungssteuern/Blatt/Nr", &typ.nummer, false, false, 9});
    typ.meta.usbIndexFelder = {"BlattNr"};
    struct Fall {
        const char* name;
        std::vector<std::pair<std::int32_t, const char*>> registriert;
        std::int32_t nachgefragt;
        bool fehler;
    };
    // Numbers 1 and 2 with the values 3 and 4 are fine. Two sub-areas with the value 3 clash,
    // which already follows from the registered values. In the third row sub-area 4 has no value
    // at all, which only comes to light when it is asked for.
    const std::vector<Fall> faelle = {
        {"distinct values", {{1, "3"}, {2, "4"}}, 2, false},
        {"same value twice", {{1, "3"}, {2, "3"}}, 1, true},
        {"instance without value", {{1, "3"}}, 4, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        UsbNummerierung nummerierung(typ.meta);
        for (const auto& [usb, wert] : fall.registriert) {
            nummerierung.registriere(id("BlattNr", {1, 1, 1}, usb), wert);
        }
        nummerierung.registriere(id("BlattWert", {1, 1, 1}, 1), "egal");  // no index field: ignored
        // This call has to come before the error check, because asking for a sub-area without an
        // index value is what raises the flag in the third case.
        const std::int32_t intern = nummerierung.interneUsb(id("BlattWert", {1, 1, 1}, fall.nachgefragt));
        EXPECT_EQ(nummerierung.hatUsbIndexFehler(), fall.fehler);
        if (!fall.fehler) {
            EXPECT_EQ(nummerierung.externeUsb(id("BlattWert", {1, 1, 1}, intern)), fall.nachgefragt);
            // With an index field the text is the field's value, "4", and not the external number
            // 2. The literal suits the only row free of errors; a further such row would need its
            // own expected text.
            EXPECT_EQ(nummerierung.getExterneUsbText(intern), "4");
        }
    }
    UsbNummerierung kaputt(typ.meta);
    // The value of an index field is converted to a number during registration, so a text such as
    // "x" fails right there and not at a later query.
    EXPECT_THROW(kaputt.registriere(id("BlattNr", {1, 1, 1}, 1), "x"), boost::bad_lexical_cast);
}

TEST_F(RtDatenTest, FormalErrorsMarkTheGroupsAboveButNeverTheSiblings) {
    RtDaten daten(typ.meta, nullptr, nullptr);
    daten.speichereWert(id("Kz43", {1, 1, 1, 1}), "5", "5");
    // The error is noted under its external path and takes effect only through the transfer in the
    // next line, after which it can be queried by the internal name.
    daten.merkeFormalenFehler(RtExternalIdentifier("/Anmeldungssteuern/Steuerfall/Pemo/Kz42", {1, 1, 1, 1}, -2));
    daten.uebernehmeFormaleFehler();

    const RtInternalIdentifier abgelehnt = id("Kz42", {1, 1, 1, 1});
    const RtInternalIdentifier gruppe = id("/Anmeldungssteuern/Steuerfall/Pemo", {1, 1, 1});
    const RtInternalIdentifier geschwister = id("Kz43", {1, 1, 1, 1});
    const RtInternalIdentifier fehlendesGeschwister = id("Art", {1, 1, 1, 1});
    EXPECT_TRUE(daten.hatFormalenFehler(abgelehnt, false));
    // The group itself was not rejected. It counts as faulty only when containers are included,
    // and then the mark reaches up to the root element.
    EXPECT_FALSE(daten.hatFormalenFehler(gruppe, false));
    EXPECT_TRUE(daten.hatFormalenFehler(gruppe, true));
    EXPECT_TRUE(daten.hatFormalenFehler(id("/Anmeldungssteuern", {1}), true));
    for (const bool mitContainern : {false, true}) {
        SCOPED_TRACE(mitContainern);
        EXPECT_FALSE(daten.hatFormalenFehler(geschwister, mitContainern));
        EXPECT_TRUE(isFormallyValid(geschwister, daten, mitContainern));
        // A field that was never filled is still formally valid; validity says only that no formal
        // error is known for it.
        EXPECT_TRUE(isFormallyValid(fehlendesGeschwister, daten, mitContainern));
        EXPECT_FALSE(isFormallyValid(abgelehnt, daten, mitContainern));
    }
    EXPECT_EQ(daten.getWert(geschwister), "5");
    EXPECT_FALSE(daten.hatWert(fehlendesGeschwister));
    // The rules' address views find what the identifiers find.
    for (const RtInternalIdentifier& adresse : {abgelehnt, gruppe, geschwister, fehlendesGeschwister}) {
        SCOPED_TRACE(adresse.getPfad());
        for (const bool mitContainern : {false, true}) {
            // Both kinds of address must agree with and without containers; otherwise a rule would
            // judge a field differently depending on how it asks.
            EXPECT_EQ(daten.hatFormalenFehler(sicht(adresse), mitContainern),
                      daten.hatFormalenFehler(adresse, mitContainern));
        }
        EXPECT_EQ(daten.finde(sicht(adresse)) != nullptr, daten.hatWert(adresse));
    }

    // This call takes an internal address and works at once, without the transfer step. The
    // collection then holds just the two fields with their external paths; the marked groups above
    // them are left out.
    daten.setzeFormalenFehler(geschwister);
    FormaleFehlerMenge menge;
    daten.sammleFormaleFehler(menge);
    ASSERT_EQ(menge.size(), 2u);
    std::set<std::string> pfade;
    for (const IIdentifier* fehler : menge) {
        pfade.insert(fehler->getPfad());
    }
    EXPECT_EQ(pfade, (std::set<std::string>{"/Anmeldungssteuern/Steuerfall/Pemo/Kz42",
                                            "/Anmeldungssteuern/Steuerfall/Pemo/Kz43"}));
}

TEST_F(RtDatenTest, ResolvesSemanticIndicesThroughIndexFieldValues) {
    RtDaten daten(typ.meta, nullptr, nullptr);
    // The original text is "1" in both groups, but the converted values are 2 and 1. That makes
    // the test tell which one is searched: "1" must lead to group 3, while a search in the
    // original texts would also fit group 1.
    daten.speichereWert(id("PersonNr", {1, 1, 1}), "1", "2");
    daten.speichereWert(id("PersonName", {1, 1, 1}), "Erika", "Erika");
    daten.speichereWert(id("PersonNr", {1, 3, 1}), "1", "1");
    daten.speichereWert(id("PersonName", {1, 3, 1}), "Max", "Max");
    daten.speichereWert(id("Kz42", {1, 1, 1, 1}), "2", "2");

    // The -4 marks the index to be found. Group 3 has the converted value 1, so the address
    // resolves to {1, 3, 1}.
    const RtInternalIdentifier literal("PersonName", {1, -4, 1}, -2, "", SemanticIndexSpec(std::string("1")));
    EXPECT_EQ(daten.getWert(literal), "Max");
    EXPECT_EQ(daten.toExternalIdentifier(literal).getIndizes(), (Indizes{1, 3, 1}));
    // The value to search for is read from another field here: Kz42 holds 2, which belongs to
    // group 1 and thus to Erika.
    const RtInternalIdentifier perFeld("PersonName", {1, -4, 1}, -2, "",
                                       SemanticIndexSpec(id("Kz42", {1, 1, 1, 1})));
    EXPECT_EQ(daten.getWert(perFeld), "Erika");
    const RtInternalIdentifier niemand("PersonName", {1, -4, 1}, -2, "", SemanticIndexSpec(std::string("7")));
    // A search without a match is no error. The index becomes IndexNotFound, the specification is
    // removed, and the address then simply finds no value.
    EXPECT_EQ(daten.resolveSemanticIndex(niemand).getIndices(), (Indizes{1, IndexNotFound, 1}));
    EXPECT_FALSE(daten.hatWert(niemand));
    EXPECT_TRUE(daten.resolveSemanticIndex(niemand).getSemanticIndexSpec().isNone());

    const RtInternalIdentifier feld = daten.getSemanticIndexFeld(literal);
    EXPECT_EQ(feld, RtInternalIdentifier("PersonNr", {1, -4, 1}, -2, "", SemanticIndexSpec(std::string("1"))));
    // Persons have an index field, the group of Kz42 has none, and asking for it raises an error
    // instead of giving an empty address.
    EXPECT_THROW(daten.getSemanticIndexFeld(id("Kz42", {1, -4, 1, 1})), std::runtime_error);
    // The converted values come back in ascending order, although the group with the value 2 was
    // stored first.
    EXPECT_EQ(daten.getSemanticIndexWerte({"/Anmeldungssteuern/Person"}, {-2, 1, -6}),
              (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(daten.sucheIndexNachWert("Anmeldungssteuern", "1"), IndexNotFound);
    EXPECT_EQ(daten.getSemanticIndexWert(SemanticIndexSpec()), "");
}

TEST_F(RtDatenTest, StandardValuesFillASingleGroupWithoutIndexValue) {
    RtDaten daten(typ.meta, nullptr, nullptr);
    daten.speichereWert(id("PersonName", {1, 2, 1}), "Erika", "Erika");
    // Has to run after the values are stored, since they show which groups exist. The only person
    // sits at index 2, yet the index field is filled with "1", so a search for the value 1 leads
    // to index 2.
    daten.setzeStandardwerte();
    EXPECT_EQ(daten.getWert(id("PersonNr", {1, 2, 1})), "1");
    const RtInternalIdentifier perWert("PersonName", {1, -4, 1}, -2, "", SemanticIndexSpec(std::string("1")));
    EXPECT_EQ(daten.getWert(perWert), "Erika");
}

TEST_F(RtDatenTest, KeepsTheFirstAddressOfAnUnknownPathAndTheConditions) {
    RtDaten daten(typ.meta, nullptr, nullptr);
    daten.merkeUnbekanntesFeld(RtExternalIdentifier("/X/Y", {1, 1}, -2));
    // Unknown fields are kept once per path, so the later address {1, 2} is dropped and a repeated
    // unknown field yields one entry.
    daten.merkeUnbekanntesFeld(RtExternalIdentifier("/X/Y", {1, 2}, -2));
    ASSERT_EQ(daten.getUnbekannteFelder().size(), 1u);
    EXPECT_EQ(daten.getUnbekannteFelder().at("/X/Y").getIndizes(), (Indizes{1, 1}));
    EXPECT_EQ(daten.getApplikationsBedingung("fehlt"), nullptr);
    daten.setApplikationsBedingungen({{"da", nullptr}});
    // A condition stored as null reads the same as a missing one, so the result alone does not
    // tell whether the name was set.
    EXPECT_EQ(daten.getApplikationsBedingung("da"), nullptr);
    EXPECT_EQ(daten.getDaten(), nullptr);
}

// The top element of a path name: the text after the leading "/" up to the next
// one; an empty path has none.
TEST(ErstesPfadelementTest, TakesTheTextBetweenTheFirstTwoSlashes) {
    EXPECT_EQ(erstesPfadelement("/Anmeldungssteuern/DatenLieferant/Name"), "Anmeldungssteuern");
    EXPECT_EQ(erstesPfadelement("/Anhaenge"), "Anhaenge");
    EXPECT_EQ(erstesPfadelement("/"), "");
    // The second slash ends the element at once, so the result is empty and the search does not
    // move on to "A".
    EXPECT_EQ(erstesPfadelement("//A"), "");
    try {
        erstesPfadelement("");
        ADD_FAILURE() << "no exception";
    } catch (const std::out_of_range& e) {
        // The wording is fixed, not just the type. Standard libraries word their out_of_range
        // messages differently, so a bare library call would pass only where its text happens to
        // match.
        EXPECT_STREQ(e.what(), "invalid string position");
    }
}

TEST(RtDatenPemoTest, MapsTheDataTypesFieldsToTheirPayloadAddresses) {
    const IMetaDataValidierung& meta = *tarq_pemo_2023::Meta_tarq_pemo_2023::instanz().getMetaDataValidierung();
    RtDaten daten(meta, nullptr, nullptr);
    daten.speichereWert(id("Kz42", {1, 1, 1, 1}), "100,00", "100.00");
    // The rejected field is the neighbour of the stored one. The later checks rely on this: Kz43
    // and its group are marked, while Kz42 stays clean even when containers are included.
    daten.merkeFormalenFehler(RtExternalIdentifier("/Anmeldungssteuern/Steuerfall/Pemo/Kz43", {1, 1, 1, 1}, -2));
    daten.uebernehmeFormaleFehler();
    const RtExternalIdentifier extern_ = daten.toExternalIdentifier(id("Kz42", {1, 1, 1, 1}));
    EXPECT_EQ(extern_.getPfad(), "/Anmeldungssteuern/Steuerfall/Pemo/Kz42");
    EXPECT_EQ(extern_.getUsb(), -2);
    EXPECT_EQ(daten.getWert(id("Kz42", {1, 1, 1, 1})), "100,00");
    EXPECT_TRUE(daten.hatFormalenFehler(id("Kz43", {1, 1, 1, 1}), false));
    EXPECT_TRUE(daten.hatFormalenFehler(id("/Anmeldungssteuern/Steuerfall/Pemo", {1, 1, 1}), true));
    EXPECT_FALSE(daten.hatFormalenFehler(id("Kz42", {1, 1, 1, 1}), true));
    EXPECT_EQ(daten.getMaxIndex(3), 1);
}

}  // namespace
}  // namespace mirtakrules_51_0
