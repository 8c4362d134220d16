/*
 * Resolves references in two passes that share scan. expand replaces "${name}" at once, going
 * through value and find and back into expand for template texts, and turns "\${name}" into a name
 * between two marker bytes. finishDeferred or withPlaceholders later replaces those marked names.
 * The marker bytes are stripped from looked-up values, so only expand can create a deferred
 * reference. The pushed texts are held as pointers, so each vector must live until its matching
 * popTexts.
 */
#include "host/print/detail/TextResolver.h"

namespace tarq::print2::engine::detail {

namespace {

// A deferred reference in a resolved text: control characters, which no payload
// value or template text can carry into the printed text (WinAnsi output drops them).
constexpr char kDeferredOpen = '\x01';
constexpr char kDeferredClose = '\x02';

// Template texts that refer to each other this deep are cut off (a cycle ends here too).
constexpr int kMaxDepth = 16;

std::string withoutMarkers(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c != kDeferredOpen && c != kDeferredClose) {
            out += c;
        }
    }
    return out;
}

// Copies `text`, handing every reference that `open` finds (the length of its
// opening, or 0) and that `close` ends to `replace`; an unclosed opening stays
// text, and marker bytes outside references are dropped.
template <class Open, class Replace>
std::string scan(const std::string& text, Open open, char close, Replace replace) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t opener = open(text, i);
        const std::size_t end = opener == 0 ? std::string::npos : text.find(close, i + opener);
        if (end != std::string::npos) {
            // For "${ab}x" at i = 0 the opening is 2 long and the close is at 4, so the name is
            // "ab" and scanning goes on at 5. The first close ends the reference, so references do
            // not nest: "${a${b}}" yields the name "a${b" and leaves a "}".
            replace(out, opener, text.substr(i + opener, end - i - opener));
            i = end + 1;
            continue;
        }
        if (text[i] != kDeferredOpen && text[i] != kDeferredClose) {
            out += text[i];
        }
        ++i;
    }
    return out;
}

}  // namespace

TextResolver::TextResolver(const FormatState& state, const SimplyTypedMap& exports,
                           const std::map<std::string, std::string>& templateGlobals)
    : state_(state), exports_(exports), templateGlobals_(templateGlobals) {}

// Compares with the innermost template text of that name only. A different value means that the
// variable no longer holds what the template wrote, so it must not be expanded.
bool TextResolver::isTemplateText(const std::string& name, const std::string& value) const {
    for (auto it = texts_.rbegin(); it != texts_.rend(); ++it) {
        for (const Variable& v : **it) {
            if (v.name == name) {
                return v.value == value;
            }
        }
    }
    return false;
}

bool TextResolver::find(const std::string& name, Found& found) const {
    FormatStateVariables* local = nullptr;
    if (state_.getVariables(kScopeLocal, local)) {
        // Walks outwards through the enclosing stores and stops at the first one that is not
        // local; globals get their turn last, after the template texts and the export map.
        for (const FormatStateVariables* store = local; store != nullptr && store->getScope() == kScopeLocal;
             store = store->getEnclosing()) {
            if (store->holdsVariable(name) && store->getStringVariable(name, found.value)) {
                found.templateText = isTemplateText(name, found.value);
                return true;
            }
        }
    }
    for (auto it = texts_.rbegin(); it != texts_.rend(); ++it) {
        for (const Variable& v : **it) {
            if (v.name == name) {
                found = {v.value, true};
                return true;
            }
        }
    }
    if (exports_.getStringVariable(name, found.value)) {
        found.templateText = false;
        return true;
    }
    FormatStateVariables* global = nullptr;
    if (state_.getVariables(kScopeGlobal, global) && global->getStringVariable(name, found.value)) {
        const auto raw = templateGlobals_.find(name);
        // Same test as for local values: a global counts as template text only while it still
        // equals what the template wrote.
        found.templateText = raw != templateGlobals_.end() && raw->second == found.value;
        return true;
    }
    return false;
}

bool TextResolver::isDefined(const std::string& name) const {
    Found found;
    return find(name, found);
}

std::string TextResolver::variable(const std::string& name) const { return value(name, 0); }

std::string TextResolver::value(const std::string& name, int depth) const {
    Found found;
    if (!find(name, found)) {
        return {};
    }
    // At depth 16 the text is returned unexpanded, so a variable "a" defined as "${a}" ends up
    // printed as "${a}" instead of recursing without end.
    if (found.templateText && depth < kMaxDepth) {
        return expand(found.value, depth + 1);
    }
    return withoutMarkers(found.value);
}

std::string TextResolver::expand(const std::string& templateText) const { return expand(templateText, 0); }

std::string TextResolver::expand(const std::string& text, int depth) const {
    const auto open = [](const std::string& t, std::size_t i) -> std::size_t {
        // At the backslash the escaped form takes three characters at once, so the scan never
        // reaches its "${" as a normal reference. Near the end of the text, compare sees a shorter
        // piece and simply does not match.
        return t.compare(i, 3, "\\${") == 0 ? 3 : t.compare(i, 2, "${") == 0 ? 2 : 0;
    };
    return scan(text, open, '}', [&](std::string& out, std::size_t opener, const std::string& name) {
        if (opener == 3) {
            out += kDeferredOpen;
            out += withoutMarkers(name);
            out += kDeferredClose;
        } else {
            // The result is appended and not scanned again, so a payload value that contains
            // "${x}" is printed literally, while markers from a nested template text are kept for
            // the second pass.
            out += value(name, depth);
        }
    });
}

std::string TextResolver::finishDeferred(const std::string& text,
                                         const std::function<std::string(const std::string&)>& lookup) {
    const auto open = [](const std::string& t, std::size_t i) -> std::size_t { return t[i] == kDeferredOpen ? 1 : 0; };
    return scan(text, open, kDeferredClose, [&](std::string& out, std::size_t, const std::string& name) {
        // The answer is stripped as well, so it cannot bring in a new marker.
        out += withoutMarkers(lookup(name));
    });
}

std::string TextResolver::withPlaceholders(const std::string& text, const std::string& stand) {
    return finishDeferred(text, [&](const std::string&) { return stand; });
}

}  // namespace tarq::print2::engine::detail
