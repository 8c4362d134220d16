/*
 * Checks string helpers from tarq::util and its utf8str namespace. Matching, cutting and padding
 * go by whole code points, while the searches report byte offsets. Where there are many inputs, a
 * test runs them from a table and streams the case name into the assertion, so that a failure
 * names its row. Non-ASCII text is written as hex escapes, which fixes the bytes whatever encoding
 * the source is read in. Functions that shorten their argument, such as nextToken and
 * cutAfterLast, are checked for the value returned and for what remains in the variable.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "util/StringUtils.h"

namespace {

namespace util = tarq::util;
namespace utf8str = tarq::util::utf8str;
using utf8str::npos;
using Parts = std::vector<std::string>;

TEST(StringUtils, Trim) {
    struct Case {
        const char* name;
        // The last three hold the expected result of trimming the same input at both ends, at the
        // left and at the right.
        std::string in, both, leftOnly, rightOnly;
    };
    // In the rows with undecodable bytes, such a byte counts as neither white space nor something
    // to drop. "\xC3 " loses its trailing blank and keeps the lone lead byte, while " \xFF" cannot
    // be trimmed from the right at all.
    const Case cases[] = {
        {"mixed white space", " \t x \r\n", "x", "x \r\n", " \t x"},
        {"only blanks", "   ", "", "", ""},
        {"empty", "", "", "", ""},
        {"inner blanks stay", " a b ", "a b", "a b ", " a b"},
        {"umlaut at the end", " \xC3\xA4 ", "\xC3\xA4", "\xC3\xA4 ", " \xC3\xA4"},
        {"undecodable byte stops trimming", "\xC3 ", "\xC3", "\xC3 ", "\xC3"},
        {"undecodable byte alone", " \xFF", "\xFF", "\xFF", " \xFF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(util::trim(c.in), c.both) << c.name;
        EXPECT_EQ(util::trimLeft(c.in), c.leftOnly) << c.name;
        EXPECT_EQ(util::trimRight(c.in), c.rightOnly) << c.name;
    }
    // The set holds ö alone (C3 B6). The ä before it shares the lead byte C3 but is not in the
    // set, so trimming ends after one code point.
    EXPECT_EQ(util::trimRight("x\xC3\xA4\xC3\xB6", "\xC3\xB6"), "x\xC3\xA4") << "code points, not bytes";
    EXPECT_EQ(util::trim("--x--", "-"), "x");
    // An empty set holds nothing to trim. It must not fall back to the white space used when the
    // argument is left out.
    EXPECT_EQ(util::trimRight("ab  ", ""), "ab  ");
}

TEST(StringUtils, Searches) {
    // Byte offsets in this text: a at 0, ä at 1 and 2, b at 3, ä at 4 and 5, c at 6. The literal
    // is split because a hex escape swallows every hex digit after it, so "\xA4b" would not end at
    // A4.
    const std::string text = "a\xC3\xA4" "b\xC3\xA4" "c";  // aäbäc, ä at 1 and 4
    struct Case {
        const char* name;
        // The searches run while the table is being built, before the first comparison.
        std::size_t got, expected;
    };
    // Empty sets give npos from findFirstOf, 0 from findLastOf and findFirstNotOf, and the last
    // code point's start, 6, from findLastNotOf. A set that does not decode gives npos even from
    // findFirstNotOf. In findWithinLeft the limit counts code points although the result is a byte
    // offset: the first three are a, ä and b, so b is found at byte 3, while "bä" would need a
    // fourth. Empty text gives npos even for an empty part.
    const Case cases[] = {
        {"first of", utf8str::findFirstOf(text, "\xC3\xA4"), 1},
        {"first of from", utf8str::findFirstOf(text, "\xC3\xA4", 2), 4},
        {"first of empty set", utf8str::findFirstOf(text, ""), npos},
        {"first of invalid set", utf8str::findFirstOf(text, "\xC3"), npos},
        {"first of absent", utf8str::findFirstOf(text, "z"), npos},
        {"first not of", utf8str::findFirstNotOf(text, "a\xC3\xA4"), 3},
        {"first not of empty set", utf8str::findFirstNotOf(text, ""), 0},
        {"first not of invalid set", utf8str::findFirstNotOf(text, "\xFF"), npos},
        {"last of", utf8str::findLastOf(text, "\xC3\xA4"), 4},
        {"last of empty set", utf8str::findLastOf(text, ""), 0},
        {"last not of", utf8str::findLastNotOf(text, "c\xC3\xA4"), 3},
        {"last not of empty set", utf8str::findLastNotOf(text, ""), 6},
        {"last not of all in set", utf8str::findLastNotOf("aa", "a"), npos},
        {"undecodable byte is in no set", utf8str::findLastNotOf("a\xC3" "a", "a"), 1},
        {"within left", utf8str::findWithinLeft(text, "b", 3), 3},
        {"within left, occurrence cut", utf8str::findWithinLeft(text, "b\xC3\xA4", 3), npos},
        {"within left, empty part", utf8str::findWithinLeft(text, "", 2), 0},
        {"within left, n 0", utf8str::findWithinLeft(text, "a", 0), npos},
        {"within left, empty text", utf8str::findWithinLeft("", "", 3), npos},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got, c.expected) << c.name;
    }
}

TEST(StringUtils, ByteTests) {
    EXPECT_TRUE(util::contains("abc", "bc"));
    EXPECT_FALSE(util::contains("abc", "cb"));
    EXPECT_TRUE(util::startsWith("abc", "ab"));
    EXPECT_TRUE(util::endsWith("abc", "bc"));
    EXPECT_TRUE(util::endsWithByScan("xaa", "a"));
    // The scan takes "aa" at 0 and goes on at 2, where a single a is left, so no occurrence
    // reaches the end. In "aaaa" the second occurrence covers 2 to 4 and does.
    EXPECT_FALSE(util::endsWithByScan("aaa", "aa")) << "non-overlapping occurrences end at 2";
    EXPECT_TRUE(util::endsWithByScan("aaaa", "aa"));
    EXPECT_FALSE(util::endsWithByScan("aa", "aa")) << "the part must be shorter";
    EXPECT_EQ(util::countChar("a,b,,c", ','), 3u);
}

TEST(StringUtils, Substrings) {
    EXPECT_EQ(util::substringBefore("a=b=c", "="), "a");
    EXPECT_EQ(util::substringBefore("abc", "="), "abc");
    EXPECT_EQ(util::substringFrom("a=b=c", "="), "=b=c");
    // Without the delimiter both substringBefore and substringFrom return the whole text, so the
    // result alone does not tell whether it was found.
    EXPECT_EQ(util::substringFrom("abc", "="), "abc");
    EXPECT_EQ(util::substringBeforeLast("a=b=c", "="), "a=b");
    EXPECT_EQ(util::substringAfterLast("a=b=c", "="), "c");
    EXPECT_EQ(util::substringAfterLast("abc", ""), "abc");
    EXPECT_EQ(util::ensurePrefix("/x", "/"), "/x");
    EXPECT_EQ(util::ensurePrefix("x", "/"), "/x");
    EXPECT_EQ(util::ensureSuffix("x", "/"), "x/");
    std::string before, after;
    util::splitAtFirst(" ", "01.02.2023 12:00:00", before, after);
    EXPECT_EQ(before, "01.02.2023");
    EXPECT_EQ(after, "12:00:00");
    // Both variables still hold the first split. Without a delimiter the whole text goes to
    // before, and after has to be emptied, or the old "12:00:00" would stay.
    util::splitAtFirst(" ", "01.02.2023", before, after);
    EXPECT_EQ(before, "01.02.2023");
    EXPECT_EQ(after, "");
}

TEST(StringUtils, CodePointEnds) {
    const std::string groesse = "Gr\xC3\xB6\xC3\x9F" "e";  // Größe
    // Größe has 5 code points in 7 bytes; its last three take 5 bytes. A count larger than the
    // text gives the whole text from left and right, and an empty one from dropLeft.
    EXPECT_EQ(utf8str::right(groesse, 3), "\xC3\xB6\xC3\x9F" "e");
    EXPECT_EQ(utf8str::right(groesse, 9), groesse);
    EXPECT_EQ(utf8str::dropRight(groesse, 3), "Gr");
    EXPECT_EQ(utf8str::dropRight(groesse, 5), "");
    EXPECT_EQ(utf8str::left(groesse, 3), "Gr\xC3\xB6");
    EXPECT_EQ(utf8str::left(groesse, 99), groesse);
    EXPECT_EQ(utf8str::dropLeft(groesse, 3), "\xC3\x9F" "e");
    EXPECT_EQ(utf8str::dropLeft(groesse, 99), "");
    EXPECT_EQ(utf8str::left("a\xFF" "b", 2), "a\xFF") << "an undecodable byte is kept as one code point";
    std::string text = groesse;
    // These calls build on each other: taking "Gr" leaves "öße", and taking one code point from
    // the right of that leaves "öß".
    EXPECT_EQ(utf8str::takeLeft(text, 2), "Gr");
    EXPECT_EQ(text, "\xC3\xB6\xC3\x9F" "e");
    EXPECT_EQ(utf8str::takeRight(text, 1), "e");
    EXPECT_EQ(text, "\xC3\xB6\xC3\x9F");
}

TEST(StringUtils, Tokens) {
    std::string text = "10:20:30";
    EXPECT_EQ(util::nextToken(text, ":"), "10");
    EXPECT_EQ(text, "20:30");
    text = "a::b";
    EXPECT_EQ(util::nextToken(text, "::"), "a");
    EXPECT_EQ(text, ":b") << "only the delimiter's first code point is removed";
    text = "abc";
    // Without a delimiter the token is the whole text and the variable ends up empty, so a loop
    // that runs until the text is empty comes to an end.
    EXPECT_EQ(util::nextToken(text, ":"), "abc");
    EXPECT_EQ(text, "");
    text = "a\xC3\xA4" "b";
    EXPECT_EQ(util::nextToken(text, "\xC3\xA4"), "a");
    EXPECT_EQ(text, "b");

    text = "10:20:30";
    EXPECT_EQ(util::cutAfterLast(text, ":"), "30");
    EXPECT_EQ(text, "10:20");
    text = ":30";
    EXPECT_EQ(util::cutAfterLast(text, ":"), "30");
    EXPECT_EQ(text, "");
    // An empty remainder has two causes: a delimiter at the very start, as in ":30", or none at
    // all, as here. Callers cannot tell them apart by the remainder.
    text = "1030";
    EXPECT_EQ(util::cutAfterLast(text, ":"), "1030");
    EXPECT_EQ(text, "");
}

TEST(StringUtils, Padding) {
    // The width counts code points: Öl has 2 in 3 bytes, so a width of 4 adds two fill characters.
    // The fill is a code point too, and 0x20AC is written as three bytes each time. Longer text is
    // not cut.
    EXPECT_EQ(utf8str::pad("\xC3\x96l", 4, '*'), "**\xC3\x96l");
    EXPECT_EQ(utf8str::padRight("\xC3\x96l", 4, 0x20AC), "\xC3\x96l\xE2\x82\xAC\xE2\x82\xAC");
    EXPECT_EQ(utf8str::pad("abcde", 4, '0'), "abcde");
}

TEST(StringUtils, SplitAndJoin) {
    struct Case {
        const char* name;
        std::string text, delimiters;
        Parts parts;
    };
    // Each code point of the second string is a delimiter of its own, and n delimiters found give
    // n + 1 parts. Thus "a," yields two parts and an empty text yields one empty part, not an
    // empty list.
    const Case cases[] = {
        {"three delimiters", "1,2:3;4", ",:;", {"1", "2", "3", "4"}},
        {"empty parts kept", "a,,b", ",", {"a", "", "b"}},
        {"trailing delimiter", "a,", ",", {"a", ""}},
        {"empty text", "", ",", {""}},
        {"multi-byte delimiter", "a\xC2\xA7" "b", "\xC2\xA7", {"a", "b"}},
        {"no delimiter", "abc", ",", {"abc"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(util::split(c.text, c.delimiters), c.parts) << c.name;
    }
    EXPECT_EQ(util::joinAlternatives({"Ja", "Nein", "Vielleicht"}), "Ja, Nein oder Vielleicht");
    EXPECT_EQ(util::joinAlternatives({"Ja", "Nein"}), "Ja oder Nein");
    EXPECT_EQ(util::joinAlternatives({"Ja"}), "Ja");
    // An empty list gives a visible placeholder, not an empty string.
    EXPECT_EQ(util::joinAlternatives({}), "{ leer! }");
    // The result comes out in sorted order, and the separator follows the last element as well.
    EXPECT_EQ(util::joinSet({"b", "a"}, ";"), "a;b;");
}

TEST(StringUtils, ReplaceAndRemove) {
    // Inserted text is not searched again, so three a's become six. Searching it again would never
    // end here, since the replacement contains the part being replaced.
    EXPECT_EQ(util::replaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(util::replaceAll("1,5,0", ",", "."), "1.5.0");
    EXPECT_EQ(util::replaceAll("abc", "", "x"), "abc");
    // Unlike replaceAll, removal repeats: taking "ab" out of the middle of "aabb" joins a new
    // "ab", which goes as well.
    EXPECT_EQ(util::removeAll("aabb", "ab"), "");
    EXPECT_EQ(util::removeAll("xaabbyab", "ab"), "xy");
    EXPECT_EQ(util::removeAll("abc", ""), "abc");
    EXPECT_EQ(utf8str::removeCodePoint("a\xC3\xA4" "b\xC3\xA4", 0xE4), "ab");
    EXPECT_EQ(utf8str::removeAnyOf("a-b_c\xC3\xA4", "-_\xC3\xA4"), "abc");
}

TEST(StringUtils, PercentCoding) {
    // Encoding works byte by byte, so ä becomes two groups, and a blank becomes %20, not a plus
    // sign.
    EXPECT_EQ(util::percentEncode("a b/\xC3\xA4"), "a%20b%2F%C3%A4");
    EXPECT_EQ(util::percentDecode("a%20b%2F%C3%A4"), "a b/\xC3\xA4");
    EXPECT_EQ(util::percentEncode("%\x7F\x01"), "%25\x7F%01");
    EXPECT_EQ(util::percentEncode("$&+,/:;=?@ #%"), "%24%26%2B%2C%2F%3A%3B%3D%3F%40%20%23%25");
    EXPECT_EQ(util::percentDecode("%4a%41"), "JA");
    // One hex digit at the end of the text is accepted, so "%4" gives byte 04. A percent sign with
    // no digit after it, or with other characters, throws.
    EXPECT_EQ(util::percentDecode("x%4"), "x\x04");
    EXPECT_THROW(util::percentDecode("50%"), std::invalid_argument);
    EXPECT_THROW(util::percentDecode("%zz"), std::invalid_argument);
}

TEST(StringUtils, ByteOrderMarks) {
    EXPECT_TRUE(util::hasByteOrderMark("\xEF\xBB\xBFx"));
    EXPECT_TRUE(util::hasByteOrderMark("+/v8-"));
    EXPECT_TRUE(util::hasByteOrderMark("\xFF\xFE\x00\x00"));
    EXPECT_FALSE(util::hasByteOrderMark("abc"));
    // Two of the three bytes of the UTF-8 mark do not count as a mark.
    EXPECT_FALSE(util::hasByteOrderMark("\xEF\xBB"));
    EXPECT_FALSE(util::hasByteOrderMark(nullptr));
}

TEST(StringUtils, Format) {
    EXPECT_EQ(util::format(100, "%s-%03d", "ab", 7), "ab-007");
    EXPECT_EQ(util::format(4, "%s", "abcdefgh"), "abcd") << "cut to the maximum length";
    EXPECT_EQ(util::format(0, "%s", "abc"), "");
    EXPECT_EQ(util::format(10, nullptr), "");
    EXPECT_EQ(util::format(10, "%s", ""), "");
    // The cast gives the largest std::size_t. One more byte for a terminator would wrap it to 0,
    // so the buffer size cannot simply be taken from the maximum.
    EXPECT_EQ(util::format(static_cast<std::size_t>(-1), "%d", 42), "42") << "no buffer of the maximum size";
}

TEST(StringUtils, DuplicateWide) {
    const char16_t text[] = u"Gr\u00f6\u00dfe";
    char16_t* copy = util::duplicateWide(text);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(std::u16string(copy), std::u16string(text));
    // The caller owns the copy and releases it with std::free, so duplicateWide has to allocate
    // with the malloc family, not with new.
    std::free(copy);
    EXPECT_EQ(util::duplicateWide(nullptr), nullptr);
}

TEST(StringUtils, Scramble) {
    using namespace std::string_literals;
    // The s suffix takes the length from the literal, so the zero byte inside the last text is
    // kept along with the FF after it. A plain char pointer would end at the zero.
    for (const std::string& text : {""s, "a"s, "ab"s, "abc"s, "geheim!"s, "M\xC3\xBCller\x00\xFF"s}) {
        const std::string s = util::scramble(text);
        EXPECT_EQ(s.size(), 2 * text.size());
        EXPECT_EQ(util::unscramble(s), text) << text;
    }
    EXPECT_NE(util::scramble("geheim"), "geheim");
    // Scrambling yields two characters per byte, so a text of odd length cannot come from it and
    // gives an empty result.
    EXPECT_EQ(util::unscramble("abc"), "");
}

}  // namespace
