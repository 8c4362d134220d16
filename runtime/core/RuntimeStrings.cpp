/*
 * Cuts, joins, replaces and trims byte strings, with a small UTF-8 decoder beside them for work
 * that counts characters. utf8Length and utf8Substring both walk a text through nextCodePoint,
 * which moves a position held by its caller; encodeUtf8 is the way back. Nothing is kept between
 * calls, and texts come back as new strings, except that split appends to the caller's list. The
 * path helpers at the end only count and find slashes.
 */
#include "runtime/core/RuntimeStrings.h"

#include <climits>
#include <cstdlib>

namespace mirtakrules_51_0 {

namespace {

// A correctly encoded U+FFFF decodes to the same number, so the position, not the value, tells a
// failed decode from that character.
constexpr std::uint32_t kNoCodePoint = 0xFFFF;

// Touches A to Z only, whatever the locale; the bytes of a multi-byte UTF-8 character are 0x80 or
// above and pass unchanged.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool isBlankOrTab(char c) { return c == ' ' || c == '\t'; }

template <class Sep>
std::string joinWith(const std::vector<std::string>& texts, const Sep& separator) {
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) {
            joined += separator;
        }
        joined += texts[i];
    }
    return joined;
}

}  // namespace

void split(std::string_view text, char separator, std::vector<std::string>& out) {
    if (text.empty()) {
        out.emplace_back();
        return;
    }
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == separator) {
            out.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    if (start < text.size()) {
        out.emplace_back(text.substr(start));
    }
    if (text.back() == separator) {
        out.emplace_back();
    }
}

std::string join(const std::vector<std::string>& texts, std::string_view separator) {
    return joinWith(texts, separator);
}

std::string join(const std::vector<std::string>& texts, char separator) { return joinWith(texts, separator); }

std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
    if (search.empty()) {
        return std::string(text);
    }
    std::string result;
    std::size_t from = 0;
    // The next search starts behind the hit in the source text, so hits do not overlap: "aa"
    // replaced by "b" in "aaa" gives "ba".
    for (std::size_t hit = text.find(search); hit != std::string_view::npos; hit = text.find(search, from)) {
        result.append(text.substr(from, hit - from));
        result.append(replacement);
        from = hit + search.size();
    }
    result.append(text.substr(from));
    return result;
}

std::string replaceChars(std::string_view text, std::string_view characters, std::string_view replacement) {
    std::string result;
    for (const char c : text) {
        if (characters.find(c) != std::string_view::npos) {
            result.append(replacement);
        } else {
            result += c;
        }
    }
    return result;
}

std::string replaceChar(std::string_view text, char a, char b) {
    std::string result(text);
    for (char& c : result) {
        if (c == a) {
            c = b;
        }
    }
    return result;
}

std::string trim(std::string_view text, std::string_view set) {
    const std::size_t last = text.find_last_not_of(set);
    if (last == std::string_view::npos) {
        return std::string();
    }
    const std::size_t first = text.find_first_not_of(set);
    return std::string(text.substr(first, last - first + 1));
}

std::string trimWhitespace(std::string_view text) { return trim(text, " \t\n\v\f\r"); }

bool isBlank(std::string_view text) {
    std::string rest(text);
    // Each set is stripped once and in this order, so the mix matters: blank, tab, blank ends up
    // empty, but tab, blank, tab leaves the blank and does not count as blank.
    for (const char* set : {" ", "\t", "\n", "\r"}) {
        rest = trim(rest, set);
    }
    return rest.empty();
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }

bool endsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

bool startsWithBlank(std::string_view text) { return !text.empty() && isBlankOrTab(text.front()); }

bool endsWithBlank(std::string_view text) { return !text.empty() && isBlankOrTab(text.back()); }

bool isNullOrEmpty(std::string_view text) { return text.empty() || text == "null"; }

std::int32_t toInt(const std::string& text) {
    // Parsing stops at the first character that is no digit, so "12abc" gives 12. Where long has
    // 64 bits the limits below do the clamping; where it has 32, strtol has already limited the
    // value.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value < INT32_MIN) {
        return INT32_MIN;
    }
    if (value > INT32_MAX) {
        return INT32_MAX;
    }
    return static_cast<std::int32_t>(value);
}

