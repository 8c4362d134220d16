/*
 * Exercises the store of display settings, which keeps text values under a key and an optional
 * namespace and reads them back as text. Each test builds its own store, so nothing carries over
 * from one to the next. The last test looks at the related exception type on its own, without a
 * store.
 */
#include "runtime/data/DarstellungsInformation.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "runtime/data/UngueltigeDarstellungsInformationException.h"

namespace mirtakrules_51_0 {
namespace {

// getWert answers a missing key with the text "null", so its result cannot separate "not set" from
// a stored "null". Callers that need the difference have to ask hatWert.
TEST(DarstellungsInformation, MissingKeyReadsNullAndStoredNullLooksTheSame) {
    DarstellungsInformation ohne;
    DarstellungsInformation mitNull;
    mitNull.set("WertWahr", "null");
    EXPECT_EQ(ohne.getWert("WertWahr"), "null");
    EXPECT_EQ(mitNull.getWert("WertWahr"), ohne.getWert("WertWahr"));
    EXPECT_FALSE(ohne.hatWert("WertWahr"));
    EXPECT_TRUE(mitNull.hatWert("WertWahr"));
    EXPECT_TRUE(ohne.istLeer());
}

TEST(DarstellungsInformation, EmptyValueIsNotNull) {
    DarstellungsInformation info;
    info.set("DezimalTrenner", "");
    EXPECT_EQ(info.getWert("DezimalTrenner"), "");
}

TEST(DarstellungsInformation, SettingTwiceKeepsOneEntryWithTheLaterValue) {
    DarstellungsInformation info;
    info.set("WertWahr", "X");
    info.set("WertWahr", "J");
    EXPECT_EQ(info.getWert("WertWahr"), "J");
    EXPECT_EQ(info.getEintraege().size(), 1U);
}

TEST(DarstellungsInformation, NamespacesAreSeparate) {
    DarstellungsInformation info;
    // The arguments run key, namespace, value. Calls without a namespace do not see this entry,
    // yet istLeer already counts it.
    info.setWert("WertWahr", "andere", "J");
    EXPECT_EQ(info.getWert("WertWahr"), "null");
    EXPECT_EQ(info.getWert("WertWahr", "andere"), "J");
    EXPECT_FALSE(info.istLeer());
}

TEST(DarstellungsInformation, EmptyKeyThrowsEvenWithANamespaceAndChangesNothing) {
    DarstellungsInformation info;
    try {
        info.setWert("", "ns", "wert");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation "
                     "(Schluessel = '', Wert = 'wert')");
    }
    // Both rejected calls must leave the store empty, so the key has to be checked before anything
    // is inserted.
    EXPECT_THROW(info.set("", "x"), std::runtime_error);
    EXPECT_TRUE(info.istLeer());
}

TEST(DarstellungsInformation, CopiesAreIndependent) {
    DarstellungsInformation original;
    original.set("KonvertiereEnumerationen", "j");
    DarstellungsInformation kopie(original);
    kopie.set("KonvertiereEnumerationen", "n");
    EXPECT_EQ(original.getWert("KonvertiereEnumerationen"), "j");
    EXPECT_EQ(kopie.getWert("KonvertiereEnumerationen"), "n");
}

TEST(UngueltigeDarstellungsInformationException, IsARuntimeErrorWithItsMessage) {
    const UngueltigeDarstellungsInformationException e("Ungueltiger Dezimaltrenner");
    const std::runtime_error& basis = e;
    EXPECT_STREQ(basis.what(), "Ungueltiger Dezimaltrenner");
}

}  // namespace
}  // namespace mirtakrules_51_0
