/*
 * Trims, searches, cuts, joins, replaces and encodes texts held as byte strings. Functions that
 * take a set of characters decode it once into code points and walk the text with decodeAt, so a
 * multi-byte character is matched as a whole; plain part searches compare bytes. Offsets are byte
 * offsets throughout, while the lengths and widths in the utf8str functions count code points.
 * Several functions consume their argument: they return one piece and leave the rest in the
 * caller's string.
 */
#include "util/StringUtils.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>

#include "util/detail/Utf8Step.h"

namespace tarq::util {

namespace {

using utf8str::npos;

// The code points of a set, or nothing when the set is not valid UTF-8.
std::optional<std::vector<CodePoint>> decodeSet(std::string_view set) {
    // Checking the whole set first means that the loop below meets only decodable characters.
    // Callers must tell nothing (an invalid set) from an empty list (an empty set), as many treat
    // the two differently.
    if (!utf8str::isValid(set)) {
        return std::nullopt;
    }
    std::vector<CodePoint> members;
    for (std::size_t pos = 0; pos < set.size();) {
        const auto s = detail::decodeAt(set, pos);
        members.push_back(s.cp);
        pos = s.next;
    }
    return members;
}

// An undecodable byte belongs to no set, whatever code point its step carries. Searches for
// non-members therefore stop at it, and removals keep it.
bool isMember(const std::vector<CodePoint>& members, const detail::Utf8Step& s) {
    return !s.error && std::find(members.begin(), members.end(), s.cp) != members.end();
}

// Byte offsets of one code point, the end exclusive; callers cut before it with start and after it
// with end.
struct Span {
    std::size_t start;
    std::size_t end;
};

// The first code point from `from` on whose membership equals `wanted`.
std::optional<Span> scanFirst(std::string_view text, const std::vector<CodePoint>& members, std::size_t from,
                              bool wanted) {
    for (std::size_t pos = from; pos < text.size();) {
        const auto s = detail::decodeAt(text, pos);
        if (isMember(members, s) == wanted) {
            return Span{pos, s.next};
        }
        pos = s.next;
    }
    return std::nullopt;
}

// The last such code point; the text is decoded forwards, so that an undecodable
// byte is one code point wherever it stands.
std::optional<Span> scanLast(std::string_view text, const std::vector<CodePoint>& members, std::size_t from,
                             bool wanted) {
    // Each match overwrites the one before, so the walk goes to the end of the text even after an
    // early match.
    std::optional<Span> found;
    for (std::size_t pos = from; pos < text.size();) {
        const auto s = detail::decodeAt(text, pos);
        if (isMember(members, s) == wanted) {
            found = Span{pos, s.next};
        }
        pos = s.next;
    }
    return found;
}

std::size_t startOf(const std::optional<Span>& span) { return span ? span->start : npos; }

std::size_t codePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos = detail::decodeAt(text, pos).next) {
        ++count;
    }
    return count;
}

// The byte offset after the first n code points (the text's size when shorter).
std::size_t offsetAfter(std::string_view text, std::size_t n) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < n && pos < text.size(); ++i) {
        pos = detail::decodeAt(text, pos).next;
    }
    return pos;
}

// The count is in code points, so the result has count times the encoded length of cp in bytes.
std::string fill(std::size_t count, CodePoint cp) {
    std::string one;
    utf8str::appendUtf8(one, cp);
    std::string out;
    out.reserve(one.size() * count);
    for (std::size_t i = 0; i < count; ++i) {
        out += one;
    }
    return out;
}

}  // namespace

std::string trim(std::string_view text, std::string_view set) { return trimRight(trimLeft(text, set), set); }

// Unlike trimRight, this compares single bytes and does not decode the set. For a set of ASCII
// characters both follow the same rule.
std::string trimLeft(std::string_view text, std::string_view set) {
    std::array<bool, 256> marked{};
    for (const char c : set) {
        marked[static_cast<unsigned char>(c)] = true;
    }
    std::size_t i = 0;
    while (i < text.size() && marked[static_cast<unsigned char>(text[i])]) {
        ++i;
    }
    return std::string(text.substr(i));
}

