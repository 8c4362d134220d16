#include "util/xml/XmlParser.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string_view>

#include <xercesc/sax/InputSource.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/Conversions.h"
#include "util/xml/XmlEncodingHandler.h"
#include "util/xml/XmlErrors.h"
#include "util/xml/XmlTransformations.h"

namespace tarq::util::xml {

namespace xc = xercesc;

namespace {

// No entity of an envelope may expand into more than this many others; with
// document type declarations refused there are none, so this is a second guard.
constexpr XMLSize_t kEntityExpansionLimit = 100;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool startsWith(const char* buffer, std::size_t size, std::size_t pos, const char* text) {
    const std::size_t n = std::strlen(text);
    return pos <= size && size - pos >= n && std::memcmp(buffer + pos, text, n) == 0;
}

std::size_t byteOrderMarkLength(const char* buffer, std::size_t size) {
    if (startsWith(buffer, size, 0, "\xEF\xBB\xBF")) {
        return 3;
    }
    if (size >= 4 && (std::memcmp(buffer, "\xFF\xFE\0\0", 4) == 0 || std::memcmp(buffer, "\0\0\xFE\xFF", 4) == 0)) {
        return 4;
    }
    if (startsWith(buffer, size, 0, "\xFF\xFE") || startsWith(buffer, size, 0, "\xFE\xFF")) {
        return 2;
    }
    return 0;
}

// Whether the prolog before the root element holds a document type declaration.
// The parser reports only those with an identifier or an internal subset; this
// finds the bare form too. Skips the declaration, processing instructions and comments.
bool prologHasDoctype(const char* buffer, std::size_t end) {
    const std::string_view prolog(buffer, end);
    std::size_t pos = 0;
    while ((pos = prolog.find('<', pos)) != std::string_view::npos) {
        if (prolog.compare(pos, 2, "<?") == 0) {
            pos = prolog.find("?>", pos + 2);
        } else if (prolog.compare(pos, 4, "<!--") == 0) {
            pos = prolog.find("-->", pos + 4);
        } else {
            return prolog.compare(pos, 9, "<!DOCTYPE") == 0;
        }
        if (pos == std::string_view::npos) {
            return false;
        }
        ++pos;
    }
    return false;
}

// Receives the parser's callbacks and records the matches of the compiled query
// tree as offsets into the buffer; optionally copies the document while
// replacing element contents.
class XmlReaderHandler : public xc::DefaultHandler {
public:
    XmlReaderHandler(XmlParserContext& context, const char* buffer, std::size_t size,
                     const XmlQuery& root, const std::string& stopPath,
                     XmlTransformations& transformations, std::string* output)
        : context_(context), buffer_(buffer), size_(size), transformations_(transformations),
          output_(output) {
        rootRecord_.queryPath = std::make_shared<const std::string>(root.getPath());
        compileQueries(root, rootNode_);
        rootNode_.result = &rootRecord_;
        stopWhenComplete_ = !hasUnlimitedQuery(rootNode_);
        stopPath_ = parsePath(stopPath);
        for (std::size_t k = 0; k < transformations.size(); ++k) {
            transformPaths_.push_back(parsePath(transformations.getPath(k)));
        }
        canSkipBelow_ = output_ == nullptr && stopPath_.empty();
        collectNodes(rootNode_);
        // A continued parse starts below the elements that are still open.
        agreement_.assign(nodes_.size(), 0);
        for (std::size_t depth = 1; depth <= context_.currentPath.size(); ++depth) {
            pushLevel(depth);
        }
    }

    bool stopped() const { return stopFlag_; }
    std::uint64_t lastCopied() const { return lastCopied_; }

    // Hands the records over to the result; the handler is done with them.
    std::vector<XmlQueryResult> takeFirstRow() {
        return rootRecord_.rows.empty() ? std::vector<XmlQueryResult>() : std::move(rootRecord_.rows.front());
    }

    void setDocumentLocator(const xc::Locator* const locator) override { locator_ = locator; }

