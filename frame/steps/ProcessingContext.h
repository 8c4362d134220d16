// What every processing step of one process call gets from the service besides the
// request: the service's host object and the host's tax-number definition object.
// Neither is owned; the record lives on the stack of the process call.
#pragma once

namespace tarq::plugin2::iface {
class IHostObject;
class ISteuernummerDefinition;
}  // namespace tarq::plugin2::iface

namespace tarq::wru2 {

class ProcessingContext {
public:
    // Either may be null: the host may hand a process call no definition object.
    ProcessingContext(plugin2::iface::IHostObject* host,
                      const plugin2::iface::ISteuernummerDefinition* defdaten)
        : host_(host), defdaten_(defdaten) {}

    plugin2::iface::IHostObject* getHost() const { return host_; }
    const plugin2::iface::ISteuernummerDefinition* getDefdaten() const { return defdaten_; }

private:
    plugin2::iface::IHostObject* host_;
    const plugin2::iface::ISteuernummerDefinition* defdaten_;
};

}  // namespace tarq::wru2
