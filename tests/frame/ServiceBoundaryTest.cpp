// The services own their host object, and no exception of a collaborator leaves
// a service operation.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "frame/BaseResolverService.h"
#include "frame/PluginExports.h"
#include "frame/ProcessingInfoService.h"
#include "host/HostEnvironment.h"
#include "host/IProcessingInfoService.h"
#include "host/ISchemaResolverService.h"

namespace tarq::wru2 {
namespace {

// Counts destructor runs in a variable outside the object, so the count can still be read once the
// host is gone.
class CountedHost : public plugin2::iface::IHostObject {
public:
    explicit CountedHost(int& deletions) : deletions_(deletions) {}
    ~CountedHost() override { ++deletions_; }

private:
    // A reference to the test's counter, which therefore has to outlive the host.
    int& deletions_;
};

TEST(ServiceBoundary, EachServiceDeletesItsHostObjectOnce) {
    int deletions = 0;
    auto* host = new CountedHost(deletions);
    // From here on the service owns the host, and the test must not delete it. The plain pointer
    // is kept just for comparing addresses.
    std::unique_ptr<plugin2::iface::IProcessingInfoService> info(
        tarq_plugin_get_processinginformation_service_pemo(host));
    EXPECT_EQ(info->getHost(), host);
    EXPECT_EQ(std::as_const(*info).getHost(), host);
    // Destroying the service has to destroy the host with it, which takes the counter from 0 to 1.
    info.reset();
    EXPECT_EQ(deletions, 1);

    // Uses the same counter, so one further deletion makes it 2.
    std::unique_ptr<plugin2::iface::ISchemaResolverService> resolver(
        tarq_plugin_get_schema_resolver_service_pemo(new CountedHost(deletions)));
    resolver.reset();
    EXPECT_EQ(deletions, 2);

    // A service built without a host object deletes nothing.
    std::unique_ptr<plugin2::iface::ISchemaResolverService>(tarq_plugin_get_schema_resolver_service_pemo(nullptr))
        .reset();
    EXPECT_EQ(deletions, 2);
}

// Throws before it writes either size, so the zero expected below has to come from resolveSchema
// itself.
const unsigned char* throwingProducer(std::uint64_t&, std::uint64_t&) { throw std::runtime_error("producer broken"); }

TEST(ServiceBoundary, ACollaboratorThatThrowsGivesTheFailureValueAndAnErrorLine) {
    plugin2::standin::RecordingLogger logger;
    plugin2::standin::HostEnvironment::instance().setLogger(&logger);
    const BaseResolverService::ProducerEntry producers[] = {{"x.xsd", &throwingProducer}};
    const BaseResolverService service(nullptr, producers, 1);
    const unsigned char* data = nullptr;
    // Starting at 5 shows that the failing call resets the size and doesn't merely leave it alone.
    std::uint64_t uncompressed = 5, compressed = 5;
    EXPECT_FALSE(service.resolveSchema("x.xsd", data, uncompressed, compressed));
    EXPECT_EQ(uncompressed, 0u);
    // Comes before the assertions because a failing ASSERT_EQ returns from the test at once, and
    // the environment would then keep the address of a destroyed local logger.
    plugin2::standin::HostEnvironment::instance().setLogger(nullptr);

    const auto lines = logger.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, 4);
    EXPECT_NE(lines[0].text.find("BaseResolverService::resolveSchema"), std::string::npos);
    EXPECT_NE(lines[0].text.find("producer broken"), std::string::npos);
}

}  // namespace
}  // namespace tarq::wru2
