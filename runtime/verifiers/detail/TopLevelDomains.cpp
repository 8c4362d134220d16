/*
 * Turns the embedded domain list into a set of lower-case names on the first call and returns that
 * same set afterwards.
 */
#include "runtime/verifiers/detail/TopLevelDomains.h"

#include <string_view>

#include "resources/topLevelDomains.h"
#include "util/Utf8.h"

namespace mirtakrules_51_0::detail {

// The published list: a version line, then one domain per line in upper case.
const std::set<std::string>& topLevelDomains() {
    // A local static is initialised once even when several threads call at the same time.
    static const std::set<std::string> domains = [] {
        const std::string_view text(reinterpret_cast<const char*>(::topLevelDomains.data),
                                    ::topLevelDomains.storedSize);
        std::set<std::string> s;
        // Starting at the first line break skips the version line; a text without a break yields
        // an empty set.
        std::size_t pos = text.find('\n');
        while (pos != std::string_view::npos) {
            const std::size_t start = pos + 1;
            pos = text.find('\n', start);
            // A last line without a closing break runs to the end of the text.
            const std::string_view zeile =
                text.substr(start, pos == std::string_view::npos ? std::string_view::npos : pos - start);
            if (!zeile.empty()) {
                s.insert(tarq::util::utf8str::toLower(zeile));
            }
        }
        return s;
    }();
    return domains;
}

}  // namespace mirtakrules_51_0::detail
