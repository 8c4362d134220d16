// The query tree that callers of the XML result set build, the small XPath-like
// path language of its queries, their compiled form for one parse, and the
// matcher that compares a path pattern with the parser's current path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace tarq::util::xml {

struct XmlQueryResult;

// A query and its child queries; a child's path is relative to the element its
// parent matched. The root of a tree stands for the document and is never matched.
class XmlQuery {
public:
    static constexpr std::uint64_t kUnlimited = std::numeric_limits<std::uint64_t>::max();

    // The root query: path "/", no limit, no children.
    XmlQuery();
    XmlQuery(const std::string& path, std::uint64_t maxCount);

    // Appends a deep copy and returns its index; add grandchildren first.
    std::size_t addQuery(const XmlQuery& child);

    std::string getPath() const { return path_; }
    std::uint64_t getMaxCount() const { return maxCount_; }
    const std::vector<XmlQuery>& getChildren() const { return children_; }

    // A root query with one child query for the path (no limit) / for a copy of the query.
    static XmlQuery forPath(const std::string& path);
    static XmlQuery forQuery(const XmlQuery& query);
    // A blank query: empty path, no children, at most 0 matches.
    static XmlQuery blank();

private:
    std::vector<XmlQuery> children_;
    std::string path_;
    std::uint64_t maxCount_;
};

enum class XmlPathStepKind : std::int32_t { Element = 0, Attribute = 1, AnyDepth = 2 };

struct XmlPathStep {
    std::string name;        // local name; empty for AnyDepth
    std::int64_t index = -1;  // 1-based among same-named siblings; -1 any position
    XmlPathStepKind kind = XmlPathStepKind::Element;

    bool operator==(const XmlPathStep&) const = default;
};

using XmlPath = std::vector<XmlPathStep>;

enum class XmlPathMatch : std::int32_t { NoMatch = 0, Below = 1, Match = 2 };

// A query compiled for one parse: its absolute pattern, its limit, and the record
// that receives its matches in the current row of its parent (maintained by the parse).
struct XmlQueryNode {
    XmlPath steps;
    std::string path;
    std::uint64_t maxCount = 0;
    std::vector<XmlQueryNode> children;
    XmlQueryResult* result = nullptr;
    XmlQueryNode* parent = nullptr;
    // Set by compileQueries: the position in the tree's preorder (the root 0),
    // whether `steps` hold an AnyDepth step, and one shared copy of `path` for
    // the records of every row.
    std::size_t order = 0;
    bool anyDepth = false;
    std::shared_ptr<const std::string> sharedPath;
};

// Throws boost::bad_lexical_cast for a position that is not a 32-bit integer.
XmlPath parsePath(const std::string& path);
std::string pathToText(const XmlPath& steps);
XmlPathMatch matchPath(const XmlPath& pattern, const XmlPath& current);
// One pattern step against one step: equal names and kinds, and equal indices
// unless either is -1.
bool stepsAgree(const XmlPathStep& a, const XmlPathStep& b);
bool matches(const XmlPath& pattern, const XmlPath& current);
void compileQueries(const XmlQuery& root, XmlQueryNode& rootNode);

}  // namespace tarq::util::xml
