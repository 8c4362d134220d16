// Reference tables of a data type, shipped by its generated code as zlib-compressed
// CSV texts: decompressed and parsed once when the cache is built, then looked up
// by table name (table enumerations read their codes from one column).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace mirtakrules_51_0 {

// One table of the generated code; an array of them ends with a null data pointer.
struct TabellenDeskriptor {
    const char* name;
    std::int32_t laenge;          // bytes of the decompressed CSV text
    std::int32_t gepackteLaenge;  // bytes of the compressed data
    const unsigned char* daten;   // a zlib stream
};

// Column name to the column's values in row order.
using Tabelle = std::map<std::string, std::vector<std::string>>;

class ITableCache {
public:
    // Builds every table; a table name given twice keeps the first table. Throws
    // std::runtime_error for data that does not decompress or parse.
    explicit ITableCache(const TabellenDeskriptor* tabellen);
    virtual ~ITableCache() = default;

    // Throws std::out_of_range "invalid map<K, T> key" for a name not loaded.
    const Tabelle& getTabelle(const std::string& name) const;

private:
    std::map<std::string, Tabelle> tabellen_;
};

Tabelle ladeTabelle(const TabellenDeskriptor& tabelle);
// Header line of column names, then one row per non-empty line; cells split at ";"
// and trimmed of white space. The name is used only in the error message.
Tabelle leseCsv(const std::string& name, const std::string& text);

}  // namespace mirtakrules_51_0
