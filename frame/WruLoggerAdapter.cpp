/*
 * Forwards run-time messages to the host log and reads the debug switch once, during construction.
 * The switch only feeds the queries in the class: debug and trace texts that arrive here are
 * forwarded whatever its value. Failures of the settings or the log stay inside, so they cannot
 * disturb a validation run.
 */
#include "frame/WruLoggerAdapter.h"

#include <string_view>

#include "frame/HostFactoryAccess.h"
#include "frame/Logging.h"
#include "host/ISettings.h"
#include "util/StringUtils.h"

namespace tarq::wru2 {

namespace {

constexpr std::string_view kDebugSchluesselVerwuerfelt = "dNcIdLdIgHdOdLdMgHoBiInEmEnDiAnNnFnHmE";

void logWru(std::int32_t level, const std::string& text) noexcept {
    try {
        logText(level, "WRU  " + text);
    } catch (...) {
        // As every diagnostic: dropped when it cannot be written.
    }
}

// The lowest byte of the run time's integer setting; false without settings or
// when the read fails.
bool liesDebugModus(const plugin2::iface::ISettings* settings) noexcept {
    if (!settings) return false;
    try {
        std::int32_t value = 0;
        if (settings->getInt(kRuntimeDebugSettingKey, value) != 0) return false;
        // Bits above the lowest byte are ignored: 256 gives false, 257 gives true.
        return (static_cast<std::uint32_t>(value) & 0xFFu) != 0;
    } catch (...) {
        return false;
    }
}

}  // namespace

// Initialised dynamically from a compile-time constant, so static initialisers in other source
// files must not rely on it.
const std::string kRuntimeDebugSettingKey = util::unscramble(kDebugSchluesselVerwuerfelt);

WruLoggerAdapter::WruLoggerAdapter(plugin2::iface::IHostObject* host) {
    try {
        // Without a factory the pointer stays null, and debug mode is then off.
        if (const plugin2::iface::SettingsFactory factory = getSettingsFactory()) settings_ = factory(host);
    } catch (...) {
        settings_ = nullptr;
    }
    debugModus_ = liesDebugModus(settings_);
}

void WruLoggerAdapter::info(const std::string& text) { logWru(log::kDetail, text); }
void WruLoggerAdapter::debug(const std::string& text) { logWru(log::kDetail, text); }
void WruLoggerAdapter::trace(const std::string& text) { logWru(log::kTrace, text); }
void WruLoggerAdapter::warn(const std::string& text) { logWru(log::kWarning, text); }
void WruLoggerAdapter::error(const std::string& text) { logWru(log::kError, text); }
// Shares its level with error, so the host log does not tell the two apart.
void WruLoggerAdapter::fatal(const std::string& text) { logWru(log::kError, text); }

}  // namespace tarq::wru2
