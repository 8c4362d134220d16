// Writes an XML document piece by piece into a text buffer owned by the caller:
// closes start tags at the right moment, indents nested elements, declares the
// default namespace once and turns namespace URIs into prefixes. No parsing.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>

namespace tarq::util::xml {

// The one exception the writer throws itself (misuse: no open tag or element,
// an unknown namespace URI). What was written before stays in the buffer.
class XmlStreamWriterException : public std::runtime_error {
public:
    explicit XmlStreamWriterException(const std::string& message)
        : std::runtime_error(message) {}
};

class XmlStreamWriter {
public:
    XmlStreamWriter(std::string& output, const std::string& encoding, bool autoFormatting);
    XmlStreamWriter(const XmlStreamWriter&) = delete;
    XmlStreamWriter& operator=(const XmlStreamWriter&) = delete;

    void setDefaultNamespace(const std::string& uri);
    void setPrefix(const std::string& prefix, const std::string& uri);
    void setDefaultNamespaceWritten(bool written);

    void writeStartDocument();
    void writeStartDocument(const std::string& version);
    void writeEndDocument();

    void writeStartElement(const std::string& name);
    void writeStartElement(const std::string& uri, const std::string& name);
    void writeEmptyElement(const std::string& name);
    void writeEmptyElement(const std::string& uri, const std::string& name);
    void writeEmptyElement(const std::string& prefix, const std::string& uri, const std::string& name);
    void writeEndElement();

    void writeTextElement(const std::string& name, const std::string& text);
    void writeTextElement(const std::string& uri, const std::string& name, const std::string& text);
    void writeOptionalTextElement(const std::string& name, const std::string& text);
    void writeOptionalTextElement(const std::string& uri, const std::string& name,
                                  const std::string& text);

    void writeAttribute(const std::string& name, const std::string& value);
    void writeAttribute(const std::string& uri, const std::string& name, const std::string& value);
    void writeAttribute(const std::string& prefix, const std::string& uri, const std::string& name,
                        const std::string& value);
    void writeDefaultNamespace(const std::string& uri);
    void writeNamespace(const std::string& prefix, const std::string& uri);

    void writeCharacters(const std::string& text);
    void writeCharacters(const char* characters, std::size_t length);
    void writeCData(const std::string& text);
    void writeComment(const std::string& text);
    void writeDTD(const std::string& text);
    void writeProcessingInstruction(const std::string& target, const std::string& data);
    void writeProcessingInstruction(const std::string& target);
    void writeRaw(const std::string& text);
    void writeRaw(const char* characters, std::size_t length);

private:
    enum StartTagState : int { NoTag = 0, EmptyTagOpen = 1, StartTagOpen = 2 };

    void append(const char* data, std::size_t length);
    void append(const std::string& text) { append(text.data(), text.size()); }
    void closePendingTag();
    void newLineAndIndent();
    void openTag(const std::string& qualifiedName);
    void openProcessingInstruction(const std::string& target);
    void writeDefaultNamespaceIfDue();
    const std::string& prefixFor(const std::string& uri) const;
    void writeAttributeChecked(const std::string& qualifiedName, const std::string& value);
    // The text with every occurrence of a markup terminator replaced, copied only if needed.
    void appendDefused(const std::string& text, const std::string& terminator,
                       const std::string& replacement);
    void writeEscaped(const char* data, std::size_t length, bool attribute);

    std::string encoding_;
    std::string& output_;
    std::deque<std::string> openElements_;
    std::map<std::string, std::string> prefixes_;
    std::string defaultNamespace_;
    bool defaultNamespaceWritten_ = false;
    int startTagState_ = NoTag;
    bool autoFormatting_;
    bool anythingWritten_ = false;
    bool lastWasEnd_ = false;
};

}  // namespace tarq::util::xml
