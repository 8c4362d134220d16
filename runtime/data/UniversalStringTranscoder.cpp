/*
 * Converts between the parser's UTF-16 and UTF-8 through one library transcoder that the
 * constructor obtains and the conversions share. Towards UTF-8, toUtf8 hands the whole text to the
 * library, while appendUtf8 encodes ASCII and other surrogate-free text itself and falls back to
 * toUtf8 when it meets a surrogate. Towards UTF-16, toUtf16 calls the transcoder in rounds until
 * the bytes are used up or no progress is made.
 */
#include "runtime/data/UniversalStringTranscoder.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

#include "util/Utf8.h"

namespace mirtakrules_51_0 {

namespace xc = xercesc;

namespace {

constexpr XMLSize_t kBlockSize = 4096;
constexpr XMLCh kUtf8Name[] = {u'U', u'T', u'F', u'-', u'8', 0};

// The casts in toUtf16 and the u"" literals handed to the parser rely on this.
static_assert(sizeof(XMLCh) == sizeof(char16_t), "the parser's texts are UTF-16 code units");

}  // namespace

UniversalStringTranscoder::UniversalStringTranscoder() {
    xc::XMLTransService::Codes code = xc::XMLTransService::InternalFailure;
    try {
        if (xc::XMLPlatformUtils::fgTransService != nullptr) {
            transcoder_.reset(xc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
                kUtf8Name, code, kBlockSize, xc::XMLPlatformUtils::fgMemoryManager));
        }
    } catch (const xc::OutOfMemoryException&) {
        throw std::runtime_error("Could not create transcoder: Out of memory");
    }
    // The code starts as a failure, so a missing transcoding service ends here too.
    if (code != xc::XMLTransService::Ok || !transcoder_) {
        throw std::runtime_error("Could not create UTF-8-std::string transcoder.");
    }
}

UniversalStringTranscoder::~UniversalStringTranscoder() = default;

std::string UniversalStringTranscoder::toUtf8(const XMLCh* text) const {
    return toUtf8(text, text == nullptr ? 0 : xc::XMLString::stringLen(text));
}

std::string UniversalStringTranscoder::toUtf8(const XMLCh* text, XMLSize_t length) const {
    if (text == nullptr || length == 0) return {};
    // Throws on a character that cannot be written instead of replacing it.
    const xc::TranscodeToStr converted(text, length, transcoder_.get(), xc::XMLPlatformUtils::fgMemoryManager);
    return std::string(reinterpret_cast<const char*>(converted.str()), converted.length());
}

void UniversalStringTranscoder::appendUtf8(std::string& out, const XMLCh* text, XMLSize_t length) const {
    if (text == nullptr) return;
    // Plain ASCII, the usual case, a piece at a time through a buffer on the stack.
    char stueck[256];
    XMLSize_t k = 0;
    // Example: with 300 units and an umlaut at index 280, the first 256 are appended here and the
    // remaining 44 go to the code below.
    while (k < length) {
        const XMLSize_t n = std::min<XMLSize_t>(length - k, sizeof stueck);
        unsigned bits = 0;
        for (XMLSize_t j = 0; j < n; ++j) {
            bits |= text[k + j];
            stueck[j] = static_cast<char>(text[k + j]);
        }
        // Leaves before the append, so a piece with a non-ASCII unit is encoded again from its
        // start and its truncated bytes are never used.
        if (bits >= 0x80) break;
        out.append(stueck, n);
        k += n;
    }
    if (k == length) return;
    // UTF-8 is written piece by piece, so the rest may follow on its own.
    const XMLCh* rest = text + k;
    const XMLSize_t anzahl = length - k;
    for (XMLSize_t j = 0; j < anzahl; ++j) {
        if (rest[j] >= 0xD800 && rest[j] <= 0xDFFF) {
            // Pairs and their faults are the library's business.
            out += toUtf8(rest, anzahl);
            return;
        }
    }
    // A single UTF-16 unit outside the surrogate range takes at most three UTF-8 bytes.
    out.reserve(out.size() + 3 * anzahl);
    for (XMLSize_t j = 0; j < anzahl; ++j) {
        tarq::util::utf8str::appendUtf8(out, static_cast<tarq::util::utf8str::CodePoint>(rest[j]));
    }
}

std::u16string UniversalStringTranscoder::toUtf16(const std::string& text) const {
    // UTF-8 never needs more code units than bytes.
    std::vector<XMLCh> target(text.size() + 1, 0);
    std::vector<unsigned char> charSizes(text.size() + 2);
    const auto* bytes = reinterpret_cast<const XMLByte*>(text.data());
    XMLSize_t produced = 0;
    XMLSize_t eaten = 0;
    try {
        while (eaten < text.size() && produced < text.size()) {
            XMLSize_t step = 0;
            produced += transcoder_->transcodeFrom(bytes + eaten, text.size() - eaten, target.data() + produced,
                                                   text.size() - produced, step, charSizes.data());
            // A call that consumes nothing, as for a sequence cut off at the end, would otherwise
            // repeat forever.
            if (step == 0) break;
            eaten += step;
        }
    } catch (const xc::XMLException&) {
        // Invalid input keeps what was converted before it.
    }
    // The buffer has one unit more than the input has bytes, so this index is valid even for empty
    // input.
    target[produced] = 0;
    return std::u16string(reinterpret_cast<const char16_t*>(target.data()));
}

}  // namespace mirtakrules_51_0
