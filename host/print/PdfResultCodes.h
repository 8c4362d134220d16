// The print engine's answers to a PDF creation call: 0 when the file was written
// (or handed to the caller), else what stopped it. The print road returns a
// non-zero answer unchanged as its own result.
#pragma once

#include <cstdint>

namespace tarq::print2::engine {

inline constexpr std::uint32_t kPdfErstellt = 0;
// The template is not XML, not a print template, or names what it does not define.
inline constexpr std::uint32_t kPdfVorlageFehlerhaft = 1;
// A print class of the module threw its PrintException.
inline constexpr std::uint32_t kPdfDruckklasseGescheitert = 2;
// The PDF could not be produced or written.
inline constexpr std::uint32_t kPdfNichtGeschrieben = 3;

// The text of a code, for the log; "Unbekannter Fehlercode" for any other.
const char* pdfResultText(std::uint32_t code);

}  // namespace tarq::print2::engine
