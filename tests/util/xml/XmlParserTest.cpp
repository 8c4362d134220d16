/*
 * Checks parseDocument, which matches a tree of XmlQuery paths against an XML buffer and returns
 * an XmlResultSet. Hits are reached by query index or by path text, as raw bytes or as decoded
 * values, and nested queries give nested result sets. The small helpers at the top build queries,
 * run a plain parse and turn raw data into strings for comparison. Faults in the document come
 * back as a code and a German text, while a query path that does not compile throws. With a parser
 * context a parse can stop at a path and be continued by the next call.
 */
#include "util/xml/XmlParser.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include "util/xml/XmlErrors.h"

namespace {

using namespace tarq::util::xml;

constexpr auto kAll = XmlQuery::kUnlimited;

std::string fixture(const std::string& name) {
    // Binary mode keeps the line ends as stored, since the tests compare raw bytes and line
    // numbers. A file that cannot be opened gives an empty string, which shows up later as a
    // failed parse.
    std::ifstream in(std::string(PEMO_TEST_DATA) + "/xml/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string raw(const XmlRawData& data) { return std::string(data.first, data.second); }

std::string rawValue(const XmlResultSet& set, std::size_t index) {
    const char* data = nullptr;
    std::uint64_t length = 0;
    return set.getRohdaten(index, data, length) ? std::string(data, length) : "<none>";
}

// Gives the whole element with its tags, where rawValue gives the content between them. The second
// index picks the hit within the query.
std::string element(const XmlResultSet& set, std::size_t index, std::size_t match) {
    const char* data = nullptr;
    std::uint64_t length = 0;
    return set.getElementRohdaten(index, match, data, length) ? std::string(data, length) : "<none>";
}

// Parses the whole document in one go, with no stop path and no context. An empty encoding turns
// the check against the declaration off. The raw data in the result points into doc, so doc has to
// outlive any use of it.
XmlResultSet parse(const std::string& doc, const XmlQuery& root, const std::string& encoding = "UTF-8") {
    return parseDocument(doc.data(), doc.size(), root, "", nullptr, encoding);
}

// A root with one child query per (path, maxCount), indices in this order.
XmlQuery queries(const std::vector<std::pair<std::string, std::uint64_t>>& children) {
    XmlQuery root;
    for (const auto& [path, maxCount] : children) {
        // The index returned by addQuery is dropped, so tests that use this helper count from 0 in
        // list order.
        root.addQuery(XmlQuery(path, maxCount));
    }
    return root;
}

XmlQuery single(const std::string& path, std::uint64_t maxCount = kAll) { return queries({{path, maxCount}}); }

// The query tree the envelope reader builds: blocks, their header and payload, header values.
struct EnvelopeQueries {
    XmlQuery root;
    std::size_t dataPart, blocks, header, payload, ticket, recipientId, recipient, infos, headerVersion;
    EnvelopeQueries() {
        // The tree is built from the inside out: the header query gets its children before it is
        // added to the block query, and that one before it is added to the root. Each index holds
        // only within the direct parent: ticket or infos in the header's result set, header and
        // payload in that of a block, dataPart and blocks in the outermost one.
        XmlQuery headerQuery("NutzdatenHeader", 1);
        ticket = headerQuery.addQuery(XmlQuery("NutzdatenTicket[1]", 1));
        recipientId = headerQuery.addQuery(XmlQuery("Empfaenger[1]/@id", 1));
        recipient = headerQuery.addQuery(XmlQuery("Empfaenger[1]", 1));
        infos = headerQuery.addQuery(XmlQuery("Zusatz/Info", kAll));
        headerVersion = headerQuery.addQuery(XmlQuery("@version", 1));
        XmlQuery blockQuery("/Mirtak[1]/DatenTeil[1]/Nutzdatenblock", kAll);
        header = blockQuery.addQuery(headerQuery);
        payload = blockQuery.addQuery(XmlQuery("Nutzdaten", 1));
        dataPart = root.addQuery(XmlQuery("/Mirtak[1]/DatenTeil[1]", 1));
        blocks = root.addQuery(blockQuery);
    }
};

TEST(XmlParser, EnvelopeIsSplitIntoBlocksWithHeaderValues) {
    const std::string doc = fixture("envelope.xml");
    const EnvelopeQueries q;
    const XmlResultSet set = parse(doc, q.root);
    ASSERT_FALSE(set.hatFehler()) << set.getFehlertext();
    EXPECT_TRUE(set.hatEncodingAngabe());
    // The content begins right behind the start tag, white space included: a line break, four
    // blanks, the 16 characters of the tag and another line break make 22.
    EXPECT_EQ(rawValue(set, q.dataPart).substr(0, 22), "\n    <Nutzdatenblock>\n");
    EXPECT_EQ(set.getAnzahl(q.blocks), 2u);

    const std::vector<XmlResultSet> blocks = set.getResultSets(q.blocks);
    // ASSERT, because both elements are accessed by index below.
    ASSERT_EQ(blocks.size(), 2u);
    const XmlResultSet first = blocks[0].getResultSet(q.header);
    EXPECT_EQ(first.getWert("NutzdatenTicket[1]"), "T-1");
    EXPECT_EQ(first.getWert("Empfaenger[1]/@id"), "F");
    EXPECT_EQ(first.getWert(q.recipient), "9198");
    // Values are decoded: an ampersand in XML text has to be escaped, and it comes back as a plain
    // one. Raw data would keep the escape.
    EXPECT_EQ(first.getWerte("Zusatz/Info"), (std::vector<std::string>{"a & b", "c"}));
    EXPECT_EQ(first.getWert("@version"), "11");
    EXPECT_EQ(rawValue(blocks[0], q.payload),
              "<Anmeldungssteuern art=\"LStA\" version=\"2023\"><Kz09>1,00</Kz09></Anmeldungssteuern>");

    const XmlResultSet second = blocks[1].getResultSet(q.header);
    EXPECT_EQ(second.getWert("NutzdatenTicket[1]"), "T-2");
    EXPECT_EQ(second.getWert("Empfaenger[1]/@id"), "F") << "attribute after a line break";
    EXPECT_TRUE(second.getWerte("Zusatz/Info").empty());
    // An empty element is a hit with empty content: the count is 1 and the element data is there.
    EXPECT_EQ(rawValue(blocks[1], q.payload), "");
    EXPECT_EQ(element(blocks[1], q.payload, 0), "<Nutzdaten/>");
    EXPECT_EQ(blocks[1].getAnzahl(q.payload), 1u);
}

TEST(XmlParser, EncodingIsCheckedAgainstTheDeclaration) {
    struct Case {
        const char* name;
        std::string doc;
        std::string expected;
        std::int32_t code;
        bool declared;
        std::string text;
        std::string value;
    };
    const std::string wrong =
        "Falsches Encoding der XML-Daten: \"ISO-8859-1\". Erwartetes Encoding ist \"UTF-8\"";
    // A declared encoding is compared with the expected one without regard to case or to white
    // space around the expected text, and a missing declaration passes. Without the check the
    // document is read as ISO-8859-1, yet the raw value stays the single byte E4 and is not
    // converted to UTF-8.
    const std::vector<Case> cases = {
        {"no declaration", "<r><v>x</v></r>", "UTF-8", kXmlOk, false, "", "x"},
        {"declaration without encoding", "<?xml version=\"1.0\"?><r><v>x</v></r>", "UTF-8", kXmlOk, false, "",
         "x"},
        {"lower-case utf-8", "<?xml version=\"1.0\" encoding=\"utf-8\"?><r><v>\xC3\xA4</v></r>", "UTF-8",
         kXmlOk, true, "", "\xC3\xA4"},
        {"expected text with blank and line break", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r><v>x</v></r>",
         " UTF-8\n", kXmlOk, true, "", "x"},
        {"other declared encoding", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><v>x</v></r>", "UTF-8",
         kXmlWrongEncoding, true, wrong, "<none>"},
        {"other declared encoding without check",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><v>\xE4</v></r>", "", kXmlOk, true, "", "\xE4"},
    };
    for (const auto& c : cases) {
        const XmlResultSet set = parse(c.doc, single("/r/v"), c.expected);
        EXPECT_EQ(set.getFehlercode(), c.code) << c.name;
        EXPECT_EQ(set.hatEncodingAngabe(), c.declared) << c.name;
        EXPECT_EQ(set.getFehlertext(), c.text) << c.name;
        EXPECT_EQ(rawValue(set, 0), c.value) << c.name;
    }
}

TEST(XmlParser, FailedCheckShowsTheExpectedTextUntrimmed) {
    const std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r/>";
    const XmlResultSet set = parse(doc, single("/r"), " ISO-8859-1\n");
    EXPECT_EQ(set.getFehlercode(), kXmlWrongEncoding);
    // The comparison ignores the outer white space, but the message quotes the expected text as
    // passed in, with its blank and line break.
    EXPECT_EQ(set.getFehlertext(),
              "Falsches Encoding der XML-Daten: \"UTF-8\". Erwartetes Encoding ist \" ISO-8859-1\n\"");
}

// Puts the byte order mark FF FE in front and a zero byte behind each character, which is right
// for ASCII input alone.
std::string utf16le(const std::string& ascii) {
    std::string out = "\xFF\xFE";
    for (char c : ascii) {
        out.push_back(c);
        out.push_back('\0');
    }
    return out;
}

TEST(XmlParser, ByteOrderMarkDoesNotShiftOffsets) {
    // The mark takes three bytes. If offsets were counted from behind it, every slice would start
    // three bytes too early, with or without a given encoding.
    const std::string doc = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><r><v a='1'>x</v></r>";
    const XmlQuery root = queries({{"/r/v", kAll}, {"/r/v/@a", kAll}});
    for (const std::string encoding : {"UTF-8", ""}) {
        const XmlResultSet set = parse(doc, root, encoding);
        ASSERT_FALSE(set.hatFehler()) << set.getFehlertext();
        EXPECT_EQ(rawValue(set, 0), "x") << encoding;
        EXPECT_EQ(element(set, 0, 0), "<v a='1'>x</v>") << encoding;
        EXPECT_EQ(rawValue(set, 1), "1") << encoding;
    }
}

TEST(XmlParser, DetectedUtf16IsReadRawButItsAttributesAreRefused) {
    const std::string plain = utf16le("<?xml version=\"1.0\" encoding=\"UTF-16\"?><r><v>x</v></r>");
    const XmlResultSet set = parse(plain, single("/r/v"), "");
    EXPECT_EQ(set.getFehlercode(), kXmlOk) << set.getFehlertext();
    // The content is not converted: x stays two bytes. The length is passed because the string
    // would otherwise end at the zero byte.
    EXPECT_EQ(rawValue(set, 0), std::string("x\0", 2));

    // The start-tag scan needs single-byte markup; it must not report misplaced bytes.
    const std::string withAttribute = utf16le("<?xml version=\"1.0\" encoding=\"UTF-16\"?><r a=\"1\"/>");
    const XmlResultSet refused = parse(withAttribute, single("/r/@a"), "");
    EXPECT_EQ(refused.getFehlercode(), kXmlNotWellFormed);
    EXPECT_EQ(refused.getAnzahl(0), 0u);

    // The expected encoding also steers the decoding, so this fails as malformed before any
    // declaration could be compared.
    EXPECT_EQ(parse(plain, single("/r/v"), "UTF-8").getFehlercode(), kXmlNotWellFormed)
        << "UTF-16 bytes decoded as the expected UTF-8";
}

TEST(XmlParser, DocumentCutOffKeepsEarlierMatches) {
    const std::string whole = fixture("envelope.xml");
    // The cut falls inside the second block, after the first one is complete.
    const std::string cut = whole.substr(0, whole.find("T-2"));
    const EnvelopeQueries q;
    const XmlResultSet set = parse(cut, q.root);
    EXPECT_EQ(set.getFehlercode(), kXmlNotWellFormed);
    // rfind with position 0 tests for a prefix. The column is left out of the comparison.
    EXPECT_EQ(set.getFehlertext().rfind("Fehler beim Einlesen der XML-Daten in Zeile 15 Spalte ", 0), 0u)
        << set.getFehlertext();
    ASSERT_EQ(set.getAnzahl(q.blocks), 1u);
    EXPECT_EQ(set.getResultSets(q.blocks)[0].getResultSet(q.header).getWert(q.ticket), "T-1");
    // An element counts as a hit once its end tag is reached. DatenTeil is still open at the cut,
    // so it has none, while the first block does.
    EXPECT_FALSE(set.hatTreffer(q.dataPart));

    const XmlResultSet nothing = parse("<r><v>", single("/r/v"));
    EXPECT_EQ(nothing.getFehlercode(), kXmlNotWellFormed);
    EXPECT_EQ(nothing.getAnzahl(0), 0u);
}

TEST(XmlParser, ContentIsRecordedRawInnerElementsFirst) {
    const std::string doc =
        "<r><b> x<!-- c -->&amp;<![CDATA[<y>]]><b/></b><b k=\"1\"></b><c><b>in c</b></c></r>";
    // Hits come in the order in which elements end. For //b that is the empty b inside the first
    // one, then the first, the second and the one in c. The <y> stands in a CDATA section and is
    // text, not an element.
    const XmlQuery root = queries({{"//b", kAll}, {"/r/b[2]", kAll}, {"r//", kAll}});
    const XmlResultSet set = parse(doc, root);
    ASSERT_FALSE(set.hatFehler()) << set.getFehlertext();
    const std::vector<XmlRawData> any = set.getRohdatenListe(0);
    ASSERT_EQ(any.size(), 4u);
    EXPECT_EQ(raw(any[0]), "") << "the inner empty element ends first";
    EXPECT_EQ(element(set, 0, 0), "<b/>");
    EXPECT_EQ(raw(any[1]), " x<!-- c -->&amp;<![CDATA[<y>]]><b/>");
    EXPECT_EQ(raw(any[2]), "");
    EXPECT_EQ(element(set, 0, 2), "<b k=\"1\"></b>");
    EXPECT_EQ(raw(any[3]), "in c");
    // The position counts children of r, so the b nested in the first one does not make this the
    // third.
    EXPECT_EQ(element(set, 1, 0), "<b k=\"1\"></b>") << "the same element in two queries";
    // Five elements, namely four b and one c, plus the attribute k. Text and comments are not
    // counted.
    EXPECT_EQ(set.getAnzahl(2), 6u) << "everything strictly below r, the attribute included";
}

TEST(XmlParser, AttributesAreLocatedWhateverTheQuotingAndSpacing) {
    const std::string doc =
        "<r xmlns:p=\"urn:p\" xmlns:q='urn:q'\n\ta='say \"hi\"'\r\n  b = \"it's > 1\" p:c=\"1\" q:c=\"2\"/>";
    // Paths go by local names, so /r/@c meets both p:c and q:c. The path is queried twice, with a
    // limit of one and without, to show that the limit keeps the first in document order. In b the
    // > stands inside quotes and must not end the start tag.
    const XmlQuery root = queries({{"/r/@a", kAll}, {"/r/@b", kAll}, {"/r/@c", 1}, {"/r/@c", kAll}});
    const XmlResultSet set = parse(doc, root);
    ASSERT_FALSE(set.hatFehler()) << set.getFehlertext();
    EXPECT_EQ(rawValue(set, 0), "say \"hi\"");
    EXPECT_EQ(rawValue(set, 1), "it's > 1");
    EXPECT_EQ(set.getRohdatenListe(2).size(), 1u);
    EXPECT_EQ(rawValue(set, 2), "1") << "the first in the tag wins";
    EXPECT_EQ(set.getRohdatenListe(3).size(), 2u);
    EXPECT_EQ(element(set, 0, 0), "") << "attributes have no element data";
}

TEST(XmlParser, NamespaceDeclarationsOfEachMatch) {
    const std::string doc =
        "<r xmlns=\"urn:d\"><p:a xmlns:p=\"urn:p\" p:x=\"1\"><b/></p:a><a xmlns=\"urn:e\"/></r>";
    // The paths carry no prefix, so /r/a matches p:a as well as the a in another namespace.
    const XmlQuery root = queries({{"/r", kAll}, {"/r/a", kAll}, {"/r/a/@x", kAll}, {"/r/a/b", kAll}});
    const XmlResultSet set = parse(doc, root);
    ASSERT_FALSE(set.hatFehler()) << set.getFehlertext();
    EXPECT_EQ(set.getNamespaces(0), (std::vector<XmlNamespaces>{{{"", "urn:d"}}}));
    EXPECT_EQ(set.getNamespaces(1), (std::vector<XmlNamespaces>{{{"p", "urn:p"}}, {{"", "urn:e"}}}));
    // An attribute hit reports the declarations made on its element.
    EXPECT_EQ(set.getNamespaces(2), (std::vector<XmlNamespaces>{{{"p", "urn:p"}}}));
    // Only declarations on the matched element itself count. b inherits the default namespace and
    // p, but declares nothing and gets an empty list.
    EXPECT_EQ(set.getNamespaces(3), (std::vector<XmlNamespaces>{{}}));
}

// Below an element that no query can reach into, the parse only follows the
// depth; what it records, the refusals and the depth cap stay as in a full walk.
TEST(XmlParser, ElementsNoQueryReachesChangeNothing) {
    const std::string doc =
        "<r xmlns=\"urn:d\"><a xmlns:p=\"urn:p\"><x xmlns:q=\"urn:q\"><y q:k=\"1\"><a>deep</a></y></x><b/></a>"
        "<a><c>2</c><c>3</c></a><a/></r>";
    const XmlResultSet set = parse(doc, queries({{"/r/a", kAll}, {"/r/a/c[2]", kAll}, {"/r/a[3]", kAll}}));
    ASSERT_FALSE(set.hatFehler()) << set.getFehlertext();
    EXPECT_EQ(set.getAnzahl(0), 3u) << "the a inside y is no /r/a";
    EXPECT_EQ(set.getNamespaces(0), (std::vector<XmlNamespaces>{{{"p", "urn:p"}}, {}, {}}));
    EXPECT_EQ(rawValue(set, 1), "3");
    EXPECT_EQ(element(set, 2, 0), "<a/>") << "positions count on after a skipped subtree";
    // The path //y/@k can match at any depth, so this parse has to look into every element. It
    // serves as the yardstick for the first one.
    const XmlResultSet full = parse(doc, queries({{"/r/a", kAll}, {"//y/@k", kAll}}));
    // Both parses read the same buffer, so the entries can be compared directly, pointers and
    // lengths alike.
    EXPECT_EQ(set.getRohdatenListe(0), full.getRohdatenListe(0));
    EXPECT_EQ(rawValue(full, 1), "1");

    const std::string utf16 = utf16le("<?xml version=\"1.0\" encoding=\"UTF-16\"?><r><s><t a=\"1\"/></s></r>");
    EXPECT_EQ(parse(utf16, single("/r/v"), "").getFehlercode(), kXmlNotWellFormed)
        << "an unreadable start tag is refused wherever it stands";

    // r, a and 256 nested d make 258 levels, above the cap of 256. The query asks for /r/b, so the
    // cap has to hold inside a, where no query can match.
    std::string deep = "<r><a>";
    for (std::size_t k = 0; k < kMaxElementDepth; ++k) deep += "<d>";
    for (std::size_t k = 0; k < kMaxElementDepth; ++k) deep += "</d>";
    deep += "</a></r>";
    const XmlResultSet tooDeep = parse(deep, single("/r/b"));
    EXPECT_EQ(tooDeep.getFehlercode(), kXmlNotWellFormed);
    EXPECT_NE(tooDeep.getFehlertext().find("tiefer als 256 Ebenen"), std::string::npos) << tooDeep.getFehlertext();
}

TEST(XmlParser, RowsOfAQueryLimitedToOneMatch) {
    const std::string doc = "<r><a><b>1</b></a><a><b>2</b></a><a><b>3</b></a></r>";
    // The limit of 1 belongs to a; its child query for b has none.
    XmlQuery a("/r/a", 1);
    a.addQuery(XmlQuery("b", kAll));
    const XmlResultSet set = parse(doc, XmlQuery::forQuery(a));
    ASSERT_FALSE(set.hatFehler()) << set.getFehlertext();
    EXPECT_EQ(set.getAnzahl(0), 1u);
    const std::vector<XmlResultSet> rows = set.getResultSets(0);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].getWerte(0), (std::vector<std::string>{"1"}));
    // The b in the later a elements still match although a has reached its limit. Their values
    // gather in one more row, so a count of 1 goes with two rows, the second holding 2 and 3.
    EXPECT_EQ(rows[1].getWerte(0), (std::vector<std::string>{"2", "3"}));
}

TEST(XmlParser, PositionsCountSameNamedSiblings) {
    const std::string doc = "<r><x>1</x><y>2</y><x>3</x></r>";
    // Only siblings of the same name count: the second x is the third child of r, and the first y
    // is the second.
    const XmlQuery root = queries({{"/r/x[2]", kAll}, {"/r/y[1]", kAll}});
    const XmlResultSet set = parse(doc, root);
    EXPECT_EQ(rawValue(set, 0), "3");
    EXPECT_EQ(rawValue(set, 1), "2");
}

TEST(XmlParser, StopPathAndContinuation) {
    const std::string doc = fixture("envelope.xml");
    // The context carries the parser's state from call to call, and each of the four calls below
    // passes the same buffer with it.
    const auto context = createParserContext();
    const std::string blocks = "/Mirtak/DatenTeil/Nutzdatenblock";

    XmlQuery head;
    head.addQuery(XmlQuery("/Mirtak/TransferHeader/Verfahren", kAll));
    head.addQuery(XmlQuery(blocks + "/@x", kAll));
    // The parse halts when the first block is reached. What lies before it has been delivered, and
    // more says that the document goes on.
    const XmlResultSet first = parseDocument(doc.data(), doc.size(), head, blocks, context.get(), "UTF-8");
    ASSERT_FALSE(first.hatFehler()) << first.getFehlertext();
    EXPECT_TRUE(first.hatEncodingAngabe());
    EXPECT_EQ(first.getWert(0), "MirtakAnmeldung");
    EXPECT_TRUE(context->more);

    XmlQuery tickets;
    tickets.addQuery(XmlQuery(blocks + "/NutzdatenHeader/NutzdatenTicket", kAll));
    const XmlResultSet second =
        parseDocument(doc.data(), doc.size(), tickets, blocks + "[2]", context.get(), "");
    ASSERT_FALSE(second.hatFehler()) << second.getFehlertext();
    EXPECT_FALSE(second.hatEncodingAngabe());
    EXPECT_EQ(second.getWerte(0), (std::vector<std::string>{"T-1"}));
    EXPECT_TRUE(context->more);

    // An empty stop path runs to the end of the document, which clears more.
    const XmlResultSet third = parseDocument(doc.data(), doc.size(), tickets, "", context.get(), "");
    EXPECT_EQ(third.getWerte(0), (std::vector<std::string>{"T-2"}));
    EXPECT_FALSE(context->more);

    // A call after the end is no error and delivers no hits.
    const XmlResultSet after = parseDocument(doc.data(), doc.size(), tickets, "", context.get(), "");
    EXPECT_FALSE(after.hatFehler());
    EXPECT_EQ(after.getAnzahl(0), 0u);
}

TEST(XmlParser, CompleteQueriesEndTheParseEarly) {
    const std::string doc = "<r><a>1</a><a>2</a><broken></r>";
    const auto context = createParserContext();
    // The query is satisfied by the first a, so the parse ends there and never reaches the
    // unclosed element. The context still reports more.
    const XmlResultSet set = parseDocument(doc.data(), doc.size(), single("/r/a", 1), "", context.get(), "");
    EXPECT_FALSE(set.hatFehler()) << "the error lies after the first match";
    EXPECT_EQ(set.getWert(0), "1");
    EXPECT_TRUE(context->more);
    // With a limit of 3 the two a elements do not satisfy the query, so the parse goes on and runs
    // into the error.
    EXPECT_EQ(parse(doc, single("/r/a", 3)).getFehlercode(), kXmlNotWellFormed);
}

// Envelopes are untrusted: nothing a document type declaration says may be acted on.
TEST(XmlParser, DocumentTypeDeclarationsAreRefusedWithoutAnyFileAccess) {
    // An absolute path, so that the file URLs below do not depend on the working directory.
    const std::string secret = std::string(PEMO_TEST_DATA) + "/xml/secret.txt";
    struct Case {
        const char* name;
        std::string doc;
    };
    // The declaration itself is the reason for refusal, whether or not it defines or fetches
    // anything; the bare one in the last row is refused like the others.
    const std::vector<Case> cases = {
        {"entity expansion", fixture("entity_expansion.xml")},
        {"external entity", "<!DOCTYPE r [<!ENTITY x SYSTEM \"file://" + secret + "\">]><r><v>&x;</v></r>"},
        {"relative external entity", "<!DOCTYPE r [<!ENTITY x SYSTEM \"secret.txt\">]><r><v>&x;</v></r>"},
        {"external DTD", "<?xml version=\"1.0\"?><!DOCTYPE r SYSTEM \"file://" + secret + "\"><r><v>1</v></r>"},
        {"network DTD", "<!DOCTYPE r PUBLIC \"-//x//y\" \"http://127.0.0.1:9/x.dtd\"><r><v>1</v></r>"},
        {"parameter entity", "<!DOCTYPE r [<!ENTITY % p SYSTEM \"file://" + secret + "\"> %p;]><r><v>1</v></r>"},
        {"bare declaration", "<!DOCTYPE r><r><v>1</v></r>"},
    };
    for (const auto& c : cases) {
        // The refusal must not depend on whether an encoding is expected.
        for (const std::string encoding : {"UTF-8", ""}) {
            const XmlResultSet set = parse(c.doc, single("/r/v"), encoding);
            EXPECT_EQ(set.getFehlercode(), kXmlNotWellFormed) << c.name;
            // The text is searched for inside the message because line and column stand before it.
            EXPECT_NE(set.getFehlertext().find(
                          "Nachricht: \"Eine Dokumenttyp-Deklaration (DOCTYPE) ist in diesen XML-Daten nicht "
                          "zulaessig\""),
                      std::string::npos)
                << c.name << ": " << set.getFehlertext();
            EXPECT_EQ(set.getAnzahl(0), 0u) << c.name;
        }
    }
}

TEST(XmlParser, NestingDeeperThanTheCapIsRefused) {
    auto nested = [](std::size_t depth) {
        std::string doc;
        for (std::size_t k = 0; k < depth; ++k) {
            doc += "<d>";
        }
        for (std::size_t k = 0; k < depth; ++k) {
            doc += "</d>";
        }
        return doc;
    };
    const XmlResultSet deepest = parse(nested(kMaxElementDepth), single("//d"));
    EXPECT_FALSE(deepest.hatFehler()) << deepest.getFehlertext();
    // //d matches on every level, so the count equals the depth. 256 levels are still accepted and
    // 257 are not.
    EXPECT_EQ(deepest.getAnzahl(0), kMaxElementDepth);

    const XmlResultSet tooDeep = parse(nested(kMaxElementDepth + 1), single("//d"));
    EXPECT_EQ(tooDeep.getFehlercode(), kXmlNotWellFormed);
    EXPECT_NE(tooDeep.getFehlertext().find("tiefer als 256 Ebenen"), std::string::npos) << tooDeep.getFehlertext();
    // Far above the cap the parse has to end with the same code.
    EXPECT_EQ(parse(nested(100000), single("//d")).getFehlercode(), kXmlNotWellFormed);
}

TEST(XmlParser, ParseErrorTextsAreExact) {
    const XmlResultSet set = parse("<r>\n<a></b></r>", single("/r"));
    EXPECT_EQ(set.getFehlercode(), kXmlNotWellFormed);
    EXPECT_EQ(set.getFehlertext().rfind("Fehler beim Einlesen der XML-Daten in Zeile 2 Spalte ", 0), 0u)
        << set.getFehlertext();
    // " Spalte " has 8 characters, so a distance of 9 leaves room for a column of one digit,
    // directly followed by the message part.
    EXPECT_EQ(set.getFehlertext().find(". Nachricht: \""), set.getFehlertext().find(" Spalte ") + 9)
        << set.getFehlertext();
}

TEST(XmlParser, QueryPathThatDoesNotCompileLeavesTheContextUnused) {
    const std::string doc = "<r><a>1</a></r>";
    const auto context = createParserContext();
    // The position x is not a number. Paths are compiled before the context is touched, so the
    // same context can still start a fresh parse below.
    EXPECT_THROW(parseDocument(doc.data(), doc.size(), single("/r/a[x]"), "", context.get(), ""),
                 boost::bad_lexical_cast);
    const XmlResultSet set = parseDocument(doc.data(), doc.size(), single("/r/a"), "", context.get(), "");
    EXPECT_EQ(set.getWert(0), "1");
}

TEST(XmlParser, NoBufferIsAnEmptyDocument) {
    // With a null pointer the length of 42 is ignored. The document counts as empty, and without a
    // root element it is not well-formed.
    const XmlResultSet set = parseDocument(nullptr, 42, single("/r"), "", nullptr, "UTF-8");
    EXPECT_EQ(set.getFehlercode(), kXmlNotWellFormed);
}

}  // namespace
