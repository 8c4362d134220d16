// The host's view of one payload block of a request.
#pragma once

#include <string>

namespace tarq::plugin2::iface {

class INutzdatenblock {
public:
    virtual ~INutzdatenblock() = default;
    virtual const std::string& getNutzdatenTicket() const = 0;
};

}  // namespace tarq::plugin2::iface
