/*
 * Checks the UTF-8 functions: decoding and encoding of single code points, stepping through text,
 * validation, character set checks, case mapping, comparison and filters. Code points are 16-bit
 * values of at most three bytes, so a four-byte sequence counts as undecodable. The decoder
 * reports what it cannot read as 0xFFFF and still moves its cursor, so a loop over damaged text
 * makes progress. The functions above it treat such bytes differently: length falls back to the
 * byte count, case mapping copies them and the filters drop them.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "util/Utf8.h"

namespace {

namespace utf8str = tarq::util::utf8str;
using utf8str::npos;

TEST(Utf8, Decode) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t start;
        std::uint16_t cp;
        std::size_t cursor;
    };
    // A failed decode moves the cursor by one byte, so the cut sequence E2 82 is left at 1 and its
    // second byte is tried next. At or past the end the value is 0xFFFF as well, and npos in the
    // cursor tells the end from a bad byte.
    const Case cases[] = {
        {"ascii", "a", 0, 'a', 1},
        {"two bytes", "\xC3\xA4", 0, 0x00E4, 2},
        {"three bytes", "\xE2\x82\xAC", 0, 0x20AC, 3},
        {"lone lead at end", "a\xC3", 1, 0xFFFF, 2},
        {"cut three-byte sequence", "\xE2\x82", 0, 0xFFFF, 1},
        {"continuation byte", "\x80x", 0, 0xFFFF, 1},
        {"four-byte lead", "\xF0\x9F\x98\x80", 0, 0xFFFF, 1},
        {"bad continuation", "\xC3x", 0, 0xFFFF, 1},
        {"at the end", "ab", 2, 0xFFFF, npos},
        {"past the end", "ab", 7, 0xFFFF, npos},
    };
    for (const auto& c : cases) {
        std::size_t cursor = c.start;
        EXPECT_EQ(utf8str::decodeUtf8CodePoint(cursor, c.text), c.cp) << c.name;
        EXPECT_EQ(cursor, c.cursor) << c.name;
    }
}

TEST(Utf8, Encode) {
    // 0x7FF is the last code point that fits two bytes and 0x800 the first that needs three.
    // 0x20AC splits into the bit groups 0010, 000010 and 101100, which give E2, 82 and AC.
    const std::pair<std::uint16_t, std::string> cases[] = {
        {0x41, "A"}, {0xE4, "\xC3\xA4"}, {0x7FF, "\xDF\xBF"}, {0x800, "\xE0\xA0\x80"}, {0x20AC, "\xE2\x82\xAC"}};
    for (const auto& [cp, bytes] : cases) {
        std::ostringstream out;
        tarq::util::putUtf8(out, cp);
        EXPECT_EQ(out.str(), bytes) << cp;
        std::size_t cursor = 0;
        EXPECT_EQ(utf8str::decodeUtf8CodePoint(cursor, bytes), cp);
    }
}

TEST(Utf8, Offsets) {
    const std::string text = "a\xC3\xA4\xE2\x82\xAC";  // a ä €
    EXPECT_EQ(utf8str::nextCodePointOffset(0, text), 1u);
    EXPECT_EQ(utf8str::nextCodePointOffset(1, text), 3u);
    // Stepping past the last code point gives the text size, 6. A further step from there gives
    // npos.
    EXPECT_EQ(utf8str::nextCodePointOffset(3, text), 6u);
    EXPECT_EQ(utf8str::nextCodePointOffset(6, text), npos);
    EXPECT_EQ(utf8str::nextCodePointOffset(0, std::string("\xE2\x82")), 2u) << "cut sequence ends with the text";
    // The first argument is an end, and the code point looked for lies before it. Walking back
    // from npos therefore visits 3, 1 and 0 and then gives npos.
    EXPECT_EQ(utf8str::lastCodePointStart(npos, text), 3u);
    EXPECT_EQ(utf8str::lastCodePointStart(3, text), 1u);
    EXPECT_EQ(utf8str::lastCodePointStart(1, text), 0u);
    EXPECT_EQ(utf8str::lastCodePointStart(0, text), npos);
    EXPECT_EQ(utf8str::lastCodePointStart(npos, ""), npos);
    EXPECT_EQ(utf8str::lastCodePointStart(99, text), 3u) << "an end past the text is its end";
}

TEST(Utf8, LengthAndValidity) {
    EXPECT_EQ(utf8str::length("K\xC3\xA4se"), 4u);
    EXPECT_EQ(utf8str::length(""), 0u);
    EXPECT_EQ(utf8str::length("K\xC3se"), 4u) << "byte length when it does not decode";
    struct Case {
        const char* name;
        std::string text;
        bool valid;
        std::size_t bad;
    };
    // The offset is that of the byte at which the check fails, not of the sequence's start: in C3
    // followed by a, it is the a at 1. If the text ends inside a sequence, it is the last byte, 3
    // in the final row.
    const Case cases[] = {
        {"empty", "", true, 0},
        {"umlauts", "\xC3\xA4\xE2\x82\xAC", true, 0},
        {"stray continuation", "ab\x80", false, 2},
        {"four-byte lead", "a\xF0\x9F\x98\x80", false, 1},
        {"ascii where continuation expected", "\xC3" "a", false, 1},
        {"ends inside a sequence", "ab\xE2\x82", false, 3},
    };
    for (const auto& c : cases) {
        std::size_t bad = 0;
        EXPECT_EQ(utf8str::isValid(c.text, bad), c.valid) << c.name;
        EXPECT_EQ(utf8str::isValid(c.text), c.valid) << c.name;
        // For valid text the content of bad is left open; the 0 in those rows is a filler.
        if (!c.valid) {
            EXPECT_EQ(bad, c.bad) << c.name;
        }
    }
}

TEST(Utf8, CharacterSetCheck) {
    struct Case {
        const char* name;
        std::string text;
        bool full;      // without eightBitOnly
        bool eightBit;  // with eightBitOnly
    };
    // A combining mark is judged together with the letter before it: J with caron is in the set, K
    // with caron is not, and a mark without a letter is refused. A second circumflex still counts
    // N as its base. The narrower check drops ř and the tab but keeps the euro sign.
    const Case cases[] = {
        {"empty", "", true, true},
        {"Dvorak", "Dvo\xC5\x99\xC3\xA1k", true, false},
        {"tab between letters", "a\tb", true, false},
        {"J with caron", "J\xCC\x8C", true, false},
        {"K with caron", "K\xCC\x8C", false, false},
        {"n with circumflex", "n\xCC\x82", true, false},
        {"circumflex keeps its base letter", "N\xCC\x82\xCC\x82", true, false},
        {"circumflex alone", "\xCC\x82", false, false},
        {"euro", "\xE2\x82\xAC", true, true},
        {"CJK", "\xE4\xB8\x80", false, false},
        {"undecodable byte", "a\xC3", false, false},
        {"no-break space", "a\xC2\xA0", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8str::istImZeichensatz(c.text, false), c.full) << c.name;
        EXPECT_EQ(utf8str::istImZeichensatz(c.text, true), c.eightBit) << c.name;
    }
    std::size_t at = 0;
    EXPECT_FALSE(utf8str::istImZeichensatz("Dvo\xC5\x99\xC3\xA1k", true, at));
    // The position is the byte where the first refused code point starts: D, v and o take 0 to 2,
    // and ř begins at 3.
    EXPECT_EQ(at, 3u);
}

TEST(Utf8, Outside8BitSet) {
    EXPECT_EQ(utf8str::findOutside8BitSet("abc", false), npos);
    EXPECT_EQ(utf8str::findOutside8BitSet("", false), npos);
    // Here the result is the offset just behind the offending code point: the tab at 1 gives 2,
    // and ř at bytes 2 and 3 gives 4. The flag lets the tab pass.
    EXPECT_EQ(utf8str::findOutside8BitSet("a\tb", false), 2u);
    EXPECT_EQ(utf8str::findOutside8BitSet("a\tb", true), npos);
    EXPECT_EQ(utf8str::findOutside8BitSet("ab\xC5\x99", true), 4u);
}

TEST(Utf8, CaseMapping) {
    struct Case {
        const char* name;
        std::string in;
        std::string lower;
        std::string upper;
    };
    // Mapping can change the byte length and does not always lead back. ẞ becomes ß in lower case,
    // but ß stays as it is in upper case. ǰ has no single capital, so two bytes become J plus a
    // combining caron in three, and toLower joins the pair again. The dotted and dotless i keep
    // their form both ways.
    const Case cases[] = {
        {"umlauts and capital sharp s", "\xC3\x84\xC3\x96\xC3\x9C \xE1\xBA\x9E", "\xC3\xA4\xC3\xB6\xC3\xBC \xC3\x9F",
         "\xC3\x84\xC3\x96\xC3\x9C \xE1\xBA\x9E"},
        {"y diaeresis", "\xC3\xBF", "\xC3\xBF", "\xC5\xB8"},
        {"sharp s stays", "stra\xC3\x9F" "e", "stra\xC3\x9F" "e", "STRA\xC3\x9F" "E"},
        {"j caron", "\xC7\xB0", "\xC7\xB0", "J\xCC\x8C"},
        {"J plus caron", "J\xCC\x8C", "\xC7\xB0", "J\xCC\x8C"},
        {"dotless i", "\xC4\xB1", "\xC4\xB1", "\xC4\xB1"},
        {"dotted I", "\xC4\xB0", "\xC4\xB0", "\xC4\xB0"},
        {"schwa", "\xC6\x8F", "\xC9\x99", "\xC6\x8F"},
        {"outside the table", "\xD0\x96", "\xD0\x96", "\xD0\x96"},
        {"undecodable bytes pass through", "A\xC3" "B\xFF", "a\xC3" "b\xFF", "A\xC3" "B\xFF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8str::toLower(c.in), c.lower) << c.name;
        EXPECT_EQ(utf8str::toUpper(c.in), c.upper) << c.name;
    }
    EXPECT_EQ(utf8str::toLower(utf8str::toUpper("\xC7\xB0")), "\xC7\xB0");
}

TEST(Utf8, CompareIgnoreCase) {
    EXPECT_EQ(utf8str::compareIgnoreCase("M\xC3\x9CLLER", "m\xC3\xBCller"), 0);
    EXPECT_LT(utf8str::compareIgnoreCase("abc", "ABCD"), 0);
    EXPECT_GT(utf8str::compareIgnoreCase("b", "A"), 0);
    // ä starts with C3 and z is 7A. As signed characters C3 would be negative and the order would
    // turn round.
    EXPECT_GT(utf8str::compareIgnoreCase("\xC3\xA4", "z"), 0) << "bytes compare unsigned";
}

TEST(Utf8, Filters) {
    EXPECT_EQ(utf8str::digitsOnly("VZ 2023/24"), "202324");
    // Both bytes of ü are dropped, so no half character is left behind.
    EXPECT_EQ(utf8str::lettersAndDigitsOnly("M\xC3\xBCller-7"), "Mller7");
    EXPECT_EQ(utf8str::germanLettersAndDigitsOnly("M\xC3\xBCller-L\xC3\xBC" "denscheid 7"),
              "M\xC3\xBCllerL\xC3\xBC" "denscheid7");
    // é is a letter but not a German one, and the lone C3 does not decode, so ß and the digit
    // remain.
    EXPECT_EQ(utf8str::germanLettersAndDigitsOnly("\xC3\x9F\xC3\xA9\xC3" "1"), "\xC3\x9F" "1");
    EXPECT_TRUE(tarq::util::isAsciiLetterOrDigit('z'));
    EXPECT_FALSE(tarq::util::isAsciiLetter(0xE4));
}

}  // namespace
