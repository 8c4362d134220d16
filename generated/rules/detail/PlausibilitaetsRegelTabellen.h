// The rows of the rules that tie the return's amounts to each other: breakdown by
// year without its total and total without breakdown, fields given together, and
// the single plausibility checks. Each row is what identifies one rule and the
// fields it reads; the templates of PemoPlausibilitaetsRegeln.cpp evaluate them.
#pragma once

#include <array>
#include <cstddef>

#include "generated/rules/RegelSchema.h"

namespace tarq_pemo_2023::detail {

// Every field these rules read lies at the fourth level
// (Anmeldungssteuern/Steuerfall/Pemo/field), every container at the third.
inline constexpr std::int32_t kFeldEbenen = 4;
inline constexpr std::int32_t kContainerEbenen = 3;

// The Kennzahlen broken down by year, in the order of their error ids.
enum class Aufteilung : std::size_t {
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
};
inline constexpr std::size_t kAnzahlAufteilungen = 14;

// Reports at the total when one of the parts is stated and the total is not. The
// references are built parts first, in row order, then the total.
struct TeileOhneSummeRegel {
    tarq_pemo_2023::RegelKopf kopf;
    std::array<const char*, 6> teile;
    std::size_t anzahlTeile;
    const char* summe;
};

// Reports at the total when it is stated, other than zero, and none of its parts
// (previous, current, following year) is stated.
struct SummeOhneTeileRegel {
    tarq_pemo_2023::RegelKopf kopf;
    const char* summe;
    std::array<const char*, 3> teile;
};

// The one-term tests over a pair of fields.
enum class Paarpruefung {
    AlleOderKeiner,  // reports when exactly one of the two is stated
    BeideAngegeben,  // reports when both are stated
};

struct PaarRegel {
    tarq_pemo_2023::RegelKopf kopf;
    Paarpruefung pruefung;
    const char* erstes;
    const char* zweites;
};

enum class Paar : std::size_t {
    Kz23_Begr_Gemeinsam,
    Kz90_Gemeinsam,
    Kz91_BedingtesPflichtfeld,
    Kz23_Hinweis,
};
inline constexpr std::size_t kAnzahlPaare = 4;

const TeileOhneSummeRegel& einzelwertOhneSumme(Aufteilung kennzahl);
const SummeOhneTeileRegel& summeOhneEinzelwert(Aufteilung kennzahl);
const PaarRegel& paarRegel(Paar paar);
const TeileOhneSummeRegel& kz48BedingtesPflichtfeld();

// What identifies the rules whose conditions are written out by hand.
const tarq_pemo_2023::RegelKopf& kopfKz29BeiPositiverKz83();
const tarq_pemo_2023::RegelKopf& kopfKz68Arbeitnehmerkammer();
const tarq_pemo_2023::RegelKopf& kopfKz45Plausibilitaet();
const tarq_pemo_2023::RegelKopf& kopfLaengeKz09();

}  // namespace tarq_pemo_2023::detail
