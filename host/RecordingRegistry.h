// Stand-in of the host's plug-in registry: it keeps every call in order, so the
// test host and the tests can show and check what the module announced.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/IPluginRegistry.h"

namespace tarq::plugin2::standin {

class RecordingRegistry : public iface::IPluginRegistry {
public:
    struct Versions {
        std::string product, file, third;
    };
    struct Registration {
        std::int32_t serviceType;
        std::string factoryName;
        std::string pluginId;
        iface::ServiceInfoMap info;
    };
    // One entry per call, in call order; exactly one of the two is set.
    struct Call {
        bool isVersions;
        Versions versions;
        Registration registration;
    };

    bool setVersions(const std::string& productVersion, const std::string& fileVersion,
                     const std::string& thirdVersion) override;
    bool registerService(std::int32_t serviceType, const std::string& factoryName, const std::string& pluginId,
                         const iface::ServiceInfoMap& info) override;

    const std::vector<Call>& calls() const { return calls_; }
    std::vector<Registration> registrations() const;

private:
    std::vector<Call> calls_;
};

}  // namespace tarq::plugin2::standin
