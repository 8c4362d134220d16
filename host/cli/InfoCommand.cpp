/*
 * Drives the module's information side: runInfo lists what the module registers and offers,
 * runSchema writes one embedded schema. runInfo first lets the module's initialise function fill a
 * RecordingRegistry, and the rest of the listing works from what was recorded there, including the
 * factory names used to create services. runSchema skips that step and asks for a factory by a
 * fixed name. Both check schemas through inflateSchema, and services live in unique_ptrs that end
 * before the caller's module does.
 */
#include <zlib.h>

#include <memory>
#include <vector>

#include "host/HostObject.h"
#include "host/IProcessingInfoService.h"
#include "host/ISchemaResolverService.h"
#include "host/PluginExports.h"
#include "host/RecordingRegistry.h"
#include "host/cli/Commands.h"
#include "host/cli/PluginModule.h"

namespace tarq::plugin2::testhost {

namespace {

// The keys a host asks the processing information for.
const char* const kProcessingKeys[] = {
    "isBetaVersion",  "verfahren",       "datenArt",          "allowNonAuthenticatedTransmission",
    "allowAuthenticatedTransmission", "allowPrinting", "validateXmlFull", "allowMultipleData",
    "validReceiver",
};

// Serves twice: listSchemas reports on each of these names, and runSchema tries them to tell the
// user which schemas can be asked for.
const char* const kSchemaNames[] = {"Pemo-2023.xsd", "Pemo-2023-Nutzdaten.xsd", "mirtak11_Pemo_2023_extern.xsd"};

// Inflates a resolved schema; false when the stream does not yield exactly the size.
bool inflateSchema(const unsigned char* data, std::uint64_t compressed, std::uint64_t uncompressed,
                   std::string& text) {
    // uncompress takes the buffer's capacity in length and writes the real size back. A stream
    // that is too long fails with an error code; one that is too short returns Z_OK with a smaller
    // length, so both are tested.
    text.assign(static_cast<std::size_t>(uncompressed), '\0');
    uLongf length = static_cast<uLongf>(uncompressed);
    const int rc = ::uncompress(reinterpret_cast<Bytef*>(text.data()), &length, data, static_cast<uLong>(compressed));
    return rc == Z_OK && length == uncompressed;
}

// Null both when the name is not exported and when the factory itself returns null, so callers
// need a single test. The result must be destroyed while the module is still loaded, as its code
// lives there.
template <class Service, class Factory>
std::unique_ptr<Service> createService(const PluginModule& module, const char* name) {
    const auto factory = module.find<Factory>(name);
    if (!factory) return nullptr;
    return std::unique_ptr<Service>(factory(new standin::HostObject()));
}

void listProcessingInfo(const PluginModule& module, const std::string& factoryName, std::ostream& out) {
    auto service = createService<iface::IProcessingInfoService, iface::ProcessingInfoFactory>(module, factoryName.c_str());
    if (!service) {
        out << "processing information: service not available\n";
        return;
    }
    out << "processing information:\n";
    for (const char* key : kProcessingKeys) {
        std::string value;
        if (service->getValue(key, value))
            out << "  " << key << " = " << value << '\n';
        else
            out << "  " << key << " (not set)\n";
    }
}

void listSchemas(const PluginModule& module, const std::string& factoryName, std::ostream& out) {
    auto service = createService<iface::ISchemaResolverService, iface::SchemaResolverFactory>(module, factoryName.c_str());
    if (!service) {
        out << "schema resolver: service not available\n";
        return;
    }
    // The placeholders stay in the output if the calls leave the strings untouched; their return
    // values are not looked at.
    std::string entry = "(none)", second = "(none)";
    service->getEntrySchemaName(entry);
    service->getSecondSchemaName(second);
    out << "schema resolver:\n  entry schema: " << entry << "\n  second schema: " << second
        << "\n  version label: " << service->getVersionLabel() << '\n';
    for (const char* name : kSchemaNames) {
        const unsigned char* data = nullptr;
        std::uint64_t uncompressed = 0, compressed = 0;
        if (!service->resolveSchema(name, data, uncompressed, compressed)) {
            out << "  " << name << ": not resolved\n";
            continue;
        }
        // The inflated text serves the check alone and is dropped after each name.
        std::string text;
        out << "  " << name << ": compressed " << compressed << ", uncompressed " << uncompressed << ", "
            << (inflateSchema(data, compressed, uncompressed, text) ? "inflates" : "DOES NOT INFLATE") << '\n';
    }
}

}  // namespace

// Returns 2 without an initialise export, 1 when initialise answers false, else 0. After a false
// answer the listing still goes on with whatever was recorded.
int runInfo(const PluginModule& module, std::ostream& out) {
    const auto initialize = module.find<iface::InitializeFunction>(iface::kInitializeExport);
    if (!initialize) {
        out << "module exports no " << iface::kInitializeExport << '\n';
        return 2;
    }
    standin::RecordingRegistry registry;
    // This call fills the registry that the loops below read, so it has to come first.
    const bool ok = initialize(&registry);
    out << iface::kInitializeExport << ": " << (ok ? "true" : "false") << '\n';
    for (const auto& call : registry.calls()) {
        // Version calls and service registrations are recorded in one sequence, and the flag tells
        // which member of the entry holds data. Printing in this order shows the order of the
        // module's calls.
        if (call.isVersions) {
            out << "setVersions \"" << call.versions.product << "\" \"" << call.versions.file << "\" \""
                << call.versions.third << "\"\n";
            continue;
        }
        const auto& r = call.registration;
        out << "registerService " << r.serviceType << ' ' << r.factoryName << ' ' << r.pluginId << '\n';
        for (const auto& [key, value] : r.info) out << "  " << key << " = " << value << '\n';
    }

    // This export is optional here: its absence is printed but does not change the returned
    // status.
    if (const auto getTypes = module.find<iface::GetTypesFunction>(iface::kGetTypesExport)) {
        iface::ServiceTypeList types;
        getTypes(&types);
        out << "service types:";
        for (const std::int32_t t : types) out << ' ' << t;
        out << '\n';
    } else {
        out << "module exports no " << iface::kGetTypesExport << '\n';
    }

    for (const auto& r : registry.registrations()) {
        // Looks up the address without calling it, so a registered name that the library does not
        // export shows up before any service is created.
        const bool exported = module.find<void*>(r.factoryName) != nullptr;
        out << "factory " << r.serviceType << ' ' << r.factoryName << ": " << (exported ? "exported" : "not exported")
            << '\n';
    }
    // Just these two service types are created and queried; other registrations end with the
    // export line above. A type registered twice is listed twice, each time through its own
    // factory name.
    for (const auto& r : registry.registrations()) {
        if (r.serviceType == iface::kServiceProcessingInfo) listProcessingInfo(module, r.factoryName, out);
        if (r.serviceType == iface::kServiceSchemaResolver) listSchemas(module, r.factoryName, out);
    }
    // The status reflects initialise alone. A service that is not available or a schema that does
    // not inflate appears in the text but still leaves 0.
    return ok ? 0 : 1;
}

int runSchema(const PluginModule& module, const std::string& name, std::ostream& out, std::ostream& err) {
    const auto factory =
        module.find<iface::SchemaResolverFactory>("tarq_plugin_get_schema_resolver_service_pemo");
    // A missing factory becomes a null service, so the test below covers that case and a factory
    // that returns null.
    std::unique_ptr<iface::ISchemaResolverService> service(factory ? factory(new standin::HostObject()) : nullptr);
    if (!service) {
        err << "pemo_testhost schema: module offers no schema resolver\n";
        return 2;
    }
    // On success data points at the compressed bytes and the two sizes describe them. The code
    // here does not free data, so the service has to stay alive until the bytes are inflated.
    const unsigned char* data = nullptr;
    std::uint64_t uncompressed = 0, compressed = 0;
    if (!service->resolveSchema(name, data, uncompressed, compressed)) {
        err << "pemo_testhost schema: the module embeds no schema " << name << "; it embeds:";
        for (const char* known : kSchemaNames) {
            // Reuses the output variables of the failed request, whose values are no longer
            // needed; the return value is what counts.
            if (service->resolveSchema(known, data, uncompressed, compressed)) err << ' ' << known;
        }
        err << '\n';
        return 1;
    }
    // The whole schema is inflated before anything is written, so a failure leaves `out` empty
    // instead of holding half a schema.
    std::string text;
    if (!inflateSchema(data, compressed, uncompressed, text)) {
        err << "pemo_testhost schema: " << name << " does not inflate to its size\n";
        return 1;
    }
    // Written by length with nothing added, so redirected output has exactly the bytes of the
    // schema.
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return 0;
}

}  // namespace tarq::plugin2::testhost
