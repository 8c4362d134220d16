// Reads an XML document that lies in memory in one streaming SAX2 pass of
// Xerces-C and returns, for every query of a query tree, where in the caller's
// buffer its matches lie. Can stop at a path and continue with a parser context.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/SecurityManager.hpp>

#include "util/xml/XmlQuery.h"
#include "util/xml/XmlResultSet.h"
#include "util/xml/XmlTranscoding.h"

namespace tarq::util::xml {

class XmlTransformations;

// The elements of a document may be nested this deep and no deeper: the
// namespace-aware scan costs grow with the square of the depth.
inline constexpr std::size_t kMaxElementDepth = 256;

// The state of a parse that a caller keeps to continue it after a stop path.
// Holds the reader and stacks between calls; serves one call at a time.
struct XmlParserContext {
    XmlParserContext();
    ~XmlParserContext();
    XmlParserContext(const XmlParserContext&) = delete;
    XmlParserContext& operator=(const XmlParserContext&) = delete;

    XmlTranscoderPtr transcoder;  // UTF-8, for names, URIs and messages
    // Kept alive for the whole progressive parse; destroyed after the reader.
    std::unique_ptr<xercesc::MemBufInputSource> input;
    std::unique_ptr<xercesc::SecurityManager> securityManager;
    std::unique_ptr<xercesc::SAX2XMLReader> reader;
    xercesc::XMLPScanToken scanToken;
    std::uint64_t tokenStart = 0;
    // Per open element (and the document level) the count of each child name
    // seen so far, in one stack: an element's counts begin at its entry in
    // childCountStarts and go when it ends.
    std::vector<std::pair<std::string, std::uint64_t>> childCounts;
    std::vector<std::size_t> childCountStarts;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> elementStarts;  // (content, tag) start
    XmlPath currentPath;
    std::string encoding;
    bool more = false;
    std::vector<XmlNamespaces> namespaceScopes;
    // The parser's source offsets leave out a byte-order mark; this many bytes are added.
    std::uint64_t byteOrderMarkLength = 0;
};

std::unique_ptr<XmlParserContext> createParserContext();

// Full form. `output` null: the transformations have no effect. `stopPath`
// empty: none. `context` null: a temporary one. `expectedEncoding` empty: no check.
// Document errors are reported in the result, never thrown.
XmlResultSet parseDocument(const char* buffer, std::size_t size, const XmlQuery& root,
                           XmlTransformations& transformations, std::string* output,
                           const std::string& stopPath, XmlParserContext* context,
                           const std::string& expectedEncoding);

// Short form: no transformations and no output.
XmlResultSet parseDocument(const char* buffer, std::size_t size, const XmlQuery& root,
                           const std::string& stopPath, XmlParserContext* context,
                           const std::string& expectedEncoding);

}  // namespace tarq::util::xml
