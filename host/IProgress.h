// A progress reporter of the host (host factory 4), released with `release`.
#pragma once

#include <cstdint>

namespace tarq::plugin2::iface {

class IProgress {
public:
    virtual void report(std::uint32_t phase, std::uint32_t done, std::uint32_t total) = 0;
    virtual void release() = 0;

protected:
    virtual ~IProgress() = default;
};

}  // namespace tarq::plugin2::iface
