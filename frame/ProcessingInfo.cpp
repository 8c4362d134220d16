#include "frame/ProcessingInfo.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <exception>
#include <limits>

namespace tarq::wru2 {

namespace {

const std::string kBetaKey = "isBetaVersion";

const std::string* findValue(const ProcessingInfoPairs& pairs, const std::string& key) {
    for (const auto& [k, v] : pairs)
        if (k == key) return &v;
    return nullptr;
}

// Strict unsigned 32-bit decimal: a sign other than a leading "+", blanks, other
// characters, an empty text and overflow all fail.
std::uint32_t toUnsigned32(const std::string& text) {
    std::size_t i = (!text.empty() && text[0] == '+') ? 1 : 0;
    if (i == text.size()) throw boost::bad_lexical_cast(typeid(std::string), typeid(std::uint32_t));
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') throw boost::bad_lexical_cast(typeid(std::string), typeid(std::uint32_t));
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > std::numeric_limits<std::uint32_t>::max())
            throw boost::bad_lexical_cast(typeid(std::string), typeid(std::uint32_t));
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace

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
    return value ? toUnsigned32(*value) : 1;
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
        const std::uint32_t number = toUnsigned32(*value);
        found = true;
        return number;
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace tarq::wru2
