// The host's context object: handed opaque to every service factory export and
// to the host factories; a service owns the one it was created with.
#pragma once

namespace tarq::plugin2::iface {

class IHostObject {
public:
    virtual ~IHostObject() = default;
};

}  // namespace tarq::plugin2::iface
