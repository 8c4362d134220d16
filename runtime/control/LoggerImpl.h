// A logger that writes nothing and answers every query with false, for checks
// outside a validation run (single-field validation); a ValidationLogger over it
// never measures time.
#pragma once

#include "runtime/control/ILogger.h"

namespace mirtakrules_51_0 {

class LoggerImpl : public ILogger {
public:
    void info(const std::string&) override {}
    void debug(const std::string&) override {}
    void trace(const std::string&) override {}
    void warn(const std::string&) override {}
    void error(const std::string&) override {}
    void fatal(const std::string&) override {}

    bool isDebugMode() const override { return false; }
    bool isInfoEnabled() const override { return false; }
    bool isDebugEnabled() const override { return false; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return false; }
    bool isFatalEnabled() const override { return false; }
};

}  // namespace mirtakrules_51_0
