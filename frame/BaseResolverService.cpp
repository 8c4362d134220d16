/*
 * Answers schema questions from data the service does not own: names, label, producer table and
 * schema bytes are kept as pointers and must outlive it. One constructor sets the names and the
 * label, the other the producer table; what a constructor leaves out stays null or zero.
 * addSchemas fills a map, and resolveSchema asks the producers before it looks there. The lookups
 * run inside detail::lastResort, each with a fallback of false or an empty string.
 */
#include "frame/BaseResolverService.h"

#include "frame/detail/LastResort.h"

namespace tarq::wru2 {

namespace {

// A null source returns false and leaves the target as it was; assigning a null pointer to a
// std::string would be undefined.
bool copyName(const char* source, std::string& target) {
    if (!source) return false;
    target = source;
    return true;
}

}  // namespace

BaseResolverService::BaseResolverService(plugin2::iface::IHostObject* host, const char* entrySchemaName,
                                         const char* secondSchemaName, const char* versionLabel)
    : BasePluginService(host),
      entrySchemaName_(entrySchemaName),
      secondSchemaName_(secondSchemaName),
      versionLabel_(versionLabel) {}

BaseResolverService::BaseResolverService(plugin2::iface::IHostObject* host, const ProducerEntry* producers,
                                         std::uint64_t producerCount)
    : BasePluginService(host), producers_(producers), producerCount_(producers ? producerCount : 0) {}

void BaseResolverService::addSchemas(const unsigned char* const* data, const char* const* names,
                                     const std::uint32_t* compressedSizes, const std::uint32_t* uncompressedSizes) {
    // Only the data array needs the closing null; the other three must have an entry for each
    // schema before it.
    for (std::size_t i = 0; data[i] != nullptr; ++i)
        schemas_.emplace(names[i], Schema{data[i], compressedSizes[i], uncompressedSizes[i]});
}

bool BaseResolverService::getEntrySchemaName(std::string& name) const {
    return detail::lastResort("BaseResolverService::getEntrySchemaName", false,
                              [&] { return copyName(entrySchemaName_, name); });
}

bool BaseResolverService::getSecondSchemaName(std::string& name) const {
    return detail::lastResort("BaseResolverService::getSecondSchemaName", false,
                              [&] { return copyName(secondSchemaName_, name); });
}

bool BaseResolverService::resolveSchema(std::string name, const unsigned char*& data,
                                        std::uint64_t& uncompressedSize, std::uint64_t& compressedSize) const {
    // Cleared first, so an unknown name leaves this size at zero; data and compressedSize then
    // keep the caller's values.
    uncompressedSize = 0;
    return detail::lastResort("BaseResolverService::resolveSchema", false, [&] {
        for (std::uint64_t i = 0; i < producerCount_; ++i) {
            // Entries without a name are skipped. The first match wins, also over a registered
            // schema of the same name.
            if (producers_[i].name && name == producers_[i].name) {
                data = producers_[i].produce(uncompressedSize, compressedSize);
                return true;
            }
        }
        const auto it = schemas_.find(name);
        if (it == schemas_.end()) return false;
        data = it->second.data;
        uncompressedSize = it->second.uncompressedSize;
        compressedSize = it->second.compressedSize;
        return true;
    });
}

std::string BaseResolverService::getVersionLabel() const {
    return detail::lastResort("BaseResolverService::getVersionLabel", std::string(),
                              [&] { return std::string(versionLabel_ ? versionLabel_ : "NN"); });
}

std::string BaseResolverService::getReservedText() const { return std::string(); }

}  // namespace tarq::wru2
