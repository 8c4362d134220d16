// Test helper: validates an XML instance against one of a set of XML Schema
// documents held in memory, with Xerces, and answers the errors found. Includes
// and imports are found among the set by their file name.
#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>
#include <xercesc/util/XMLString.hpp>

namespace tarq::testsupport {

// Binary mode keeps line endings as they are, which the byte-for-byte comparison with the schemas
// needs. A file that cannot be opened throws, while an empty one gives an empty text.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// transcode allocates the buffer it returns, so the text is copied and the buffer given back
// through release. A null result becomes an empty string.
inline std::string xercesText(const XMLCh* text) {
    char* chars = xercesc::XMLString::transcode(text);
    std::string result = chars ? chars : "";
    xercesc::XMLString::release(&chars);
    return result;
}

// Schema texts by file name.
class SchemaSources : public xercesc::XMLEntityResolver {
public:
    explicit SchemaSources(std::map<std::string, std::string> texts) : texts_(std::move(texts)) {}
    // Throws std::out_of_range for a name that is not in the set.
    const std::string& text(const std::string& name) const { return texts_.at(name); }

    // Keeps what follows the last slash, so "schemas/ndh000011.xsd" is looked up as
    // "ndh000011.xsd". Without a slash, rfind gives npos, adding 1 wraps to 0 and the whole text
    // is used. Returning null leaves the lookup to Xerces' default. The parser takes ownership of
    // the returned source, which only refers to the bytes in the map, so this object must outlive
    // the parse.
    xercesc::InputSource* resolveEntity(xercesc::XMLResourceIdentifier* id) override {
        std::string location = xercesText(id->getSystemId());
        location = location.substr(location.rfind('/') + 1);
        const auto it = texts_.find(location);
        if (it == texts_.end()) return nullptr;
        return new xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(it->second.data()), it->second.size(),
                                              it->first.c_str());
    }

private:
    std::map<std::string, std::string> texts_;
};

class CollectErrors : public xercesc::ErrorHandler {
public:
    std::vector<std::string> messages;
    // Warnings are dropped, so a non-empty message list means an error or a fatal error.
    void warning(const xercesc::SAXParseException&) override {}
    void error(const xercesc::SAXParseException& e) override { add(e); }
    void fatalError(const xercesc::SAXParseException& e) override { add(e); }
    // Left empty so that a reset by the parser does not discard messages already collected.
    void resetErrors() override {}

private:
    void add(const xercesc::SAXParseException& e) {
        messages.push_back(std::to_string(e.getLineNumber()) + ": " + xercesText(e.getMessage()));
    }
};

// Errors of loading `schema` and of validating `instance` against it.
inline std::vector<std::string> validate(SchemaSources& sources, const std::string& schema,
                                         const std::string& instance) {
    namespace xc = xercesc;
    // Declared before the parser, so it is destroyed after it and the handler stays valid for the
    // parser's whole life.
    CollectErrors errors;
    xc::XercesDOMParser parser;
    parser.setDoNamespaces(true);
    parser.setDoSchema(true);
    parser.setValidationSchemaFullChecking(true);
    // Validation runs even if the instance names no grammar, so a document without schema hints is
    // not passed unchecked.
    parser.setValidationScheme(xc::XercesDOMParser::Val_Always);
    // Keeps the parse from loading schemas through location hints in the instance. It is held to
    // the grammar loaded below.
    parser.setLoadSchema(false);
    parser.setXMLEntityResolver(&sources);
    parser.setErrorHandler(&errors);
    const std::string& text = sources.text(schema);
    xc::MemBufInputSource schemaSource(reinterpret_cast<const XMLByte*>(text.data()), text.size(), schema.c_str());
    // The last argument puts the grammar into the parser's cache, where the parse below finds it.
    // A null result is recorded as a message of its own, in case the handler was told nothing.
    if (!parser.loadGrammar(schemaSource, xc::Grammar::SchemaGrammarType, true)) errors.messages.push_back("no grammar");
    // Stops at a broken schema, so its errors are not mixed with those of the instance.
    if (!errors.messages.empty()) return errors.messages;
    // Has to be set before the parse, otherwise the cached grammar would not be used for the
    // instance.
    parser.useCachedGrammarInParse(true);
    xc::MemBufInputSource doc(reinterpret_cast<const XMLByte*>(instance.data()), instance.size(), "instance.xml");
    parser.parse(doc);
    return errors.messages;
}

}  // namespace tarq::testsupport
