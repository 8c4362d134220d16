// Error numbers that the envelope checks and enrichments enter into the host's
// result collector, each with its one text. The texts are the system's own, byte
// for byte.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarq::wru2::fehler {

// The tax number does not belong to the recipient tax office.
inline constexpr std::int32_t kSteuernummerEmpfaenger = 80;
// The software manufacturer of Kennzahl 09 is not the one of the header.
inline constexpr std::int32_t kHerstellerKz09 = 89;
// The payload's "art" does not suit the data type.
inline constexpr std::int32_t kNutzdatenArt = 150;
// The payload's version does not suit the year.
inline constexpr std::int32_t kNutzdatenVersion = 170;

// The text of one of the numbers above; empty for any other.
std::string_view text(std::int32_t fehlernummer);

// The version texts differ by the form of the version: the year alone from 2021
// on, the year with "01" before.
inline constexpr std::string_view kNutzdatenVersionText =
    "Element Anmeldungssteuern Attribut version: gueltige Notation: yyyy. Das Jahr yyyy muss der "
    "Jahresangabe im Steuerfallabschnitt entsprechen.";
inline constexpr std::string_view kNutzdatenVersionTextVor2021 =
    "Element Anmeldungssteuern Attribut version: gueltige Notation: yyyy01. Das Jahr yyyy muss der "
    "Jahresangabe im Steuerfallabschnitt entsprechen.";

}  // namespace tarq::wru2::fehler
