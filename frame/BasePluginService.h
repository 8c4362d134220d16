// Common base of the plug-in's four services: it implements one host service
// interface, owns the host object the service was created with, and answers the
// interface's two getHost operations.
#pragma once

#include "host/IHostObject.h"

namespace tarq::wru2 {

template <class HostInterface>
class BasePluginService : public HostInterface {
public:
    explicit BasePluginService(plugin2::iface::IHostObject* host) : host_(host) {}
    ~BasePluginService() override {
        delete host_;
        host_ = nullptr;
    }
    BasePluginService(const BasePluginService&) = delete;
    BasePluginService& operator=(const BasePluginService&) = delete;

    plugin2::iface::IHostObject* getHost() override { return host_; }
    const plugin2::iface::IHostObject* getHost() const override { return host_; }

private:
    plugin2::iface::IHostObject* host_;
};

}  // namespace tarq::wru2
