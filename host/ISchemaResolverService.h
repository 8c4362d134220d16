// Host interface of the schema resolver: which schema a submission starts from, a
// version label, and the compressed bytes of each schema by name.
#pragma once

#include <cstdint>
#include <string>

namespace tarq::plugin2::iface {

class IHostObject;

class ISchemaResolverService {
public:
    virtual ~ISchemaResolverService() = default;
    virtual bool getEntrySchemaName(std::string& name) const = 0;
    virtual bool getSecondSchemaName(std::string& name) const = 0;
    // The data stay zlib-compressed; inflating them yields `uncompressedSize` bytes.
    virtual bool resolveSchema(std::string name, const unsigned char*& data, std::uint64_t& uncompressedSize,
                               std::uint64_t& compressedSize) const = 0;
    virtual std::string getVersionLabel() const = 0;
    virtual std::string getReservedText() const = 0;
    virtual IHostObject* getHost() = 0;
    virtual const IHostObject* getHost() const = 0;
};

}  // namespace tarq::plugin2::iface
