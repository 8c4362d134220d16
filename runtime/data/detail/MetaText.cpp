/*
 * Cuts path texts at their slashes without checking them: "/A/B/C" gives "C", "/A/B" and "A".
 */
#include "runtime/data/detail/MetaText.h"

namespace mirtakrules_51_0::detail {

std::string letztesElement(const std::string& pfad) {
    auto pos = pfad.rfind('/');
    return pos == std::string::npos ? pfad : pfad.substr(pos + 1);
}

// For "/A" the only slash is at position 0, so the parent is "".
std::string elternPfad(const std::string& pfad) {
    auto pos = pfad.rfind('/');
    return pos == std::string::npos ? pfad : pfad.substr(0, pos);
}

std::string erstesElement(const std::string& pfad) {
    std::size_t anfang = (!pfad.empty() && pfad.front() == '/') ? 1 : 0;
    auto ende = pfad.find('/', anfang);
    return pfad.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
}

}  // namespace mirtakrules_51_0::detail
