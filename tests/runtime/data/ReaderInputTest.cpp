/*
 * Checks the parts that feed text and addresses into reading: an input source that joins several
 * memory buffers into one stream, the conversion between UTF-16 and UTF-8, and the identifier with
 * its copying and ordering. Each test builds its own objects, so their order does not matter.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/data/BinMemSequenceInputStream.h"
#include "runtime/data/MemBufSequenceInputSource.h"
#include "runtime/data/QXMLIdentifierImpl.h"
#include "runtime/data/UniversalStringTranscoder.h"

namespace mirtakrules_51_0 {
namespace {

// Returns a view into the string without copying, so the string must stay alive and unchanged
// while the pointer is used.
const XMLByte* bytes(const std::string& text) { return reinterpret_cast<const XMLByte*>(text.data()); }

TEST(MemBufSequence, DeliversAcrossBufferBordersAndSkipsEmptyBuffers) {
    // The 8-byte target does not divide the 11 and 12 bytes evenly: the reads give 8 a's, then 3
    // a's with 5 b's, then 7 b's, then 0. As 0 means the end, the empty buffer in between must not
    // produce it.
    const std::string a(11, 'a'), leer, b(12, 'b');
    MemBufSequenceInputSource source("");
    source.appendBuffer(bytes(a), a.size());
    source.appendBuffer(bytes(leer), 0);
    source.appendBuffer(bytes(b), b.size());
    std::unique_ptr<xercesc::BinInputStream> stream(source.makeStream());
    std::vector<XMLSize_t> counts;
    std::string gelesen;
    XMLByte target[8];
    for (int k = 0; k < 4; ++k) {
        const XMLSize_t n = stream->readBytes(target, sizeof target);
        counts.push_back(n);
        gelesen.append(reinterpret_cast<const char*>(target), n);
    }
    EXPECT_EQ(counts, (std::vector<XMLSize_t>{8, 8, 7, 0}));
    EXPECT_EQ(gelesen, a + b);
    EXPECT_EQ(stream->curPos(), 23u);
    EXPECT_EQ(stream->getContentType(), nullptr);

    MemBufSequenceInputSource none("");
    std::unique_ptr<xercesc::BinInputStream> empty(none.makeStream());
    EXPECT_EQ(empty->readBytes(target, sizeof target), 0u);
}

TEST(MemBufSequence, EncodingReachesEveryBuffer) {
    const std::string a = "x";
    MemBufSequenceInputSource source("id");
    source.appendBuffer(bytes(a), a.size());
    // Set between two appends, so the value must outlast the second one.
    source.setEncoding(u"UTF-8");
    source.appendBuffer(bytes(a), a.size());
    EXPECT_EQ(std::u16string(source.getEncoding()), u"UTF-8");
}

TEST(UniversalStringTranscoder, ConvertsBothWays) {
    const UniversalStringTranscoder transcoder;
    EXPECT_EQ(transcoder.toUtf8(nullptr), "");
    EXPECT_EQ(transcoder.toUtf8(u"\u00C4"), "\xC3\x84");
    // The literal is split because the hex escape would otherwise take in the b.
    EXPECT_EQ(transcoder.toUtf8(u"a\u20ACb"), "a\xE2\x82\xAC" "b");
    EXPECT_EQ(transcoder.toUtf16("a\xC3\x84"), u"a\u00C4");
    // The explicit length keeps the zero byte in the input; the conversion stops there.
    EXPECT_EQ(transcoder.toUtf16(std::string("a\0b", 3)), u"a");
    EXPECT_EQ(transcoder.toUtf16(""), u"");
}

// The payload reader appends characters without the library's transcoder; the
// bytes must be the transcoder's, and what the transcoder refuses stays refused.
TEST(UniversalStringTranscoder, AppendingGivesTheTranscodersBytes) {
    const UniversalStringTranscoder transcoder;
    // Holds the 16-bit code units from 1 upwards except surrogates, which are not characters on
    // their own.
    std::u16string alle;
    for (char32_t c = 1; c <= 0xFFFF; ++c) {
        if (c < 0xD800 || c > 0xDFFF) alle.push_back(static_cast<char16_t>(c));
    }
    // The prefix shows that appending keeps what is already there.
    std::string angehaengt = "vorher";
    transcoder.appendUtf8(angehaengt, alle.data(), alle.size());
    EXPECT_EQ(angehaengt, "vorher" + transcoder.toUtf8(alle.data(), alle.size()));
    // Converts sampled characters singly, so a failure names the code.
    for (char32_t c = 1; c <= 0xFFFF; c += 97) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const char16_t einzeln = static_cast<char16_t>(c);
        std::string text;
        transcoder.appendUtf8(text, &einzeln, 1);
        EXPECT_EQ(text, transcoder.toUtf8(&einzeln, 1)) << static_cast<unsigned>(c);
    }

    // The emoji takes two UTF-16 units and must become one four-byte sequence.
    const std::u16string paar = u"a😀b";
    std::string text;
    transcoder.appendUtf8(text, paar.data(), paar.size());
    EXPECT_EQ(text, "a\xF0\x9F\x98\x80" "b");
    // A high surrogate without its partner. The test adopts whatever toUtf8 does, throwing or
    // replacing, and demands the same from appendUtf8.
    const char16_t einsam[] = {u'a', 0xD800, u'b'};
    std::string erwartet;
    bool wirft = false;
    try {
        erwartet = transcoder.toUtf8(einsam, 3);
    } catch (...) {
        wirft = true;
    }
    text.clear();
    if (wirft) {
        EXPECT_ANY_THROW(transcoder.appendUtf8(text, einsam, 3));
    } else {
        transcoder.appendUtf8(text, einsam, 3);
        EXPECT_EQ(text, erwartet);
    }
}

TEST(QXMLIdentifierImpl, HasNoSubAreaAndClonesIndependently) {
    // Declared outside the block so that the clone is examined after its original has been
    // destroyed.
    std::unique_ptr<IIdentifier> kopie;
    {
        const QXMLIdentifierImpl adresse("/R/A", {1, 2});
        EXPECT_EQ(adresse.getUsb(), -2);
        kopie.reset(adresse.clone());
    }
    EXPECT_EQ(kopie->getPfad(), "/R/A");
    EXPECT_EQ(kopie->getIndizes(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(kopie->getUsb(), -2);
    EXPECT_EQ(QXMLIdentifierImpl(*kopie), QXMLIdentifierImpl("/R/A", {1, 2}));

    // Paths are compared before indices: b comes before c although its indices are larger.
    const QXMLIdentifierImpl a("/R/A", {1, 2}), b("/R/A", {1, 3}), c("/R/B", {1}), kurz("/R", {9});
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(b < c) << "the path decides first";
    EXPECT_TRUE(kurz < a) << "a shorter prefix first";
    // Equality also needs the same number of indices.
    EXPECT_FALSE(QXMLIdentifierImpl("/R", {1}) == QXMLIdentifierImpl("/R", {1, 1}));
}

}  // namespace
}  // namespace mirtakrules_51_0
