/*
 * Compares the encoding named in the XML declaration with the expected one and throws on a
 * mismatch; otherwise it records what it saw for the getters.
 */
#include "util/xml/XmlEncodingHandler.h"

#include <utility>

#include <xercesc/framework/XMLElementDecl.hpp>

#include "util/StringUtils.h"
#include "util/Utf8.h"
#include "util/xml/XmlErrors.h"

namespace tarq::util::xml {

namespace {

std::string normalisedEncoding(const std::string& name) { return utf8str::toLower(trim(name, kWhiteSpace)); }

}  // namespace

XmlEncodingHandler::XmlEncodingHandler(const std::string& expectedEncoding, XmlTranscoderPtr transcoder)
    : transcoder_(std::move(transcoder)), expectedEncoding_(expectedEncoding) {}

void XmlEncodingHandler::XMLDecl(const XMLCh* const, const XMLCh* const encodingStr,
                                 const XMLCh* const, const XMLCh* const) {
    if (encodingStr == nullptr || *encodingStr == 0) {
        return;
    }
    // Set before the early return, so isEncodingDeclared() also answers when no encoding is
    // expected; actualEncoding_ then keeps its initial "UTF-8".
    encodingDeclared_ = true;
    if (expectedEncoding_.empty()) {
        return;
    }
    actualEncoding_ = transcode(encodingStr, transcoder_, kTranscodeReplace);
    // Normalising both sides lets " utf-8 " match "UTF-8".
    if (normalisedEncoding(actualEncoding_) != normalisedEncoding(expectedEncoding_)) {
        throw WrongEncodingException(xmltext::wrongEncoding(actualEncoding_, expectedEncoding_));
    }
}

}  // namespace tarq::util::xml
