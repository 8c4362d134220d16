// The processing information of the data type: the fixed table of named settings
// that tells the host how its submissions are handled, and the data-processing
// service's copy of it with the queries that the pipeline uses.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tarq::wru2 {

using ProcessingInfoPairs = std::vector<std::pair<std::string, std::string>>;

// ("isBetaVersion", "false") followed by every given pair whose key is not
// "isBetaVersion", in the given order.
ProcessingInfoPairs makeProcessingInfoTable(const ProcessingInfoPairs& pairs);

// The data type's table, built once.
const ProcessingInfoPairs& processingInfoTable();

// "allowMultipleData" of the pairs: 1 when absent; otherwise the value as an
// unsigned 32-bit decimal number (optional "+", digits only), else throws
// boost::bad_lexical_cast.
std::uint32_t getAllowMultipleData(const ProcessingInfoPairs& pairs);

// Held by value in the data-processing service and destroyed with it; it is
// never deleted through a pointer, so it has no virtual destructor.
class DataProcessingInfo {
public:
    explicit DataProcessingInfo(ProcessingInfoPairs entries) : entries_(std::move(entries)) {}

    virtual ProcessingInfoPairs& getEntries() { return entries_; }
    virtual const ProcessingInfoPairs& getEntries() const { return entries_; }

    std::uint32_t getAllowMultipleData() const;
    // First character of "validReceiver"; 'F' when absent or empty.
    char getValidReceiver() const;
    // 0 with `found` false when absent or not a number.
    std::uint32_t getUnsignedValue(const std::string& key, bool& found) const;

private:
    ProcessingInfoPairs entries_;
};

}  // namespace tarq::wru2
