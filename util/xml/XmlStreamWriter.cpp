/*
 * Builds XML text by appending to the caller's string, holding back nothing but the end of the
 * latest tag. A start or empty element leaves its tag unclosed so that attributes can still
 * follow, and startTagState_ remembers which ending is owed; methods that write other content
 * settle it first through closePendingTag. openElements_ holds the names still to be closed, and
 * its size doubles as the indent depth. URIs go through prefixFor, so prefixes and the default
 * namespace must be set before elements use them. writeEndDocument finishes whatever is still
 * open.
 */
#include "util/xml/XmlStreamWriter.h"

#include <utility>

#include "util/StringUtils.h"
#include "util/xml/XmlErrors.h"

namespace tarq::util::xml {

namespace {

// The closing angle bracket is escaped as well, so character data cannot contain ]]>, which XML
// forbids there. The double quote matters only in attributes, because writeAttributeChecked
// delimits values with it; apostrophes can stay.
bool needsEscape(char c, bool attribute) {
    return c == '&' || c == '<' || c == '>' || (attribute && c == '"');
}

// Call it only for characters that needsEscape accepted: whatever reaches the default branch comes
// out as a quote entity.
const char* escapeOf(char c) {
    switch (c) {
        case '&': return "&amp;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        default: return "&quot;";
    }
}

}  // namespace

// Only a reference to the output is kept, so the string must outlive the writer.
XmlStreamWriter::XmlStreamWriter(std::string& output, const std::string& encoding,
                                 bool autoFormatting)
    : encoding_(encoding), output_(output), autoFormatting_(autoFormatting) {}

void XmlStreamWriter::setDefaultNamespace(const std::string& uri) { defaultNamespace_ = uri; }

// Keyed by URI, so a second prefix for the same URI replaces the first. This only feeds prefixFor;
// the declaration in the document has to come from writeNamespace.
void XmlStreamWriter::setPrefix(const std::string& prefix, const std::string& uri) {
    prefixes_[uri] = prefix;
}

// Passing true suppresses the automatic xmlns attribute, for instance when writeDefaultNamespace
// supplies it; false lets the next element declare it again.
void XmlStreamWriter::setDefaultNamespaceWritten(bool written) { defaultNamespaceWritten_ = written; }

void XmlStreamWriter::append(const char* data, std::size_t length) {
    output_.append(data, length);
    anythingWritten_ = true;
}

void XmlStreamWriter::closePendingTag() {
    if (startTagState_ == StartTagOpen) {
        append(">", 1);
    } else if (startTagState_ == EmptyTagOpen) {
        append("/>", 2);
    }
    startTagState_ = NoTag;
}

void XmlStreamWriter::newLineAndIndent() {
    // anythingWritten_ covers this writer's own output, not what the buffer held before. The first
    // item gets no line break, so an XML declaration can stand at the very start.
    if (!autoFormatting_ || !anythingWritten_) {
        return;
    }
    append("\r\n", 2);
    // One tab per open element. Start tags are indented before their name is pushed and end tags
    // after it is popped, so both line up: a child of the root gets one tab each time.
    output_.append(openElements_.size(), '\t');
}

void XmlStreamWriter::openTag(const std::string& qualifiedName) {
    newLineAndIndent();
    append("<", 1);
    append(qualifiedName);
}

void XmlStreamWriter::writeDefaultNamespaceIfDue() {
    if (!defaultNamespaceWritten_ && !defaultNamespace_.empty()) {
        const int saved = startTagState_;
        // writeAttribute rejects NoTag, which is the state while an empty element is being opened,
        // so the state is switched for this one call and then restored.
        startTagState_ = StartTagOpen;
        writeAttribute("xmlns", defaultNamespace_);
        startTagState_ = saved;
    }
    // Set even when no URI is configured: a default namespace set after the first element is
    // honoured by prefixFor but not declared automatically.
    defaultNamespaceWritten_ = true;
}

// An empty result means the name goes unprefixed. The default namespace is tested first and wins
// over a prefix registered for the same URI; while none is set, the empty URI matches it.
const std::string& XmlStreamWriter::prefixFor(const std::string& uri) const {
    static const std::string none;
    if (uri == defaultNamespace_) {
        return none;
    }
    const auto found = prefixes_.find(uri);
    if (found == prefixes_.end() || found->second.empty()) {
        throw XmlStreamWriterException(xmltext::kNamespaceNotFound);
    }
    return found->second;
}

// A terminator inside the text would end the comment or processing instruction early, leaving the
// remainder to be read as document content.
void XmlStreamWriter::appendDefused(const std::string& text, const std::string& terminator,
                                    const std::string& replacement) {
    if (text.size() >= terminator.size() && text.find(terminator) != std::string::npos) {
        append(replaceAll(text, terminator, replacement));
    } else {
        append(text);
    }
}

void XmlStreamWriter::writeEscaped(const char* data, std::size_t length, bool attribute) {
    const char* end = data + length;
    const char* first = data;
    while (first != end && !needsEscape(*first, attribute)) {
        ++first;
    }
    // Text with nothing to escape goes straight to the output without an intermediate copy.
    if (first == end) {
        append(data, length);
        return;
    }
    std::string escaped;
    escaped.reserve(length);
    escaped.append(data, first);
    for (const char* p = first; p != end; ++p) {
        if (needsEscape(*p, attribute)) {
            escaped.append(escapeOf(*p));
        } else {
            escaped.push_back(*p);
        }
    }
    append(escaped);
}

void XmlStreamWriter::writeStartDocument() { writeStartDocument("1.0"); }

void XmlStreamWriter::writeStartDocument(const std::string& version) {
    // The encoding is only declared here; the writer appends bytes as they come and converts
    // nothing.
    writeProcessingInstruction("xml", "version=\"" + version + "\" encoding=\"" + encoding_ + "\"");
}

void XmlStreamWriter::writeEndDocument() {
    // Needed even when no element is open: a root written as an empty element still lacks its
    // ending.
    closePendingTag();
    while (!openElements_.empty()) {
        writeEndElement();
    }
}

void XmlStreamWriter::writeStartElement(const std::string& name) {
    closePendingTag();
    openTag(name);
    startTagState_ = StartTagOpen;
    openElements_.push_back(name);
    writeDefaultNamespaceIfDue();
    lastWasEnd_ = false;
}

void XmlStreamWriter::writeStartElement(const std::string& uri, const std::string& name) {
    // The lookup comes before any output, so an unknown URI throws with the pending tag still open
    // for attributes.
    const std::string& prefix = prefixFor(uri);
    writeStartElement(prefix.empty() ? name : prefix + ":" + name);
}

void XmlStreamWriter::writeEmptyElement(const std::string& name) {
    closePendingTag();
    openTag(name);
    writeDefaultNamespaceIfDue();
    // The name is not pushed to openElements_, so no writeEndElement may follow for it. The ending
    // is written by the next closePendingTag.
    startTagState_ = EmptyTagOpen;
    lastWasEnd_ = true;
}

void XmlStreamWriter::writeEmptyElement(const std::string& uri, const std::string& name) {
    closePendingTag();
    writeEmptyElement(prefixFor(uri), uri, name);
}

void XmlStreamWriter::writeEmptyElement(const std::string& prefix, const std::string&,
                                        const std::string& name) {
    writeEmptyElement(prefix.empty() ? name : prefix + ":" + name);
}

void XmlStreamWriter::writeEndElement() {
    closePendingTag();
    if (openElements_.empty()) {
        throw XmlStreamWriterException(xmltext::kNoOpenElement);
    }
    // Moved out before the pop, which destroys the deque's string.
    const std::string name = std::move(openElements_.back());
    openElements_.pop_back();
    // The end tag gets its own line only if a child element ended since the latest start tag. An
    // element holding just text stays on one line, so formatting adds no whitespace to its value.
    if (lastWasEnd_) {
        newLineAndIndent();
    }
    append("</", 2);
    append(name);
    append(">", 1);
    lastWasEnd_ = true;
}

void XmlStreamWriter::writeTextElement(const std::string& name, const std::string& text) {
    // With empty text the tag is left open and still takes attributes; with text the element is
    // already complete and writeAttribute would throw.
    if (text.empty()) {
        writeEmptyElement(name);
        return;
    }
    writeStartElement(name);
    writeCharacters(text);
    writeEndElement();
}

void XmlStreamWriter::writeTextElement(const std::string& uri, const std::string& name,
                                       const std::string& text) {
    if (text.empty()) {
        writeEmptyElement(uri, name);
        return;
    }
    writeStartElement(uri, name);
    writeCharacters(text);
    writeEndElement();
}

void XmlStreamWriter::writeOptionalTextElement(const std::string& name, const std::string& text) {
    if (!text.empty()) {
        writeTextElement(name, text);
    }
}

void XmlStreamWriter::writeOptionalTextElement(const std::string& uri, const std::string& name,
                                               const std::string& text) {
    // The URI is not looked up when the text is empty, so an unregistered one goes unnoticed then.
    if (!text.empty()) {
        writeTextElement(uri, name, text);
    }
}

// Callers make sure that a tag is open; the name is written as given and only the value is
// escaped.
void XmlStreamWriter::writeAttributeChecked(const std::string& qualifiedName,
                                            const std::string& value) {
    append(" ", 1);
    append(qualifiedName);
    append("=\"", 2);
    writeEscaped(value.data(), value.size(), true);
    append("\"", 1);
}

void XmlStreamWriter::writeAttribute(const std::string& name, const std::string& value) {
    if (startTagState_ == NoTag) {
        throw XmlStreamWriterException(xmltext::kNoOpenTag);
    }
    writeAttributeChecked(name, value);
}

void XmlStreamWriter::writeAttribute(const std::string& uri, const std::string& name,
                                     const std::string& value) {
    if (startTagState_ == NoTag) {
        throw XmlStreamWriterException(xmltext::kNoOpenTag);
    }
    const std::string& prefix = prefixFor(uri);
    writeAttributeChecked(prefix.empty() ? name : prefix + ":" + name, value);
}

void XmlStreamWriter::writeAttribute(const std::string& prefix, const std::string&,
                                     const std::string& name, const std::string& value) {
    writeAttribute(prefix + ":" + name, value);
}

void XmlStreamWriter::writeDefaultNamespace(const std::string& uri) { writeAttribute("xmlns", uri); }

// Writes the declaration only. prefixFor does not learn the prefix from it; that takes setPrefix.
void XmlStreamWriter::writeNamespace(const std::string& prefix, const std::string& uri) {
    writeAttribute("xmlns:" + prefix, uri);
}

void XmlStreamWriter::writeCharacters(const std::string& text) {
    writeCharacters(text.data(), text.size());
}

void XmlStreamWriter::writeCharacters(const char* characters, std::size_t length) {
    closePendingTag();
    writeEscaped(characters, length, false);
}

void XmlStreamWriter::writeCData(const std::string& text) {
    closePendingTag();
    append("<![CDATA[", 9);
    std::size_t start = 0;
    if (text.size() >= 3) {
        // A section cannot contain its own terminator, so each one is split after its two
        // brackets. For a]]>b the match is at 1: the first section gets a]] (3 characters), start
        // becomes 3, and a second section gets >b. A reader joins them to the original text.
        for (std::size_t at = text.find("]]>"); at != std::string::npos; at = text.find("]]>", start)) {
            append(text.data() + start, at + 2 - start);
            append("]]><![CDATA[", 12);
            start = at + 2;
        }
    }
    append(text.data() + start, text.size() - start);
    append("]]>", 3);
}

void XmlStreamWriter::writeComment(const std::string& text) {
    closePendingTag();
    append("<!--", 4);
    appendDefused(text, "-->", "--&gt;");
    append("-->", 3);
}

void XmlStreamWriter::writeDTD(const std::string& text) {
    closePendingTag();
    append("<!DOCTYPE " + text + ">");
}

// Shared opening of both instruction forms; the caller must write the closing mark.
void XmlStreamWriter::openProcessingInstruction(const std::string& target) {
    closePendingTag();
    newLineAndIndent();
    append("<?", 2);
    append(target);
}

void XmlStreamWriter::writeProcessingInstruction(const std::string& target, const std::string& data) {
    openProcessingInstruction(target);
    append(" ", 1);
    appendDefused(data, "?>", "?&gt;");
    append("?>", 2);
}

void XmlStreamWriter::writeProcessingInstruction(const std::string& target) {
    openProcessingInstruction(target);
    append("?>", 2);
}

void XmlStreamWriter::writeRaw(const std::string& text) { writeRaw(text.data(), text.size()); }

// Nothing is escaped or tracked: elements opened in raw text are unknown to openElements_ and will
// not be closed by writeEndDocument.
void XmlStreamWriter::writeRaw(const char* characters, std::size_t length) {
    closePendingTag();
    append(characters, length);
}

}  // namespace tarq::util::xml
