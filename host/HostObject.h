// Stand-in of the host's context object: it carries the settings of one context
// (a key-value map) that host factory 1 hands out.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "host/IHostObject.h"
#include "host/ISettings.h"

namespace tarq::plugin2::standin {

// The host's own setting of an external print template. A host holds it, empty
// while no external template is configured.
inline constexpr const char* kDruckvorlageSetting = "tarq.print.druckvorlage";

class MapSettings : public iface::ISettings {
public:
    std::map<std::string, std::string> texts{{kDruckvorlageSetting, ""}};
    std::map<std::string, std::int32_t> integers;

    // 0 when found, 1 when the key is absent.
    std::int32_t getString(const std::string& key, std::string& value) const override;
    std::int32_t getInt(const std::string& key, std::int32_t& value) const override;
};

class HostObject : public iface::IHostObject {
public:
    HostObject() = default;
    explicit HostObject(MapSettings settings) : settings_(std::move(settings)) {}
    MapSettings& settings() { return settings_; }

private:
    MapSettings settings_;
};

}  // namespace tarq::plugin2::standin
