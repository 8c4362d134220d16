/*
 * Keeps the texts in a map and answers lookups from it; each operation runs inside the last-resort
 * boundary, so an exception ends as false or as a logged, skipped insertion.
 */
#include "frame/ProcessingInfoService.h"

#include "frame/detail/LastResort.h"

namespace tarq::wru2 {

bool ProcessingInfoService::getValue(const std::string& key, std::string& value) const {
    return detail::lastResort("ProcessingInfoService::getValue", false, [&] {
        const auto it = values_.find(key);
        if (it == values_.end()) return false;
        // Reached for known keys only; an unknown key leaves the caller's text as it was.
        value = it->second;
        return true;
    });
}

void ProcessingInfoService::setValue(const std::string& key, const std::string& value) {
    detail::lastResortVoid("ProcessingInfoService::setValue", [&] { values_.emplace(key, value); });
}

}  // namespace tarq::wru2
