/*
 * Checks Punycode, which writes non-ASCII text in ASCII letters, digits and hyphens, at three
 * levels that build on each other. The raw functions convert one text and throw PunycodeException,
 * the label functions add or remove the prefix xn--, and the domain functions treat each label
 * after the last at sign. The domain functions report failure by returning false and always set
 * the output text, so the tests check both. Code points above U+FFFF are not supported.
 */
#include <gtest/gtest.h>

#include <string>

#include "util/Punycode.h"

namespace {

namespace utf8str = tarq::util::utf8str;
using utf8str::PunycodeException;

// Published samples of RFC 3492 (section 7.1) and the usual German examples.
TEST(Punycode, Samples) {
    struct Case {
        const char* name;
        std::string unicode, puny;
    };
    // The literal is split after \xBC because a hex escape takes in all hex digits that follow,
    // and the c of "cher" is one. The casts turn u8 literals, whose type is char8_t since C++20,
    // into plain char text. In the last row the text is pure ASCII, and encoding still appends the
    // delimiter, a single hyphen.
    const Case cases[] = {
        {"buecher", "b\xC3\xBC" "cher", "bcher-kva"},
        {"muenchen", "m\xC3\xBC" "nchen", "mnchen-3ya"},
        {"(B) Chinese", reinterpret_cast<const char*>(u8"\u4ed6\u4eec\u4e3a\u4ec0\u4e48\u4e0d\u8bf4\u4e2d\u6587"),
         "ihqwcrb4cv8a8dqg056pqjye"},
        {"(L) mixed with digits and upper case", reinterpret_cast<const char*>(u8"3\u5e74B\u7d44\u91d1\u516b\u5148\u751f"),
         "3B-ww4c5e180e575a65lsy2b"},
        {"(M) leading delimiter in the basic part",
         reinterpret_cast<const char*>(u8"\u5b89\u5ba4\u5948\u7f8e\u6075-with-SUPER-MONKEYS"),
         "-with-SUPER-MONKEYS-pc58ag80a8qai00g7n9n"},
        {"(R) Japanese", reinterpret_cast<const char*>(u8"\u305d\u306e\u30b9\u30d4\u30fc\u30c9\u3067"),
         "d9juau41awczczp"},
        {"(S) basic only", "-> $1.00 <-", "-> $1.00 <--"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8str::punycodeEncode(c.unicode), c.puny) << c.name;
        EXPECT_EQ(utf8str::punycodeDecode(c.puny), c.unicode) << c.name;
    }
    // The digits KVA mean the same as kva, but the letters before the hyphen keep their case. The
    // decoded character is still the small letter.
    EXPECT_EQ(utf8str::punycodeDecode("BCHER-KVA"), "B\xC3\xBC" "CHER") << "upper-case digits are accepted";
}

TEST(Punycode, Failures) {
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    // Each row stops the decoder at another point. In "bcher-kv" the last digit of the valid
    // "bcher-kva" is missing, so the number it belongs to never ends. Text before the last hyphen
    // must be ASCII, which the two bytes C3 A4 are not.
    const Case cases[] = {
        {"no digit", "ab-c!", "Punycode decoding: Invalid source string"},
        {"ends inside an integer", "bcher-kv", "Punycode decoding: Invalid source string"},
        {"non-basic before the delimiter", "\xC3\xA4-abc", "Punycode decoding: Non-basic code points in source string"},
        {"integer overflow", "99999999999", "Punycode decoding: Overflow"},
        // "e28h" is U+1F600, beyond the 16-bit code points.
        {"beyond U+FFFF", "e28h", "Punycode decoding: Overflow"},
    };
    for (const auto& c : cases) {
        try {
            utf8str::punycodeDecode(c.text);
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const PunycodeException& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
    }
    try {
        // The three bytes are U+FFFF. The encoder has to advance from 128 to 65535 for each of
        // 65701 positions, and 65407 * 65701 = 4297305307 is just above the 32-bit limit of
        // 4294967295. A noticeably shorter text would not overflow.
        utf8str::punycodeEncode(std::string(65700, 'a') + "\xEF\xBF\xBF");
        ADD_FAILURE() << "no encoding overflow";
    } catch (const PunycodeException& e) {
        EXPECT_STREQ(e.what(), "Punycode encoding: Overflow");
    }
}

TEST(Punycode, Labels) {
    EXPECT_EQ(utf8str::encodeLabel("B\xC3\xBC" "cher"), "xn--bcher-kva") << "lower-cased before encoding";
    // A label that is already ASCII is returned as it is, without lower-casing.
    EXPECT_EQ(utf8str::encodeLabel("Example"), "Example");
    EXPECT_EQ(utf8str::encodeLabel(""), "");
    EXPECT_EQ(utf8str::decodeLabel("xn--bcher-kva"), "b\xC3\xBC" "cher");
    EXPECT_EQ(utf8str::decodeLabel("XN--bcher-kva"), "XN--bcher-kva") << "the prefix is case-sensitive";
    // Shorter than the prefix itself, so there is nothing to decode.
    EXPECT_EQ(utf8str::decodeLabel("xn-"), "xn-");
}

TEST(Punycode, Domains) {
    struct Case {
        const char* name;
        std::string unicode, ascii, backToUnicode;
    };
    // Text before the last at sign is left alone, and so is the case of ASCII labels. The way back
    // is not exact: a label that had to be encoded returns in lower case, which is why the third
    // text is given separately. Empty labels survive, so the number of dots does not change.
    const Case cases[] = {
        {"domain", "B\xC3\xBC" "cher.example", "xn--bcher-kva.example", "b\xC3\xBC" "cher.example"},
        {"address", "Info@B\xC3\xBC" "cher.example", "Info@xn--bcher-kva.example", "Info@b\xC3\xBC" "cher.example"},
        {"ascii in mixed case", "Mail.Example.DE", "Mail.Example.DE", "Mail.Example.DE"},
        {"ends in an at sign", "info@", "info@", "info@"},
        {"empty labels kept", "a..b.", "a..b.", "a..b."},
        {"last at sign splits", "a@b@m\xC3\xBC" "nchen.de", "a@b@xn--mnchen-3ya.de", "a@b@m\xC3\xBC" "nchen.de"},
    };
    for (const auto& c : cases) {
        std::string out = "junk";
        EXPECT_TRUE(utf8str::domainToAscii(c.unicode, out)) << c.name;
        EXPECT_EQ(out, c.ascii) << c.name;
        EXPECT_TRUE(utf8str::domainToUnicode(c.ascii, out)) << c.name;
        EXPECT_EQ(out, c.backToUnicode) << c.name;
    }
    std::string out = "junk";
    EXPECT_FALSE(utf8str::domainToAscii("b\xC3" "cher.de", out)) << "not valid UTF-8";
    // On failure domainToAscii empties the output, whereas domainToUnicode hands back its input,
    // as the checks below show.
    EXPECT_EQ(out, "");
    out = "junk";
    EXPECT_FALSE(utf8str::domainToUnicode("info@xn--!!", out));
    EXPECT_EQ(out, "info@xn--!!");
    EXPECT_FALSE(utf8str::domainToUnicode("xn--e28h.de", out)) << "beyond U+FFFF keeps the ASCII form";
    EXPECT_EQ(out, "xn--e28h.de");
    // The second label could be decoded, but one bad label leaves the whole domain as it was;
    // there is no partly decoded result.
    EXPECT_FALSE(utf8str::domainToUnicode("b\xC3.xn--bcher-kva", out)) << "not valid UTF-8";
    EXPECT_EQ(out, "b\xC3.xn--bcher-kva");
}

}  // namespace
