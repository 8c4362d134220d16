/*
 * Encodes and decodes UTF-8 by hand and builds the validity and character-set checks, case
 * mappings and filters on it. The loops that check, map or filter characters take their steps from
 * detail::decodeAt, which wraps decodeUtf8CodePoint and flags an undecodable byte, then go on at
 * the step's next offset. Character-set checks and case mappings consult CharacterTable through
 * lookupCharacter; mapped and filtered text is written with appendUtf8. Nothing is kept between
 * calls.
 */
#include "util/Utf8.h"

#include <algorithm>
#include <ostream>

#include "util/detail/Utf8Step.h"

namespace tarq::util::utf8str {

namespace {

constexpr CodePoint kCombiningCircumflex = 0x0302;
constexpr CodePoint kCombiningCaron = 0x030C;
constexpr CodePoint kSmallJWithCaron = 0x01F0;
constexpr CodePoint kLastTableCodePoint = 0x20AC;

// The top bits give a byte its role: 10 continues a sequence, 110 opens two bytes, 1110 opens
// three. A four-byte lead such as F0 matches none of these tests.
bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }
bool isTwoByteLead(unsigned char b) { return (b & 0xE0) == 0xC0; }
bool isThreeByteLead(unsigned char b) { return (b & 0xF0) == 0xE0; }

// Copies the bytes of one step: a decoded code point as UTF-8, an undecodable
// byte as it stands, so that the mappings never lose input.
void appendStep(std::string& out, std::string_view text, std::size_t pos, const detail::Utf8Step& s) {
    if (s.error) {
        out.append(text.substr(pos, s.next - pos));
    } else {
        appendUtf8(out, s.cp);
    }
}

// The case partner of a letter of the given subclass, 0 when it keeps its case.
CodePoint casePartnerOf(const detail::Utf8Step& s, std::uint16_t subclass) {
    if (s.error || s.cp > kLastTableCodePoint) {
        return 0;
    }
    const CharacterRecord& r = lookupCharacter(s.cp);
    // The subclass test makes each mapping one-way: toLower asks for upper-case records, so a
    // letter that is already small yields 0 and is copied unchanged.
    return r.inTable() && r.subclass == subclass ? r.casePartner : 0;
}

template <typename Keep>
std::string filter(std::string_view text, Keep keep) {
    std::string out;
    for (std::size_t pos = 0; pos < text.size();) {
        const auto s = detail::decodeAt(text, pos);
        // Undecodable bytes are dropped here, whereas the case mappings copy them through.
        if (!s.error && keep(s.cp)) {
            appendUtf8(out, s.cp);
        }
        pos = s.next;
    }
    return out;
}

}  // namespace

const CharacterRecord& lookupCharacter(CodePoint cp) {
    if (cp < kDirectRecords) {
        return CharacterTable[cp];
    }
    // The records above the direct ones are sorted by code point, and the end
    // marker (kNoCodePoint) sorts last, so an absent code point lands on an
    // absent record.
    const CharacterRecord* first = CharacterTable + kDirectRecords;
    const CharacterRecord* last = CharacterTable + kCharacterTableSize - 1;
    // The search range excludes the end marker, so lower_bound may return last itself, which is
    // still a readable record.
    const CharacterRecord* found = std::lower_bound(
        first, last, cp, [](const CharacterRecord& r, CodePoint c) { return r.codePoint < c; });
    return found->codePoint == cp ? *found : *last;
}

CodePoint decodeUtf8CodePoint(std::size_t& cursor, std::string_view text) {
    const std::size_t c = cursor;
    if (c >= text.size()) {
        cursor = npos;
        return kNoCodePoint;
    }
    const auto b = static_cast<unsigned char>(text[c]);
    if (b < 0x80) {
        cursor = c + 1;
        return b;
    }
    std::size_t follow = 0;
    CodePoint value = 0;
    if (isTwoByteLead(b)) {
        follow = 1;
        value = b & 0x1F;
    } else if (isThreeByteLead(b)) {
        follow = 2;
        value = b & 0x0F;
    } else {
        // A stray continuation byte or a four-byte lead ends here; consuming one byte keeps the
        // caller's loop moving.
        cursor = c + 1;
        return kNoCodePoint;
    }
    if (c + follow >= text.size()) {
        cursor = c + 1;
        return kNoCodePoint;
    }
    for (std::size_t i = 1; i <= follow; ++i) {
        const auto cb = static_cast<unsigned char>(text[c + i]);
        if (!isContinuation(cb)) {
            // Consumes the lead alone, so that in C3 41 the next call still sees 41 and decodes it
            // as "A".
            cursor = c + 1;
            return kNoCodePoint;
        }
        // Each continuation byte adds six bits: C3 A4 starts as 3, and (3 << 6) | 0x24 gives 0xE4,
        // the letter ä.
        value = static_cast<CodePoint>((value << 6) | (cb & 0x3F));
    }
    cursor = c + follow + 1;
    return value;
}

