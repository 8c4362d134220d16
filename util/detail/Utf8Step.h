// One decoding step over a UTF-8 text that also tells an undecodable byte from the
// code point U+FFFF, for the library's own loops.
#pragma once

#include <cstddef>
#include <string_view>

#include "util/Utf8.h"

namespace tarq::util::detail {

struct Utf8Step {
    utf8str::CodePoint cp;
    std::size_t next;  // offset after the sequence
    bool error;        // an undecodable byte, consumed alone
};

inline Utf8Step decodeAt(std::string_view text, std::size_t pos) {
    std::size_t cursor = pos;
    const utf8str::CodePoint cp = utf8str::decodeUtf8CodePoint(cursor, text);
    return {cp, cursor, cp == utf8str::kNoCodePoint && cursor == pos + 1};
}

}  // namespace tarq::util::detail
