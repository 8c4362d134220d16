// What the test host's commands over one envelope share: the envelope file's text
// and the module's data-processing service over a host context with settings.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "host/HostObject.h"
#include "host/IMirtakDataProcessingService.h"

namespace tarq::plugin2::testhost {

class PluginModule;

// Takes "KEY=VALUE" into the settings, as a text and, when the value is a number
// of up to nine digits, as an integer too. False for a text without a key.
bool addSetting(const std::string& keyValue, standin::MapSettings& settings);

// False, with "pemo_testhost COMMAND: cannot read PATH" on `err`, when the file
// cannot be read.
bool readEnvelope(const std::string& path, std::string& text, const char* command, std::ostream& err);

// Null, with the reason on `err`, when the module offers no data-processing service.
std::unique_ptr<iface::IMirtakDataProcessingService> createDataProcessingService(const PluginModule& module,
                                                                                const standin::MapSettings& settings,
                                                                                const char* command,
                                                                                std::ostream& err);

}  // namespace tarq::plugin2::testhost
