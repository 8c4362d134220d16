// The fixed table of the characters that the tax data may contain: class, byte in
// ISO 8859-15, membership of the narrower 8-bit repertoire and case partner. It
// drives the character-set check and upper and lower case of the UTF-8 helpers.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tarq::util::utf8str {

using CodePoint = std::uint16_t;

// Marks both an undecodable sequence and a record that stands for a code point
// outside the table.
inline constexpr CodePoint kNoCodePoint = 0xFFFF;

struct CharacterRecord {
    CodePoint codePoint;  // kNoCodePoint for an absent record
    std::uint16_t reserved1;
    std::uint16_t characterClass;
    std::uint16_t reserved2;
    std::uint16_t subclass;
    std::uint16_t reserved3;
    std::uint16_t eightBitCode;  // ISO 8859-15 byte, 0 when it has none
    std::uint16_t admitted;      // 1 for the narrower 8-bit repertoire
    CodePoint casePartner;       // 0 for none
    std::uint16_t reserved4;

    bool inTable() const { return codePoint != kNoCodePoint; }
};

// Character classes.
inline constexpr std::uint16_t kClassControl = 0;
inline constexpr std::uint16_t kClassNumber = 2;
inline constexpr std::uint16_t kClassPunctuation = 4;
inline constexpr std::uint16_t kClassLetter = 5;
inline constexpr std::uint16_t kClassSymbol = 8;
inline constexpr std::uint16_t kClassSeparator = 14;
inline constexpr std::uint16_t kClassAbsent = 20;

// Subclasses that the case mapping reads.
inline constexpr std::uint16_t kSubclassUpperCase = 6;
inline constexpr std::uint16_t kSubclassLowerCase = 7;

// Records below this index stand for the code point equal to their index.
inline constexpr std::size_t kDirectRecords = 512;
inline constexpr std::size_t kCharacterTableSize = 650;

extern const CharacterRecord CharacterTable[kCharacterTableSize];

// The record of a code point; an absent record (codePoint kNoCodePoint) for one
// outside the table.
const CharacterRecord& lookupCharacter(CodePoint cp);

}  // namespace tarq::util::utf8str

namespace tarq::util {
using utf8str::CharacterRecord;
using utf8str::CodePoint;
using utf8str::lookupCharacter;
}  // namespace tarq::util
