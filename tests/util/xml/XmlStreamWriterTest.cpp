/*
 * Checks the exact text that XmlStreamWriter appends to a caller's string. The first tests compare
 * whole documents with and without formatting, then two tables of lambdas cover single pieces of
 * output and calls that must throw, and a last test goes on writing after a failed call. Each
 * table row gets a fresh string and writer, so no namespace or open element carries over. The
 * string is read while its writer is still alive, so an expected text such as "<A" shows what has
 * been written so far, with the tag still pending.
 */
#include "util/xml/XmlStreamWriter.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using tarq::util::xml::XmlStreamWriter;
using tarq::util::xml::XmlStreamWriterException;

// R is left open on purpose, so writeEndDocument has to close it. The namespace is set before the
// first element, because the xmlns attribute is expected on the first start tag.
void writeSmallDocument(XmlStreamWriter& w) {
    w.setDefaultNamespace("urn:r");
    w.writeStartDocument();
    w.writeStartElement("R");
    w.writeTextElement("A", "x");
    w.writeEndDocument();
}

// A line break separates the pieces but does not follow the last end tag. A text element stays on
// one line, with its end tag directly after the text.
TEST(XmlStreamWriter, FormattedDocumentHasCrLfAndTabs) {
    std::string out;
    XmlStreamWriter w(out, "UTF-8", true);
    writeSmallDocument(w);
    EXPECT_EQ(out,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<R xmlns=\"urn:r\">\r\n"
              "\t<A>x</A>\r\n"
              "</R>");
}

// Makes the same calls as the formatted test, so the difference in the output comes from the third
// constructor argument alone.
TEST(XmlStreamWriter, UnformattedDocumentIsOneLine) {
    std::string out;
    XmlStreamWriter w(out, "UTF-8", false);
    writeSmallDocument(w);
    EXPECT_EQ(out, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><R xmlns=\"urn:r\"><A>x</A></R>");
}

// Indentation is one tab per open ancestor: c and d lie inside a and b and get two. An end tag
// gets its own line only when the element had child elements, so b and a do, while e, which has no
// content, stays "<e></e>".
TEST(XmlStreamWriter, NestedElementsAlignEndTagsWithStartTags) {
    std::string out;
    XmlStreamWriter w(out, "ISO-8859-15", true);
    w.writeStartDocument("1.1");
    w.writeStartElement("a");
    w.writeStartElement("b");
    w.writeEmptyElement("c");
    w.writeAttribute("k", "v");
    w.writeTextElement("d", "t");
    w.writeEndElement();
    w.writeStartElement("e");
    // Both e and a are still open here, and this one call is expected to close them from the
    // inside out.
    w.writeEndDocument();
    EXPECT_EQ(out,
              "<?xml version=\"1.1\" encoding=\"ISO-8859-15\"?>\r\n"
              "<a>\r\n"
              "\t<b>\r\n"
              "\t\t<c k=\"v\"/>\r\n"
              "\t\t<d>t</d>\r\n"
              "\t</b>\r\n"
              "\t<e></e>\r\n"
              "</a>");
}

// Each case drives a fresh unformatted writer and compares its whole output.
struct OutputCase {
    const char* name;
    std::function<void(XmlStreamWriter&)> write;
    // Compared as a C string, so an expected text would end at its first NUL character.
    const char* expected;
};