    void startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
                      const xc::Attributes& attributes) override {
        if (context_.elementStarts.size() + unwatchedDepth_ >= kMaxElementDepth) {
            refuse(xmltext::tooDeep(toString(kMaxElementDepth)));
        }
        if (unwatchedBelow_) {
            // Nothing can match here: only the depth is followed, and the start
            // tag is scanned as for a match, so that it is refused alike.
            ++unwatchedDepth_;
            scanAttributes(attributes, false);
            return;
        }
        if (context_.currentPath.empty() && prologHasDoctype(buffer_, std::min<std::uint64_t>(context_.tokenStart, size_))) {
            refuse(xmltext::kDoctypeRefused);
        }
        if (output_ != nullptr) {
            replacing_.push_back(false);
        }
        std::string name = utf8(localname);
        const std::uint64_t position = countChild(name);
        context_.currentPath.push_back(
            {std::move(name), static_cast<std::int64_t>(position), XmlPathStepKind::Element});
        pushLevel(context_.currentPath.size());
        context_.childCountStarts.push_back(context_.childCounts.size());
        context_.elementStarts.emplace_back(sourceOffset(), context_.tokenStart);
        if (!stopPath_.empty() && matches(stopPath_, context_.currentPath)) {
            stopFlag_ = true;
            context_.namespaceScopes.emplace_back();
            return;
        }
        if (!scanAttributes(attributes, true)) {
            return;
        }
        context_.namespaceScopes.emplace_back();
        if (output_ != nullptr) {
            copyStartTagForTransformations();
        }
        unwatchedBelow_ = canSkipBelow_ && !anyMatchBelow();
    }

    void endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const qname) override {
        if (unwatchedDepth_ > 0) {
            --unwatchedDepth_;
            return;
        }
        unwatchedBelow_ = false;
        if (context_.elementStarts.empty()) {
            return;
        }
        const auto [contentStart, tagStart] = context_.elementStarts.back();
        const std::uint64_t end = sourceOffset();
        const std::uint64_t tokenStart = context_.tokenStart;
        const std::uint64_t contentLength = tokenStart > contentStart ? tokenStart - contentStart : 0;
        if (context_.namespaceScopes.size() > 1) {
            context_.namespaceScopes.pop_back();
        }
        const bool recorded = recordMatch(rootNode_, contentStart, contentLength, tagStart,
                                          end > tagStart ? end - tagStart : 0);
        if (recorded && stopWhenComplete_ && isComplete(rootNode_)) {
            stopFlag_ = true;
        }
        context_.elementStarts.pop_back();
        if (output_ != nullptr && !replacing_.empty()) {
            if (replacing_.back()) {
                applyTransformations(utf8(qname));
            }
            replacing_.pop_back();
        }
        if (!context_.currentPath.empty()) {
            context_.currentPath.pop_back();
            agreement_.resize((context_.currentPath.size() + 1) * nodes_.size());
        }
        if (!context_.childCountStarts.empty()) {
            context_.childCounts.resize(context_.childCountStarts.back());
            context_.childCountStarts.pop_back();
        }
    }

    // Declarations inside an element below which nothing matches are never
    // recorded: a match records only the declarations written on its own element.
    void startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) override {
        if (unwatchedBelow_) {
            return;
        }
        context_.namespaceScopes.back()[utf8(prefix)] = utf8(uri);
    }

    void endPrefixMapping(const XMLCh* const prefix) override {
        if (unwatchedBelow_) {
            return;
        }
        context_.namespaceScopes.back().erase(utf8(prefix));
    }

    void fatalError(const xc::SAXParseException& e) override { throw e; }

    // The input is untrusted: a document type declaration could define entities
    // that expand without bound or name a file or a network address to be read.
    // No document read here carries one, so it is refused before it is read.
    void startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) override {
        refuse(xmltext::kDoctypeRefused);
    }

    xc::InputSource* resolveEntity(const XMLCh* const, const XMLCh* const) override {
        refuse(xmltext::kExternalEntityRefused);
    }

