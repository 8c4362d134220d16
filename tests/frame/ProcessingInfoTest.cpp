/*
 * Checks the key-value table that describes the data type, the typed readers on top of it and the
 * service that answers from it. The readers are tried with small hand-made tables for their
 * defaults, duplicates and malformed numbers, and then with the module's real table. The service
 * is obtained through its exported factory and has to give the same values as that table.
 */
#include <gtest/gtest.h>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <memory>

#include "frame/PluginExports.h"
#include "frame/ProcessingInfo.h"
#include "host/IProcessingInfoService.h"

namespace tarq::wru2 {
namespace {

TEST(ProcessingInfo, TableIsTheDataTypesInOrder) {
    const ProcessingInfoPairs expected = {
        {"isBetaVersion", "false"},
        {"verfahren", "MirtakAnmeldung"},
        {"datenArt", "Pemo"},
        {"allowNonAuthenticatedTransmission", "false"},
        {"allowAuthenticatedTransmission", "true"},
        {"allowPrinting", "true"},
        {"validateXmlFull", "true"},
        {"allowMultipleData", "4294967295"},
    };
    EXPECT_EQ(processingInfoTable(), expected);
}

// The given "isBetaVersion" entry with "true" is dropped and one with "false" is put in front,
// while the other pairs keep their order. An empty input therefore still yields one entry.
TEST(ProcessingInfo, MakeTableNeverLetsTheDataTypeDeclareABeta) {
    const ProcessingInfoPairs given = {{"a", "1"}, {"isBetaVersion", "true"}, {"b", "2"}};
    const ProcessingInfoPairs expected = {{"isBetaVersion", "false"}, {"a", "1"}, {"b", "2"}};
    EXPECT_EQ(makeProcessingInfoTable(given), expected);
    EXPECT_EQ(makeProcessingInfoTable({}), (ProcessingInfoPairs{{"isBetaVersion", "false"}}));
}

// For the cases that throw, expected is not looked at and is simply 0.
TEST(ProcessingInfo, AllowMultipleDataConversion) {
    struct Case {
        const char* name;
        ProcessingInfoPairs pairs;
        bool throws;
        std::uint32_t expected;
    };
    // A missing key means 1, but a key that is present must be a clean number: an empty text or
    // blanks throw instead of falling back to 1. 4294967295 is the largest 32-bit value and
    // 4294967296 is already refused. The minus case matters because a plain lexical_cast to an
    // unsigned type accepts "-1" and wraps it to 4294967295, the value the real table uses.
    const Case cases[] = {
        {"absent", {{"x", "7"}}, false, 1},
        {"plain", {{"allowMultipleData", "7"}}, false, 7},
        {"plus sign", {{"allowMultipleData", "+7"}}, false, 7},
        {"largest", {{"allowMultipleData", "4294967295"}}, false, 4294967295u},
        {"first of duplicates wins", {{"allowMultipleData", "3"}, {"allowMultipleData", "x"}}, false, 3},
        {"minus", {{"allowMultipleData", "-1"}}, true, 0},
        {"blank before minus", {{"allowMultipleData", " -1"}}, true, 0},
        {"blank before digits", {{"allowMultipleData", " 7"}}, true, 0},
        {"trailing blank", {{"allowMultipleData", "7 "}}, true, 0},
        {"overflow", {{"allowMultipleData", "4294967296"}}, true, 0},
        {"empty", {{"allowMultipleData", ""}}, true, 0},
        {"sign only", {{"allowMultipleData", "+"}}, true, 0},
        {"letters", {{"allowMultipleData", "7a"}}, true, 0},
    };
    for (const Case& c : cases) {
        if (c.throws) {
            EXPECT_THROW(getAllowMultipleData(c.pairs), boost::bad_lexical_cast) << c.name;
        } else {
            EXPECT_EQ(getAllowMultipleData(c.pairs), c.expected) << c.name;
            // The free function and the object's getter must agree on the same pairs.
            EXPECT_EQ(DataProcessingInfo(c.pairs).getAllowMultipleData(), c.expected) << c.name;
        }
    }
    EXPECT_EQ(DataProcessingInfo(processingInfoTable()).getAllowMultipleData(), 4294967295u);
}

TEST(ProcessingInfo, ValidReceiverAndUnsignedValues) {
    struct Case {
        const char* name;
        ProcessingInfoPairs pairs;
        char expected;
    };
    // Only the first character counts, so "Cx" gives C. A missing key and an empty value both give
    // the default F.
    const Case cases[] = {
        {"absent", {}, 'F'},
        {"empty", {{"validReceiver", ""}}, 'F'},
        {"one letter", {{"validReceiver", "L"}}, 'L'},
        {"first letter", {{"validReceiver", "Cx"}}, 'C'},
    };
    for (const Case& c : cases) EXPECT_EQ(DataProcessingInfo(c.pairs).getValidReceiver(), c.expected) << c.name;
    EXPECT_EQ(DataProcessingInfo(processingInfoTable()).getValidReceiver(), 'F');

    const DataProcessingInfo info({{"n", "12"}, {"bad", "-3"}});
    // Starts as true so that the false expected below proves that the call itself wrote it. The
    // later calls alternate the outcome for the same reason.
    bool found = true;
    EXPECT_EQ(info.getUnsignedValue("absent", found), 0u);
    EXPECT_FALSE(found);
    EXPECT_EQ(info.getUnsignedValue("n", found), 12u);
    EXPECT_TRUE(found);
    // A value that is present but not an unsigned number is reported like a missing one, with 0
    // and found set to false. It does not throw, unlike getAllowMultipleData.
    EXPECT_EQ(info.getUnsignedValue("bad", found), 0u);
    EXPECT_FALSE(found);
}

TEST(ProcessingInfoService, AnswersTheTableByKeyAndKeepsFirstValues) {
    std::unique_ptr<plugin2::iface::IProcessingInfoService> service(
        tarq_plugin_get_processinginformation_service_pemo(nullptr));
    ASSERT_TRUE(service);
    for (const auto& [key, value] : processingInfoTable()) {
        std::string out;
        EXPECT_TRUE(service->getValue(key, out)) << key;
        EXPECT_EQ(out, value) << key;
    }
    // A failed lookup must leave the caller's text alone, which the preset value makes visible.
    std::string out = "unchanged";
    EXPECT_FALSE(service->getValue("validReceiver", out));
    EXPECT_EQ(out, "unchanged");

    // Setting a key that already has a value changes nothing: after "X" is set, the lookup still
    // answers "Pemo".
    service->setValue("datenArt", "X");
    ASSERT_TRUE(service->getValue("datenArt", out));
    EXPECT_EQ(out, "Pemo");
    EXPECT_EQ(service->getHost(), nullptr);
}

}  // namespace
}  // namespace tarq::wru2
