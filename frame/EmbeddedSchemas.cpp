/*
 * Gathers the three embedded schemas into one table that is built on the first call and shared by
 * reference afterwards.
 */
#include "frame/EmbeddedSchemas.h"

#include "resources/schema_mirtak11_pemo_2023_extern.h"
#include "resources/schema_pemo_2023.h"
#include "resources/schema_pemo_2023_nutzdaten.h"

namespace tarq::wru2 {

const SchemaTable& schemaTable() {
    // The sizes are those the build measured when it embedded the files.
    static const SchemaTable table = [] {
        const tarq::util::EmbeddedResource* resources[] = {&schema_pemo_2023, &schema_pemo_2023_nutzdaten,
                                                            &schema_mirtak11_pemo_2023_extern};
        const char* names[] = {"Pemo-2023.xsd", "Pemo-2023-Nutzdaten.xsd", kEntrySchemaName};
        SchemaTable t{};
        // Resource and name are paired by position, so both lists must keep the same order, and a
        // further schema needs this bound raised as well.
        for (int i = 0; i < 3; ++i) {
            t.data[i] = resources[i]->data;
            t.names[i] = names[i];
            t.compressedSizes[i] = static_cast<std::uint32_t>(resources[i]->storedSize);
            t.uncompressedSizes[i] = static_cast<std::uint32_t>(resources[i]->originalSize);
        }
        return t;
    }();
    return table;
}

}  // namespace tarq::wru2