private:
    std::uint64_t sourceOffset() const {
        return context_.reader->getSrcOffset() + context_.byteOrderMarkLength;
    }

    [[noreturn]] void refuse(const std::string& message) {
        const XmlChText text(message, context_.transcoder);
        if (locator_ != nullptr) {
            throw xc::SAXParseException(text.get(), *locator_);
        }
        throw xc::SAXParseException(text.get(), nullptr, nullptr, 0, 0);
    }

    static bool hasUnlimitedQuery(const XmlQueryNode& node) {
        if (!node.steps.empty() && node.maxCount == XmlQuery::kUnlimited) {
            return true;
        }
        for (const XmlQueryNode& child : node.children) {
            if (hasUnlimitedQuery(child)) {
                return true;
            }
        }
        return false;
    }

    // The position of a new child of the innermost open element among its
    // siblings of that name.
    std::uint64_t countChild(const std::string& name) {
        const std::size_t first = context_.childCountStarts.empty() ? 0 : context_.childCountStarts.back();
        for (std::size_t k = first; k < context_.childCounts.size(); ++k) {
            if (context_.childCounts[k].first == name) {
                return ++context_.childCounts[k].second;
            }
        }
        context_.childCounts.emplace_back(name, 1);
        return 1;
    }

    // Names from the parser in UTF-8; plain ASCII, the usual case, without the transcoder.
    std::string utf8(const XMLCh* text) const {
        std::string out;
        if (text == nullptr) {
            return out;
        }
        for (const XMLCh* c = text; *c != 0; ++c) {
            if (*c > 127) {
                return transcode(text, context_.transcoder, kTranscodeReplace);
            }
            out.push_back(static_cast<char>(*c));
        }
        return out;
    }

    void collectNodes(XmlQueryNode& node) {
        for (XmlQueryNode& child : node.children) {
            nodes_.push_back(&child);
            collectNodes(child);
        }
    }

    // Level `depth` of the agreement table, for the path's first `depth` steps.
    void pushLevel(std::size_t depth) {
        const std::size_t n = nodes_.size();
        agreement_.resize((depth + 1) * n);
        const XmlPathStep& step = context_.currentPath[depth - 1];
        for (std::size_t i = 0; i < n; ++i) {
            std::uint32_t agreed = agreement_[(depth - 1) * n + i];
            const XmlPath& pattern = nodes_[i]->steps;
            if (agreed == depth - 1 && pattern.size() >= depth && stepsAgree(pattern[depth - 1], step)) {
                ++agreed;
            }
            agreement_[depth * n + i] = agreed;
        }
    }

    // Whether the pattern's leading steps, up to the first `depth` of the path,
    // all agree with the path.
    bool prefixAgrees(const XmlQueryNode& node, std::size_t depth) const {
        return agreement_[depth * nodes_.size() + node.order - 1] == std::min(node.steps.size(), depth);
    }

    // matchPath of the node's pattern against the current path (with or without
    // an attribute step at its end), from the agreement table.
    XmlPathMatch matchCurrent(const XmlQueryNode& node) const {
        const XmlPath& current = context_.currentPath;
        if (node.anyDepth) {
            return matchPath(node.steps, current);
        }
        const bool attribute = !current.empty() && current.back().kind == XmlPathStepKind::Attribute;
        const std::size_t depth = current.size() - (attribute ? 1 : 0);
        const std::size_t length = node.steps.size();
        if (!prefixAgrees(node, depth)) {
            return XmlPathMatch::NoMatch;
        }
        if (length < current.size()) {
            return XmlPathMatch::Below;
        }
        if (length > current.size()) {
            return XmlPathMatch::NoMatch;
        }
        return !attribute || stepsAgree(node.steps.back(), current.back()) ? XmlPathMatch::Match
                                                                            : XmlPathMatch::NoMatch;
    }

    // Whether a query could match an element or attribute below the element
    // just started. A pattern without "//" matches only at its own length, so
    // one that is no longer than the current path, or that already differs
    // from it, matches nothing below.
    bool anyMatchBelow() const {
        const std::size_t depth = context_.currentPath.size();
        return std::any_of(nodes_.begin(), nodes_.end(), [&](const XmlQueryNode* node) {
            return node->anyDepth || (node->steps.size() > depth && prefixAgrees(*node, depth));
        });
    }

    // The parser gives attribute names but not their places, so the start tag is
    // scanned. The markup characters are single bytes (UTF-8 and the like), and
    // no search runs past the buffer's end. Without `record` the tag is only
    // scanned, for its refusals.
    bool scanAttributes(const xc::Attributes& attributes, bool record) {
        const XMLSize_t count = attributes.getLength();
        if (count == 0) {
            return true;
        }
        std::size_t pos = context_.tokenStart;
        while (pos + 1 < size_ && buffer_[pos] != '<') {
            ++pos;
        }
        // Markup of two or four bytes per character (UTF-16, UCS-4) has zero bytes
        // around the "<", which UTF-8 never has; its values cannot be located bytewise.
        if (pos + 1 >= size_ || buffer_[pos + 1] == '\0' || (pos > 0 && buffer_[pos - 1] == '\0')) {
            refuse(xmltext::kStartTagUnreadable);
        }
        ++pos;
        while (pos < size_ && !isBlank(buffer_[pos]) && buffer_[pos] != '>') {
            ++pos;
        }
        for (XMLSize_t k = 0; k < count; ++k) {
            while (pos < size_ && isBlank(buffer_[pos])) {
                ++pos;
            }
            while (pos < size_ && !isBlank(buffer_[pos]) && buffer_[pos] != '=') {
                ++pos;
            }
            while (pos < size_ && buffer_[pos] != '"' && buffer_[pos] != '\'') {
                ++pos;
            }
            if (pos >= size_) {
                refuse(xmltext::kStartTagUnreadable);
            }
            const char quote = buffer_[pos++];
            const std::size_t valueStart = pos;
            while (pos < size_ && buffer_[pos] != quote) {
                ++pos;
            }
            if (pos >= size_) {
                refuse(xmltext::kStartTagUnreadable);
            }
            const std::size_t valueLength = pos - valueStart;
            ++pos;
            if (!record) {
                continue;
            }
            context_.currentPath.push_back(
                {utf8(attributes.getLocalName(k)), -1, XmlPathStepKind::Attribute});
            const bool recorded = recordMatch(rootNode_, valueStart, valueLength, 0, 0);
            context_.currentPath.pop_back();
            if (recorded && stopWhenComplete_ && isComplete(rootNode_)) {
                stopFlag_ = true;
                // Balanced as after a stop path, so that a continuation finds the stacks whole.
                context_.namespaceScopes.emplace_back();
                return false;
            }
        }
        return true;
    }

    XmlRawData slice(std::uint64_t start, std::uint64_t length) const {
        start = std::min<std::uint64_t>(start, size_);
        length = std::min<std::uint64_t>(length, size_ - start);
        return {buffer_ + start, length};
    }

    bool recordMatch(XmlQueryNode& node, std::uint64_t contentStart, std::uint64_t contentLength,
                     std::uint64_t elementStart, std::uint64_t elementLength) {
        bool recorded = false;
        for (XmlQueryNode& child : node.children) {
            switch (matchCurrent(child)) {
                case XmlPathMatch::Match: {
                    if (child.result == nullptr) {
                        openResult(child);
                    }
                    XmlQueryResult& r = *child.result;
                    if (r.matches.size() < child.maxCount) {
                        r.matches.push_back({slice(contentStart, contentLength), context_.namespaceScopes.back(),
                                             slice(elementStart, elementLength)});
                        if (!child.children.empty()) {
                            if (r.rows.size() < r.matches.size()) {
                                r.rows.emplace_back(child.children.size());
                            }
                            // The next match of this query gets a row of its own.
                            forgetResults(child);
                        }
                        recorded = true;
                    }
                    break;
                }
                case XmlPathMatch::Below:
                    recorded = recordMatch(child, contentStart, contentLength, elementStart,
                                           elementLength) || recorded;
                    break;
                case XmlPathMatch::NoMatch:
                    break;
            }
        }
        return recorded;
    }

    static void forgetResults(XmlQueryNode& node) {
        node.result = nullptr;
        for (XmlQueryNode& child : node.children) {
            forgetResults(child);
        }
    }

    // Records live in rows that are sized once and never resized, and a row's
    // buffer stays in place when the list of rows grows, so the references held
    // by the nodes stay valid. A parent opened on the way gets a new row.
    static void openResult(XmlQueryNode& node) {
        XmlQueryNode* parent = node.parent;
        const bool parentOpen = parent->result != nullptr;
        if (!parentOpen) {
            openResult(*parent);
        }
        XmlQueryResult& parentRecord = *parent->result;
        std::shared_ptr<const std::string> path;
        for (const auto& known : parentRecord.childPaths) {
            if (*known == node.path) {
                path = known;
                break;
            }
        }
        if (!path) {
            path = node.sharedPath;
            parentRecord.childPaths.push_back(path);
        }
        if (!parentOpen || parentRecord.rows.empty()) {
            parentRecord.rows.emplace_back(parent->children.size());
        }
        auto& row = parentRecord.rows.back();
        node.result = &row[static_cast<std::size_t>(&node - parent->children.data())];
        node.result->queryPath = std::move(path);
    }

    static bool isComplete(const XmlQueryNode& node) {
        if (!node.steps.empty() && (node.result == nullptr || node.result->matches.size() < node.maxCount)) {
            return false;
        }
        for (const XmlQueryNode& child : node.children) {
            if (!isComplete(child)) {
                return false;
            }
        }
        return true;
    }

    void copyTo(std::uint64_t offset) {
        offset = std::min<std::uint64_t>(offset, size_);
        if (lastCopied_ < offset) {
            output_->append(buffer_ + lastCopied_, offset - lastCopied_);
            lastCopied_ = offset;
        }
    }

    // An element inside one whose content is replaced is left alone: the outer
    // replacement takes its whole old content, so the output stays well-formed.
    void copyStartTagForTransformations() {
        if (replacing_.empty() || std::count(replacing_.begin(), replacing_.end(), true) > 0) {
            return;
        }
        for (const XmlPath& path : transformPaths_) {
            if (matches(path, context_.currentPath)) {
                copyTo(sourceOffset());
                replacing_.back() = true;
            }
        }
    }

    void applyTransformations(const std::string& qualifiedName) {
        const std::uint64_t tokenStart = std::min<std::uint64_t>(context_.tokenStart, size_);
        for (std::size_t k = 0; k < transformPaths_.size(); ++k) {
            if (!matches(transformPaths_[k], context_.currentPath)) {
                continue;
            }
            const bool hasContent = lastCopied_ < tokenStart;
            const std::string old =
                hasContent ? std::string(buffer_ + lastCopied_, tokenStart - lastCopied_) : std::string();
            const std::string replacement = transformations_.getFunction(k).apply(old);
            std::uint64_t position = output_->size();
            if (hasContent) {
                output_->append(replacement);
                lastCopied_ = tokenStart;
            } else if (!replacement.empty() && output_->size() >= 2 &&
                       output_->compare(output_->size() - 2, 2, "/>") == 0) {
                // An empty-element tag, already copied: written out as start and end tag.
                output_->resize(output_->size() - 2);
                output_->append(">");
                position = output_->size();
                output_->append(replacement).append("</").append(qualifiedName).append(">");
                lastCopied_ = std::min<std::uint64_t>(sourceOffset(), size_);
            } else {
                output_->append(replacement);
            }
            transformations_.recordPosition(k, position, replacement.size());
        }
    }

    XmlParserContext& context_;
    const char* buffer_;
    std::size_t size_;
    XmlQueryNode rootNode_;
    XmlQueryResult rootRecord_;
    XmlPath stopPath_;
    bool stopFlag_ = false;
    bool stopWhenComplete_ = true;
    XmlTransformations& transformations_;
    std::string* output_;
    std::vector<XmlPath> transformPaths_;
    std::uint64_t lastCopied_ = 0;
    std::vector<bool> replacing_;  // per open element: its content is being replaced
    const xc::Locator* locator_ = nullptr;
    // Elements below which no query can match are followed only by their depth;
    // not while a stop path or transformations look at every element.
    bool canSkipBelow_ = false;
    // Per query node and open element: how many leading steps of the node's
    // pattern agree with the current path; level k, for the first k elements,
    // holds one count per node in preorder (the root left out).
    std::vector<XmlQueryNode*> nodes_;
    std::vector<std::uint32_t> agreement_;
    bool unwatchedBelow_ = false;      // the innermost followed element is such an element
    std::size_t unwatchedDepth_ = 0;  // open elements inside it
};

