#include "util/xml/XmlEncodingHandler.h"

#include <utility>

#include <xercesc/framework/XMLElementDecl.hpp>

#include "util/xml/XmlErrors.h"

namespace tarq::util::xml {

namespace {

std::string normalisedEncoding(const std::string& name) {
    const char* blanks = " \t\r\n";
    const std::size_t first = name.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return {};
    }
    std::string result = name.substr(first, name.find_last_not_of(blanks) - first + 1);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return result;
}

}  // namespace

XmlEncodingHandler::XmlEncodingHandler(const std::string& expectedEncoding, XmlTranscoderPtr transcoder)
    : transcoder_(std::move(transcoder)), expectedEncoding_(expectedEncoding) {}

void XmlEncodingHandler::XMLDecl(const XMLCh* const, const XMLCh* const encodingStr,
                                 const XMLCh* const, const XMLCh* const) {
    if (encodingStr == nullptr || *encodingStr == 0) {
        return;
    }
    encodingDeclared_ = true;
    if (expectedEncoding_.empty()) {
        return;
    }
    actualEncoding_ = transcode(encodingStr, transcoder_, kTranscodeReplace);
    if (normalisedEncoding(actualEncoding_) != normalisedEncoding(expectedEncoding_)) {
        throw WrongEncodingException(xmltext::wrongEncoding(actualEncoding_, expectedEncoding_));
    }
}

}  // namespace tarq::util::xml
