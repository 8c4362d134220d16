/*
 * Offers the C entry points through which the host initialises the module and obtains its
 * services. Their work runs inside a last-resort wrapper, which turns an exception into a fallback
 * value: false, null or nothing. The service factories share one pattern: hold the host object in
 * a unique_ptr, build the service, release the host object to it, finish the setup and return the
 * raw pointer, which the caller then owns.
 */
#include "frame/PluginExports.h"

#include <memory>

#include "frame/BaseResolverService.h"
#include "frame/EmbeddedSchemas.h"
#include "frame/IPrintOperation.h"
#include "frame/PemoDataProcessingService.h"
#include "frame/ProcessingInfo.h"
#include "frame/ProcessingInfoService.h"
#include "frame/Registration.h"
#include "frame/SelectListService.h"
#include "frame/ValidatorInstance.h"
#include "frame/detail/LastResort.h"
#include "resources/druckvorlage_pemo_2023.h"

namespace iface = tarq::plugin2::iface;
namespace wru2 = tarq::wru2;

extern "C" {

bool tarq_plugin2_initialize(iface::IPluginRegistry* registry) {
    return wru2::detail::lastResort("tarq_plugin2_initialize", false, [&] {
        // Tested before the validator instance is requested, so a call without a registry only
        // logs and answers false.
        if (!registry) {
            wru2::logText(wru2::log::kError, "tarq_plugin2_initialize: keine Plugin-Registry uebergeben");
            return false;
        }
        wru2::registerPlugin(*registry, wru2::getValidatorInstance());
        return true;
    });
}

void tarq_plugin_get_types(iface::ServiceTypeList* types) {
    // push_back may throw when memory runs out, so it too stays inside the wrapper; a null list is
    // ignored.
    wru2::detail::lastResortVoid("tarq_plugin_get_types", [&] {
        if (types) types->push_back(iface::kServiceDataProcessing);
    });
}

iface::IProcessingInfoService* tarq_plugin_get_processinginformation_service_pemo(iface::IHostObject* host) {
    // The host hands the object over with the call: a service that cannot be built
    // deletes it, a built one owns it.
    std::unique_ptr<iface::IHostObject> owned(host);
    return wru2::detail::lastResort<iface::IProcessingInfoService*>(
        "tarq_plugin_get_processinginformation_service_pemo", nullptr, [&] {
            auto service = std::make_unique<wru2::ProcessingInfoService>(owned.get());
            // The service owns the host object from here on. The release must come before
            // setValue, because if that throws, the service is destroyed and deletes the host
            // object, which `owned` must not delete again.
            owned.release();
            for (const auto& [key, value] : wru2::processingInfoTable()) service->setValue(key, value);
            return service.release();
        });
}

iface::ISelectListService* tarq_plugin_get_selectlistservice_pemo(iface::IHostObject* host) {
    // Held outside the wrapper, so that a failed construction still deletes the host object when
    // the function returns null.
    std::unique_ptr<iface::IHostObject> owned(host);
    return wru2::detail::lastResort<iface::ISelectListService*>("tarq_plugin_get_selectlistservice_pemo", nullptr, [&] {
        auto service = std::make_unique<wru2::SelectListService>(wru2::getValidatorInstance(), owned.get());
        owned.release();
        return service.release();
    });
}

iface::ISchemaResolverService* tarq_plugin_get_schema_resolver_service_pemo(iface::IHostObject* host) {
    std::unique_ptr<iface::IHostObject> owned(host);
    return wru2::detail::lastResort<iface::ISchemaResolverService*>(
        "tarq_plugin_get_schema_resolver_service_pemo", nullptr, [&] {
            auto service = std::make_unique<wru2::BaseResolverService>(owned.get(), wru2::kEntrySchemaName, nullptr,
                                                                       wru2::kSchemaVersionLabel);
            owned.release();
            // The arrays are parallel: a further schema needs an entry at the same index in all
            // four, ahead of the closing null or 0, and larger arrays in SchemaTable.
            const wru2::SchemaTable& table = wru2::schemaTable();
            service->addSchemas(table.data, table.names, table.compressedSizes, table.uncompressedSizes);
            return service.release();
        });
}

iface::IMirtakDataProcessingService* tarq_plugin_get_dataprocessing_service_pemo(iface::IHostObject* host) {
    std::unique_ptr<iface::IHostObject> owned(host);
    return wru2::detail::lastResort<iface::IMirtakDataProcessingService*>(
        "tarq_plugin_get_dataprocessing_service_pemo", nullptr, [&] {
            const tarq::util::EmbeddedResource& vorlage = druckvorlage_pemo_2023;
            // The stored size goes before the original size; both parameters have the same type,
            // so the compiler would not notice a swap.
            auto service = std::make_unique<tarq::pemo::PemoDataProcessingService>(
                wru2::getValidatorInstance(), tarq::pemo::printOperation(), vorlage.data, vorlage.storedSize,
                vorlage.originalSize, wru2::processingInfoTable(), owned.get());
            owned.release();
            return service.release();
        });
}
}