void createReader(XmlParserContext& context) {
    context.reader.reset(xc::XMLReaderFactory::createXMLReader(xc::XMLPlatformUtils::fgMemoryManager));
    xc::SAX2XMLReader& reader = *context.reader;
    reader.setFeature(xc::XMLUni::fgXercesCalculateSrcOfs, true);
    reader.setFeature(xc::XMLUni::fgXercesSchema, false);
    reader.setFeature(xc::XMLUni::fgSAX2CoreValidation, false);
    reader.setFeature(xc::XMLUni::fgSAX2CoreNameSpaces, true);
    reader.setFeature(xc::XMLUni::fgSAX2CoreNameSpacePrefixes, true);
    reader.setFeature(xc::XMLUni::fgXercesLoadSchema, false);
    reader.setFeature(xc::XMLUni::fgXercesLoadExternalDTD, false);
    // Untrusted input: nothing is fetched from outside, and entity expansion is bounded.
    reader.setFeature(xc::XMLUni::fgXercesDisableDefaultEntityResolution, true);
    context.securityManager = std::make_unique<xc::SecurityManager>();
    context.securityManager->setEntityExpansionLimit(kEntityExpansionLimit);
    reader.setProperty(xc::XMLUni::fgXercesSecurityManager, context.securityManager.get());
}

