// Converts between the XML parser's UTF-16 texts and UTF-8 strings for the payload
// reader. Needs an initialised XML library; one instance serves one parse.
#pragma once

#include <memory>
#include <string>

#include <xercesc/util/TransService.hpp>

namespace mirtakrules_51_0 {

class UniversalStringTranscoder {
public:
    // Throws std::runtime_error when no UTF-8 transcoder can be made.
    UniversalStringTranscoder();
    virtual ~UniversalStringTranscoder();
    UniversalStringTranscoder(const UniversalStringTranscoder&) = delete;
    UniversalStringTranscoder& operator=(const UniversalStringTranscoder&) = delete;

    // Null gives "". A character UTF-8 cannot represent throws the library's
    // TranscodingException.
    std::string toUtf8(const XMLCh* text) const;
    std::string toUtf8(const XMLCh* text, XMLSize_t length) const;
    // Appends what toUtf8 gives, without a text of its own for the result:
    // characters of the Basic Multilingual Plane are written directly, a text
    // with surrogates goes through the library's transcoder.
    void appendUtf8(std::string& out, const XMLCh* text, XMLSize_t length) const;
    // Up to the first null character; invalid UTF-8 keeps what came before it.
    std::u16string toUtf16(const std::string& text) const;

private:
    std::unique_ptr<xercesc::XMLTranscoder> transcoder_;
};

}  // namespace mirtakrules_51_0
