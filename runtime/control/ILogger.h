// The logger that the host hands to the run time. The run time asks the queries
// before it builds any text, often, so they must be cheap.
#pragma once

#include <string>

namespace mirtakrules_51_0 {

class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void info(const std::string& text) = 0;
    virtual void debug(const std::string& text) = 0;
    virtual void trace(const std::string& text) = 0;
    virtual void warn(const std::string& text) = 0;
    virtual void error(const std::string& text) = 0;
    virtual void fatal(const std::string& text) = 0;

    virtual bool isDebugMode() const = 0;
    virtual bool isInfoEnabled() const = 0;
    virtual bool isDebugEnabled() const = 0;
    virtual bool isWarnEnabled() const = 0;
    virtual bool isErrorEnabled() const = 0;
    virtual bool isFatalEnabled() const = 0;
};

}  // namespace mirtakrules_51_0
