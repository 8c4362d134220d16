/*
 * Exercises the string helpers: splitting, joining and trimming, lenient number parsing, UTF-8
 * access by code point, and path and hash functions. Most checks sit at the edges, such as empty
 * input, repeated separators, malformed bytes and overflowing counts, because callers depend on a
 * defined result there. Functions with an output vector append to it and leave clearing to the
 * caller.
 */
#include "runtime/core/RuntimeStrings.h"

#include <gtest/gtest.h>

#include "runtime/core/RtInternalIdentifier.h"

#include <set>
#include <string>
#include <vector>

namespace mirtakrules_51_0 {
namespace {

using Texts = std::vector<std::string>;

TEST(RuntimeStrings, Split) {
    struct Case {
        const char* name;
        std::string text;
        Texts pieces;
    };
    // A text with n separators gives n + 1 pieces, and empty pieces are kept. Even an empty text
    // gives one empty piece, so the result is not empty.
    const std::vector<Case> cases = {
        {"two pieces", "a;b", {"a", "b"}},
        {"empty middle", "a;;b", {"a", "", "b"}},
        {"leading separator", ";a", {"", "a"}},
        {"trailing separator", "a;", {"a", ""}},
        {"separator alone", ";", {"", ""}},
        {"empty text", "", {""}},
        {"no separator", "abc", {"abc"}},
    };
    for (const auto& c : cases) {
        Texts out;
        split(c.text, ';', out);
        EXPECT_EQ(out, c.pieces) << c.name;
    }
    // Existing content stays in front of the new pieces.
    Texts out = {"kept"};
    split("x", ';', out);
    EXPECT_EQ(out, (Texts{"kept", "x"}));
}

TEST(RuntimeStrings, JoinReplaceTrim) {
    EXPECT_EQ(join(Texts{"a", "b", "c"}, ", "), "a, b, c");
    EXPECT_EQ(join(Texts{"a", "b"}, '|'), "a|b");
    EXPECT_EQ(join(Texts{}, ", "), "");
    // The scan goes left to right without overlap: the first "aa" becomes "b" and one "a" is left
    // over.
    EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba");
    // An empty search text matches at every position, so it is treated as nothing to replace.
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    // Inserted text is not searched again; otherwise replacing "." by ".." would not end.
    EXPECT_EQ(replaceAll("a.b.c", ".", ".."), "a..b..c");
    // Each character from the list is replaced by the whole third argument, not by the character
    // at the same position.
    EXPECT_EQ(replaceChars("a-b/c", "-/", "__"), "a__b__c");
    EXPECT_EQ(replaceChar("a.b.c", '.', ','), "a,b,c");
    EXPECT_EQ(trim("xxaxx", "x"), "a");
    EXPECT_EQ(trim("xxx", "x"), "");
    EXPECT_EQ(trim("", "x"), "");
    EXPECT_EQ(trimWhitespace("\na\t"), "a");
    EXPECT_EQ(trimWhitespace("\v a b \f"), "a b");
    EXPECT_EQ(stripFirstAndLast("\"ab\""), "ab");
    // A single character is both first and last, so nothing remains.
    EXPECT_EQ(stripFirstAndLast("a"), "");
}

TEST(RuntimeStrings, Tests) {
    EXPECT_TRUE(isBlank(""));
    EXPECT_TRUE(isBlank("  \t"));
    EXPECT_FALSE(isBlank("\t \t"));
    EXPECT_TRUE(isBlank(" \r\n"));
    EXPECT_FALSE(isBlank(" a "));
    EXPECT_TRUE(startsWith("abc", ""));
    EXPECT_TRUE(startsWith("abc", "ab"));
    EXPECT_FALSE(endsWith("a", "abc"));
    EXPECT_TRUE(endsWith("abc", ""));
    EXPECT_TRUE(startsWithBlank("\tx"));
    EXPECT_FALSE(startsWithBlank(""));
    EXPECT_TRUE(endsWithBlank("x "));
    EXPECT_FALSE(endsWithBlank("x"));
    EXPECT_TRUE(isNullOrEmpty("null"));
    EXPECT_TRUE(isNullOrEmpty(""));
    EXPECT_FALSE(isNullOrEmpty("NULL"));
}

TEST(RuntimeStrings, NumbersAndCase) {
    struct Case {
        const char* text;
        std::int32_t value;
    };
    // Parsing skips leading blanks, accepts a sign and stops at the first other character. Too
    // large numbers are clamped to the 32-bit limits; the last one exceeds 64 bits as well, so a
    // wider integer alone would not be enough.
    const std::vector<Case> cases = {
        {"12abc", 12}, {"x", 0}, {"-7", -7}, {"  +42", 42}, {"", 0},
        {"99999999999", INT32_MAX}, {"-99999999999999999999999", INT32_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toInt(c.text), c.value) << c.text;
    }
    // Just ASCII letters change. The two bytes of the capital U umlaut pass through untouched.
    EXPECT_EQ(toLower("AbC-\xC3\x9C"), "abc-\xC3\x9C");
    EXPECT_EQ(lowerFirst("Kz09"), "kz09");
    EXPECT_EQ(lowerFirst(""), "");
    // The set sorts by text and ignores flags, so "a" comes before "b" in the output.
    const std::set<WRUString> values = {WRUString("b", true, false), WRUString("a", false, true)};
    Texts out = {"x"};
    EXPECT_EQ(toStringVector(values, out), (Texts{"x", "a", "b"}));
}

TEST(RuntimeStrings, CodePoints) {
    const std::string mueller = "M\xC3\xBCller";
    // Seven bytes, but the umlaut takes two of them, so six code points. In malformed text each
    // undecodable byte counts as one.
    EXPECT_EQ(utf8Length(mueller), 6U);
    EXPECT_EQ(utf8Length(""), 0U);
    EXPECT_EQ(utf8Length("ab\x80"), 3U);
    EXPECT_EQ(utf8Length("a\xE2\x82"), 3U);
    EXPECT_EQ(utf8Length("\xE2\x82\xAC\xF0\x9F\x98\x80"), 2U);

    struct Case {
        const char* name;
        std::string text;
        std::size_t start;
        std::size_t count;
        std::string expected;
    };
    // These are the UTF-8 bytes of U+FFFF, the same code point nextCodePoint returns for input it
    // cannot decode.
    const std::string replacement = "\xEF\xBF\xBF";
    // Start and count are in code points. With start 5 and count SIZE_MAX their sum would wrap to
    // 4, so the end must not be computed by plain addition. Literals are split after "\x80"
    // because a following "b" would be read as another hex digit.
    const std::vector<Case> cases = {
        {"two from one", mueller, 1, 2, "\xC3\xBCl"},
        {"count beyond the end", mueller, 3, 10, "ler"},
        {"start beyond the end", mueller, 8, 2, ""},
        {"empty text", "", 0, 5, ""},
        {"count that overflows", mueller, 5, SIZE_MAX, "r"},
        {"stray byte once", "a\x80" "b", 0, 10, "a" + replacement + "b"},
        {"cut-off sequence byte by byte", "a\xE2\x82", 0, 10, "a" + replacement + replacement},
        {"stray byte before the start", "\x80" "bc", 1, 10, "bc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8Substring(c.text, c.start, c.count), c.expected) << c.name;
    }

    std::size_t pos = 0;
    EXPECT_EQ(nextCodePoint(pos, "\xC3\xBC"), 0xFCU);
    EXPECT_EQ(pos, 2U);
    // At the end of the text the position becomes npos, which tells the end apart from a malformed
    // byte.
    EXPECT_EQ(nextCodePoint(pos, "\xC3\xBC"), 0xFFFFU);
    EXPECT_EQ(pos, std::string::npos);
    pos = 0;
    EXPECT_EQ(nextCodePoint(pos, "\xC3" "A"), 0xFFFFU);
    // On malformed input the position stays where it was, so a loop has to advance by itself or it
    // would not end.
    EXPECT_EQ(pos, 0U);

    // One code point for each encoded length from one to four bytes, which must survive encoding
    // and decoding.
    for (const std::uint32_t cp : {0x41U, 0xFCU, 0x20ACU, 0x1F600U}) {
        const std::string bytes = encodeUtf8(cp);
        std::size_t at = 0;
        EXPECT_EQ(nextCodePoint(at, bytes), cp);
        EXPECT_EQ(at, bytes.size());
    }
}

TEST(RuntimeStrings, PathsAndHashes) {
    // Depth is the number of slashes minus one, and pathPrefix takes the same zero-based level, so
    // the prefix at a path's own depth is the whole path.
    EXPECT_EQ(pathDepth("/Anmeldungssteuern/Steuerfall"), 1);
    EXPECT_EQ(pathDepth("/A/B/C"), 2);
    EXPECT_EQ(pathPrefix("/A/B/C", 0), "/A");
    EXPECT_EQ(pathPrefix("/A/B/C", 1), "/A/B");
    EXPECT_EQ(pathPrefix("/A/B/C", 2), "/A/B/C");
    EXPECT_EQ(hashIndices({}), 0U);
    EXPECT_NE(hashIndices({1, 2}), hashIndices({2, 1}));
    // One index: FNV-1a of its four little-endian bytes plus the mixing constant.
    std::uint64_t fnv = 0xCBF29CE484222325ULL;
    for (const unsigned char byte : {1, 0, 0, 0}) {
        fnv = (fnv ^ byte) * 0x100000001B3ULL;
    }
    // The expected value is built here step by step, relying on unsigned 64-bit wrap-around in the
    // multiplication.
    EXPECT_EQ(hashIndices({1}), fnv + 0x9E3779B9ULL);
}

}  // namespace
}  // namespace mirtakrules_51_0
