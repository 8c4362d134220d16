// A processing step over a whole process request (all payload blocks at once), as
// the request-wide checks and the loop over the blocks are.
#pragma once

#include <string>

#include "frame/ResultCodes.h"

namespace tarq::plugin2::iface {
class IRequest;
class IResultCollector;
}  // namespace tarq::plugin2::iface

namespace tarq::wru2 {

class ProcessingContext;

class IProcessingStep {
public:
    virtual ~IProcessingStep() = default;
    virtual ResultCode run(plugin2::iface::IRequest& request, const ProcessingContext& context,
                           plugin2::iface::IResultCollector& results) = 0;
    // How many steps of this subtree have the type name `name`.
    virtual unsigned isNamed(const std::string& name) const = 0;
};

}  // namespace tarq::wru2
