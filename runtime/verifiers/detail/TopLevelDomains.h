// The set of top-level domains for the e-mail check, in lower case, built once from
// the embedded published list.
#pragma once

#include <set>
#include <string>

namespace mirtakrules_51_0::detail {

const std::set<std::string>& topLevelDomains();

}  // namespace mirtakrules_51_0::detail
