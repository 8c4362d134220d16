// The library's text operations on UTF-8 byte strings: trimming, searching for
// characters of a set, substrings, code points at either end, padding, splitting
// and joining, replacing, tokenising, percent encoding and bounded formatting.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "util/Utf8.h"

namespace tarq::util {

// The library's white-space set: blank, tab, carriage return, line feed.
inline constexpr std::string_view kWhiteSpace = " \t\r\n";

// Trimming. trimLeft removes bytes of the set, trimRight code points of the set;
// an undecodable byte counts as outside the set, so trimming stops there.
std::string trim(std::string_view text, std::string_view set = kWhiteSpace);
std::string trimLeft(std::string_view text, std::string_view set = kWhiteSpace);
std::string trimRight(std::string_view text, std::string_view set = kWhiteSpace);

// Byte operations.
bool contains(std::string_view text, std::string_view part);
bool startsWith(std::string_view text, std::string_view part);
bool endsWith(std::string_view text, std::string_view part);
// True when the part is shorter than the text and the last of the non-overlapping
// occurrences found from the left ends at the end of the text.
bool endsWithByScan(std::string_view text, std::string_view part);
std::size_t countChar(std::string_view text, char byte);

// Substrings by a delimiter text; the whole text when the delimiter is absent.
std::string substringBefore(std::string_view text, std::string_view delimiter);
std::string substringFrom(std::string_view text, std::string_view delimiter);
std::string substringBeforeLast(std::string_view text, std::string_view delimiter);
std::string substringAfterLast(std::string_view text, std::string_view delimiter);
// `before` gets the part before the first separator, `after` the part after it;
// without a separator the whole text and the empty text.
void splitAtFirst(std::string_view separator, std::string_view text, std::string& before, std::string& after);
std::string ensurePrefix(std::string_view text, std::string_view prefix);
std::string ensureSuffix(std::string_view text, std::string_view suffix);

// Tokenising, changing the text in place. nextToken returns the part before the
// delimiter and removes it and the code point after it; cutAfterLast returns the
// part after the last code point of the set and keeps the part before it.
std::string nextToken(std::string& text, std::string_view delimiter);
std::string cutAfterLast(std::string& text, std::string_view set);

// The parts between delimiter code points, empty parts included.
std::vector<std::string> split(std::string_view text, std::string_view delimiters);
// "a, b oder c"; "{ leer! }" for no element.
std::string joinAlternatives(const std::vector<std::string>& items);
// Every element followed by the separator.
std::string joinSet(const std::set<std::string>& items, std::string_view separator);

// Every occurrence replaced left to right, replaced text not rescanned.
std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement);
// The part removed again and again until it no longer occurs.
std::string removeAll(std::string_view text, std::string_view part);

// "%XX" for control bytes, bytes from 0x80 and "$&+,/:;=?@ #%".
std::string percentEncode(std::string_view text);
// Throws std::invalid_argument when a "%" is not followed by a hexadecimal number.
std::string percentDecode(std::string_view text);

// Whether the zero-terminated text starts with a byte-order mark; false for null.
bool hasByteOrderMark(const char* text);

// printf-style formatting, the result cut to `maxLength` bytes; empty when the
// format is null or nothing was written.
std::string format(std::size_t maxLength, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// A copy allocated with malloc, released by the caller with free; nullptr for
// nullptr. Throws std::bad_alloc when memory is short.
char16_t* duplicateWide(const char16_t* text);

// A reversible obfuscation of short texts: n bytes become 2n bytes.
std::string scramble(std::string_view text);
// The inverse; the empty text for a text of odd length.
std::string unscramble(std::string_view text);

}  // namespace tarq::util

namespace tarq::util::utf8str {

// Searches by code point from the byte offset `from`; npos when there is no match
// or the set is not valid UTF-8. An undecodable byte in the text belongs to no set.
std::size_t findFirstOf(std::string_view text, std::string_view set, std::size_t from = 0);
std::size_t findFirstNotOf(std::string_view text, std::string_view set, std::size_t from = 0);
std::size_t findLastOf(std::string_view text, std::string_view set, std::size_t from = 0);
std::size_t findLastNotOf(std::string_view text, std::string_view set, std::size_t from = 0);
// Byte offset of the first occurrence lying wholly within the first n code points.
std::size_t findWithinLeft(std::string_view text, std::string_view part, std::size_t n);

// Code points at either end; an undecodable byte counts as one code point and is
// kept as it stands.
std::string left(std::string_view text, std::size_t n);
std::string dropLeft(std::string_view text, std::size_t n);
std::string right(std::string_view text, std::size_t n);
std::string dropRight(std::string_view text, std::size_t n);
// Return left (right) and leave dropLeft (dropRight) in the text.
std::string takeLeft(std::string& text, std::size_t n);
std::string takeRight(std::string& text, std::size_t n);

// Fill code points before (after) the text up to `width` code points.
std::string pad(std::string_view text, std::size_t width, CodePoint fill);
std::string padRight(std::string_view text, std::size_t width, CodePoint fill);

std::string removeCodePoint(std::string_view text, CodePoint cp);
std::string removeAnyOf(std::string_view text, std::string_view set);

}  // namespace tarq::util::utf8str
