/*
 * Builds a request that starts with non-null text and control data: the string constructor wraps
 * its text and delegates, and the shared-text one replaces a null argument with empty text or a
 * default ControlData.
 */
#include "host/EnvelopeRequest.h"

namespace tarq::plugin2::standin {

EnvelopeRequest::EnvelopeRequest(std::string envelope, std::unique_ptr<iface::IControlData> control)
    : EnvelopeRequest(std::make_shared<const std::string>(std::move(envelope)), std::move(control)) {}

EnvelopeRequest::EnvelopeRequest(std::shared_ptr<const std::string> envelope,
                                 std::unique_ptr<iface::IControlData> control)
    : envelope_(envelope ? std::move(envelope) : std::make_shared<const std::string>()),
      control_(control ? std::move(control) : std::make_unique<ControlData>()) {}

}  // namespace tarq::plugin2::standin
