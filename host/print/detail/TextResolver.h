// Resolves "${name}" in template texts when a text is used: the current field
// context and its blocks first, then template texts in scope, the fixation's
// export map and the global variables. A template's own texts are expanded in
// turn; values from the payload or the print classes are taken as they stand.
// "\${name}" is kept for page rendering as a marker that finishDeferred replaces.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/FormatState.h"
#include "host/SimplyTypedMap.h"
#include "host/print/PrintTemplate.h"

namespace tarq::print2::engine::detail {

class TextResolver {
public:
    // All arguments must outlive the resolver. `templateGlobals` are the template's
    // global variables as written, before any print class could change them.
    TextResolver(const FormatState& state, const SimplyTypedMap& exports,
                 const std::map<std::string, std::string>& templateGlobals);

    // Template texts of the node being printed and its enclosing blocks (or an
    // output entry's variables); the innermost is pushed last.
    void pushTexts(const std::vector<Variable>& texts) { texts_.push_back(&texts); }
    void popTexts() { texts_.pop_back(); }

    // The printed value of a variable; empty when no scope defines it.
    std::string variable(const std::string& name) const;
    bool isDefined(const std::string& name) const;
    // A template text with its references replaced and deferred ones marked.
    std::string expand(const std::string& templateText) const;

    // Replaces the deferred markers; `lookup` answers a deferred name.
    static std::string finishDeferred(const std::string& text,
                                      const std::function<std::string(const std::string&)>& lookup);
    // Replaces every deferred marker by `stand` (for measuring a text before its page is known).
    static std::string withPlaceholders(const std::string& text, const std::string& stand);

private:
    struct Found {
        std::string value;
        bool templateText = false;
    };
    bool find(const std::string& name, Found& found) const;
    bool isTemplateText(const std::string& name, const std::string& value) const;
    std::string expand(const std::string& text, int depth) const;
    std::string value(const std::string& name, int depth) const;

    const FormatState& state_;
    const SimplyTypedMap& exports_;
    const std::map<std::string, std::string>& templateGlobals_;
    std::vector<const std::vector<Variable>*> texts_;
};

}  // namespace tarq::print2::engine::detail