std::string trimRight(std::string_view text, std::string_view set) {
    const auto members = decodeSet(set);
    if (!members) {
        // A set that does not decode removes nothing rather than everything.
        return std::string(text);
    }
    if (members->empty()) {
        return std::string(text);
    }
    // The cut goes behind the last code point that is not in the set: for "ab  " and a blank that
    // is "b", ending at offset 2. If there is none, the whole text consists of members and nothing
    // remains.
    const auto last = scanLast(text, *members, 0, false);
    return last ? std::string(text.substr(0, last->end)) : std::string();
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool startsWith(std::string_view text, std::string_view part) { return text.starts_with(part); }

bool endsWith(std::string_view text, std::string_view part) { return text.ends_with(part); }

// Differs from endsWith in two ways. A part as long as the text is refused, even if equal, and
// occurrences are taken from the left without overlap: "aaa" does not end with "aa" here, because
// the match at 0 uses up the first two bytes.
bool endsWithByScan(std::string_view text, std::string_view part) {
    if (part.size() >= text.size()) {
        return false;
    }
    // Must come before the loop, which would never advance with an empty part.
    if (part.empty()) {
        return true;
    }
    std::size_t last = npos;
    for (std::size_t p = text.find(part); p != npos; p = text.find(part, p + part.size())) {
        last = p;
    }
    return last != npos && last + part.size() == text.size();
}

std::size_t countChar(std::string_view text, char byte) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), byte));
}

std::string substringBefore(std::string_view text, std::string_view delimiter) {
    const std::size_t p = text.find(delimiter);
    return std::string(p == npos ? text : text.substr(0, p));
}

// The delimiter stays at the front of the result: "a=b" and "=" give "=b". Without a delimiter the
// whole text is returned.
std::string substringFrom(std::string_view text, std::string_view delimiter) {
    const std::size_t p = text.find(delimiter);
    return std::string(p == npos ? text : text.substr(p));
}

std::string substringBeforeLast(std::string_view text, std::string_view delimiter) {
    const std::size_t p = text.rfind(delimiter);
    return std::string(p == npos ? text : text.substr(0, p));
}

std::string substringAfterLast(std::string_view text, std::string_view delimiter) {
    // rfind finds an empty delimiter at the end of the text, which would give an empty result; the
    // guard returns the whole text instead.
    const std::size_t p = delimiter.empty() ? npos : text.rfind(delimiter);
    return std::string(p == npos ? text : text.substr(p + delimiter.size()));
}

// The text must not be a view into before, which is overwritten while the text is still needed for
// after.
void splitAtFirst(std::string_view separator, std::string_view text, std::string& before, std::string& after) {
    const std::size_t p = text.find(separator);
    if (p == npos) {
        before = std::string(text);
        after.clear();
    } else {
        before = std::string(text.substr(0, p));
        after = std::string(text.substr(p + separator.size()));
    }
}

std::string ensurePrefix(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix) ? std::string(text) : std::string(prefix) + std::string(text);
}

std::string ensureSuffix(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix) ? std::string(text) : std::string(text) + std::string(suffix);
}

// Takes the token off the front of the text, so repeated calls walk through it. The last token
// leaves the text empty, and so does an empty token after a final delimiter; a caller looping
// until the text is empty does not see that one.
std::string nextToken(std::string& text, std::string_view delimiter) {
    const std::size_t p = text.find(delimiter);
    if (p == npos) {
        std::string token = std::move(text);
        text.clear();
        return token;
    }
    std::string token = text.substr(0, p);
    text.erase(0, p);
    // Only the delimiter's first code point goes: the rest of a longer delimiter stays.
    const std::size_t next = utf8str::nextCodePointOffset(0, text);
    text.erase(0, next == npos ? text.size() : next);
    return token;
}

