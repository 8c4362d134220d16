/*
 * Sends diagnostics to the host's logger and keeps logging failures away from the callers. Single
 * messages fetch the logger anew, while a scope trace fetches it once and uses it for both of its
 * lines. logText does not ask the level query itself.
 */
#include "frame/Logging.h"

#include "frame/HostFactoryAccess.h"

namespace tarq::wru2 {

namespace iface = plugin2::iface;

namespace {

void writeTo(iface::IHostLogger* logger, std::int32_t level, const char* prefix, const char* name) noexcept {
    if (!logger) return;
    try {
        // For the name "process" the entry line reads "{{ Einstieg >>process<<".
        logger->log(level, std::string(prefix) + name + "<<");
    } catch (...) {
        // Tracing never changes the outcome of the traced operation.
    }
}

}  // namespace

iface::IHostLogger* getHostLogger() {
    const iface::LoggerFactory factory = getLoggerFactory();
    return factory ? factory() : nullptr;
}

iface::ILogLevelQuery* getHostLogLevelQuery() {
    const iface::LogLevelQueryFactory factory = getLogLevelQueryFactory();
    return factory ? factory() : nullptr;
}

bool isLogLevelEnabled(std::int32_t level) noexcept {
    try {
        const iface::ILogLevelQuery* query = getHostLogLevelQuery();
        // Without a query each level counts as enabled; a query that throws counts as disabled.
        return !query || query->isEnabled(level);
    } catch (...) {
        return false;
    }
}

void logText(std::int32_t level, const std::string& text) noexcept {
    try {
        if (iface::IHostLogger* logger = getHostLogger()) logger->log(level, text);
    } catch (...) {
        // Diagnostics must not break the work they describe.
    }
}

// If fetching the logger throws, logger_ stays null and writeTo drops both lines.
ScopeTrace::ScopeTrace(std::int32_t level, const char* name) noexcept : logger_(nullptr), level_(level), name_(name) {
    try {
        logger_ = getHostLogger();
    } catch (...) {
    }
    writeTo(logger_, level_, "{{ Einstieg >>", name_);
}

ScopeTrace::~ScopeTrace() { writeTo(logger_, level_, "}} Ausstieg >>", name_); }

}  // namespace tarq::wru2
