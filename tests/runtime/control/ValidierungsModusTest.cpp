/*
 * Builds the settings object once from its defaults and once by copying, and checks the default
 * values, the local-time stamp and which members a copy shares with its source.
 */
#include "runtime/control/ValidierungsModus.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

namespace mirtakrules_51_0 {
namespace {

TEST(ValidierungsModus, DefaultsRunAllRulesWithoutStopOnTodaysDate) {
    const auto vorher = boost::posix_time::second_clock::universal_time();
    const ValidierungsModus modus;
    EXPECT_EQ(modus.abbruchModus, 2);
    EXPECT_EQ(modus.regelart, 3);
    EXPECT_EQ(modus.steuernummerDefinition, nullptr);
    EXPECT_TRUE(modus.darstellungsInformation.istLeer());
    // German local time lies one or two hours ahead of UTC.
    const auto abstand = modus.validierungsDatum - vorher;
    // vorher is read before the object is built, so the gap is 60 or 120 minutes plus the run time
    // in between; a minute of slack covers that.
    EXPECT_GE(abstand, boost::posix_time::minutes(59));
    EXPECT_LE(abstand, boost::posix_time::minutes(121));
}

TEST(ValidierungsModus, CopySharesTaxDataAndCopiesDisplaySettings) {
    ValidierungsModus original;
    // The test only compares this pointer, so the address of an unrelated object will do.
    auto* definition = reinterpret_cast<IDefdatenSteuernummer*>(&original);
    original.steuernummerDefinition = definition;
    original.darstellungsInformation.set("WertWahr", "J");

    ValidierungsModus kopie(original);
    kopie.darstellungsInformation.set("WertWahr", "X");
    EXPECT_EQ(kopie.steuernummerDefinition, definition);
    EXPECT_EQ(original.darstellungsInformation.getWert("WertWahr"), "J");
    EXPECT_EQ(kopie.validierungsDatum, original.validierungsDatum);
}

}  // namespace
}  // namespace mirtakrules_51_0
