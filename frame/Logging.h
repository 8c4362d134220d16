// The plug-in's diagnostics, all written to the host logger (factory 8), which is
// fetched for every message; nothing is logged when the host offers none. Texts
// are composed in the classic locale.
#pragma once

#include <cstdint>
#include <locale>
#include <sstream>
#include <string>

#include "host/IHostLogger.h"

namespace tarq::wru2 {

namespace log {
inline constexpr std::int32_t kTrace = 0;
inline constexpr std::int32_t kDetail = 1;
inline constexpr std::int32_t kSummary = 2;
inline constexpr std::int32_t kWarning = 3;
inline constexpr std::int32_t kError = 4;
}  // namespace log

// The host logger, or null when the host offers none.
plugin2::iface::IHostLogger* getHostLogger();
// The host's log-level query, or null when the host offers none.
plugin2::iface::ILogLevelQuery* getHostLogLevelQuery();

// False only when the host's level query exists and turns the level down; dumps
// ask this before they build their lines.
bool isLogLevelEnabled(std::int32_t level) noexcept;

// Writes one message; a missing logger or a failing one drops it.
void logText(std::int32_t level, const std::string& text) noexcept;

// The pieces written one after another, numbers in decimal without grouping.
template <class... Parts>
std::string composeMessage(const Parts&... parts) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    (out << ... << parts);
    return out.str();
}

template <class... Parts>
void logMessage(std::int32_t level, const Parts&... parts) noexcept {
    try {
        logText(level, composeMessage(parts...));
    } catch (...) {
        // A message that cannot be composed is dropped like one without a logger.
    }
}

// Brackets a scope with an entry and an exit line at one level; the exit line is
// written also when the scope is left by an exception. `name` must outlive it.
class ScopeTrace {
public:
    ScopeTrace(std::int32_t level, const char* name) noexcept;
    ~ScopeTrace();
    ScopeTrace(const ScopeTrace&) = delete;
    ScopeTrace& operator=(const ScopeTrace&) = delete;

private:
    plugin2::iface::IHostLogger* logger_;
    std::int32_t level_;
    const char* name_;
};

}  // namespace tarq::wru2
