// The case-blind order of texts that the string and predefined-type formats share
// when no list of values fixes the order.
#pragma once

#include <algorithm>
#include <cctype>
#include <locale>
#include <string>

namespace mirtakrules_51_0::detail {

// Byte by byte in the global locale's upper case, as signed chars, so bytes of
// multi-byte characters sort before the ASCII range; a prefix sorts first.
inline int vergleicheOhneGrossKlein(const std::string& a, const std::string& b) {
    const std::locale global;
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<signed char>(std::toupper(a[i], global));
        const auto cb = static_cast<signed char>(std::toupper(b[i], global));
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace mirtakrules_51_0::detail
