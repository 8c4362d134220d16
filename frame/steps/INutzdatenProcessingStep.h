// A processing step over one payload block of a request, run by the loop over the
// blocks with the request's control data.
#pragma once

#include <string>

#include "frame/ResultCodes.h"

namespace tarq::plugin2::iface {
class IControlData;
class IResultCollector;
}  // namespace tarq::plugin2::iface

namespace tarq::wru2 {

class ProcessingContext;
class WRUDaten;

class INutzdatenProcessingStep {
public:
    virtual ~INutzdatenProcessingStep() = default;
    virtual ResultCode run(plugin2::iface::IControlData& controlData, WRUDaten& block,
                           const ProcessingContext& context,
                           plugin2::iface::IResultCollector& results) = 0;
    // How many steps of this subtree have the type name `name`.
    virtual unsigned isNamed(const std::string& name) const = 0;
};

}  // namespace tarq::wru2
