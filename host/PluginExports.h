// What the host expects the plug-in module to export: the C names it looks up and
// the types of those functions.
#pragma once

#include <cstdint>
#include <list>

namespace tarq::plugin2::iface {

class IHostObject;
class IPluginRegistry;
class IProcessingInfoService;
class ISchemaResolverService;
class ISelectListService;
class IMirtakDataProcessingService;

inline constexpr const char* kInitializeExport = "tarq_plugin2_initialize";
inline constexpr const char* kGetTypesExport = "tarq_plugin_get_types";

using ServiceTypeList = std::list<std::int32_t>;
using InitializeFunction = bool (*)(IPluginRegistry* registry);
using GetTypesFunction = void (*)(ServiceTypeList* types);
// Each service factory takes over the host object; the host deletes the service.
using ProcessingInfoFactory = IProcessingInfoService* (*)(IHostObject* host);
using SchemaResolverFactory = ISchemaResolverService* (*)(IHostObject* host);
using SelectListFactory = ISelectListService* (*)(IHostObject* host);
using DataProcessingFactory = IMirtakDataProcessingService* (*)(IHostObject* host);

}  // namespace tarq::plugin2::iface
