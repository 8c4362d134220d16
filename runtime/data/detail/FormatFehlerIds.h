// Run-time formal error ids that the field formats report, by the catalogue's
// numbering; the texts live in the formal-error catalogue. The number format picks
// most of its ids from a table by kind of number (FormatDefinitionZahl.cpp).
#pragma once

namespace mirtakrules_51_0::detail {

inline constexpr int FEHLER_STELLIGKEIT_ZU_LANG = 6;
inline constexpr int FEHLER_STRING_ZU_KURZ = 46;
inline constexpr int FEHLER_STRING_ZU_LANG = 47;
inline constexpr int FEHLER_STRING_MIT_NEWLINE = 48;
inline constexpr int FEHLER_JA_NEIN_FALSCH = 49;
inline constexpr int FEHLER_JA_FALSCH = 50;
inline constexpr int FEHLER_DATUM_FORMAT = 51;
inline constexpr int FEHLER_DATUM_VOR_GREGORIANISCH = 52;
inline constexpr int FEHLER_DATUM_VOR_1900 = 53;
inline constexpr int FEHLER_DATUM_BEREICH_FORMAT = 64;
inline constexpr int FEHLER_DATUM_BEREICH_ENDE_VOR_ANFANG = 65;
inline constexpr int FEHLER_DATUM_BEREICH_VOR_GREGORIANISCH = 66;
inline constexpr int FEHLER_DATUM_BEREICH_VOR_1900 = 67;
inline constexpr int FEHLER_STRING_FALSCHES_MUSTER = 88;

}  // namespace mirtakrules_51_0::detail
