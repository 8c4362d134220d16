/*
 * Turns the validator's meta values into one information map and announces it, with the version
 * texts, to the host's registry. Values that are missing, empty or not text leave no entry, so the
 * map can be smaller without any error. The same map object goes through all four registrations
 * and gains the print-template entry just before the last one, so the order of the calls decides
 * which registration is made with it.
 */
#include "frame/Registration.h"

#include "frame/PluginConstants.h"

namespace tarq::wru2 {

namespace iface = plugin2::iface;

void addTextMeta(const boost::any& value, const std::string& key, iface::ServiceInfoMap& map) {
    // The pointer form of any_cast gives null for an empty value or another type instead of
    // throwing.
    const auto* text = boost::any_cast<std::string>(&value);
    if (text && !text->empty()) map.emplace(key, *text);
}

iface::ServiceInfoMap buildInfoMap(mirtakrules_51_0::IWRValidator* validator) {
    iface::ServiceInfoMap map;
    if (validator) {
        addTextMeta(validator->getWert("Version"), "Label-Information", map);
        addTextMeta(validator->getWert("BranchUrsprung"), "Branch-Information", map);
        addTextMeta(validator->getWert("Datenart"), "Datenart", map);
        // Held in a local because the flag pointer below points into it.
        const boost::any vzBasiert = validator->getWert("VZbasiert");
        // Without a bool here neither entry is made; true asks for "VZ", false for "AppVersion".
        if (const auto* flag = boost::any_cast<bool>(&vzBasiert)) {
            if (*flag)
                addTextMeta(validator->getWert("VZ"), "Veranlagungszeitraum", map);
            else
                addTextMeta(validator->getWert("AppVersion"), "Version", map);
        }
    }
    map.emplace("WRU Runtime-Version", kRuntimeVersion);
    return map;
}

void registerPlugin(iface::IPluginRegistry& registry, mirtakrules_51_0::IWRValidator* validator) {
    registry.setVersions(kProductVersion, kFileVersion, kThirdVersion);
    iface::ServiceInfoMap map = buildInfoMap(validator);
    const std::string pluginId = kPluginId;
    registry.registerService(iface::kServiceSelectList, kSelectListFactoryName, pluginId, map);
    registry.registerService(iface::kServiceProcessingInfo, kProcessingInfoFactoryName, pluginId, map);
    registry.registerService(iface::kServiceSchemaResolver, kSchemaResolverFactoryName, pluginId, map);
    // The print template is announced as name "*" version.
    map["Druckvorlage-Information"] = std::string(kPrintTemplateName) + "*" + kPrintTemplateVersion;
    registry.registerService(iface::kServiceDataProcessing, kDataProcessingFactoryName, pluginId, map);
}

}  // namespace tarq::wru2
