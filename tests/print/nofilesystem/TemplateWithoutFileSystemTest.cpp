// Template choice on a host that offers no file-system object. The module looks
// each factory up once per process, so this runs in a process of its own and
// switches the factory off before the first lookup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/HostEnvironment.h"
#include "host/HostObject.h"
#include "print/PrintUtils.h"
#include "resources/druckvorlage_pemo_2023.h"

namespace tarq::wru2 {
namespace {

using plugin2::standin::HostEnvironment;
using plugin2::standin::RecordingLogger;
using Lines = std::vector<RecordingLogger::Line>;

class TemplateWithoutFileSystem : public ::testing::Test {
protected:
    static void SetUpTestSuite() { HostEnvironment::instance().offer(plugin2::iface::kFactoryFileSystem, false); }
    void SetUp() override { HostEnvironment::instance().setLogger(&logger); }
    void TearDown() override { HostEnvironment::instance().setLogger(nullptr); }

    bool choose(plugin2::iface::IHostObject* host, std::string& text) {
        const util::EmbeddedResource& r = druckvorlage_pemo_2023;
        return PrintUtils::getPageDescription(host, r.data, r.storedSize, r.originalSize, text);
    }

    RecordingLogger logger;
};

// Without a settings object the file system is not asked: no message about it.
TEST_F(TemplateWithoutFileSystem, NoSettingsObjectGoesStraightToTheBuiltInTemplate) {
    std::string text;
    EXPECT_TRUE(choose(nullptr, text));
    EXPECT_EQ(text.size(), druckvorlage_pemo_2023.originalSize);
    EXPECT_EQ(logger.lines(), (Lines{{4, "Kann Objekt fuer TARQ-Einstellungen nicht instanziieren"}}));
}

TEST_F(TemplateWithoutFileSystem, SettingsWithoutTemplateStillAskForTheFileSystem) {
    plugin2::standin::HostObject host;
    std::string text;
    EXPECT_TRUE(choose(&host, text));
    EXPECT_EQ(text.size(), druckvorlage_pemo_2023.originalSize);
    EXPECT_EQ(logger.lines(),
              (Lines{{4, "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden"}}));
}

TEST_F(TemplateWithoutFileSystem, AnXmlSettingNeedsNoFileSystem) {
    plugin2::standin::HostObject host;
    host.settings().texts["tarq.print.druckvorlage"] = "<?xml version=\"1.0\"?><a/>";
    std::string text;
    EXPECT_TRUE(choose(&host, text));
    EXPECT_EQ(text, "<?xml version=\"1.0\"?><a/>");
    EXPECT_EQ(logger.lines(),
              (Lines{{2, "tarq::wru2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet"}}));
}

}  // namespace
}  // namespace tarq::wru2
