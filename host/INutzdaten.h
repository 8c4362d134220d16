// The host's view of a request's payload: the plug-in's own block list, owned by
// the request once handed over and deleted through this interface.
#pragma once

namespace tarq::plugin2::iface {

class INutzdaten {
public:
    virtual ~INutzdaten() = default;
    // Writes the list to the host log.
    virtual void dump() const = 0;
};

}  // namespace tarq::plugin2::iface