std::string toLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = lowerAscii(c);
    }
    return result;
}

std::string lowerFirst(std::string_view text) {
    std::string result(text);
    if (!result.empty()) {
        result[0] = lowerAscii(result[0]);
    }
    return result;
}

std::string stripFirstAndLast(std::string_view text) {
    return text.size() < 2 ? std::string() : std::string(text.substr(1, text.size() - 2));
}

std::uint32_t nextCodePoint(std::size_t& pos, std::string_view text) {
    if (pos >= text.size()) {
        pos = std::string::npos;
        return kNoCodePoint;
    }
    const auto b = static_cast<unsigned char>(text[pos]);
    if (b < 0x80) {
        ++pos;
        return b;
    }
    // Bytes 0x80 to 0xBF only continue a sequence; pos stays put so that the caller decides how to
    // go on.
    if (b <= 0xBF) {
        return kNoCodePoint;
    }
    std::size_t continuation;
    std::uint32_t cp;
    if (b <= 0xDF) {
        continuation = 1;
        cp = b & 0x1FU;
    } else if (b <= 0xEF) {
        continuation = 2;
        cp = b & 0x0FU;
    } else {
        continuation = 3;
        cp = b & 0x07U;
    }
    // The lead byte counts in size() - pos: a two-byte lead at the very end leaves 1, which is not
    // more than 1, so the sequence is cut off.
    if (text.size() - pos <= continuation) {
        return kNoCodePoint;
    }
    for (std::size_t i = 1; i <= continuation; ++i) {
        const auto c = static_cast<unsigned char>(text[pos + i]);
        if (c < 0x80 || c > 0xBF) {
            return kNoCodePoint;
        }
        // Each continuation byte adds six bits: C3 A4 starts as 3 and becomes 3 * 64 + 0x24 =
        // 0xE4.
        cp = (cp << 6) | (c & 0x3FU);
    }
    pos += continuation + 1;
    return cp;
}

std::size_t utf8Length(std::string_view text) {
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // One broken sequence makes the whole result fall back to bytes, not just the rest of the
        // count.
        if (nextCodePoint(pos, text) == kNoCodePoint) {
            return text.size();
        }
        ++count;
    }
    return count;
}

std::string utf8Substring(std::string_view text, std::size_t start, std::size_t count) {
    std::string result;
    // Saturates, so that a huge count, used to mean "up to the end", does not wrap around to a
    // small limit.
    const std::size_t limit = start > SIZE_MAX - count ? SIZE_MAX : start + count;
    std::size_t pos = 0;
    for (std::size_t i = 0; i < limit && pos < text.size(); ++i) {
        const std::size_t before = pos;
        const std::uint32_t cp = nextCodePoint(pos, text);
        // An undecodable byte stands for one U+FFFF; moving past it keeps the walk finite.
        if (pos == before) {
            ++pos;
        }
        if (i >= start) {
            result += encodeUtf8(cp);
        }
    }
    return result;
}

// The size of the number picks the sequence length: U+20AC needs three bytes and gives E2 82 AC.
std::string encodeUtf8(std::uint32_t cp) {
    std::string bytes;
    if (cp < 0x80) {
        bytes += static_cast<char>(cp);
    } else if (cp < 0x800) {
        bytes += static_cast<char>(0xC0 | (cp >> 6));
        bytes += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp <= 0xFFFF) {
        bytes += static_cast<char>(0xE0 | (cp >> 12));
        bytes += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (cp >> 18));
        bytes += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return bytes;
}

std::int32_t pathDepth(std::string_view path) {
    std::int32_t slashes = 0;
    for (const char c : path) {
        if (c == '/') {
            ++slashes;
        }
    }
    return slashes - 1;
}

std::string pathPrefix(std::string_view path, std::size_t n) {
    // Starts at 1 to skip the leading slash. For /A/B/C and n = 1 the hit moves from 2 to 4,
    // giving /A/B; with too few levels it becomes npos and the whole path is returned.
    std::size_t p = path.find('/', 1);
    for (std::size_t i = 0; i < n && p != std::string_view::npos; ++i) {
        p = path.find('/', p + 1);
    }
    return std::string(path.substr(0, p));
}

}  // namespace mirtakrules_51_0
