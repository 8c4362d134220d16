/*
 * Stores every prefix of each identifier's key in a set chosen by prefix length, so a lookup is
 * one hash probe in one set. Wildcard queries are answered by stored copies whose entry is
 * replaced by IndexWildcard. Those copies are made once per position from the keys present at that
 * moment, so all calls of add belong before the first wildcard query.
 */
#include "runtime/core/ExistenzIndex.h"

#include <algorithm>

#include "runtime/core/IndexCodes.h"
#include "runtime/core/RtInternalIdentifier.h"

namespace mirtakrules_51_0 {

// Stored keys and looked-up spans both pass through this function, which gives equal contents
// equal hashes, as lookup without a copy requires.
std::size_t ExistenzIndex::KeyHash::operator()(std::span<const std::int32_t> key) const {
    return static_cast<std::size_t>(hashIndices(key));
}

bool ExistenzIndex::KeyGleich::operator()(std::span<const std::int32_t> a, std::span<const std::int32_t> b) const {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

void ExistenzIndex::add(const RtInternalIdentifier& identifier) {
    const IndexVektor& indices = identifier.getIndices();
    if (ebenen_.size() < indices.size() + 1) {
        ebenen_.resize(indices.size() + 1);
    }
    // Each prefix [usb, first i indices] is read from one buffer; only a new one is copied.
    std::vector<std::int32_t>& key = schluesselPuffer_;
    key.assign(1, identifier.getUsb());
    key.insert(key.end(), indices.begin(), indices.end());
    // For usb 1 and indices [2, 3] this stores [1], [1, 2] and [1, 2, 3] in sets 0, 1 and 2.
    for (std::size_t laenge = 1; laenge <= key.size(); ++laenge) {
        const std::span<const std::int32_t> prefix(key.data(), laenge);
        KeySet& ebene = ebenen_[laenge - 1];
        if (ebene.find(prefix) == ebene.end()) {
            ebene.emplace(prefix);
        }
    }
}

bool ExistenzIndex::enthaelt(const std::vector<std::int32_t>& key) const {
    // Rejecting the empty key also keeps the subtraction below from wrapping around.
    if (key.empty() || key.size() > ebenen_.size()) {
        return false;
    }
    return ebenen_[key.size() - 1].count(std::span<const std::int32_t>(key)) > 0;
}

void ExistenzIndex::ergaenzeWildcards(std::size_t position) {
    // Shorter keys have no entry at this position, so the loop starts at the first set whose keys
    // do.
    for (std::size_t i = position; i < ebenen_.size(); ++i) {
        // The copies are collected first because inserting during the iteration could rehash the
        // set and invalidate its iterators.
        std::vector<IndexVektor> kopien;
        kopien.reserve(ebenen_[i].size());
        for (const IndexVektor& key : ebenen_[i]) {
            std::vector<std::int32_t> kopie(key.begin(), key.end());
            kopie[position] = IndexWildcard;
            kopien.emplace_back(kopie);
        }
        ebenen_[i].insert(kopien.begin(), kopien.end());
    }
}

bool ExistenzIndex::contains(const std::vector<std::int32_t>& key, std::int32_t ebene) {
    if (ebene < 0) {
        return enthaelt(key);
    }
    const auto position = static_cast<std::size_t>(ebene) + 1;
    std::vector<std::int32_t> gesucht = key;
    // With ebene 0 the key [1, 2, 3] is looked up as [1, wildcard, 3], while [1, 2] stays
    // unchanged because the entry is its last.
    if (gesucht.size() > position + 1) {
        gesucht[position] = IndexWildcard;
    }
    if (wildcardPositionen_.insert(static_cast<std::int32_t>(position)).second) {
        ergaenzeWildcards(position);
    }
    return enthaelt(gesucht);
}

}  // namespace mirtakrules_51_0
