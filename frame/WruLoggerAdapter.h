// Gives the rules run time the host logger: every run-time message goes to the
// host log with the prefix "WRU  "; debug mode comes from an integer host setting,
// read once when the adapter is made (it lives for one validation run).
#pragma once

#include <string>

#include "runtime/control/ILogger.h"

namespace tarq::plugin2::iface {
class IHostObject;
class ISettings;
}  // namespace tarq::plugin2::iface

namespace tarq::wru2 {

// Key of the host setting whose lowest byte switches the run time's debug mode.
// The module holds it only scrambled and unscrambles it once, when it is loaded.
extern const std::string kRuntimeDebugSettingKey;

class WruLoggerAdapter : public mirtakrules_51_0::ILogger {
public:
    // Takes the settings of the host context when the host offers them and reads
    // the debug setting from them.
    explicit WruLoggerAdapter(plugin2::iface::IHostObject* host);

    void info(const std::string& text) override;
    void debug(const std::string& text) override;
    void trace(const std::string& text) override;
    void warn(const std::string& text) override;
    void error(const std::string& text) override;
    void fatal(const std::string& text) override;

    // The run time asks these at every trace point, so they only read a member.
    bool isDebugMode() const override { return debugModus_; }
    bool isInfoEnabled() const override { return true; }
    bool isDebugEnabled() const override { return debugModus_; }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }

private:
    // Owned by the host context, not released here.
    plugin2::iface::ISettings* settings_ = nullptr;
    bool debugModus_ = false;
};

}  // namespace tarq::wru2
