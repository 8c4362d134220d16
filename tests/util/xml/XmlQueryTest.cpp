/*
 * Checks how query paths are parsed, written and matched, and how a query tree becomes absolute
 * steps. parsePath turns text into steps of name, position and kind, and matchPath compares them
 * with the path of a current node. The later tests build trees with addQuery, which stores copies,
 * and pass a finished root to compileQueries.
 */
#include "util/xml/XmlQuery.h"

#include <string>
#include <vector>

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

namespace {

using namespace tarq::util::xml;

constexpr auto E = XmlPathStepKind::Element;
constexpr auto A = XmlPathStepKind::Attribute;
constexpr auto D = XmlPathStepKind::AnyDepth;

TEST(XmlQuery, PathTextsParseIntoSteps) {
    struct Case {
        const char* path;
        XmlPath steps;
    };
    // Position -1 means none was given. One trailing slash adds no step, so a/ has one step while
    // a// has two. A bracket counts only on an element and only when closed: @id[1] and a[2 keep
    // it in the name, while text after the closing bracket is dropped, as in a[-1]x.
    const std::vector<Case> cases = {
        {"/", {}},
        {"", {}},
        {"a/", {{"a", -1, E}}},
        {"/Mirtak[1]/DatenTeil[1]", {{"Mirtak", 1, E}, {"DatenTeil", 1, E}}},
        {"a//", {{"a", -1, E}, {"", -1, D}}},
        {"a//b", {{"a", -1, E}, {"", -1, D}, {"b", -1, E}}},
        {"//b", {{"", -1, D}, {"b", -1, E}}},
        {"Empfaenger[1]/@id", {{"Empfaenger", 1, E}, {"id", -1, A}}},
        {"@id[1]", {{"id[1]", -1, A}}},
        {"a[2", {{"a[2", -1, E}}},
        {"[2]", {{"", 2, E}}},
        {"a[-1]x", {{"a", -1, E}}},
        {"a[+3]", {{"a", 3, E}}},
        {"*/text()", {{"*", -1, E}, {"text()", -1, E}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parsePath(c.path), c.steps) << c.path;
    }
}

TEST(XmlQuery, PositionThatIsNoNumberThrows) {
    // lexical_cast needs the whole bracket text to be a number, so even a trailing blank fails;
    // 2147483648 is one more than a 32-bit int holds.
    for (const char* path : {"a[x]", "a[]", "a[1 ]", "a[2147483648]"}) {
        EXPECT_THROW(parsePath(path), boost::bad_lexical_cast) << path;
    }
}

TEST(XmlQuery, PathToTextWritesEveryKind) {
    // The any-depth step gives two slashes and b adds its own, hence three in a row.
    EXPECT_EQ(pathToText({{"a", 2, E}, {"", -1, D}, {"b", -1, E}, {"id", -1, A}}), "/a[2]///b/@id");
}

TEST(XmlQuery, PatternsMatchCurrentPaths) {
    struct Case {
        const char* name;
        const char* pattern;
        XmlPath current;
        XmlPathMatch expected;
    };
    const XmlPath abc = {{"a", 1, E}, {"b", 1, E}, {"c", 1, E}};
    // Below means the pattern ran out while the current path goes on: //b uses up a and b of a/b/c
    // and leaves c. A trailing any-depth step takes that rest itself but needs at least one step,
    // so a// does not match a alone.
    const std::vector<Case> cases = {
        {"whole path", "a/b", {{"a", 1, E}, {"b", 1, E}}, XmlPathMatch::Match},
        {"current path continues", "a/b", abc, XmlPathMatch::Below},
        {"current path shorter", "a/b", {{"a", 1, E}}, XmlPathMatch::NoMatch},
        {"attribute against element", "a/b", {{"a", 1, E}, {"b", -1, A}}, XmlPathMatch::NoMatch},
        {"attribute step", "a/@b", {{"a", 1, E}, {"b", -1, A}}, XmlPathMatch::Match},
        {"position differs", "a/b[2]", {{"a", 1, E}, {"b", 1, E}}, XmlPathMatch::NoMatch},
        {"position zero never matches", "a[0]", {{"a", 1, E}}, XmlPathMatch::NoMatch},
        {"any position", "a[-1]", {{"a", 7, E}}, XmlPathMatch::Match},
        {"names are case-sensitive", "A", {{"a", 1, E}}, XmlPathMatch::NoMatch},
        {"any depth finds the root element", "//a", {{"a", 1, E}}, XmlPathMatch::Match},
        {"any depth finds a deep element", "//c", abc, XmlPathMatch::Match},
        {"any depth between", "a//c", abc, XmlPathMatch::Match},
        {"trailing any depth below", "a//", abc, XmlPathMatch::Match},
        {"trailing any depth not the element itself", "a//", {{"a", 1, E}}, XmlPathMatch::NoMatch},
        {"any depth then below", "//b", abc, XmlPathMatch::Below},
        {"empty pattern", "", abc, XmlPathMatch::Below},
        {"empty current path", "a", {}, XmlPathMatch::NoMatch},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(matchPath(parsePath(c.pattern), c.current), c.expected) << c.name;
        EXPECT_EQ(matches(parsePath(c.pattern), c.current), c.expected == XmlPathMatch::Match) << c.name;
    }
}

TEST(XmlQuery, ManyAnyDepthStepsAgainstADeepPathStayFast) {
    // Eight d steps fit into 256 equal elements in about 4.1e14 ways. A matcher that tried them
    // all would show up here as a hanging test, as no time limit is set.
    XmlPath deep(256, XmlPathStep{"d", 1, E});
    const XmlPath pattern = parsePath("//d//d//d//d//d//d//d//d//x");
    EXPECT_EQ(matchPath(pattern, deep), XmlPathMatch::NoMatch);
    deep.push_back({"x", 1, E});
    EXPECT_EQ(matchPath(pattern, deep), XmlPathMatch::Match);
}

TEST(XmlQuery, CompiledStepsAreAbsolute) {
    // Each query's steps are appended to those of its parent: 3 for block, still 3 for its child
    // /, 4 for header and 5 for @version.
    XmlQuery header("NutzdatenHeader", 1);
    header.addQuery(XmlQuery("@version", 1));
    XmlQuery block("/Mirtak[1]/DatenTeil[1]/Nutzdatenblock", XmlQuery::kUnlimited);
    EXPECT_EQ(block.addQuery(XmlQuery("/", 1)), 0u);
    EXPECT_EQ(block.addQuery(header), 1u);
    XmlQuery root;
    root.addQuery(block);

    XmlQueryNode node;
    compileQueries(root, node);
    ASSERT_EQ(node.children.size(), 1u);
    const XmlQueryNode& b = node.children[0];
    EXPECT_EQ(b.steps.size(), 3u);
    EXPECT_EQ(b.parent, &node);
    EXPECT_EQ(b.children[0].steps, b.steps);
    const XmlQueryNode& h = b.children[1];
    EXPECT_EQ(h.steps.size(), 4u);
    ASSERT_EQ(h.children.size(), 1u);
    EXPECT_EQ(h.children[0].steps.size(), 5u);
    EXPECT_EQ(h.children[0].steps.back().kind, A);
    EXPECT_EQ(h.children[0].parent, &h);
    // Only the steps become absolute; the path keeps its own text.
    EXPECT_EQ(h.path, "NutzdatenHeader");
    EXPECT_EQ(h.maxCount, 1u);
}

TEST(XmlQuery, AddQueryCopiesAtThatMoment) {
    XmlQuery child("a", 1);
    XmlQuery root;
    root.addQuery(child);
    child.addQuery(XmlQuery("b", 1));
    // b joined child after root had taken its copy, whereas forQuery below copies child with b in
    // it.
    EXPECT_TRUE(root.getChildren()[0].getChildren().empty());
    EXPECT_EQ(XmlQuery::forPath("x").getChildren()[0].getMaxCount(), XmlQuery::kUnlimited);
    EXPECT_EQ(XmlQuery::forQuery(child).getChildren()[0].getChildren().size(), 1u);
    EXPECT_EQ(XmlQuery().getPath(), "/");
    EXPECT_EQ(XmlQuery().getMaxCount(), XmlQuery::kUnlimited);
}

// The blank form differs from the root query in path and limit.
TEST(XmlQuery, BlankQueryHasNoPathNoChildrenAndNoMatches) {
    const XmlQuery blank = XmlQuery::blank();
    EXPECT_EQ(blank.getPath(), "");
    EXPECT_EQ(blank.getMaxCount(), 0u);
    EXPECT_TRUE(blank.getChildren().empty());
}

}  // namespace