void appendUtf8(std::string& out, CodePoint cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        // U+20AC splits into 2, 0x02 and 0x2C and becomes E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

void putUtf8(std::ostream& out, CodePoint cp) {
    std::string bytes;
    appendUtf8(bytes, cp);
    out << bytes;
}

std::size_t nextCodePointOffset(std::size_t offset, std::string_view text) {
    if (offset >= text.size()) {
        return npos;
    }
    const auto b = static_cast<unsigned char>(text[offset]);
    std::size_t step = 1;
    if (isTwoByteLead(b)) {
        step = 2;
    } else if (isThreeByteLead(b)) {
        step = 3;
    }
    // A sequence cut off by the end of the text ends with the text.
    return std::min(offset + step, text.size());
}

// Looks back for a lead byte at the distance its length requires. For "a€" (61 E2 82 AC) and end
// 4, offset 2 holds no two-byte lead but offset 1 holds a three-byte lead, so the result is 1.
// Without a fitting lead, the last byte stands alone.
std::size_t lastCodePointStart(std::size_t end, std::string_view text) {
    const std::size_t e = std::min(end, text.size());
    if (e == 0) {
        return npos;
    }
    auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (e == 1 || byteAt(e - 1) < 0x80) {
        return e - 1;
    }
    if (isTwoByteLead(byteAt(e - 2))) {
        return e - 2;
    }
    // Keeps e - 3 below from wrapping round, since offsets are unsigned.
    if (e == 2) {
        return e - 1;
    }
    if (isThreeByteLead(byteAt(e - 3))) {
        return e - 3;
    }
    return e - 1;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t cursor = 0; cursor < text.size();) {
        if (decodeUtf8CodePoint(cursor, text) == kNoCodePoint) {
            // One undecodable byte discards the count so far: "ä" gives 1, but "ä" followed by FF
            // gives 3.
            return text.size();
        }
        ++count;
    }
    return count;
}

bool isValid(std::string_view text) {
    std::size_t ignored = 0;
    return isValid(text, ignored);
}

bool isValid(std::string_view text, std::size_t& badOffset) {
    std::size_t expected = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (expected > 0) {
            if (!isContinuation(b)) {
                // This is the byte that breaks the sequence, not its lead: offset 1 for C3 41. A
                // valid text leaves badOffset untouched.
                badOffset = i;
                return false;
            }
            --expected;
        } else if (b < 0x80) {
            continue;
        } else if (isTwoByteLead(b)) {
            expected = 1;
        } else if (isThreeByteLead(b)) {
            expected = 2;
        } else {
            badOffset = i;
            return false;
        }
    }
    if (expected > 0) {
        // The text ended inside a sequence, so its last byte is reported: offset 1 for E2 82.
        badOffset = text.size() - 1;
        return false;
    }
    return true;
}

bool istImZeichensatz(std::string_view text, bool eightBitOnly) {
    std::size_t ignored = 0;
    return istImZeichensatz(text, eightBitOnly, ignored);
}

