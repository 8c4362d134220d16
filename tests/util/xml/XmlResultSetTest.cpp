/*
 * Checks the way from raw XML bytes to the values a caller reads. Queries are added to a root,
 * parseDocument fills an XmlResultSet, and the index that addQuery returned, or the query's path,
 * then selects the matches. Values are decoded when they are read, so a bad reference surfaces in
 * getWert or getWerte and not while parsing. The last tests cover the one-call readers, which take
 * a document and a path and report failures as runtime errors.
 */
#include "util/xml/XmlResultSet.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "util/xml/XmlErrors.h"
#include "util/xml/XmlParser.h"

namespace {

using namespace tarq::util::xml;

std::string decoded(const std::string& raw) { return decodeEntities(raw.data(), raw.size()); }

TEST(XmlResultSet, RawValuesAreDecoded) {
    struct Case {
        const char* raw;
        std::string value;
    };
    // Names of entities ignore case, but the hex marker must be a small x. One unknown, malformed
    // or unterminated reference empties the whole result, so a&nbsp;b loses its a and b too.
    // 1114111 is 0x10FFFF, the last code point, and 0x110000 is one past it. CDATA marks and
    // comments stay, and references inside CDATA are decoded as well.
    const std::vector<Case> cases = {
        {"", ""},
        {"plain", "plain"},
        {"a &amp; b", "a & b"},
        {"&LT;x&Gt;", "<x>"},
        {"&apos;&QUOT;", "'\""},
        {"&#228;", "\xC3\xA4"},
        {"&#xe4;&#xE4;", "\xC3\xA4\xC3\xA4"},
        {"&#x20AC;", "\xE2\x82\xAC"},
        {"&#x1F600;", "\xF0\x9F\x98\x80"},  // the full code point, never its low 16 bits
        {"&#1114111;", "\xF4\x8F\xBF\xBF"},
        {"a&#XE4;", ""},
        {"a&nbsp;b", ""},
        {"&#12a;", ""},
        {"&#x110000;", ""},
        {"&#99999999999;", ""},
        {"&#65", ""},
        {"&am", ""},
        {"x&", ""},
        {"<![CDATA[&lt;]]>", "<![CDATA[<]]>"},
        {"1<!-- note -->2", "1<!-- note -->2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decoded(c.raw), c.value) << c.raw;
    }
}

TEST(XmlResultSet, EmptyCodePointReferenceThrows) {
    // Without digits the number stays 0, which throws where other malformed references give an
    // empty text. No query is known at this level, so the path and the end of the message are
    // empty.
    for (const char* raw : {"&#;", "a&#x;"}) {
        try {
            decoded(raw);
            ADD_FAILURE() << raw;
        } catch (const XmlResultSet::ParseException& e) {
            EXPECT_STREQ(e.what(), "Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig bei ");
            EXPECT_EQ(e.path, "");
        }
    }
}

TEST(XmlResultSet, CommentsAreRemoved) {
    struct Case {
        const char* text;
        const char* kept;
    };
    // The dashes of the opening mark may also close the comment, so <!--> is complete. An unclosed
    // comment takes the rest of the text with it.
    const std::vector<Case> cases = {
        {"1<!-- note -->2", "12"},
        {"a<!-->b", "ab"},
        {"a<!-- x -- y -->b<!--c-->", "ab"},
        {"a<!-- open", "a"},
        {"a-->b", "a-->b"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        stripComments(text);
        EXPECT_EQ(text, c.kept) << c.text;
    }
}

// Parses one document with two h rows, of which the second has only t and @v. Each test gets a
// fresh fixture, so one may move set away without harming the others.
class XmlResultSetReading : public ::testing::Test {
protected:
    // The second c turns into a comment only once decoded. The content of bad is legal CDATA for
    // the parser, yet decoding it throws.
    const std::string doc =
        "<r><h v=\"1\"><t>a &amp; b</t><c>1<!-- n -->2</c><c>&lt;!--x--&gt;3</c><bad><![CDATA[&#;]]></bad>"
        "<inner> <x>1</x> </inner></h><h v=\"2\"><t>second</t></h></r>";
    // An index counts within its parent query: headers and plain belong to set, the others to a
    // row of headers. Index 0 is therefore headers in set but t in a row.
    std::size_t headers = 0, t = 0, c = 0, bad = 0, inner = 0, v = 0, plain = 0;
    XmlResultSet set;

    void SetUp() override {
        // h must have all its children before root.addQuery(h), since root keeps a copy.
        XmlQuery h("/r/h", XmlQuery::kUnlimited);
        t = h.addQuery(XmlQuery("t", 1));
        c = h.addQuery(XmlQuery("c", XmlQuery::kUnlimited));
        bad = h.addQuery(XmlQuery("bad", 1));
        inner = h.addQuery(XmlQuery("inner", 1));
        v = h.addQuery(XmlQuery("@v", 1));
        XmlQuery root;
        headers = root.addQuery(h);
        plain = root.addQuery(XmlQuery("/r/h/t", XmlQuery::kUnlimited));
        set = parseDocument(doc.data(), doc.size(), root, "", nullptr, "UTF-8");
        ASSERT_FALSE(set.hatFehler()) << set.getFehlertext();
    }
};

TEST_F(XmlResultSetReading, ValuesByIndexAndByPath) {
    const XmlResultSet first = set.getResultSet(headers);
    EXPECT_EQ(first.getWert(t), "a & b");
    EXPECT_EQ(first.getWert("t"), "a & b");
    EXPECT_EQ(first.getWert("c"), "12");
    // getWerte decodes but keeps comments, while getWert above strips them from the first match.
    EXPECT_EQ(first.getWerte("c"), (std::vector<std::string>{"1<!-- n -->2", "<!--x-->3"}));
    EXPECT_EQ(first.getWert("inner"), " <x>1</x> ");
    EXPECT_EQ(first.getWert("@v"), "1");
    EXPECT_EQ(first.getWert("missing"), "");
    EXPECT_TRUE(first.getWerte("missing").empty());
    EXPECT_EQ(first.getIndex("c"), c);
    EXPECT_EQ(first.getIndex("missing"), XmlResultSet::kNoIndex);
    EXPECT_EQ(first.getQueryPfad(inner), "inner");
    EXPECT_EQ(first.getAnzahl("c"), 2u);
    EXPECT_EQ(first.getAnzahl(99), 0u);
    EXPECT_TRUE(first.hatTreffer(v));
    EXPECT_FALSE(first.hatTreffer("missing"));

    const char* data = nullptr;
    // The 7 is a marker that shows whether a failed call writes to its outputs.
    std::uint64_t length = 7;
    EXPECT_FALSE(first.getRohdaten("missing", data, length));
    EXPECT_EQ(length, 7u) << "outputs untouched";
    ASSERT_TRUE(first.getRohdaten("t", data, length));
    EXPECT_EQ(std::string(data, length), "a &amp; b");
    EXPECT_EQ(first.getRohdatenListe("c").size(), 2u);
    // Matches count from 0 and the element's own tags are included, unlike in getRohdaten.
    ASSERT_TRUE(first.getElementRohdaten(c, 1, data, length));
    EXPECT_EQ(std::string(data, length), "<c>&lt;!--x--&gt;3</c>");
    EXPECT_FALSE(first.getElementRohdaten(c, 2, data, length));
}

TEST_F(XmlResultSetReading, DecodingErrorNamesTheQuery) {
    const XmlResultSet first = set.getResultSet(headers);
    try {
        first.getWert(bad);
        ADD_FAILURE();
    } catch (const XmlResultSet::ParseException& e) {
        EXPECT_EQ(e.path, "bad");
    }
    try {
        first.getWert(std::string("bad"));
        ADD_FAILURE();
    } catch (const XmlResultSet::ParseException& e) {
        EXPECT_EQ(e.path, "bad");
    }
    try {
        // Unlike getWert, getWerte leaves the path of the exception empty, so a caller cannot
        // learn the query from it.
        first.getWerte(bad);
        ADD_FAILURE();
    } catch (const XmlResultSet::ParseException& e) {
        EXPECT_EQ(e.path, "");
    }
}

TEST_F(XmlResultSetReading, SubSetsPerMatch) {
    const std::vector<XmlResultSet> rows = set.getResultSets(headers);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].getWert("t"), "second");
    EXPECT_EQ(rows[1].getWert("@v"), "2");
    EXPECT_FALSE(rows[1].hatTreffer("c")) << "never opened in this row";
    EXPECT_EQ(rows[1].getFehlercode(), kXmlOk);

    EXPECT_EQ(set.getWerte(plain), (std::vector<std::string>{"a & b", "second"}));
    // plain has two matches but no child queries, so it yields no sub-set, just like an unknown
    // index or path.
    for (const XmlResultSet& none : {set.getResultSet(plain), set.getResultSet(42), set.getResultSet("nope")}) {
        EXPECT_EQ(none.getFehlercode(), kXmlNoResults);
        EXPECT_EQ(none.getFehlertext(), "No results");
        EXPECT_TRUE(none.hatFehler());
    }
    EXPECT_TRUE(set.getResultSets(plain).empty());
}

TEST_F(XmlResultSetReading, AMovedFromSetIsEmptyAndSubSetsKeepTheRecords) {
    // Taken before the move, because set yields nothing afterwards.
    XmlResultSet sub = set.getResultSet(headers);
    {
        const XmlResultSet genommen(std::move(set));
        EXPECT_EQ(genommen.getAnzahl(plain), 2u);
    }
    // The records live on in the sub-set; the moved-from set reads none of them,
    // though the set it moved to has gone with its own share.
    EXPECT_EQ(sub.getWert(t), "a & b");
    EXPECT_FALSE(set.hatTreffer(headers));
    EXPECT_EQ(set.getAnzahl(plain), 0u);
    EXPECT_TRUE(set.getWerte(plain).empty());
    EXPECT_TRUE(set.getResultSets(headers).empty());

    XmlResultSet ziel;
    ziel = std::move(sub);
    EXPECT_EQ(ziel.getWert("@v"), "1");
    EXPECT_EQ(sub.getWert(t), "");
    // The query paths have moved along with the matches, so even the lookup by name finds nothing.
    EXPECT_EQ(sub.getIndex("t"), XmlResultSet::kNoIndex);
}

TEST(XmlResultSetOneCall, ReadsTheFirstMatch) {
    struct Case {
        const char* name;
        std::string doc;
        const char* path;
        std::string value;
        std::string raw;
    };
    // No match gives an empty text and no error. A fault in the document does not matter once a
    // match came before it; without one, as in the next test, it throws.
    const std::vector<Case> cases = {
        {"value", "<r><a>x &amp; y</a><a>2</a></r>", "/r/a", "x & y", "x &amp; y"},
        {"attribute", "<r><a k='v'/></r>", "/r/a/@k", "v", "v"},
        {"no match", "<r/>", "/r/a", "", ""},
        {"match before a document error", "<r><a>1</a><b></r>", "/r/a", "1", "1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(getWert(c.doc, c.path), c.value) << c.name;
        EXPECT_EQ(getRohdaten(c.doc, c.path), c.raw) << c.name;
    }
}

TEST(XmlResultSetOneCall, FailuresBecomeRuntimeErrors) {
    const std::string broken = "<r><b></r>";
    using Read = std::string (*)(const char*, std::size_t, const std::string&);
    // Both names are overloaded, and the cast to Read picks the form that takes pointer and
    // length.
    for (const Read read : {Read(&getWert), Read(&getRohdaten)}) {
        try {
            (void)read(broken.data(), broken.size(), "/r/a");
            ADD_FAILURE();
        } catch (const std::runtime_error& e) {
            // rfind from position 0 that returns 0 is a test for the prefix, which leaves the
            // parser's own wording after the line number open.
            EXPECT_EQ(std::string(e.what()).rfind("Fehler beim Lesen der XML-Daten (XPath: /r/a): Fehler beim "
                                                  "Einlesen der XML-Daten in Zeile 1",
                                                  0),
                      0u)
                << e.what();
        }
    }
    // This document parses without error; the failure comes from decoding and gets the same prefix
    // with the path.
    try {
        (void)getWert(std::string("<r><![CDATA[&#;]]></r>"), "/r");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Fehler beim Lesen der XML-Daten (XPath: /r): Fehler beim Aufloesen einer "
                               "XML-Entitaet: Zeichen #0 nicht zulaessig bei ");
    }
}

}  // namespace
