// The host's logger (host factory 8) and its log-level query (host factory 9).
// Levels: 0 trace, 1 detail, 2 summaries and settings, 3 warnings, 4 errors.
#pragma once

#include <cstdint>
#include <string>

namespace tarq::plugin2::iface {

class IHostLogger {
public:
    virtual ~IHostLogger() = default;
    virtual void log(std::int32_t level, const std::string& text) = 0;
};

class ILogLevelQuery {
public:
    virtual ~ILogLevelQuery() = default;
    virtual bool isEnabled(std::int32_t level) const = 0;
};

}  // namespace tarq::plugin2::iface
