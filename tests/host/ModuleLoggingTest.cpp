// The loaded module finds the host's factories at run time: its messages reach
// the logger that the loading program installed.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "host/HostEnvironment.h"
#include "host/PluginExports.h"

namespace tarq::plugin2 {
namespace {

TEST(ModuleLogging, AModuleLoadedWithDlopenLogsThroughTheHostLogger) {
    standin::RecordingLogger logger;
    standin::HostEnvironment::instance().setLogger(&logger);
    void* module = ::dlopen(PEMO_BINARY_DIR "/libpemo_2023.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << ::dlerror();
    const auto initialize = reinterpret_cast<iface::InitializeFunction>(::dlsym(module, iface::kInitializeExport));
    ASSERT_NE(initialize, nullptr);
    EXPECT_FALSE(initialize(nullptr));
    ::dlclose(module);
    standin::HostEnvironment::instance().setLogger(nullptr);
    const auto lines = logger.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, 4);
    EXPECT_NE(lines[0].text.find("keine Plugin-Registry"), std::string::npos);
}

}  // namespace
}  // namespace tarq::plugin2
