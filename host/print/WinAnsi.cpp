/*
 * Converts UTF-8 text to single WinAnsi bytes: toWinAnsi decodes one code point at a time and
 * encode finds its byte, directly or through the table for 0x80 to 0x9F.
 */
#include "host/print/WinAnsi.h"

#include <array>
#include <cstdint>

#include "util/Utf8.h"

namespace tarq::print2::engine {

namespace {

// The code points of the bytes 0x80 to 0x9F; 0 marks a byte without a character.
constexpr std::array<std::uint16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char encode(std::uint32_t cp) {
    if ((cp >= 0x20 && cp < 0x7F) || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<char>(static_cast<unsigned char>(cp));
    }
    // The index in the table is the offset from 0x80: 0x20AC at index 0 becomes byte 0x80. The
    // zero entries are skipped so that they match no code point.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] != 0 && kHighControls[i] == cp) {
            return static_cast<char>(static_cast<unsigned char>(0x80 + i));
        }
    }
    return '?';
}

}  // namespace

std::string toWinAnsi(std::string_view utf8) {
    namespace u = util::utf8str;
    std::string out;
    out.reserve(utf8.size());
    std::size_t cursor = 0;
    while (cursor != u::npos && cursor < utf8.size()) {
        // Decoding moves the cursor on, so the loop needs no step of its own.
        const auto cp = static_cast<std::uint32_t>(u::decodeUtf8CodePoint(cursor, utf8));
        if (cp == static_cast<std::uint32_t>(u::kNoCodePoint)) {
            out += '?';
        } else if (cp >= 0x20 && cp != 0x7F) {
            out += encode(cp);
        }
    }
    return out;
}

}  // namespace tarq::print2::engine
