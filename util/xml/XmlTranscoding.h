// Conversion between the UTF-16 texts of the Xerces-C parser (names, URIs,
// messages) and byte strings in a transcoder's encoding, and the shared
// transcoders themselves. Xerces-C must have been initialised by the host.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XercesDefs.hpp>

namespace tarq::util::xml {

using XmlTranscoderPtr = std::shared_ptr<xercesc::XMLTranscoder>;

// Error modes of `transcode`.
inline constexpr int kTranscodeReplace = 0;  // unconvertible input: ASCII with "?" for the rest
inline constexpr int kTranscodeThrow = 1;    // std::runtime_error
inline constexpr int kTranscodeEmpty = 2;    // the empty text

// A transcoder for the encoding (block size as Xerces takes it), or null when
// Xerces does not know the encoding, runs out of memory or is not initialised.
XmlTranscoderPtr makeTranscoder(const std::string& encoding, XMLSize_t blockSize);

// `length` -1 for a zero-terminated text. A null transcoder behaves like a failing one.
std::string transcode(const XMLCh* text, std::int64_t length, const XmlTranscoderPtr& transcoder,
                      int mode);
std::string transcode(const XMLCh* text, const XmlTranscoderPtr& transcoder, int mode);

// A zero-terminated UTF-16 text made from UTF-8 bytes, owned and released
// through the Xerces memory manager.
class XmlChText {
public:
    XmlChText(const std::string& utf8, const XmlTranscoderPtr& transcoder);
    XmlChText(const char* utf8, const XmlTranscoderPtr& transcoder);
    ~XmlChText();
    XmlChText(const XmlChText&) = delete;
    XmlChText& operator=(const XmlChText&) = delete;

    const XMLCh* get() const { return text_; }

private:
    XMLCh* text_ = nullptr;
};

}  // namespace tarq::util::xml
