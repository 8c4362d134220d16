// Value tables for table-enumeration tests: CSV texts compressed as the generated
// table records hold them, kept alive as long as the records that point to them.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <list>
#include <string>

#include "runtime/data/ITableCache.h"

namespace mirtakrules_51_0::testtabellen {

class GepackteTabellen {
public:
    TabellenDeskriptor satz(const char* name, const std::string& csv) {
        uLongf laenge = compressBound(static_cast<uLong>(csv.size()));
        std::string& daten = daten_.emplace_back(laenge, '\0');
        compress(reinterpret_cast<Bytef*>(daten.data()), &laenge, reinterpret_cast<const Bytef*>(csv.data()),
                 static_cast<uLong>(csv.size()));
        return {name, static_cast<std::int32_t>(csv.size()), static_cast<std::int32_t>(laenge),
                reinterpret_cast<const unsigned char*>(daten.data())};
    }

private:
    std::list<std::string> daten_;
};

inline constexpr TabellenDeskriptor kEnde = {nullptr, 0, 0, nullptr};

}  // namespace mirtakrules_51_0::testtabellen
