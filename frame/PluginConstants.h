// The plug-in's fixed names: its id, the export names of the four service
// factories as registered with the host, and the version texts it announces.
#pragma once

namespace tarq::wru2 {

inline constexpr const char* kPluginId = "Pemo_2023";

inline constexpr const char* kDataProcessingFactoryName = "tarq_plugin_get_dataprocessing_service_pemo";
inline constexpr const char* kProcessingInfoFactoryName = "tarq_plugin_get_processinginformation_service_pemo";
inline constexpr const char* kSchemaResolverFactoryName = "tarq_plugin_get_schema_resolver_service_pemo";
inline constexpr const char* kSelectListFactoryName = "tarq_plugin_get_selectlistservice_pemo";

inline constexpr const char* kProductVersion = "41, 2, 4, 0";
inline constexpr const char* kFileVersion = "2024, 41, 2, 4";
inline constexpr const char* kThirdVersion = "39.2.0.0";

inline constexpr const char* kRuntimeVersion = "51_0";
inline constexpr const char* kPrintTemplateName = "2023_pemo.xml";
inline constexpr const char* kPrintTemplateVersion = "4.0";

}  // namespace tarq::wru2
