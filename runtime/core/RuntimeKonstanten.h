// The run time's shared text constants: the separators and markers of reference
// texts and message parameters, the person labels of the messages and the texts of
// the index codes. Constant-initialised, so nothing runs at load.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/core/IndexCodes.h"

namespace mirtakrules_51_0 {

// Separates the attribute in reference texts and message parameters.
inline constexpr std::string_view kAttributTrenner = "->";
// Suffix of a message parameter that asks for a field's value.
inline constexpr std::string_view kWertSuffix = ".Wert";
// Prefix of a message parameter that asks for an occurrence number.
inline constexpr std::string_view kIndexPraefix = "index(";
// Placeholder in message texts replaced by the field's value.
inline constexpr std::string_view kFeldWertPlatzhalter = "$<fieldName>.Value$";
// Text of the parameter "#LfdNr.AnlageNBez": entry n-1 for person number n.
inline constexpr std::array<std::string_view, 2> kPersonBezeichnungen = {
    "steuerpflichtige Person/Ehemann/Person A", "Ehefrau/Person B"};
// Message parameters that compute an occurrence number from the innermost index.
inline constexpr std::string_view kIndexRechnungMuster = "#\\d+[+-]\\d+";
// Recorded by the formal check for fields of certain string formats instead of
// their content.
inline constexpr std::string_view kErsatzWert = "X";
// Replacements of ":" and "." in names.
inline constexpr std::string_view kDoppelpunktErsatz = "__co";
inline constexpr std::string_view kPunktErsatz = "__pt";
// An "e" level of a reference text: both bounds come from the iteration state.
inline constexpr std::string_view kTextVomZustand = "e";

// The shared empty text that lookups return when nothing is stored.
inline const std::string& leererText() {
    static const std::string leer;
    return leer;
}

// "-2", "-4" and "-6" for the codes the reference-text parser recognises; "" else.
constexpr std::string_view codeText(std::int32_t code) {
    switch (code) {
        case IndexNone:
            return "-2";
        case IndexWildcard:
            return "-4";
        case IndexSemantic:
            return "-6";
        default:
            return "";
    }
}

}  // namespace mirtakrules_51_0
