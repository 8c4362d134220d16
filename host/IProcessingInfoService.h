// Host interface of the processing-information service: named settings that tell
// the host how submissions of the plug-in's data type are handled.
#pragma once

#include <string>

namespace tarq::plugin2::iface {

class IHostObject;

class IProcessingInfoService {
public:
    virtual ~IProcessingInfoService() = default;
    // False leaves `value` unchanged.
    virtual bool getValue(const std::string& key, std::string& value) const = 0;
    virtual void setValue(const std::string& key, const std::string& value) = 0;
    virtual IHostObject* getHost() = 0;
    virtual const IHostObject* getHost() const = 0;
};

}  // namespace tarq::plugin2::iface
