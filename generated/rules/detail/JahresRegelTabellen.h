// The rows of the zero-value hints, the previous- and following-year rules and the
// church-tax rules of the sixteen federal states: what identifies each rule and the
// fields, period codes and tax-number prefixes its condition reads.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "generated/rules/RegelSchema.h"

namespace tarq_pemo_2023::detail {

// Every field these rules read lies on the four levels Anmeldungssteuern,
// Steuerfall, Pemo and the field itself.
inline constexpr std::int32_t kPemoEbenen = 4;

// Hints at an amount stated as zero in a return that is no correction, each
// reported at its amount.
enum class Nullwert : std::size_t {
    Kz33,
    Kz43,
    Kz45,
    Kz47,
    Kz61,
    Kz62,
    Kz63,
    Kz64,
    Kz65,
    Kz66,
    Kz67,
    Kz68,
    Kz70,
    Kz72,
    Kz73,
    Kz74,
    Kz78,
    Kz90,
    Anzahl
};

const ::tarq_pemo_2023::RegelKopf& nullwertRegel(Nullwert regel);
// The hint at a zero number of employees together with a zero remaining wage tax.
const ::tarq_pemo_2023::RegelKopf& kopfKz86Nullwert();

// Amounts of another year in a period that does not admit them: the periods that
// do, and the fourteen fields of that year.
struct JahresangabeRegel {
    ::tarq_pemo_2023::RegelKopf kopf;
    std::array<const char*, 4> erlaubteZeitraeume;  // three or four
    std::size_t anzahlZeitraeume;
    std::array<const char*, 14> felder;
};

const JahresangabeRegel& vorjahrRegel();
const JahresangabeRegel& folgejahrRegel();

// Church-tax Kennzahlen a federal state does not admit; the state is the one whose
// prefix the tax number's first two digits write.
struct KirchensteuerRegel {
    ::tarq_pemo_2023::RegelKopf kopf;
    std::array<const char*, 6> praefixe;
    std::size_t anzahlPraefixe;
    std::array<const char*, 11> kennzahlen;  // ascending
    std::size_t anzahlKennzahlen;
};

enum class Bundesland : std::size_t { BB, BE, BW, BY, HB, HE, HH, MV, ND, NW, RP, SH, SL, SN, ST, TH, Anzahl };

const KirchensteuerRegel& kirchensteuerRegel(Bundesland land);
std::span<const KirchensteuerRegel> kirchensteuerRegeln();

}  // namespace tarq_pemo_2023::detail
