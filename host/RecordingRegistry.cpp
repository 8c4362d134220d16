/*
 * Records each announcement of the module as one entry in a single list, which keeps the order
 * between version and service calls, and accepts it unchecked by returning true. registrations()
 * filters that list into a copy.
 */
#include "host/RecordingRegistry.h"

namespace tarq::plugin2::standin {

bool RecordingRegistry::setVersions(const std::string& productVersion, const std::string& fileVersion,
                                    const std::string& thirdVersion) {
    // The empty braces value-initialise the half not used; isVersions tells which half counts.
    calls_.push_back({true, {productVersion, fileVersion, thirdVersion}, {}});
    return true;
}

bool RecordingRegistry::registerService(std::int32_t serviceType, const std::string& factoryName,
                                        const std::string& pluginId, const iface::ServiceInfoMap& info) {
    calls_.push_back({false, {}, {serviceType, factoryName, pluginId, info}});
    return true;
}

std::vector<RecordingRegistry::Registration> RecordingRegistry::registrations() const {
    std::vector<Registration> result;
    for (const Call& call : calls_)
        if (!call.isVersions) result.push_back(call.registration);
    return result;
}

}  // namespace tarq::plugin2::standin
