/*
 * Holds the data type's settings as an ordered list of key and value texts and reads typed values
 * from it. The built-in table is made once; the readers search by key and supply a default where
 * an entry is missing.
 */
#include "frame/ProcessingInfo.h"

#include <exception>
#include <limits>

#include "util/Conversions.h"

namespace tarq::wru2 {

namespace {

const std::string kBetaKey = "isBetaVersion";

// With duplicate keys the first entry wins. The pointer leads into `pairs` and is valid only while
// that list is unchanged.
const std::string* findValue(const ProcessingInfoPairs& pairs, const std::string& key) {
    for (const auto& [k, v] : pairs)
        if (k == key) return &v;
    return nullptr;
}

}  // namespace

// The result starts with isBetaVersion "false"; an entry of that name in the input is dropped, so
// it cannot override this one.
ProcessingInfoPairs makeProcessingInfoTable(const ProcessingInfoPairs& pairs) {
    ProcessingInfoPairs table;
    table.reserve(pairs.size() + 1);
    table.emplace_back(kBetaKey, "false");
    for (const auto& pair : pairs)
        if (pair.first != kBetaKey) table.push_back(pair);
    return table;
}

const ProcessingInfoPairs& processingInfoTable() {
    static const ProcessingInfoPairs table = makeProcessingInfoTable({
        {"verfahren", "MirtakAnmeldung"},
        {"datenArt", "Pemo"},
        {"allowNonAuthenticatedTransmission", "false"},
        {"allowAuthenticatedTransmission", "true"},
        {"allowPrinting", "true"},
        {"validateXmlFull", "true"},
        {"allowMultipleData", std::to_string(std::numeric_limits<std::uint32_t>::max())},
    });
    return table;
}

std::uint32_t getAllowMultipleData(const ProcessingInfoPairs& pairs) {
    const std::string* value = findValue(pairs, "allowMultipleData");
    // A missing entry allows one block; the built-in table allows 4294967295.
    return value ? util::toUnsigned(*value) : 1;
}

std::uint32_t DataProcessingInfo::getAllowMultipleData() const { return wru2::getAllowMultipleData(getEntries()); }

char DataProcessingInfo::getValidReceiver() const {
    const std::string* value = findValue(getEntries(), "validReceiver");
    return (value && !value->empty()) ? (*value)[0] : 'F';
}

std::uint32_t DataProcessingInfo::getUnsignedValue(const std::string& key, bool& found) const {
    found = false;
    const std::string* value = findValue(getEntries(), key);
    if (!value) return 0;
    try {
        const std::uint32_t number = util::toUnsigned(*value);
        // Set only after the conversion succeeded, so `found` tells a stored 0 from a missing or
        // unreadable value.
        found = true;
        return number;
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace tarq::wru2
