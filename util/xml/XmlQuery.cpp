/*
 * Turns path texts such as "/a//b[2]" into lists of steps, compiles a caller's query tree into
 * nodes with absolute patterns, and decides how a pattern relates to a current path. Compiling
 * takes two passes: compileChildren builds the whole tree, then linkParents sets parent pointers,
 * order numbers and shared paths once the nodes have reached their final addresses. matchPath uses
 * a linear walk unless an AnyDepth step on either side calls for the table.
 */
#include "util/xml/XmlQuery.h"

#include <algorithm>
#include <cstdint>

#include <boost/lexical_cast.hpp>

#include "util/Conversions.h"

namespace tarq::util::xml {

XmlQuery::XmlQuery() : path_("/"), maxCount_(kUnlimited) {}

XmlQuery::XmlQuery(const std::string& path, std::uint64_t maxCount)
    : path_(path), maxCount_(maxCount) {}

std::size_t XmlQuery::addQuery(const XmlQuery& child) {
    children_.push_back(child);
    return children_.size() - 1;
}

XmlQuery XmlQuery::forPath(const std::string& path) { return forQuery(XmlQuery(path, kUnlimited)); }

XmlQuery XmlQuery::forQuery(const XmlQuery& query) {
    XmlQuery root;
    root.addQuery(query);
    return root;
}

XmlQuery XmlQuery::blank() { return XmlQuery(std::string(), 0); }

namespace {

// An empty token comes from two adjacent slashes and becomes AnyDepth, "@id" becomes an attribute,
// and "b[2]" becomes name b with index 2. A "[" with no "]" behind it stays part of the name.
XmlPathStep stepOf(const std::string& token) {
    if (token.empty()) {
        return {"", -1, XmlPathStepKind::AnyDepth};
    }
    if (token[0] == '@') {
        return {token.substr(1), -1, XmlPathStepKind::Attribute};
    }
    const std::size_t open = token.find('[');
    const std::size_t close = open == std::string::npos ? open : token.find(']', open);
    if (close == std::string::npos) {
        return {token, -1, XmlPathStepKind::Element};
    }
    // A position such as "b[]" or "b[x]" throws here, and the exception leaves through parsePath
    // and compileQueries.
    const auto index = boost::lexical_cast<std::int32_t>(token.substr(open + 1, close - open - 1));
    return {token.substr(0, open), index, XmlPathStepKind::Element};
}

// Relies on the enumerators' values: NoMatch is below Below, and Below is below Match.
XmlPathMatch best(XmlPathMatch a, XmlPathMatch b) { return std::max(a, b); }

// Linear walk for patterns without AnyDepth steps, the common case.
XmlPathMatch matchPlain(const XmlPath& pattern, const XmlPath& current) {
    const std::size_t common = std::min(pattern.size(), current.size());
    for (std::size_t k = 0; k < common; ++k) {
        if (!stepsAgree(pattern[k], current[k])) {
            return XmlPathMatch::NoMatch;
        }
    }
    // The current path ends above the target: pattern a/b/c at a/b is no match, although the
    // common steps agree.
    if (pattern.size() > current.size()) {
        return XmlPathMatch::NoMatch;
    }
    return pattern.size() == current.size() ? XmlPathMatch::Match : XmlPathMatch::Below;
}

bool hasAnyDepth(const XmlPath& path) {
    return std::any_of(path.begin(), path.end(),
                       [](const XmlPathStep& s) { return s.kind == XmlPathStepKind::AnyDepth; });
}

// The three-way choice of an AnyDepth step over every (i, j) position, solved
// from the ends backwards so that several AnyDepth steps stay polynomial.
XmlPathMatch matchWithAnyDepth(const XmlPath& pattern, const XmlPath& current) {
    const std::size_t n = pattern.size();
    const std::size_t m = current.size();
    // Cell (i, j) holds the result for the pattern steps from i on against the current steps from
    // j on.
    std::vector<XmlPathMatch> table((n + 1) * (m + 1), XmlPathMatch::NoMatch);
    auto at = [&](std::size_t i, std::size_t j) -> XmlPathMatch& { return table[i * (m + 1) + j]; };
    // Both loops run downwards because a cell reads only neighbours at i + 1 or j + 1, which must
    // be filled already.
    for (std::size_t i = n + 1; i-- > 0;) {
        for (std::size_t j = m + 1; j-- > 0;) {
            XmlPathMatch r;
            if (j == m) {
                // Once the current path is used up, a leftover pattern step means NoMatch, even a
                // trailing AnyDepth.
                r = i == n ? XmlPathMatch::Match : XmlPathMatch::NoMatch;
            } else if (i == n) {
                r = XmlPathMatch::Below;
            } else if (pattern[i].kind == XmlPathStepKind::AnyDepth ||
                       current[j].kind == XmlPathStepKind::AnyDepth) {
                // An AnyDepth step takes one step of the other side and stays, takes one and ends,
                // or stands for no level. Pattern a//b matches a/x/b by taking x, and a/b by
                // taking nothing.
                r = best(best(at(i, j + 1), at(i + 1, j + 1)), at(i + 1, j));
            } else {
                r = stepsAgree(pattern[i], current[j]) ? at(i + 1, j + 1) : XmlPathMatch::NoMatch;
            }
            at(i, j) = r;
        }
    }
    return at(0, 0);
}

void compileChildren(const XmlQuery& query, XmlQueryNode& node) {
    node.children.reserve(query.getChildren().size());
    for (const XmlQuery& child : query.getChildren()) {
        XmlQueryNode compiled;
        // Starts from the parent's absolute steps, so node.steps must be complete before the
        // recursion: "b[2]" below "/a" becomes a, b[2].
        compiled.steps = node.steps;
        const XmlPath own = parsePath(child.getPath());
        compiled.steps.insert(compiled.steps.end(), own.begin(), own.end());
        compiled.path = child.getPath();
        compiled.maxCount = child.getMaxCount();
        compileChildren(child, compiled);
        node.children.push_back(std::move(compiled));
    }
}

// Must run after the whole tree is built: compileChildren moves each node into its parent's
// vector, so a parent pointer set there would refer to a local that is gone. Moving the root node
// or growing a children vector afterwards would break the links again.
void linkParents(XmlQueryNode& node, std::size_t& order) {
    node.order = order++;
    node.anyDepth = hasAnyDepth(node.steps);
    node.sharedPath = std::make_shared<const std::string>(node.path);
    for (XmlQueryNode& child : node.children) {
        child.parent = &node;
        linkParents(child, order);
    }
}

}  // namespace

XmlPath parsePath(const std::string& path) {
    XmlPath steps;
    if (path.empty() || path == "/") {
        return steps;
    }
    std::size_t cursor = 0;
    bool first = true;
    while (cursor < path.size()) {
        const std::size_t slash = path.find('/', cursor);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        const std::string token = path.substr(cursor, end - cursor);
        // A trailing slash puts the cursor at the end and adds no step, so "a/" gives just a.
        cursor = slash == std::string::npos ? path.size() : slash + 1;
        // A leading "/" only means "relative to the parent", like no slash at all.
        if (!(first && path[0] == '/')) {
            // "//a" splits into two empty tokens and a; only the first is skipped, the second
            // becomes AnyDepth.
            steps.push_back(stepOf(token));
        }
        first = false;
    }
    return steps;
}

std::string pathToText(const XmlPath& steps) {
    std::string text;
    for (const XmlPathStep& step : steps) {
        switch (step.kind) {
            case XmlPathStepKind::Element:
                text.append("/").append(step.name);
                if (step.index != -1) {
                    text.append("[").append(toString(step.index)).append("]");
                }
                break;
            case XmlPathStepKind::Attribute:
                text.append("/@").append(step.name);
                break;
            case XmlPathStepKind::AnyDepth:
                text += "//";
                break;
        }
    }
    return text;
}

// Since -1 fits any position on either side, agreement does not carry over: b[1] and b[3] both
// agree with b, but not with each other.
bool stepsAgree(const XmlPathStep& a, const XmlPathStep& b) {
    if (a.index != -1 && b.index != -1 && a.index != b.index) {
        return false;
    }
    return a.name == b.name && a.kind == b.kind;
}

XmlPathMatch matchPath(const XmlPath& pattern, const XmlPath& current) {
    if (hasAnyDepth(pattern) || hasAnyDepth(current)) {
        return matchWithAnyDepth(pattern, current);
    }
    return matchPlain(pattern, current);
}

bool matches(const XmlPath& pattern, const XmlPath& current) {
    return matchPath(pattern, current) == XmlPathMatch::Match;
}

// The root's own path is not parsed; its steps stay empty, so its children's patterns begin at the
// document. The children point back at rootNode, which must stay where it is while they are used.
void compileQueries(const XmlQuery& root, XmlQueryNode& rootNode) {
    rootNode.steps.clear();
    rootNode.path = root.getPath();
    rootNode.maxCount = root.getMaxCount();
    rootNode.children.clear();
    rootNode.result = nullptr;
    rootNode.parent = nullptr;
    compileChildren(root, rootNode);
    std::size_t order = 0;
    linkParents(rootNode, order);
}

}  // namespace tarq::util::xml
