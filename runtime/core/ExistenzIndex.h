// Which index prefixes exist in a check run's data: for every stored identifier the
// keys [usb, first i indices]. Iterations over large ranges ask it to skip prefixes
// without data; a level can be asked as a wildcard.
#pragma once

#include <cstdint>
#include <set>
#include <unordered_set>
#include <vector>

namespace mirtakrules_51_0 {

class RtInternalIdentifier;

class ExistenzIndex {
public:
    ExistenzIndex() = default;

    void add(const RtInternalIdentifier& identifier);
    // With ebene < 0 whether the key is known. With ebene >= 0 the key's entry at
    // ebene + 1 matches any occurrence (unless it is the key's last entry); the
    // first query for a position adds wildcard copies of all keys, so the index
    // grows and this is not const.
    bool contains(const std::vector<std::int32_t>& key, std::int32_t ebene);

private:
    struct KeyHash {
        std::size_t operator()(const std::vector<std::int32_t>& key) const;
    };
    using KeySet = std::unordered_set<std::vector<std::int32_t>, KeyHash>;

    bool enthaelt(const std::vector<std::int32_t>& key) const;
    void ergaenzeWildcards(std::size_t position);

    // Set i holds the keys of length i + 1.
    std::vector<KeySet> ebenen_;
    std::set<std::int32_t> wildcardPositionen_;
};

}  // namespace mirtakrules_51_0
