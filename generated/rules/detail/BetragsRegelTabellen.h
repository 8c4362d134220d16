// The regular rules on the return's figures as rows: what identifies each rule
// (the rule scheme's head) and the fields it reads. The rule templates evaluate
// the rows; each row is one entry point.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "generated/rules/RegelSchema.h"

namespace tarq_pemo_2023::detail {

// Reports unless one of the fields is stated (or was rejected by the formal check).
struct PflichtfeldRegel {
    RegelKopf kopf;
    std::array<const char*, 3> felder;
    std::size_t anzahl;
};

// A total against its parts: reports when the total and a part are stated and the
// total is not exactly the sum of the addends less the sum of the subtrahends.
// References are built total first, then the parts in row order; addends and
// subtrahends are positions in the parts.
struct SummenRegel {
    RegelKopf kopf;
    const char* summe;
    std::array<const char*, 16> teile;
    std::size_t anzahlTeile;
    std::array<std::uint8_t, 16> addenden;
    std::size_t anzahlAddenden;
    std::array<std::uint8_t, 3> subtrahenden;
    std::size_t anzahlSubtrahenden;
};

// One row of a period table of the two period hints: the period code, whether
// today's quarter (else month) is compared, and the number it is compared with.
struct PeriodenZeile {
    const char* code;
    bool quartal;
    const char* zahl;
};

// Position of a rule in its table, named after the rule.
enum class Pflichtfeld : std::size_t {
    Kz09,
    Kz49_Soli,
    Kz83_Gesamtbetrag,
    Kz86_AnzahlAN,
    LoSt,
    Steuernummer,
    Jahr,
    Zeitraum,
    Anzahl
};

enum class Summe : std::size_t {
    Kz42,
    Kz49,
    Kz61,
    Kz62,
    Kz63,
    Kz64,
    Kz65,
    Kz66,
    Kz67,
    Kz68,
    Kz72,
    Kz73,
    Kz74,
    Kz78,
    Kz48_Summenplausi,
    Kz83_Summenplausi,
    Anzahl
};

const PflichtfeldRegel& pflichtfeldRegel(Pflichtfeld regel);
const SummenRegel& summenRegel(Summe regel);

const RegelKopf& kopfJahrGleichVZ();
const RegelKopf& kopfZeitraumZukunft();
const RegelKopf& kopfZeitraumNichtBeendet();

// The rows in the order the rules test them.
const std::array<PeriodenZeile, 14>& zeilenZeitraumZukunft();
const std::array<PeriodenZeile, 16>& zeilenZeitraumNichtBeendet();

}  // namespace tarq_pemo_2023::detail
