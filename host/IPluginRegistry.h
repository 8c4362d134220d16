// The host's plug-in registry, handed to the module's initialisation export: the
// module announces its version texts and registers its service factories here.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace tarq::plugin2::iface {

// Information map of a registration; keys compared bytewise.
using ServiceInfoMap = std::map<std::string, std::string>;

// Service types as the host numbers them.
inline constexpr std::int32_t kServiceSelectList = 1;
inline constexpr std::int32_t kServiceDataProcessing = 2;
inline constexpr std::int32_t kServiceProcessingInfo = 4;
inline constexpr std::int32_t kServiceSchemaResolver = 7;

class IPluginRegistry {
public:
    virtual ~IPluginRegistry() = default;
    // The host copies what it keeps; the results are the host's own.
    virtual bool setVersions(const std::string& productVersion, const std::string& fileVersion,
                             const std::string& thirdVersion) = 0;
    virtual bool registerService(std::int32_t serviceType, const std::string& factoryName,
                                 const std::string& pluginId, const ServiceInfoMap& info) = 0;
};

}  // namespace tarq::plugin2::iface
