/*
 * Finds the German log text for a print engine result code in a constant table, with a fallback
 * for unknown codes.
 */
#include "host/print/PdfResultCodes.h"

#include <array>
#include <utility>

namespace tarq::print2::engine {

const char* pdfResultText(std::uint32_t code) {
    static constexpr std::array<std::pair<std::uint32_t, const char*>, 4> texts = {{
        {kPdfErstellt, "PDF-Datei erstellt"},
        {kPdfVorlageFehlerhaft, "Druckvorlage fehlerhaft"},
        {kPdfDruckklasseGescheitert, "Druckklasse des Moduls ist gescheitert"},
        {kPdfNichtGeschrieben, "PDF-Datei konnte nicht erstellt oder geschrieben werden"},
    }};
    // Codes are matched by value, so the order of the entries is free. The returned pointers refer
    // to string literals and must not be freed.
    for (const auto& [value, text] : texts) {
        if (value == code) {
            return text;
        }
    }
    return "Unbekannter Fehlercode";
}

}  // namespace tarq::print2::engine
