/*
 * Checks that the contents of elements chosen by a path are replaced inside XML text while the
 * bytes around them stay as they were. The tests use setWert for a single path and text, or fill
 * an XmlTransformations set and pass it to parseDocument, which writes the new document to a
 * string. The set is read again after the parse for the positions of the inserted contents. The
 * last tests cover replacement by a caller's function and errors raised part of the way through.
 */
#include "util/xml/XmlTransformations.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "util/xml/XmlParser.h"

namespace {

using namespace tarq::util::xml;

// Quotes, blanks and comments outside the replaced content must survive byte for byte. The step
// "b" also matches "p:b", so prefixes play no part in these paths. An empty-element tag is opened
// up only when there is text to insert: "<b/>" stays as it is for an empty one.
TEST(XmlTransformations, SetWertReplacesContentsInPlace) {
    struct Case {
        const char* name;
        const char* doc;
        const char* path;
        const char* text;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"no matching element", "<?xml version='1.0'?>\n<!-- c --><r a='1'>\n <b>x</b></r>\n", "/r/c", "N",
         "<?xml version='1.0'?>\n<!-- c --><r a='1'>\n <b>x</b></r>\n"},
        {"text content", "<r><p:b xmlns:p='u'  k=\"1\" >old</p:b ></r>", "/r/b", "N",
         "<r><p:b xmlns:p='u'  k=\"1\" >N</p:b ></r>"},
        {"empty-element tag", "<r><p:b xmlns:p='u' k='1' /></r>", "/r/b", "N",
         "<r><p:b xmlns:p='u' k='1' >N</p:b></r>"},
        {"empty-element tag with empty text", "<r><b/></r>", "/r/b", "", "<r><b/></r>"},
        {"start tag directly followed by end tag", "<r><b></b></r>", "/r/b", "N", "<r><b>N</b></r>"},
        {"every element of a repeated path", "<r><b>1</b><c/><b>2</b></r>", "/r/b", "N",
         "<r><b>N</b><c/><b>N</b></r>"},
        {"markup inserted unchanged", "<r><b>1</b></r>", "/r/b", "<i>&</i>", "<r><b><i>&</i></b></r>"},
        {"attribute step never matches", "<r><b k='1'>x</b></r>", "/r/b/@k", "N", "<r><b k='1'>x</b></r>"},
        {"nested matches: the outer content is replaced whole", "<r><b>1<b>2</b>3</b><b>4</b></r>", "//b", "N",
         "<r><b>N</b><b>N</b></r>"},
        {"everything below an element", "<r><a><b/>1</a><c>2</c></r>", "r//", "N", "<r><a>N</a><c>N</c></r>"},
        {"element with child elements", "<r><b><c>1</c> </b></r>", "/r/b", "N", "<r><b>N</b></r>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(setWert(std::string(c.doc), c.path, c.text), c.expected) << c.name;
    }
}

TEST(XmlTransformations, PositionsOfEveryInsertedContent) {
    const std::string doc = "<r><b>1</b><b/><b></b></r>";
    XmlTransformations set;
    // The returned index counts the added entries from 0, and getPositions takes it as well as the
    // path.
    EXPECT_EQ(set.add("/r/b", "NN"), 0u);
    EXPECT_EQ(set.add("/r/c", "X"), 1u);
    std::string out;
    const XmlResultSet result = parseDocument(doc.data(), doc.size(), XmlQuery(), set, &out, "", nullptr, "");
    ASSERT_FALSE(result.hatFehler()) << result.getFehlertext();
    EXPECT_EQ(out, "<r><b>NN</b><b>NN</b><b>NN</b></r>");
    // Offset and length in the output, not in the input. "<r><b>" takes 6 characters; "NN</b><b>"
    // adds 9 each time, giving 15 and 24. The second entry is the former "<b/>", counted in its
    // opened form.
    const std::vector<XmlTransformations::Position> expected = {{6, 2}, {15, 2}, {24, 2}};
    EXPECT_EQ(set.getPositions("/r/b"), expected);
    EXPECT_EQ(set.getPositions(0), expected);
    EXPECT_TRUE(set.getPositions(1).empty());
    // No entry has the index 7, which must give an empty list just like a path that matched
    // nothing.
    EXPECT_TRUE(set.getPositions(7).empty());
    EXPECT_TRUE(set.getPositions("/r/x").empty());
}

class Upper : public ITransformationFunction {
public:
    std::string apply(const std::string& old) override {
        seen.push_back(old);
        std::string text = old;
        for (char& ch : text) {
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        }
        return text;
    }
    // Old contents in the order of the calls. The test reads them after the parse, so the set has
    // to work on the caller's object and not on a copy.
    std::vector<std::string> seen;
};

// Throws std::logic_error, a type unrelated to the std::runtime_error expected for document
// errors, so the test can tell that the exception arrives unchanged.
class Failing : public ITransformationFunction {
public:
    std::string apply(const std::string&) override { throw std::logic_error("function failed"); }
};

TEST(XmlTransformations, NestedMatchesRecordOnlyTheOuterReplacement) {
    const std::string doc = "<r><b>1<b>2</b>3</b></r>";
    XmlTransformations set;
    set.add("//b", "NN");
    std::string out;
    parseDocument(doc.data(), doc.size(), XmlQuery(), set, &out, "", nullptr, "");
    EXPECT_EQ(out, "<r><b>NN</b></r>");
    // The inner b vanishes with the old content of the outer one, so it must leave no position
    // behind.
    EXPECT_EQ(set.getPositions(0), (std::vector<XmlTransformations::Position>{{6, 2}}));
}

TEST(XmlTransformations, CallersFunctionsGetTheOldContent) {
    const std::string doc = "<r><b>ab</b><b/></r>";
    Upper upper;
    XmlTransformations set;
    set.add("/r/b", upper);
    std::string out;
    parseDocument(doc.data(), doc.size(), XmlQuery(), set, &out, "", nullptr, "");
    EXPECT_EQ(out, "<r><b>AB</b><b/></r>");
    // The function is called for "<b/>" too, with an empty text. Its empty result leaves the tag
    // as it was.
    EXPECT_EQ(upper.seen, (std::vector<std::string>{"ab", ""}));

    Failing failing;
    XmlTransformations failingSet;
    failingSet.add("/r/b", failing);
    std::string ignored;
    EXPECT_THROW(parseDocument(doc.data(), doc.size(), XmlQuery(), failingSet, &ignored, "", nullptr, ""),
                 std::logic_error);
}

// The first b has already been matched when the parser meets "</r>" in place of "</c>". setWert
// must then throw and not return a half-transformed document.
TEST(XmlTransformations, DocumentErrorAfterAReplacementThrows) {
    try {
        setWert(std::string("<r><b>1</b><c></r>"), "/r/b", "N");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        // Only the beginning of the message is compared, so the exact column stays open.
        EXPECT_EQ(std::string(e.what()).rfind("Fehler beim Transformieren der XML-Daten (XPath: /r/b): Fehler beim "
                                              "Einlesen der XML-Daten in Zeile 1 Spalte ",
                                              0),
                  0u)
            << e.what();
    }
}

}  // namespace