// Returns what follows the last member of the set and leaves what precedes it; the member itself
// is dropped. "dir/sub/file" with "/" returns "file" and leaves "dir/sub". With no member found,
// or an invalid set, the whole text is returned and the caller's string is emptied.
std::string cutAfterLast(std::string& text, std::string_view set) {
    const auto members = decodeSet(set);
    const auto last = members ? scanLast(text, *members, 0, true) : std::nullopt;
    if (!last) {
        std::string all = std::move(text);
        text.clear();
        return all;
    }
    // The tail is copied first, because the erase removes everything from the member to the end.
    std::string tail = text.substr(last->end);
    text.erase(last->start);
    return tail;
}

// Each code point of delimiters separates on its own, and empty parts are kept: "a,,b" gives "a",
// "" and "b". The result has at least one part; an empty or invalid delimiter set gives the whole
// text as that part.
std::vector<std::string> split(std::string_view text, std::string_view delimiters) {
    std::vector<std::string> parts;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t d = utf8str::findFirstOf(text, delimiters, pos);
        if (d == npos) {
            // After a delimiter at the end, pos may lie beyond the text; min keeps substr from
            // throwing and yields an empty last part.
            parts.emplace_back(text.substr(std::min(pos, text.size())));
            return parts;
        }
        parts.emplace_back(text.substr(pos, d - pos));
        pos = utf8str::nextCodePointOffset(d, text);
    }
}

// Three items read "A, B oder C"; a single item stands alone.
std::string joinAlternatives(const std::vector<std::string>& items) {
    if (items.empty()) {
        return "{ leer! }";
    }
    std::string out = items.front();
    for (std::size_t i = 1; i < items.size(); ++i) {
        out += i + 1 == items.size() ? " oder " : ", ";
        out += items[i];
    }
    return out;
}

// The separator also follows the last item, and the items come in the set's sorted order: a and b
// with ";" give "a;b;".
std::string joinSet(const std::set<std::string>& items, std::string_view separator) {
    std::string out;
    for (const auto& item : items) {
        out += item;
        out += separator;
    }
    return out;
}

std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
    // An empty search text would match at the same position for ever.
    if (search.empty()) {
        return std::string(text);
    }
    std::string out;
    std::size_t pos = 0;
    for (std::size_t p = text.find(search); p != npos; p = text.find(search, pos)) {
        out.append(text.substr(pos, p - pos));
        out.append(replacement);
        // The search resumes behind the occurrence in the original text, so the replacement is
        // never searched itself: "aaa" with "aa" replaced by "b" gives "ba".
        pos = p + search.size();
    }
    out.append(text.substr(pos));
    return out;
}

std::string removeAll(std::string_view text, std::string_view part) {
    if (part.empty()) {
        return std::string(text);
    }
    // Removing the leftmost occurrence again and again is the same as dropping an
    // occurrence as soon as it is complete at the end of the text built so far:
    // the leftmost occurrence is always the one that ends first. This keeps the
    // work linear in the text instead of quadratic.
    std::string out;
    // An occurrence that only forms through a removal goes too: "aabbc" without "ab" shrinks to
    // "a" at the first b, to nothing at the second, and ends as "c". replaceAll with an empty
    // replacement would leave "abc".
    out.reserve(text.size());
    for (const char c : text) {
        out.push_back(c);
        if (out.size() >= part.size() && std::string_view(out).ends_with(part)) {
            out.resize(out.size() - part.size());
        }
    }
    return out;
}

