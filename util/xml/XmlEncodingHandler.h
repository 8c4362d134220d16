// Sees the XML declaration during a parse and refuses a document whose declared
// encoding is not the one the caller expects (the envelope must be UTF-8).
// Installed on the Xerces reader as its advanced document handler.
#pragma once

#include <stdexcept>
#include <string>

#include <xercesc/framework/XMLDocumentHandler.hpp>

#include "util/xml/XmlTranscoding.h"

namespace tarq::util::xml {

class WrongEncodingException : public std::runtime_error {
public:
    explicit WrongEncodingException(const std::string& message) : std::runtime_error(message) {}
};

// Every callback of the Xerces document handler with an empty body.
class AbstractXmlDocumentHandler : public xercesc::XMLDocumentHandler {
public:
    ~AbstractXmlDocumentHandler() override = default;

    void docCharacters(const XMLCh* const, const XMLSize_t, const bool) override {}
    void docComment(const XMLCh* const) override {}
    void docPI(const XMLCh* const, const XMLCh* const) override {}
    void endDocument() override {}
    void endElement(const xercesc::XMLElementDecl&, const unsigned int, const bool,
                    const XMLCh* const) override {}
    void endEntityReference(const xercesc::XMLEntityDecl&) override {}
    void ignorableWhitespace(const XMLCh* const, const XMLSize_t, const bool) override {}
    void resetDocument() override {}
    void startDocument() override {}
    void startElement(const xercesc::XMLElementDecl&, const unsigned int, const XMLCh* const,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>&, const XMLSize_t, const bool,
                      const bool) override {}
    void startEntityReference(const xercesc::XMLEntityDecl&) override {}
    void XMLDecl(const XMLCh* const, const XMLCh* const, const XMLCh* const,
                 const XMLCh* const) override {}
};

class XmlEncodingHandler : public AbstractXmlDocumentHandler {
public:
    // An empty expected encoding checks nothing.
    XmlEncodingHandler(const std::string& expectedEncoding, XmlTranscoderPtr transcoder);

    // Throws WrongEncodingException when the declared encoding differs from the
    // expected one (compared trimmed and without regard to case).
    void XMLDecl(const XMLCh* const versionStr, const XMLCh* const encodingStr,
                 const XMLCh* const standaloneStr, const XMLCh* const autoEncodingStr) override;

    std::string getActualEncoding() const { return actualEncoding_; }
    bool isEncodingDeclared() const { return encodingDeclared_; }

private:
    XmlTranscoderPtr transcoder_;
    std::string expectedEncoding_;
    std::string actualEncoding_ = "UTF-8";
    bool encodingDeclared_ = false;
};

}  // namespace tarq::util::xml
