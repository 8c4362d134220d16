// The rules run time's own helpers on byte strings holding UTF-8: splitting,
// joining, replacing, trimming and tests; code points (field lengths count
// characters, not bytes); field paths of the form /A/B/C.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/WRUString.h"

namespace mirtakrules_51_0 {

// Appends the pieces between the separators; a leading or trailing separator
// gives an empty piece, the empty text one empty piece.
void split(std::string_view text, char separator, std::vector<std::string>& out);
std::string join(const std::vector<std::string>& texts, std::string_view separator);
std::string join(const std::vector<std::string>& texts, char separator);

// Left to right, never searching inserted text again; an empty search changes nothing.
std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement);
std::string replaceChars(std::string_view text, std::string_view characters, std::string_view replacement);
std::string replaceChar(std::string_view text, char a, char b);

std::string trim(std::string_view text, std::string_view set);
std::string trimWhitespace(std::string_view text);
// Blanks, then tabs, then line feeds, then carriage returns trimmed in turn leave nothing.
bool isBlank(std::string_view text);

bool startsWith(std::string_view text, std::string_view prefix);
bool endsWith(std::string_view text, std::string_view suffix);
bool startsWithBlank(std::string_view text);
bool endsWithBlank(std::string_view text);
bool isNullOrEmpty(std::string_view text);

// strtol with base 10, 0 without digits, clamped to the 32-bit range.
std::int32_t toInt(const std::string& text);
std::string toLower(std::string_view text);
std::string lowerFirst(std::string_view text);
std::string stripFirstAndLast(std::string_view text);

// Appends the texts of the values, without their flags, and returns the list.
template <class Values>
std::vector<std::string>& toStringVector(const Values& values, std::vector<std::string>& out) {
    for (const WRUString& value : values) {
        out.push_back(value.getText());
    }
    return out;
}

// Code point at `pos`, advancing `pos` past it. 0xFFFF marks a byte that cannot
// start a sequence or a broken or cut-off sequence (pos unchanged), and the end of
// the text (pos set to npos).
std::uint32_t nextCodePoint(std::size_t& pos, std::string_view text);
// Code points of the text; its byte length when a sequence cannot be decoded.
std::size_t utf8Length(std::string_view text);
// Code points start to start + count - 1; an undecodable byte gives U+FFFF.
std::string utf8Substring(std::string_view text, std::size_t start, std::size_t count);
std::string encodeUtf8(std::uint32_t cp);

// Number of "/" minus 1: /A/B/C has depth 2.
std::int32_t pathDepth(std::string_view path);
// The leading n + 1 levels: /A/B/C with n = 1 gives /A/B.
std::string pathPrefix(std::string_view path, std::size_t n);

// The hash of an index vector, hashIndices, lives with the field identifiers
// (runtime/core/RtInternalIdentifier.h), whose hashes build on it.

}  // namespace mirtakrules_51_0