// Takes the handlers off the reader again, however the call ends: the reader
// may live on in the caller's context while the handlers do not.
class HandlerInstallation {
public:
    HandlerInstallation(xc::SAX2XMLReader& reader, XmlReaderHandler& handler,
                        XmlEncodingHandler& encodingHandler)
        : reader_(reader), encodingHandler_(encodingHandler) {
        reader_.setContentHandler(&handler);
        reader_.setErrorHandler(&handler);
        reader_.setLexicalHandler(&handler);
        reader_.setEntityResolver(&handler);
        reader_.installAdvDocHandler(&encodingHandler_);
    }
    ~HandlerInstallation() {
        reader_.removeAdvDocHandler(&encodingHandler_);
        reader_.setEntityResolver(nullptr);
        reader_.setLexicalHandler(nullptr);
        reader_.setErrorHandler(nullptr);
        reader_.setContentHandler(nullptr);
    }
    HandlerInstallation(const HandlerInstallation&) = delete;
    HandlerInstallation& operator=(const HandlerInstallation&) = delete;

private:
    xc::SAX2XMLReader& reader_;
    XmlEncodingHandler& encodingHandler_;
};

XmlResultSet makeResult(std::vector<XmlQueryResult> results, const std::string& encoding,
                        bool declared, std::int32_t code = kXmlOk, std::string text = {}) {
    XmlTranscoderPtr transcoder = makeTranscoder(encoding, 128);
    if (!transcoder && code == kXmlOk) {
        code = kXmlWrongEncoding;
        text = xmltext::transcoderFailed(encoding);
    }
    return XmlResultSet(std::move(results), code, std::move(text), std::move(transcoder), declared);
}

