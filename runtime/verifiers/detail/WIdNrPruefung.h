// The German VAT-id procedure as the business identification numbers use it: through
// the registry's extra German validator, which admits a leading 0.
#pragma once

#include <string>

namespace mirtakrules_51_0::detail {

// False as well when the registry holds no such validator.
bool wIdNrZiffernGueltig(const std::string& neunZiffern);

}  // namespace mirtakrules_51_0::detail