// Works on bytes, so a two-byte character becomes two escapes: C3 A4 gives "%C3%A4". A blank
// becomes "%20", and "%" is itself encoded, so percentDecode can restore the text.
std::string percentEncode(std::string_view text) {
    static constexpr std::string_view kReserved = "$&+,/:;=?@ #%";
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // char may be signed; without the conversion a byte from 0x80 on could give a negative
        // table index.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b >= 0x80 || kReserved.find(c) != npos) {
            out.push_back('%');
            out.push_back(kHex[b >> 4]);
            out.push_back(kHex[b & 0x0F]);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// A "+" stays a "+". A "%" at the very end has no digits and makes std::stoi throw.
std::string percentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '%') {
            out.push_back(text[i++]);
            continue;
        }
        const std::string digits(text.substr(i + 1, 2));
        // std::stoi reads leading blanks, a sign and hexadecimal digits as far as they
        // go, and throws std::invalid_argument when there are none.
        const int value = std::stoi(digits, nullptr, 16);
        out.push_back(static_cast<char>(static_cast<unsigned>(value) & 0xFF));
        // Steps over the characters actually taken, which may be only one at the end: "%4" gives
        // the byte 0x04. In "%4G" the G is consumed as well, though only the 4 counts.
        i += 1 + digits.size();
    }
    return out;
}

bool hasByteOrderMark(const char* text) {
    if (text == nullptr) {
        return false;
    }
    static constexpr const char* kMarks[] = {
        "\xEF\xBB\xBF",      // UTF-8
        "\xFE\xFF",          // UTF-16 big-endian
        "\xFF\xFE",          // UTF-16 little-endian
        "\xF7\x64\x4C",      // UTF-1
        "\x2B\x2F\x76\x38",  // UTF-7
        "\x2B\x2F\x76\x39",  // UTF-7
        "\x2B\x2F\x76\x2B",  // UTF-7
        "\x2B\x2F\x76\x2F",  // UTF-7
        "\xDD\x73\x66\x73",  // UTF-EBCDIC
    };
    for (const char* mark : kMarks) {
        // The marks hold no zero byte, so strlen gives their full length, and strncmp stops at the
        // terminator of a text shorter than the mark.
        if (std::strncmp(text, mark, std::strlen(mark)) == 0) {
            return true;
        }
    }
    return false;
}

// Formats twice: the first pass only measures, the second writes into a buffer of the right size.
// A null format, a formatting error or an empty result gives the empty text.
std::string format(std::size_t maxLength, const char* fmt, ...) {
    if (fmt == nullptr) {
        return {};
    }
    va_list args;
    va_start(args, fmt);
    va_list measure;
    // vsnprintf uses up its argument list, so measuring needs a copy of its own.
    va_copy(measure, args);
    const int needed = std::vsnprintf(nullptr, 0, fmt, measure);
    va_end(measure);
    std::string out;
    if (needed > 0) {
        // The limit counts bytes without the terminator, so a longer result is cut there, possibly
        // within a multi-byte character.
        const std::size_t length = std::min(static_cast<std::size_t>(needed), maxLength);
        std::vector<char> buffer(length + 1);
        std::vsnprintf(buffer.data(), buffer.size(), fmt, args);
        out.assign(buffer.data(), length);
    }
    va_end(args);
    return out;
}

// The copy comes from malloc and belongs to the caller, who must release it with free, not delete.
// Null gives null.
char16_t* duplicateWide(const char16_t* text) {
    if (text == nullptr) {
        return nullptr;
    }
    std::size_t n = 0;
    while (text[n] != 0) {
        ++n;
    }
    auto* copy = static_cast<char16_t*>(std::malloc((n + 1) * sizeof(char16_t)));
    if (copy == nullptr) {
        throw std::bad_alloc();
    }
    // n + 1 units take the terminator along.
    std::memcpy(copy, text, (n + 1) * sizeof(char16_t));
    return copy;
}

