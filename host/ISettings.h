// The host's settings of one host context (host factory 1): texts and integers by
// key. A read answers 0 when the key was found.
#pragma once

#include <cstdint>
#include <string>

namespace tarq::plugin2::iface {

class ISettings {
public:
    virtual ~ISettings() = default;
    virtual std::int32_t getString(const std::string& key, std::string& value) const = 0;
    virtual std::int32_t getInt(const std::string& key, std::int32_t& value) const = 0;
};

}  // namespace tarq::plugin2::iface
