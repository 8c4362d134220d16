// Which index prefixes exist in a check run's data: for every stored identifier the
// keys [usb, first i indices]. Iterations over large ranges ask it to skip prefixes
// without data; a level can be asked as a wildcard.
#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <unordered_set>
#include <vector>

#include "runtime/core/IndexVektor.h"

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
    // Keys are also looked up as spans, so that a known key costs no copy.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::span<const std::int32_t> key) const;
    };
    struct KeyGleich {
        using is_transparent = void;
        bool operator()(std::span<const std::int32_t> a, std::span<const std::int32_t> b) const;
    };
    using KeySet = std::unordered_set<IndexVektor, KeyHash, KeyGleich>;

    bool enthaelt(const std::vector<std::int32_t>& key) const;
    void ergaenzeWildcards(std::size_t position);

    // Set i holds the keys of length i + 1.
    std::vector<KeySet> ebenen_;
    std::set<std::int32_t> wildcardPositionen_;
    std::vector<std::int32_t> schluesselPuffer_;
};

}  // namespace mirtakrules_51_0