// An ended or failed progressive parse leaves the scanner ready for nothing more.
void finish(XmlParserContext& context) {
    if (context.more && context.reader) {
        try {
            context.reader->parseReset(context.scanToken);
        } catch (...) {
            // Nothing more is read from this context either way.
        }
    }
    context.more = false;
}

}  // namespace

XmlParserContext::XmlParserContext()
    : transcoder(makeTranscoder("UTF-8", 4096)), namespaceScopes(1) {}

XmlParserContext::~XmlParserContext() { finish(*this); }

std::unique_ptr<XmlParserContext> createParserContext() { return std::make_unique<XmlParserContext>(); }

XmlResultSet parseDocument(const char* buffer, std::size_t size, const XmlQuery& root,
                           XmlTransformations& transformations, std::string* output,
                           const std::string& stopPath, XmlParserContext* context,
                           const std::string& expectedEncoding) {
    if (xc::XMLPlatformUtils::fgMemoryManager == nullptr) {
        return XmlResultSet({}, kXmlXercesError, xmltext::xercesError("0", xmltext::kXercesNotInitialised),
                            nullptr, false);
    }
    if (buffer == nullptr) {
        buffer = "";
        size = 0;
    }
    std::unique_ptr<XmlParserContext> temporary;
    if (context == nullptr) {
        temporary = createParserContext();
        context = temporary.get();
    }
    // Compiles the query paths first: a path that does not compile leaves a
    // caller's context untouched.
    XmlReaderHandler handler(*context, buffer, size, root, stopPath, transformations, output);
    bool firstCall = false;
    try {
        if (!context->reader) {
            createReader(*context);
            firstCall = true;
            context->byteOrderMarkLength = byteOrderMarkLength(buffer, size);
            context->input = std::make_unique<xc::MemBufInputSource>(
                reinterpret_cast<const XMLByte*>(buffer), size, "XML Document", false);
            // The parser reads the caller's buffer in place, which lives for the whole parse anyway.
            context->input->setCopyBufToStream(false);
            if (!expectedEncoding.empty()) {
                context->input->setEncoding(XmlChText(expectedEncoding, context->transcoder).get());
            }
        }
    } catch (const xc::OutOfMemoryException&) {
        throw std::bad_alloc();
    } catch (const xc::XMLException& e) {
        return XmlResultSet({}, kXmlXercesError,
                            xmltext::xercesError(toString(static_cast<int>(e.getCode())),
                                                 transcode(e.getMessage(), context->transcoder,
                                                           kTranscodeReplace)),
                            nullptr, false);
    }
    if (output != nullptr) {
        output->reserve(size);
    }
    XmlEncodingHandler encodingHandler(expectedEncoding, context->transcoder);
    xc::SAX2XMLReader& reader = *context->reader;
    const HandlerInstallation installation(reader, handler, encodingHandler);
    try {
        bool more = context->more;
        if (firstCall) {
            more = reader.parseFirst(*context->input, context->scanToken);
            context->encoding = encodingHandler.getActualEncoding();
        }
        context->more = more;
        while (more) {
            context->tokenStart = reader.getSrcOffset() + context->byteOrderMarkLength;
            more = reader.parseNext(context->scanToken);
            context->more = more;
            if (handler.stopped()) {
                break;
            }
        }
    } catch (const xc::OutOfMemoryException&) {
        finish(*context);
        throw std::bad_alloc();
    } catch (const WrongEncodingException& e) {
        finish(*context);
        return XmlResultSet({}, kXmlWrongEncoding, e.what(), nullptr, encodingHandler.isEncodingDeclared());
    } catch (const xc::SAXParseException& e) {
        finish(*context);
        const std::string text = xmltext::notWellFormed(
            toString(e.getLineNumber()), toString(e.getColumnNumber()),
            transcode(e.getMessage(), context->transcoder, kTranscodeReplace));
        std::vector<XmlQueryResult> results = handler.takeFirstRow();
        if (results.empty()) {
            return XmlResultSet({}, kXmlNotWellFormed, text, nullptr, encodingHandler.isEncodingDeclared());
        }
        return makeResult(std::move(results), context->encoding, encodingHandler.isEncodingDeclared(),
                          kXmlNotWellFormed, text);
    } catch (const xc::XMLException& e) {
        finish(*context);
        return XmlResultSet({}, kXmlXercesError,
                            xmltext::xercesError(toString(static_cast<int>(e.getCode())),
                                                 transcode(e.getMessage(), context->transcoder,
                                                           kTranscodeReplace)),
                            nullptr, encodingHandler.isEncodingDeclared());
    } catch (...) {
        finish(*context);
        throw;
    }
    if (output != nullptr && handler.lastCopied() < size) {
        output->append(buffer + handler.lastCopied(), size - handler.lastCopied());
    }
    return makeResult(handler.takeFirstRow(), context->encoding, encodingHandler.isEncodingDeclared());
}

XmlResultSet parseDocument(const char* buffer, std::size_t size, const XmlQuery& root,
                           const std::string& stopPath, XmlParserContext* context,
                           const std::string& expectedEncoding) {
    XmlTransformations none;
    return parseDocument(buffer, size, root, none, nullptr, stopPath, context, expectedEncoding);
}

}  // namespace tarq::util::xml
