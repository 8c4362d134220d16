// The data type's static metadata tables: descriptor, containers, fields with their
// formats and key figures, and the permitted characters. MetaDatenartVZApp builds
// the data type's metadata from them; nothing else reads them.
#pragma once

#include "runtime/data/MetaTabellen.h"

#include <cstddef>
#include <cstdint>

namespace tarq_pemo_2023 {

// A format of the format table: its type code and its record.
struct FormatVerweis {
    std::int32_t typ;
    const void* daten;
};

inline constexpr std::size_t ANZAHL_CONTAINER = 8;
inline constexpr std::size_t ANZAHL_FELDER = 127;
inline constexpr std::size_t ANZAHL_FORMATE = 26;
inline constexpr std::size_t ANZAHL_ERLAUBTE_ZEICHEN = 188;

extern const mirtakrules_51_0::DatenartDeskriptor DESKRIPTOR;
// ANZAHL_CONTAINER records and the end record.
extern const mirtakrules_51_0::ContainerSatz CONTAINER[ANZAHL_CONTAINER + 1];
// ANZAHL_FELDER records and the end record: the data type's one field group.
extern const mirtakrules_51_0::FeldSatz FELDER[ANZAHL_FELDER + 1];
// The field groups, ended by a null pointer.
extern const mirtakrules_51_0::FeldSatz* const FELDTABELLE[2];
// The formats in the order of their numbers 1 to 26.
extern const FormatVerweis FORMATE[ANZAHL_FORMATE];
// Permitted code points in ascending order.
extern const std::int32_t ERLAUBTE_ZEICHEN[ANZAHL_ERLAUBTE_ZEICHEN];

}  // namespace tarq_pemo_2023
