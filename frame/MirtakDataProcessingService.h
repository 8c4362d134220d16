// Common base of the data-processing services of rule-based data types: the host
// interface, the owned host object, and the service's own copy of the
// processing-information table.
#pragma once

#include <utility>

#include "frame/BasePluginService.h"
#include "frame/ProcessingInfo.h"
#include "host/IMirtakDataProcessingService.h"

namespace tarq::wru2 {

class MirtakDataProcessingService : public BasePluginService<plugin2::iface::IMirtakDataProcessingService> {
public:
    MirtakDataProcessingService(ProcessingInfoPairs table, plugin2::iface::IHostObject* host)
        : BasePluginService(host), info_(std::move(table)) {}

    virtual DataProcessingInfo& getDataProcessingInfo() { return info_; }
    virtual const DataProcessingInfo& getDataProcessingInfo() const { return info_; }

private:
    DataProcessingInfo info_;
};

}  // namespace tarq::wru2
