/*
 * Checks conversion between encoded bytes and UTF-16 text through transcoders made by name. The
 * cases cover a round trip, empty and null texts, characters that the target encoding lacks under
 * each of the three modes, and unknown encoding names.
 */
#include "util/xml/XmlTranscoding.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using namespace tarq::util::xml;

TEST(XmlTranscoding, RoundTripThroughUtf16) {
    const XmlTranscoderPtr utf8 = makeTranscoder("UTF-8", 4096);
    ASSERT_TRUE(utf8);
    // The literal is split before "e", which would otherwise be read as another digit of the
    // escape \x9F. The last character needs two UTF-16 units.
    const std::string text = "Stra\xC3\x9F" "e \xE2\x82\xAC \xF0\x9F\x98\x80";
    const XmlChText wide(text, utf8);
    EXPECT_EQ(wide.get()[4], 0xDF);
    EXPECT_EQ(transcode(wide.get(), utf8, kTranscodeReplace), text);
    // The length counts UTF-16 units: four of them end just before the 0xDF at index 4.
    EXPECT_EQ(transcode(wide.get(), 4, utf8, kTranscodeThrow), "Stra");
}

TEST(XmlTranscoding, EmptyAndNullTextsGiveEmptyTexts) {
    const XmlTranscoderPtr utf8 = makeTranscoder("UTF-8", 4096);
    const XMLCh empty[] = {0};
    for (int mode : {kTranscodeReplace, kTranscodeThrow, kTranscodeEmpty}) {
        EXPECT_EQ(transcode(empty, utf8, mode), "") << mode;
        EXPECT_EQ(transcode(nullptr, utf8, mode), "") << mode;
        EXPECT_EQ(transcode(empty, -1, nullptr, mode), "") << mode;
    }
}

TEST(XmlTranscoding, UnconvertibleTextFollowsTheMode) {
    const XmlTranscoderPtr ascii = makeTranscoder("US-ASCII", 128);
    ASSERT_TRUE(ascii);
    const XMLCh text[] = {'a', 0xE4, 'b', 0};
    EXPECT_EQ(transcode(text, ascii, kTranscodeReplace), "a?b");
    EXPECT_EQ(transcode(text, ascii, kTranscodeEmpty), "");
    try {
        (void)transcode(text, ascii, kTranscodeThrow);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        // rfind with position 0 tests for a prefix.
        EXPECT_EQ(std::string(e.what()).rfind("Fehler beim Transkodieren von Unicode: \"", 0), 0u) << e.what();
        EXPECT_NE(std::string(e.what()).find("\" Fehlercode: "), std::string::npos) << e.what();
    }
    EXPECT_EQ(transcode(text, nullptr, kTranscodeReplace), "a?b") << "no transcoder at all";
}

TEST(XmlTranscoding, UnknownEncodingGivesNoTranscoder) {
    EXPECT_FALSE(makeTranscoder("NO-SUCH-ENCODING", 128));
    // A name with a non-ASCII character must also give an empty pointer.
    EXPECT_FALSE(makeTranscoder("UTF-\xC3\xA4", 128));
    EXPECT_TRUE(makeTranscoder("utf-8", 128));
}

}  // namespace
