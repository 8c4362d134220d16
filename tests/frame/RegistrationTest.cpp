/*
 * Checks what the plugin tells a host's registry and how it behaves when that goes wrong. A
 * recording registry keeps the calls in order, so the tests can compare the version announcement,
 * the four services and the information map of each. That map is built from a validator's meta
 * values, and the cases change one value at a time to see which entries appear or vanish. The
 * remaining tests cover the shared validator, the list of service types and exceptions, which must
 * end as a false result and a log line.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "frame/PluginExports.h"
#include "frame/Registration.h"
#include "frame/TestValidator.h"
#include "frame/ValidatorInstance.h"
#include "host/HostEnvironment.h"
#include "host/RecordingRegistry.h"

namespace tarq::wru2 {
namespace {

using plugin2::iface::ServiceInfoMap;
using plugin2::standin::RecordingRegistry;

const ServiceInfoMap kBaseMap = {{"Datenart", "Pemo"},
                                 {"Label-Information", "4.0"},
                                 {"Veranlagungszeitraum", "2023"},
                                 {"WRU Runtime-Version", "51_0"}};

// Takes the map by value, so the shared base map stays without this entry. Only the
// data-processing registration is expected to carry it.
ServiceInfoMap withPrintTemplate(ServiceInfoMap map) {
    map["Druckvorlage-Information"] = "2023_pemo.xml*4.0";
    return map;
}

TEST(Registration, InitializeAnnouncesVersionsThenRegistersFourServicesInOrder) {
    RecordingRegistry registry;
    ASSERT_TRUE(tarq_plugin2_initialize(&registry));
    const auto& calls = registry.calls();
    // Must stop the test on failure, since the calls are indexed from 0 to 4 below.
    ASSERT_EQ(calls.size(), 5u);
    ASSERT_TRUE(calls[0].isVersions);
    EXPECT_EQ(calls[0].versions.product, "41, 2, 4, 0");
    EXPECT_EQ(calls[0].versions.file, "2024, 41, 2, 4");
    EXPECT_EQ(calls[0].versions.third, "39.2.0.0");

    struct Expected {
        std::int32_t type;
        const char* factory;
        ServiceInfoMap info;
    };
    // The position in this table is the expected position of the registration, so the types have
    // to come as 1, 4, 7, 2 and not sorted by number.
    const Expected expected[] = {
        {1, "tarq_plugin_get_selectlistservice_pemo", kBaseMap},
        {4, "tarq_plugin_get_processinginformation_service_pemo", kBaseMap},
        {7, "tarq_plugin_get_schema_resolver_service_pemo", kBaseMap},
        {2, "tarq_plugin_get_dataprocessing_service_pemo", withPrintTemplate(kBaseMap)},
    };
    const auto registrations = registry.registrations();
    ASSERT_EQ(registrations.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        // The registrations leave out the version announcement at call 0, so registration i is
        // call i + 1.
        EXPECT_FALSE(calls[i + 1].isVersions);
        EXPECT_EQ(registrations[i].serviceType, expected[i].type) << i;
        EXPECT_EQ(registrations[i].factoryName, expected[i].factory) << i;
        EXPECT_EQ(registrations[i].pluginId, "Pemo_2023") << i;
        EXPECT_EQ(registrations[i].info, expected[i].info) << i;
    }

    // A second call registers again, with a fresh map.
    ASSERT_TRUE(tarq_plugin2_initialize(&registry));
    EXPECT_EQ(registry.calls().size(), 10u);
    // Two rounds make 4 + 4 registrations, and index 4 is the first of the second round. If the
    // map were kept between the rounds, the print template added for the last service of the first
    // round would show up here.
    EXPECT_EQ(registry.registrations()[4].info, kBaseMap);
}

// Each case starts from a fresh validator and overwrites one meta value, so the difference from
// the base map is the effect of that value alone.
TEST(Registration, InfoMapFollowsTheValidatorsMetaValues) {
    struct Case {
        const char* name;
        const char* key;
        boost::any value;
        ServiceInfoMap expected;
    };
    // An entry is written only if its meta value has the right type and is not empty; otherwise
    // its key is left out altogether. With "VZbasiert" false, 2023 moves from
    // "Veranlagungszeitraum" to "Version". With the text "true", which is not a bool, neither of
    // the two keys is written. The meta value "Version" feeds "Label-Information", so the number 4
    // in place of a text removes that entry.
    const Case cases[] = {
        {"branch given", "BranchUrsprung", std::string("B7"),
         {{"Branch-Information", "B7"}, {"Datenart", "Pemo"}, {"Label-Information", "4.0"},
          {"Veranlagungszeitraum", "2023"}, {"WRU Runtime-Version", "51_0"}}},
        {"not assessment-year based", "VZbasiert", false,
         {{"Datenart", "Pemo"}, {"Label-Information", "4.0"}, {"Version", "2023"}, {"WRU Runtime-Version", "51_0"}}},
        {"assessment-year flag not a truth value", "VZbasiert", std::string("true"),
         {{"Datenart", "Pemo"}, {"Label-Information", "4.0"}, {"WRU Runtime-Version", "51_0"}}},
        {"empty data type name", "Datenart", std::string(),
         {{"Label-Information", "4.0"}, {"Veranlagungszeitraum", "2023"}, {"WRU Runtime-Version", "51_0"}}},
        {"version not a text", "Version", 4,
         {{"Datenart", "Pemo"}, {"Veranlagungszeitraum", "2023"}, {"WRU Runtime-Version", "51_0"}}},
        {"absent value", "Version", boost::any(),
         {{"Datenart", "Pemo"}, {"Veranlagungszeitraum", "2023"}, {"WRU Runtime-Version", "51_0"}}},
    };
    for (const Case& c : cases) {
        testing::TestValidator validator;
        validator.values[c.key] = c.value;
        EXPECT_EQ(buildInfoMap(&validator), c.expected) << c.name;

        RecordingRegistry registry;
        registerPlugin(registry, &validator);
        const auto registrations = registry.registrations();
        ASSERT_EQ(registrations.size(), 4u) << c.name;
        EXPECT_EQ(registrations[0].info, c.expected) << c.name;
        // The print template is added on top of whatever the validator yields, and only to the
        // last registration; the first one above has the plain map.
        EXPECT_EQ(registrations[3].info, withPrintTemplate(c.expected)) << c.name;
    }
    // Without a validator the runtime version remains as the only entry.
    EXPECT_EQ(buildInfoMap(nullptr), (ServiceInfoMap{{"WRU Runtime-Version", "51_0"}}));
}

TEST(Registration, SharedValidatorIsOneInstance) {
    ASSERT_NE(getValidatorInstance(), nullptr);
    EXPECT_EQ(getValidatorInstance(), getValidatorInstance());
}

// The type appended is 2, the one under which the data-processing service is registered. Entries
// already in the list stay in front of it, so {5} becomes {5, 2}.
TEST(Registration, GetTypesAppendsDataProcessing) {
    struct Case {
        const char* name;
        plugin2::iface::ServiceTypeList before, after;
    };
    const Case cases[] = {
        {"empty list", {}, {2}},
        {"list holding 5", {5}, {5, 2}},
    };
    for (const Case& c : cases) {
        // Works on a copy because the call changes the list in place.
        auto list = c.before;
        tarq_plugin_get_types(&list);
        EXPECT_EQ(list, c.after) << c.name;
    }
    tarq_plugin_get_types(nullptr);  // a missing list is ignored
}

// A registry that fails the way a broken host might.
class ThrowingRegistry : public RecordingRegistry {
public:
    // Only registering fails here. The version announcement is inherited and still succeeds, so
    // the exception starts in the middle of initialization.
    bool registerService(std::int32_t, const std::string&, const std::string&, const ServiceInfoMap&) override {
        throw std::runtime_error("registry broken");
    }
};

TEST(Registration, NoExceptionLeavesInitialize) {
    plugin2::standin::RecordingLogger logger;
    auto& environment = plugin2::standin::HostEnvironment::instance();
    environment.setLogger(&logger);
    ThrowingRegistry registry;
    EXPECT_FALSE(tarq_plugin2_initialize(&registry));
    // A missing registry is reported the same way as a throwing one: false is returned and one
    // more line is logged.
    EXPECT_FALSE(tarq_plugin2_initialize(nullptr));
    // Taken out before the first ASSERT, which may leave the test early. The logger is a local
    // object and must not stay installed beyond it.
    environment.setLogger(nullptr);
    const auto lines = logger.lines();
    // One line for each of the two failed calls, both at level 4. The first must name the function
    // and carry the exception's text.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, 4);
    EXPECT_NE(lines[0].text.find("tarq_plugin2_initialize"), std::string::npos);
    EXPECT_NE(lines[0].text.find("registry broken"), std::string::npos);
    EXPECT_EQ(lines[1].level, 4);
}

}  // namespace
}  // namespace tarq::wru2
