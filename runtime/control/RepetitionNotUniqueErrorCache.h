// The rows that the rule interface's uniqueness test found to be possible
// duplicates of each other, filled once per test and reused by later calls.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace mirtakrules_51_0 {

class RepetitionNotUniqueErrorCache {
public:
    using Indizes = std::vector<std::int32_t>;

    virtual ~RepetitionNotUniqueErrorCache() = default;

    // Each row's set receives both rows.
    void add(const Indizes& a, const Indizes& b);
    bool enthaelt(const Indizes& indizes) const { return duplikate_.count(indizes) > 0; }
    bool istGefuellt() const { return gefuellt_; }
    void setGefuellt() { gefuellt_ = true; }

private:
    std::map<Indizes, std::set<Indizes>> duplikate_;
    bool gefuellt_ = false;
};

}  // namespace mirtakrules_51_0