namespace {

// scramble and unscramble must use the same three masks; a changed value makes texts scrambled
// earlier come out differently.
constexpr unsigned char kOuterMask = 0x5A;
constexpr unsigned char kInnerMask = 0xC3;
constexpr unsigned char kMiddleMask = 0x96;

// Each mixed byte becomes two letters: its high half as 'a'..'p', its low half as
// 'A'..'P'.
void spread(std::string& out, unsigned char b) {
    out.push_back(static_cast<char>('a' + (b >> 4)));
    out.push_back(static_cast<char>('A' + (b & 0x0F)));
}

// Reverses spread. Letters outside the two ranges are not rejected: only the low four bits of the
// distance count, so "q" is read like "a".
unsigned char gather(char high, char low) {
    return static_cast<unsigned char>(((static_cast<unsigned char>(high - 'a') & 0x0F) << 4) |
                                      (static_cast<unsigned char>(low - 'A') & 0x0F));
}

}  // namespace

// Works on pairs from both ends towards the middle. The front byte is mixed with a mask and the
// length, the back byte with another mask and the plain front byte. "Hi" (48 69) becomes 10 E2 and
// is written as "bAoC", twice as long as the input.
std::string scramble(std::string_view text) {
    const std::size_t n = text.size();
    // Only the low eight bits of the length take part; unscramble gets the same value from half
    // the size of its input.
    const auto len = static_cast<unsigned char>(n);
    std::string mixed(n, '\0');
    // The test compares before j is lowered, so j is a valid index in the body. With three bytes
    // the pairs are 0 and 2, then 1 with itself, the middle byte, which has no partner and takes a
    // mask of its own.
    for (std::size_t i = 0, j = n; i < j--; ++i) {
        const auto a = static_cast<unsigned char>(text[i]);
        if (i == j) {
            mixed[i] = static_cast<char>(a ^ kMiddleMask ^ len);
            break;
        }
        const auto b = static_cast<unsigned char>(text[j]);
        mixed[i] = static_cast<char>(a ^ kOuterMask ^ len);
        mixed[j] = static_cast<char>(b ^ a ^ kInnerMask);
    }
    std::string out;
    out.reserve(2 * n);
    for (const char c : mixed) {
        spread(out, static_cast<unsigned char>(c));
    }
    return out;
}

std::string unscramble(std::string_view text) {
    // scramble writes two letters per byte, so an odd length cannot be its output and gives the
    // empty text.
    if (text.size() % 2 != 0) {
        return {};
    }
    const std::size_t n = text.size() / 2;
    const auto len = static_cast<unsigned char>(n);
    std::string mixed(n, '\0');
    for (std::size_t i = 0; i < n; ++i) {
        mixed[i] = static_cast<char>(gather(text[2 * i], text[2 * i + 1]));
    }
    std::string out(n, '\0');
    for (std::size_t i = 0, j = n; i < j--; ++i) {
        const auto m = static_cast<unsigned char>(mixed[i]);
        if (i == j) {
            out[i] = static_cast<char>(m ^ kMiddleMask ^ len);
            break;
        }
        // The plain front byte must be recovered first, as the back byte of the pair was mixed
        // with it.
        const auto a = static_cast<unsigned char>(m ^ kOuterMask ^ len);
        out[i] = static_cast<char>(a);
        out[j] = static_cast<char>(static_cast<unsigned char>(mixed[j]) ^ a ^ kInnerMask);
    }
    return out;
}

}  // namespace tarq::util

