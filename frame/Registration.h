// The initialisation of the plug-in: the version texts it announces and the four
// service registrations with their information map, built from the validator's
// meta values.
#pragma once

#include <string>

#include <boost/any.hpp>

#include "host/IPluginRegistry.h"
#include "runtime/control/IWRValidator.h"

namespace tarq::wru2 {

// Inserts (key, value) when the meta value holds a non-empty text; an existing
// entry stays.
void addTextMeta(const boost::any& value, const std::string& key, plugin2::iface::ServiceInfoMap& map);

// The information map without the print-template entry; without a validator it
// holds the run-time version only.
plugin2::iface::ServiceInfoMap buildInfoMap(mirtakrules_51_0::IWRValidator* validator);

// Announces the versions and registers select lists (1), processing information
// (4), schema resolution (7) and data processing (2), in this order.
void registerPlugin(plugin2::iface::IPluginRegistry& registry, mirtakrules_51_0::IWRValidator* validator);

}  // namespace tarq::wru2
