// The module's undecorated C exports that this folder provides: initialisation,
// the service-type list, and the factories of the processing-information,
// select-list, schema-resolver and data-processing services. No exception leaves any of them.
#pragma once

#include "host/PluginExports.h"

extern "C" {

// Announces the versions and registers the four services; false only for a
// missing registry.
bool tarq_plugin2_initialize(tarq::plugin2::iface::IPluginRegistry* registry);

// Appends 2 (data processing) to the host's list.
void tarq_plugin_get_types(tarq::plugin2::iface::ServiceTypeList* types);

// Each returns a new service owning `host`, or null when it cannot be built.
tarq::plugin2::iface::IProcessingInfoService* tarq_plugin_get_processinginformation_service_pemo(
    tarq::plugin2::iface::IHostObject* host);
tarq::plugin2::iface::ISelectListService* tarq_plugin_get_selectlistservice_pemo(
    tarq::plugin2::iface::IHostObject* host);
tarq::plugin2::iface::ISchemaResolverService* tarq_plugin_get_schema_resolver_service_pemo(
    tarq::plugin2::iface::IHostObject* host);
tarq::plugin2::iface::IMirtakDataProcessingService* tarq_plugin_get_dataprocessing_service_pemo(
    tarq::plugin2::iface::IHostObject* host);
}
