#include "host/EnvelopeRequest.h"

namespace tarq::plugin2::standin {

EnvelopeRequest::EnvelopeRequest(std::string envelope, std::unique_ptr<iface::IControlData> control)
    : envelope_(std::move(envelope)), control_(control ? std::move(control) : std::make_unique<ControlData>()) {}

}  // namespace tarq::plugin2::standin