bool istImZeichensatz(std::string_view text, bool eightBitOnly, std::size_t& failOffset) {
    // The last character that was not a combining mark. Starting from kNoCodePoint makes a mark at
    // the beginning of the text fail.
    CodePoint previous = kNoCodePoint;
    for (std::size_t pos = 0; pos < text.size();) {
        const auto s = detail::decodeAt(text, pos);
        const CharacterRecord& r = lookupCharacter(s.cp);
        bool passes = false;
        bool combining = false;
        if (s.error) {
            passes = false;
        } else if (eightBitOnly) {
            // Tested before the combining marks, so in 8-bit mode a mark gets no special treatment
            // after a letter and depends on its table record.
            passes = s.cp <= kLastTableCodePoint && r.inTable() && r.admitted == 1;
        } else if (s.cp == kCombiningCircumflex) {
            combining = true;
            passes = previous == 'D' || previous == 'L' || previous == 'M' || previous == 'N' ||
                     previous == 'd' || previous == 'l' || previous == 'm' || previous == 'n';
        } else if (s.cp == kCombiningCaron) {
            combining = true;
            // Capital J with caron has no single code point, while the small letter is U+01F0;
            // toUpper produces exactly this pair.
            passes = previous == 'J';
        } else {
            passes = r.inTable();
        }
        if (!passes) {
            failOffset = pos;
            return false;
        }
        if (!combining) {
            previous = s.cp;
        }
        pos = s.next;
    }
    return true;
}

std::size_t findOutside8BitSet(std::string_view text, bool controlsAllowed) {
    for (std::size_t pos = 0; pos < text.size();) {
        const auto s = detail::decodeAt(text, pos);
        const bool control = s.cp == '\t' || s.cp == '\n' || s.cp == '\r';
        const bool accepted = !s.error && (lookupCharacter(s.cp).admitted == 1 || (controlsAllowed && control));
        if (!accepted) {
            // For "a" followed by FF the result is 2, the size of the text, so callers must test
            // for npos rather than compare with the size.
            return s.next;
        }
        pos = s.next;
    }
    return npos;
}

std::string toLower(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool lastWasSmallJ = false;
    for (std::size_t pos = 0; pos < text.size();) {
        const auto s = detail::decodeAt(text, pos);
        if (!s.error && s.cp == kCombiningCaron && lastWasSmallJ) {
            // The j just written is one byte, so pop_back removes it whole. J with a combining
            // caron, 4A CC 8C, thus becomes C7 B0, which reverses what toUpper does to U+01F0.
            out.pop_back();
            appendUtf8(out, kSmallJWithCaron);
            lastWasSmallJ = false;
        } else if (const CodePoint partner = casePartnerOf(s, kSubclassUpperCase)) {
            appendUtf8(out, partner);
            lastWasSmallJ = partner == 'j';
        } else {
            appendStep(out, text, pos, s);
            lastWasSmallJ = !s.error && s.cp == 'j';
        }
        pos = s.next;
    }
    return out;
}

std::string toUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const auto s = detail::decodeAt(text, pos);
        if (!s.error && s.cp == kSmallJWithCaron) {
            // Two bytes become three here, so the output can outgrow the reserved size.
            out.push_back('J');
            appendUtf8(out, kCombiningCaron);
        } else if (const CodePoint partner = casePartnerOf(s, kSubclassLowerCase)) {
            appendUtf8(out, partner);
        } else {
            appendStep(out, text, pos, s);
        }
        pos = s.next;
    }
    return out;
}

// Because toLower joins j and caron, the pair and U+01F0 compare equal. The order follows bytes,
// not the alphabet: "Z" becomes 7A and sorts before "ä", C3 A4.
int compareIgnoreCase(std::string_view a, std::string_view b) {
    const std::string la = toLower(a);
    const std::string lb = toLower(b);
    // std::string compares as unsigned bytes (char_traits<char>::compare uses memcmp).
    const int c = la.compare(lb);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::string digitsOnly(std::string_view text) {
    return filter(text, [](CodePoint c) { return util::isDigit(c); });
}

std::string lettersAndDigitsOnly(std::string_view text) {
    return filter(text, [](CodePoint c) { return util::isAsciiLetterOrDigit(c); });
}

// "Straße 5!" gives "Straße5" here but "Strae5" from lettersAndDigitsOnly. Other accented letters
// such as é are dropped.
std::string germanLettersAndDigitsOnly(std::string_view text) {
    return filter(text, [](CodePoint c) {
        switch (c) {
            case 0x00C4: case 0x00D6: case 0x00DC: case 0x00E4: case 0x00F6: case 0x00FC: case 0x00DF:
                return true;
            default:
                return util::isAsciiLetterOrDigit(c);
        }
    });
}

}  // namespace tarq::util::utf8str
