/*
 * Checks an address by pattern and then looks up the last label of its domain in the list of
 * top-level domains.
 */
#include "runtime/verifiers/EMailVerifier.h"

#include "runtime/core/RegexPattern.h"
#include "runtime/verifiers/VordefinierteTypen.h"
#include "runtime/verifiers/detail/TopLevelDomains.h"
#include "util/Utf8.h"

namespace mirtakrules_51_0 {

const EMailVerifier& EMailVerifier::getInstance() {
    static const EMailVerifier instance;
    return instance;
}

int EMailVerifier::verify(const std::string& value, const IDefdatenSteuernummer*) const {
    static const RegexPattern pattern = RegexPattern::compile(
        R"re([a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@([a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?)(?:\.([a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?))*)re",
        0);
    RegexMatcher m(value, pattern);
    if (!m.matchesAll()) {
        return fehlerid::EMail;
    }
    std::string tld = m.group(2);
    if (tld.empty()) {
        tld = m.group(1);
    }
    return detail::topLevelDomains().count(tarq::util::utf8str::toLower(tld)) != 0
               ? fehlerid::Gueltig
               : fehlerid::EMail;
}

}  // namespace mirtakrules_51_0
