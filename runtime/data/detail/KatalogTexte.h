// The two formal-error texts the metadata itself hands out, in run-time placeholder
// form: the mandatory-field text and the invalid-enumeration-value text.
#pragma once

#include <string>

namespace mirtakrules_51_0::detail {

inline constexpr int KATALOG_PFLICHTFELD = 85;
inline constexpr int KATALOG_UNGUELTIGER_WERT = 88;

// The text of the process-wide formal-error catalogue for the id.
std::string katalogText(int fehlerId);

}  // namespace mirtakrules_51_0::detail
