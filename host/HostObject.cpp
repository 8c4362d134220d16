/*
 * Looks keys up in separate text and integer maps; a missing key answers 1 and leaves the caller's
 * value unchanged, even if the other map holds it.
 */
#include "host/HostObject.h"

namespace tarq::plugin2::standin {

std::int32_t MapSettings::getString(const std::string& key, std::string& value) const {
    const auto it = texts.find(key);
    if (it == texts.end()) return 1;
    value = it->second;
    return 0;
}

std::int32_t MapSettings::getInt(const std::string& key, std::int32_t& value) const {
    const auto it = integers.find(key);
    if (it == integers.end()) return 1;
    value = it->second;
    return 0;
}

}  // namespace tarq::plugin2::standin
