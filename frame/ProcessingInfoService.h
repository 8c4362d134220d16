// The processing-information service: the host reads the data type's processing
// table through it, by key.
#pragma once

#include <map>
#include <string>

#include "frame/BasePluginService.h"
#include "host/IProcessingInfoService.h"

namespace tarq::wru2 {

class ProcessingInfoService : public BasePluginService<plugin2::iface::IProcessingInfoService> {
public:
    explicit ProcessingInfoService(plugin2::iface::IHostObject* host) : BasePluginService(host) {}

    bool getValue(const std::string& key, std::string& value) const override;
    // The first value set for a key stays.
    void setValue(const std::string& key, const std::string& value) override;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace tarq::wru2
