// Reading and writing UTF-8 texts one code point at a time (the Basic Multilingual
// Plane, one to three bytes), and the operations on the character table: the
// character-set check, upper and lower case, and filters keeping letters or digits.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include "util/CharacterTable.h"

namespace tarq::util::utf8str {

// Offsets are byte offsets; none has all bits set.
inline constexpr std::size_t npos = std::string::npos;

// The code point at `cursor`; moves the cursor past it. Returns kNoCodePoint for an
// undecodable byte (cursor + 1) and at the end (cursor set to npos).
CodePoint decodeUtf8CodePoint(std::size_t& cursor, std::string_view text);

// Writes the code point as UTF-8 (one to three bytes).
void putUtf8(std::ostream& out, CodePoint cp);
void appendUtf8(std::string& out, CodePoint cp);

// The offset after the sequence starting at `offset` (never past the end); npos
// when the offset is not inside the text.
std::size_t nextCodePointOffset(std::size_t offset, std::string_view text);
// The start of the code point ending at `end` (npos: the end of the text); npos
// for the end 0 and the empty text.
std::size_t lastCodePointStart(std::size_t end, std::string_view text);

// Number of code points; the byte length when the text does not decode.
std::size_t length(std::string_view text);

bool isValid(std::string_view text);
// As above; on false `badOffset` is the offset of the first bad byte.
bool isValid(std::string_view text, std::size_t& badOffset);

// Whether every character is allowed: with `eightBitOnly` the narrower 8-bit
// repertoire, otherwise the whole table plus the combining marks after the letters
// that take them. The second form gives the offset of the first failing character.
bool istImZeichensatz(std::string_view text, bool eightBitOnly);
bool istImZeichensatz(std::string_view text, bool eightBitOnly, std::size_t& failOffset);

// The offset just after the first character outside the narrower repertoire (tab,
// line feed and carriage return accepted with `controlsAllowed`), or npos.
std::size_t findOutside8BitSet(std::string_view text, bool controlsAllowed);

std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
// Lower-cases both texts, then compares bytewise: negative, 0 or positive.
int compareIgnoreCase(std::string_view a, std::string_view b);

std::string digitsOnly(std::string_view text);
std::string lettersAndDigitsOnly(std::string_view text);
// As lettersAndDigitsOnly, also keeping Ä, Ö, Ü, ä, ö, ü and ß.
std::string germanLettersAndDigitsOnly(std::string_view text);

}  // namespace tarq::util::utf8str

namespace tarq::util {

using utf8str::decodeUtf8CodePoint;
using utf8str::putUtf8;

constexpr bool isDigit(CodePoint c) { return c >= '0' && c <= '9'; }
constexpr bool isAsciiLetter(CodePoint c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool isAsciiLetterOrDigit(CodePoint c) { return isDigit(c) || isAsciiLetter(c); }

}  // namespace tarq::util
