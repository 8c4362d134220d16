/*
 * Checks what reaches the host's logger when the frame writes messages, scope traces and adapter
 * calls, and that a missing or throwing logger does not disturb the caller. The fixture puts a
 * recording logger into the process-wide HostEnvironment, the code under test finds it there, and
 * the tests compare the recorded pairs of level and text. Tests that need another setup replace
 * the logger or the level query in their body.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "frame/Logging.h"
#include "frame/WruLoggerAdapter.h"
#include "host/HostEnvironment.h"
#include "host/HostObject.h"

namespace tarq::wru2 {
namespace {

using plugin2::standin::HostEnvironment;
using plugin2::standin::RecordingLogger;
using Line = RecordingLogger::Line;

// Installs a recording logger and level query for one test.
class LoggingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The one object serves both as the receiver of messages and as the answer to level
        // queries.
        HostEnvironment::instance().setLogger(&logger);
        HostEnvironment::instance().setLogLevelQuery(&logger);
    }
    void TearDown() override {
        // The environment outlives the fixture, so its pointers must be cleared before the member
        // logger is destroyed.
        HostEnvironment::instance().setLogger(nullptr);
        HostEnvironment::instance().setLogLevelQuery(nullptr);
    }
    RecordingLogger logger;
};

// A German-style number format, to show that messages ignore the global locale.
struct GermanNumbers : std::numpunct<char> {
    char do_thousands_sep() const override { return '.'; }
    char do_decimal_point() const override { return ','; }
    // The characters are read as group sizes, so this is the byte 3 and not the digit '3': 1000
    // would become "1.000".
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(LoggingTest, MessagesGoToTheHostLoggerInTheClassicLocale) {
    // The new locale takes ownership of the facet and deletes it with its last copy. The previous
    // global locale is put back before the check, so that other tests do not see these number
    // formats.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new GermanNumbers()));
    logMessage(log::kSummary, "Nutzdatenliste mit ", 1000, " Nutzdatensaetzen, Anteil ", 0.5);
    std::locale::global(previous);
    EXPECT_EQ(logger.lines(), (std::vector<Line>{{2, "Nutzdatenliste mit 1000 Nutzdatensaetzen, Anteil 0.5"}}));
}

TEST_F(LoggingTest, ScopeTraceWritesEntryAndExitAlsoOnException) {
    try {
        // Destroyed while the exception unwinds the block, before the handler is entered; the exit
        // line is therefore already recorded when the lines are compared.
        const ScopeTrace trace(log::kSummary, "Pruefung");
        logText(log::kDetail, "inside");
        throw std::runtime_error("x");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(logger.lines(), (std::vector<Line>{{2, "{{ Einstieg >>Pruefung<<"}, {1, "inside"}, {2, "}} Ausstieg >>Pruefung<<"}}));
}

TEST_F(LoggingTest, LevelQueryDecidesAndAMissingLoggerDropsMessages) {
    // The threshold itself still passes: 1 is refused and 2 is written.
    logger.threshold = 2;
    EXPECT_FALSE(isLogLevelEnabled(1));
    EXPECT_TRUE(isLogLevelEnabled(2));
    HostEnvironment::instance().setLogLevelQuery(nullptr);
    EXPECT_TRUE(isLogLevelEnabled(0));  // without a query every level is written

    // The recording logger still exists but is no longer installed, so its empty list shows that
    // the messages were not sent to it by another way.
    HostEnvironment::instance().setLogger(nullptr);
    logText(log::kError, "lost");
    { const ScopeTrace trace(log::kDetail, "lost too"); }
    EXPECT_TRUE(logger.lines().empty());
}

class ThrowingLogger : public plugin2::iface::IHostLogger {
public:
    void log(std::int32_t, const std::string&) override { throw std::runtime_error("logger broken"); }
};

TEST_F(LoggingTest, AFailingHostLoggerDoesNotStopTheCaller) {
    ThrowingLogger broken;
    HostEnvironment::instance().setLogger(&broken);
    EXPECT_NO_THROW(logText(log::kError, "x"));
    // The trace logs at both ends. An exception that left its destructor would end the process
    // instead of failing the test, so the destructor has to catch it.
    EXPECT_NO_THROW({ const ScopeTrace trace(log::kDetail, "y"); });
}

TEST_F(LoggingTest, WruLoggerAdapterPrefixesAndLevels) {
    plugin2::standin::HostObject host;
    WruLoggerAdapter adapter(&host);
    adapter.info("i");
    adapter.debug("d");
    adapter.trace("t");
    adapter.warn("w");
    adapter.error("e");
    adapter.fatal("f");
    // Info and debug both arrive as level 1, error and fatal both as 4. The prefix is "WRU" with
    // two spaces.
    EXPECT_EQ(logger.lines(), (std::vector<Line>{{1, "WRU  i"}, {1, "WRU  d"}, {0, "WRU  t"}, {3, "WRU  w"},
                                                 {4, "WRU  e"}, {4, "WRU  f"}}));
    EXPECT_TRUE(adapter.isInfoEnabled());
    EXPECT_TRUE(adapter.isWarnEnabled());
    EXPECT_TRUE(adapter.isErrorEnabled());
    EXPECT_TRUE(adapter.isFatalEnabled());
}

TEST_F(LoggingTest, WruLoggerAdapterDebugModeFromTheLowestByteOfTheSetting) {
    struct Case {
        const char* name;
        bool hasSetting;
        std::int32_t value;
        bool expected;
    };
    // The rows tell a test of the lowest byte from a test of the whole number: 256 is 0x100 with a
    // low byte of 0, 257 is 0x101, and -1 has the low byte 0xFF.
    const Case cases[] = {
        {"setting absent", false, 0, false}, {"one", true, 1, true},       {"zero", true, 0, false},
        {"256: lowest byte 0", true, 256, false}, {"257", true, 257, true}, {"minus one", true, -1, true},
    };
    for (const Case& c : cases) {
        plugin2::standin::HostObject host;
        // Without a setting the key is left out altogether, which is a different case from a
        // stored 0 although both give false.
        if (c.hasSetting) host.settings().integers["tarq.wru.debugmodus"] = c.value;
        const WruLoggerAdapter adapter(&host);
        EXPECT_EQ(adapter.isDebugMode(), c.expected) << c.name;
        EXPECT_EQ(adapter.isDebugEnabled(), c.expected) << c.name;
    }
    // No settings object for this context (the stand-in yields none without a host object).
    const WruLoggerAdapter withoutSettings(nullptr);
    EXPECT_FALSE(withoutSettings.isDebugMode());
}

}  // namespace
}  // namespace tarq::wru2
