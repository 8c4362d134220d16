// The data type's three XML schemas as the module carries them, zlib-compressed,
// in the parallel-array form that the schema resolver registers.
#pragma once

#include <cstdint>

namespace tarq::wru2 {

inline constexpr const char* kEntrySchemaName = "mirtak11_Pemo_2023_extern.xsd";
inline constexpr const char* kSchemaVersionLabel = "Pemo (4.0-41.2-0)";

// Four arrays in schema order, each ended by a null pointer or 0.
struct SchemaTable {
    const unsigned char* data[4];
    const char* names[4];
    std::uint32_t compressedSizes[4];
    std::uint32_t uncompressedSizes[4];
};

// Built once on first use.
const SchemaTable& schemaTable();

}  // namespace tarq::wru2
