// The schema-resolver service: names the entry schema of a submission, gives a
// version label and hands out a schema's compressed bytes by name, from a table
// of registered schemas or from producer functions.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "frame/BasePluginService.h"
#include "host/ISchemaResolverService.h"

namespace tarq::wru2 {

class BaseResolverService : public BasePluginService<plugin2::iface::ISchemaResolverService> {
public:
    // Produces a schema's data and fills both sizes.
    using Producer = const unsigned char* (*)(std::uint64_t& uncompressedSize, std::uint64_t& compressedSize);
    struct ProducerEntry {
        const char* name;
        Producer produce;
    };

    BaseResolverService(plugin2::iface::IHostObject* host, const char* entrySchemaName,
                        const char* secondSchemaName, const char* versionLabel);
    BaseResolverService(plugin2::iface::IHostObject* host, const ProducerEntry* producers,
                        std::uint64_t producerCount);

    // Parallel arrays, ended by a null data pointer; a name already present keeps
    // its first entry.
    void addSchemas(const unsigned char* const* data, const char* const* names,
                    const std::uint32_t* compressedSizes, const std::uint32_t* uncompressedSizes);

    bool getEntrySchemaName(std::string& name) const override;
    bool getSecondSchemaName(std::string& name) const override;
    bool resolveSchema(std::string name, const unsigned char*& data, std::uint64_t& uncompressedSize,
                       std::uint64_t& compressedSize) const override;
    // "NN" without a label.
    std::string getVersionLabel() const override;
    std::string getReservedText() const override;

private:
    struct Schema {
        const unsigned char* data;
        std::uint64_t compressedSize;
        std::uint64_t uncompressedSize;
    };

    const ProducerEntry* producers_ = nullptr;
    std::uint64_t producerCount_ = 0;
    std::map<std::string, Schema> schemas_;
    const char* entrySchemaName_ = nullptr;
    const char* secondSchemaName_ = nullptr;
    const char* versionLabel_ = nullptr;
};

}  // namespace tarq::wru2
