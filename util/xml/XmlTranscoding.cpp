/*
 * Wraps the Xerces transcoding service for both directions. makeTranscoder obtains a transcoder
 * that callers share and pass in; transcode turns UTF-16 into bytes, and XmlChText turns bytes
 * into UTF-16. Both accept a null transcoder and then fall back on plain ASCII handling or the
 * chosen error mode. Failed conversions in transcode go through failedTranscoding, which alone
 * interprets the mode.
 */
#include "util/xml/XmlTranscoding.h"

#include <cstring>
#include <stdexcept>
#include <vector>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

#include "util/Conversions.h"
#include "util/xml/XmlErrors.h"

namespace tarq::util::xml {

namespace xc = xercesc;

XmlTranscoderPtr makeTranscoder(const std::string& encoding, XMLSize_t blockSize) {
    if (xc::XMLPlatformUtils::fgTransService == nullptr) {
        return nullptr;
    }
    // Encoding names are ASCII; anything else names no encoding Xerces knows.
    std::vector<XMLCh> name;
    name.reserve(encoding.size() + 1);
    // Read as unsigned, since a plain char may be negative above 127 and would slip past the
    // check.
    for (const unsigned char c : encoding) {
        if (c > 127) {
            return nullptr;
        }
        name.push_back(c);
    }
    name.push_back(0);
    try {
        xc::XMLTransService::Codes code = xc::XMLTransService::Ok;
        xc::XMLTranscoder* made = xc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
            name.data(), code, blockSize, xc::XMLPlatformUtils::fgMemoryManager);
        if (code != xc::XMLTransService::Ok || made == nullptr) {
            // An object may have been returned along with an error code; deleting null is
            // harmless.
            delete made;
            return nullptr;
        }
        return XmlTranscoderPtr(made);
    } catch (const xc::OutOfMemoryException&) {
        return nullptr;
    } catch (const xc::XMLException&) {
        return nullptr;
    }
}

namespace {

// Works per UTF-16 code unit: G, r, 0x00FC, n becomes Gr?n, while a character stored as a
// surrogate pair yields two question marks.
std::string replaceNonAscii(const XMLCh* text, XMLSize_t length) {
    std::string result;
    result.reserve(length);
    for (XMLSize_t k = 0; k < length; ++k) {
        result.push_back(text[k] > 127 ? '?' : static_cast<char>(text[k]));
    }
    return result;
}

std::string failedTranscoding(const XMLCh* text, XMLSize_t length, const xc::XMLException* error,
                              const XmlTranscoderPtr& transcoder, int mode) {
    if (mode == kTranscodeReplace) {
        return replaceNonAscii(text, length);
    }
    if (mode == kTranscodeThrow) {
        // The message goes through the same transcoder that just failed. kTranscodeEmpty ends the
        // recursion: a second failure gives an empty message instead of another throw.
        const std::string message = error ? transcode(error->getMessage(), transcoder, kTranscodeEmpty) : "";
        const std::string code = error ? toString(static_cast<int>(error->getCode())) : "0";
        throw std::runtime_error(xmltext::transcodingFailed(message, code));
    }
    // Reached by kTranscodeEmpty and by any unknown mode.
    return {};
}

}  // namespace

std::string transcode(const XMLCh* text, std::int64_t length, const XmlTranscoderPtr& transcoder,
                      int mode) {
    // Null and zero-length texts return empty in every mode, before the transcoder is looked at,
    // so even kTranscodeThrow does not throw for them.
    if (text == nullptr) {
        return {};
    }
    const XMLSize_t size = length < 0 ? xc::XMLString::stringLen(text) : static_cast<XMLSize_t>(length);
    if (size == 0) {
        return {};
    }
    if (!transcoder) {
        return failedTranscoding(text, size, nullptr, transcoder, mode);
    }
    try {
        xc::TranscodeToStr converted(text, size, transcoder.get(), xc::XMLPlatformUtils::fgMemoryManager);
        // The buffer belongs to the local object, so it is copied before that goes away. The
        // explicit length keeps zero bytes, which encodings such as UTF-16 produce.
        return std::string(reinterpret_cast<const char*>(converted.str()), converted.length());
    } catch (const xc::OutOfMemoryException&) {
        return {};
    } catch (const xc::XMLException& e) {
        return failedTranscoding(text, size, &e, transcoder, mode);
    }
}

std::string transcode(const XMLCh* text, const XmlTranscoderPtr& transcoder, int mode) {
    return transcode(text, -1, transcoder, mode);
}

XmlChText::XmlChText(const std::string& utf8, const XmlTranscoderPtr& transcoder) {
    // One unit more than the bytes, for the terminator. An "aü" has 3 bytes, so 4 units are
    // allocated, 2 are produced and the zero goes to index 2.
    const XMLSize_t capacity = utf8.size() + 1;
    text_ = static_cast<XMLCh*>(xc::XMLPlatformUtils::fgMemoryManager->allocate(capacity * sizeof(XMLCh)));
    XMLSize_t produced = 0;
    const auto* bytes = reinterpret_cast<const XMLByte*>(utf8.data());
    if (!transcoder) {
        for (const unsigned char c : utf8) {
            // Replaces per byte, so a two-byte character such as "ü" becomes two question marks.
            text_[produced++] = c > 127 ? XMLCh('?') : XMLCh(c);
        }
    } else {
        // UTF-8 never needs more code units than bytes, so one buffer suffices;
        // the transcoder may still hand back its work in several pieces.
        std::vector<unsigned char> charSizes(capacity);
        XMLSize_t eaten = 0;
        try {
            while (eaten < utf8.size()) {
                XMLSize_t step = 0;
                // If this call throws, produced keeps its old value and the terminator lands after
                // the last complete piece.
                produced += transcoder->transcodeFrom(bytes + eaten, utf8.size() - eaten, text_ + produced,
                                                      capacity - 1 - produced, step, charSizes.data());
                // No progress, as can happen with a sequence cut off at the end; without the break
                // the loop would never finish.
                if (step == 0) {
                    break;
                }
                eaten += step;
            }
        } catch (const xc::XMLException&) {
            // Invalid input keeps what was converted before it.
        }
    }
    text_[produced] = 0;
}

// Null is treated as the empty text, so get() still returns a terminated string.
XmlChText::XmlChText(const char* utf8, const XmlTranscoderPtr& transcoder)
    : XmlChText(std::string(utf8 ? utf8 : ""), transcoder) {}

// Must run before Xerces is terminated, because the memory manager that allocated the text is
// needed to release it.
XmlChText::~XmlChText() { xc::XMLString::release(&text_, xc::XMLPlatformUtils::fgMemoryManager); }

}  // namespace tarq::util::xml