// Several rows depend on tags being closed lazily. An element written with empty text stays at
// "<A" until the next piece, which first completes it to "<A/>"; this gap is what lets
// writeAttribute add to a tag after writeEmptyElement. The CDATA rows show that "]]>" is divided
// between two sections: "a]]>b" becomes one ending in "a]]" and one starting with ">b".
TEST(XmlStreamWriter, PiecesAreWrittenExactly) {
    const std::vector<OutputCase> cases = {
        {"empty text element closes lazily",
         [](XmlStreamWriter& w) { w.writeTextElement("A", ""); }, "<A"},
        {"empty text element closed by next piece",
         [](XmlStreamWriter& w) { w.writeTextElement("A", ""); w.writeRaw("|"); }, "<A/>|"},
        {"start and end without content",
         [](XmlStreamWriter& w) { w.writeStartElement("A"); w.writeEndElement(); }, "<A></A>"},
        {"optional element with empty text",
         [](XmlStreamWriter& w) { w.writeOptionalTextElement("A", ""); }, ""},
        {"optional element with text",
         [](XmlStreamWriter& w) { w.writeOptionalTextElement("A", "b"); }, "<A>b</A>"},
        {"character data escaping",
         [](XmlStreamWriter& w) { w.writeCharacters("<a & \"b\" 'c'>"); },
         "&lt;a &amp; \"b\" 'c'&gt;"},
        {"attribute escaping",
         [](XmlStreamWriter& w) { w.writeStartElement("E"); w.writeAttribute("k", "<\"&'\n"); },
         "<E k=\"&lt;&quot;&amp;'\n\""},
        {"multi-byte characters pass unchanged",
         [](XmlStreamWriter& w) { w.writeCharacters("\xC3\xA4\xE2\x82\xAC"); }, "\xC3\xA4\xE2\x82\xAC"},
        {"attribute after empty element lands before />",
         [](XmlStreamWriter& w) { w.writeEmptyElement("E"); w.writeAttribute("a", "1"); w.writeEndDocument(); },
         "<E a=\"1\"/>"},
        {"comment terminator inside", [](XmlStreamWriter& w) { w.writeComment("a-->b"); },
         "<!--a--&gt;b-->"},
        {"plain comment", [](XmlStreamWriter& w) { w.writeComment("--"); }, "<!------>"},
        {"processing instruction terminator inside",
         [](XmlStreamWriter& w) { w.writeProcessingInstruction("t", "a?>b"); }, "<?t a?&gt;b?>"},
        {"processing instruction without data",
         [](XmlStreamWriter& w) { w.writeProcessingInstruction("t"); }, "<?t?>"},
        {"CDATA terminator split", [](XmlStreamWriter& w) { w.writeCData("a]]>b"); },
         "<![CDATA[a]]]]><![CDATA[>b]]>"},
        {"CDATA two terminators", [](XmlStreamWriter& w) { w.writeCData("]]>]]>"); },
         "<![CDATA[]]]]><![CDATA[>]]]]><![CDATA[>]]>"},
        {"empty CDATA", [](XmlStreamWriter& w) { w.writeCData(""); }, "<![CDATA[]]>"},
        {"DOCTYPE", [](XmlStreamWriter& w) { w.writeDTD("r"); }, "<!DOCTYPE r>"},
        {"second root element gets no second xmlns",
         [](XmlStreamWriter& w) {
             w.setDefaultNamespace("u");
             w.writeEmptyElement("a");
             w.writeEmptyElement("b");
             // The empty raw piece adds no characters but makes the writer complete the pending
             // "/>" of b. Without it the output would still end in "<b".
             w.writeRaw("");
         },
         "<a xmlns=\"u\"/><b/>"},
        {"default namespace set after first element is not declared",
         [](XmlStreamWriter& w) {
             w.writeEmptyElement("a");
             // This comes after a has been started, and the expected text has no xmlns on b
             // either: a later element does not make up for the declaration that the first one
             // lacked.
             w.setDefaultNamespace("u");
             w.writeEmptyElement("b");
             w.writeRaw("");
         },
         "<a/><b/>"},
        {"cleared flag declares again",
         [](XmlStreamWriter& w) {
             w.setDefaultNamespace("u");
             w.writeEmptyElement("a");
             // Clearing the flag makes the next element carry the declaration, although a already
             // has the same one.
             w.setDefaultNamespaceWritten(false);
             w.writeEmptyElement("b");
             w.writeRaw("");
         },
         "<a xmlns=\"u\"/><b xmlns=\"u\"/>"},
        {"prefixed element and attribute",
         [](XmlStreamWriter& w) {
             w.setDefaultNamespace("d");
             w.setPrefix("p", "urn:p");
             // Setting the flag by hand suppresses xmlns="d" on E. The namespace "d" still counts
             // as the default one, so attribute b and element F below get no prefix.
             w.setDefaultNamespaceWritten(true);
             w.writeStartElement("urn:p", "E");
             // The single xmlns:p in the expected text comes from this call; setPrefix supplies
             // the prefix that the lookup of "urn:p" finds.
             w.writeNamespace("p", "urn:p");
             w.writeAttribute("urn:p", "a", "1");
             w.writeAttribute("d", "b", "2");
             // With four arguments the first is the prefix and is written as given, so an empty
             // one yields ":c". The namespace argument leaves no trace in the output, as with
             // "ignored" two calls further down, where the prefix q was never mapped.
             w.writeAttribute("", "x", "c", "3");
             w.writeTextElement("d", "F", "t");
             w.writeEmptyElement("q", "ignored", "G");
             w.writeEndDocument();
         },
         "<p:E xmlns:p=\"urn:p\" p:a=\"1\" b=\"2\" :c=\"3\"><F>t</F><q:G/></p:E>"},
    };
    for (const auto& c : cases) {
        std::string out;
        XmlStreamWriter w(out, "UTF-8", false);
        c.write(w);
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

struct MisuseCase {
    const char* name;
    std::function<void(XmlStreamWriter&)> write;
    const char* message;
    // What the string must hold after the exception, including a start tag that is still pending.
    const char* outputAfter;
};

// Pins down how far a failing call gets. An attribute is accepted only while a start tag is
// pending, so a preceding end tag or text makes it fail. With an unmapped namespace,
// writeStartElement fails before it touches the pending "<E", whereas writeEmptyElement has by
// then completed it to "<E>".
TEST(XmlStreamWriter, MisuseThrowsAndKeepsWhatWasWritten) {
    // The three messages are compared in full, so rewording one in the writer breaks the rows that
    // use it.
    const char* noTag = "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist";
    const char* noNamespace = "Namensraum nicht gefunden";
    const char* noElement = "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.";
    const std::vector<MisuseCase> cases = {
        {"attribute with nothing open", [](XmlStreamWriter& w) { w.writeAttribute("a", "1"); }, noTag, ""},
        {"attribute after end element",
         [](XmlStreamWriter& w) { w.writeStartElement("E"); w.writeEndElement(); w.writeAttribute("a", "1"); },
         noTag, "<E></E>"},
        {"attribute after characters",
         [](XmlStreamWriter& w) { w.writeStartElement("E"); w.writeCharacters("x"); w.writeAttribute("a", "1"); },
         noTag, "<E>x"},
        {"end element with nothing open",
         [](XmlStreamWriter& w) { w.writeEmptyElement("E"); w.writeEndElement(); }, noElement, "<E/>"},
        {"unmapped namespace for start element",
         [](XmlStreamWriter& w) { w.writeStartElement("E"); w.writeStartElement("urn:x", "F"); },
         noNamespace, "<E"},
        {"namespace mapped to empty prefix",
         [](XmlStreamWriter& w) { w.setPrefix("", "urn:x"); w.writeStartElement("urn:x", "F"); },
         noNamespace, ""},
        {"unmapped namespace for empty element closes pending tag",
         [](XmlStreamWriter& w) { w.writeStartElement("E"); w.writeEmptyElement("urn:x", "F"); },
         noNamespace, "<E>"},
        {"unmapped namespace for attribute",
         [](XmlStreamWriter& w) { w.writeStartElement("E"); w.writeAttribute("urn:x", "a", "1"); },
         noNamespace, "<E"},
    };
    for (const auto& c : cases) {
        std::string out;
        XmlStreamWriter w(out, "UTF-8", false);
        try {
            c.write(w);
            // Reached only when the call returned normally. ADD_FAILURE does not leave the loop,
            // so the output check and the remaining rows still run.
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const XmlStreamWriterException& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
        EXPECT_EQ(out, c.outputAfter) << c.name;
    }
}

// The failed call must leave neither "<F" in the output nor F among the open elements, or
// writeEndDocument would add "</F>". E stays pending, and G then completes its tag.
TEST(XmlStreamWriter, StaysUsableAfterMisuse) {
    std::string out;
    XmlStreamWriter w(out, "UTF-8", false);
    w.writeStartElement("E");
    EXPECT_THROW(w.writeStartElement("urn:none", "F"), XmlStreamWriterException);
    w.writeTextElement("G", "1");
    w.writeEndDocument();
    EXPECT_EQ(out, "<E><G>1</G></E>");
}

}  // namespace
