// The identifying rows of the creation-date, data-supplier, adviser and employer
// rules: name, path, severity, error id, report field and message, one row per rule
// in the order the runner calls them.
#pragma once

#include <cstdint>
#include <span>

#include "generated/rules/RegelSchema.h"

namespace tarq_pemo_2023 {

// The five mandatory-field rules of the envelope with the level count of their field.
struct PflichtfeldRegel {
    RegelKopf kopf;
    std::int32_t ebenen;
};
inline constexpr std::size_t kAnzahlPflichtfeldRegeln = 5;
std::span<const PflichtfeldRegel, kAnzahlPflichtfeldRegeln> pflichtfeldRegeln();

// The address elements of the adviser and the employer block.
enum class Element : std::int32_t {
    Bezeichnung,
    Name,
    Str,
    Hausnummer,
    HNrZusatz,
    AnschriftenZusatz,
    PLZ,
    Ort,
    AuslandsPLZ,
    Land,
    Postfach,
    PostfachPLZ,
    PostfachOrt,
    GKPLZ,
};
inline constexpr std::size_t kAnzahlElemente = 14;

// One party block: its path and the field id of each element.
struct Partei {
    const char* pfad;
    const char* feldIds[kAnzahlElemente];
    const char* feldId(Element e) const { return feldIds[static_cast<std::size_t>(e)]; }
};
const Partei& berater();
const Partei& unternehmer();

// The eleven rule kinds of a party block, error rules first in their call order.
enum class AdressRegel : std::int32_t {
    Name,
    Adresse,
    Anschrift,
    Ort,
    PostfachOrt,
    PLZ,
    Land,
    LandAusland,
    Postfachanschrift,
    Hausnummerzusatz,
    StrHausnummer,
};
inline constexpr std::size_t kAnzahlAdressRegeln = 11;

// The rows of one party's eleven rules, indexed by AdressRegel.
std::span<const RegelKopf> beraterRegeln();
std::span<const RegelKopf> unternehmerRegeln();

}  // namespace tarq_pemo_2023