namespace tarq::util::utf8str {

// An empty or invalid set finds nothing; split relies on this to return the text in one piece. The
// start is a byte offset and should be the beginning of a character.
std::size_t findFirstOf(std::string_view text, std::string_view set, std::size_t from) {
    const auto members = decodeSet(set);
    if (!members || members->empty()) {
        return npos;
    }
    return startOf(scanFirst(text, *members, from, true));
}

std::size_t findFirstNotOf(std::string_view text, std::string_view set, std::size_t from) {
    const auto members = decodeSet(set);
    if (!members) {
        return npos;
    }
    if (members->empty()) {
        return 0;
    }
    // An undecodable byte counts as not in the set and is found here.
    return startOf(scanFirst(text, *members, from, false));
}

// The start is the lower end of the searched range, unlike that of std::string::rfind: the last
// member between it and the end of the text is found.
std::size_t findLastOf(std::string_view text, std::string_view set, std::size_t from) {
    const auto members = decodeSet(set);
    if (!members) {
        return npos;
    }
    if (members->empty()) {
        return 0;
    }
    return startOf(scanLast(text, *members, from, true));
}

std::size_t findLastNotOf(std::string_view text, std::string_view set, std::size_t from) {
    const auto members = decodeSet(set);
    if (!members) {
        return npos;
    }
    if (members->empty()) {
        // With an empty set no character is a member, so the last one in the text is the answer.
        return lastCodePointStart(npos, text);
    }
    return startOf(scanLast(text, *members, from, false));
}

// The part must lie wholly within the first n code points. As that prefix starts at 0, the offset
// found also holds for the whole text: with a two-byte first character, "b" as the second is found
// at 2 for n = 2 and not at all for n = 1.
std::size_t findWithinLeft(std::string_view text, std::string_view part, std::size_t n) {
    if (text.empty() || n == 0) {
        return npos;
    }
    if (part.empty()) {
        return 0;
    }
    return text.substr(0, offsetAfter(text, n)).find(part);
}

std::string left(std::string_view text, std::size_t n) { return std::string(text.substr(0, offsetAfter(text, n))); }

std::string dropLeft(std::string_view text, std::size_t n) { return std::string(text.substr(offsetAfter(text, n))); }

// Counts first and then skips from the front, since decoding only runs forwards. The comparison
// with count comes before the subtraction, which would otherwise wrap around below zero.
std::string right(std::string_view text, std::size_t n) {
    const std::size_t count = codePointCount(text);
    return n >= count ? std::string(text) : std::string(text.substr(offsetAfter(text, count - n)));
}

std::string dropRight(std::string_view text, std::size_t n) {
    const std::size_t count = codePointCount(text);
    return n >= count ? std::string() : std::string(text.substr(0, offsetAfter(text, count - n)));
}

// Copies the piece before shortening the text; the piece and the remaining text together are the
// original.
std::string takeLeft(std::string& text, std::size_t n) {
    std::string taken = left(text, n);
    text = dropLeft(text, n);
    return taken;
}

std::string takeRight(std::string& text, std::size_t n) {
    std::string taken = right(text, n);
    text = dropRight(text, n);
    return taken;
}

// Fills on the left and never shortens. The width counts code points, so a two-byte character
// padded to 3 gets two fill characters.
std::string pad(std::string_view text, std::size_t width, CodePoint fillCp) {
    const std::size_t count = codePointCount(text);
    return count >= width ? std::string(text) : fill(width - count, fillCp) + std::string(text);
}

std::string padRight(std::string_view text, std::size_t width, CodePoint fillCp) {
    const std::size_t count = codePointCount(text);
    return count >= width ? std::string(text) : std::string(text) + fill(width - count, fillCp);
}

// Goes through removeAll on the encoded bytes. In valid UTF-8 these can only match at the start of
// a character, so no other character is damaged.
std::string removeCodePoint(std::string_view text, CodePoint cp) {
    std::string bytes;
    appendUtf8(bytes, cp);
    return removeAll(text, bytes);
}

// An invalid set removes nothing. Kept characters are copied with their original bytes,
// undecodable ones included.
std::string removeAnyOf(std::string_view text, std::string_view set) {
    const auto members = decodeSet(set);
    if (!members) {
        return std::string(text);
    }
    std::string out;
    for (std::size_t pos = 0; pos < text.size();) {
        const auto s = detail::decodeAt(text, pos);
        if (!isMember(*members, s)) {
            out.append(text.substr(pos, s.next - pos));
        }
        pos = s.next;
    }
    return out;
}

}  // namespace tarq::util::utf8str
