// A host that offers none of its factories. The module looks each factory up once
// per process, so this runs in a process of its own and switches them off before
// the first lookup.
#include <gtest/gtest.h>

#include "frame/HostFactoryAccess.h"
#include "frame/Logging.h"
#include "frame/WruLoggerAdapter.h"
#include "host/HostEnvironment.h"
#include "host/HostObject.h"

namespace tarq::wru2 {
namespace {

using plugin2::standin::HostEnvironment;

class NoFactoriesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        HostEnvironment::instance().offerNone();
        HostEnvironment::instance().setLogger(&logger);
        HostEnvironment::instance().setLogLevelQuery(&logger);
    }
    static plugin2::standin::RecordingLogger logger;
};

plugin2::standin::RecordingLogger NoFactoriesTest::logger;

TEST_F(NoFactoriesTest, EveryFactoryIsAbsent) {
    EXPECT_EQ(getSettingsFactory(), nullptr);
    EXPECT_EQ(getFileSystemFactory(), nullptr);
    EXPECT_EQ(getProgressFactory(), nullptr);
    EXPECT_EQ(getLoggerFactory(), nullptr);
    EXPECT_EQ(getLogLevelQueryFactory(), nullptr);
    EXPECT_EQ(getHostLogger(), nullptr);
    EXPECT_EQ(getHostLogLevelQuery(), nullptr);
}

TEST_F(NoFactoriesTest, NothingIsLoggedAndEveryLevelCounts) {
    logText(log::kError, "dropped");
    logMessage(log::kSummary, "dropped ", 1);
    { const ScopeTrace trace(log::kDetail, "dropped"); }
    WruLoggerAdapter(nullptr).error("dropped");
    EXPECT_TRUE(logger.lines().empty());
    EXPECT_TRUE(isLogLevelEnabled(0));
}

TEST_F(NoFactoriesTest, DebugModeIsOffWithoutTheSettingsFactory) {
    plugin2::standin::HostObject host;
    host.settings().integers["tarq.wru.debugmodus"] = 1;
    EXPECT_FALSE(WruLoggerAdapter(&host).isDebugMode());
}

}  // namespace
}  // namespace tarq::wru2
