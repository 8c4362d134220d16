// Numbers distinct sequences (texts, index lists) densely from 0 and keeps one
// copy of each, so that many equal keys cost one number each instead of a copy
// of their own. Equal sequences get the same number; the table only grows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tarq::util {

template <typename T>
class SequenceTable {
    static_assert(std::is_trivially_copyable_v<T>, "elements are hashed and compared as bytes");

public:
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

    SequenceTable() : starts_{0} {}
    // Room for this many sequences of this many elements in all, set aside at once.
    SequenceTable(std::size_t sequences, std::size_t elements) : SequenceTable() {
        elements_.reserve(elements);
        starts_.reserve(sequences + 1);
        std::size_t slots = 16;
        while (slots < 2 * (sequences + 1)) slots *= 2;
        slots_.assign(slots, 0);
    }

    // The sequence's number; a sequence not seen before is added.
    std::uint32_t number(std::span<const T> sequence) {
        const std::uint64_t h = hash(sequence);
        if (2 * (size() + 1) > slots_.size()) grow();
        std::size_t slot = h & (slots_.size() - 1);
        for (;; slot = (slot + 1) & (slots_.size() - 1)) {
            const std::uint32_t entry = slots_[slot];
            if (entry == 0) break;
            if (equal(entry - 1, sequence)) return entry - 1;
        }
        elements_.insert(elements_.end(), sequence.begin(), sequence.end());
        starts_.push_back(elements_.size());
        const auto n = static_cast<std::uint32_t>(size() - 1);
        slots_[slot] = n + 1;
        return n;
    }

    // The sequence's number, or kNone when it was never added.
    std::uint32_t find(std::span<const T> sequence) const {
        if (slots_.empty()) return kNone;
        for (std::size_t slot = hash(sequence) & (slots_.size() - 1);; slot = (slot + 1) & (slots_.size() - 1)) {
            const std::uint32_t entry = slots_[slot];
            if (entry == 0) return kNone;
            if (equal(entry - 1, sequence)) return entry - 1;
        }
    }

    std::span<const T> at(std::uint32_t n) const {
        return std::span<const T>(elements_.data() + starts_[n], starts_[n + 1] - starts_[n]);
    }

    std::size_t size() const { return starts_.size() - 1; }

private:
    // Eight bytes at a time, each word mixed in by a multiply and a shift.
    static std::uint64_t hash(std::span<const T> sequence) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(sequence.data());
        const std::size_t size = sequence.size_bytes();
        std::size_t n = size;
        std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
        for (; n >= 8; n -= 8, bytes += 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes, 8);
            h = (h ^ word) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 32;
        }
        if (n > 0) {
            std::uint64_t word = 0;
            if (size >= 8) {
                // The last eight bytes, overlapping those already taken.
                std::memcpy(&word, bytes + n - 8, 8);
            } else {
                for (std::size_t k = 0; k < n; ++k) word |= static_cast<std::uint64_t>(bytes[k]) << (8 * k);
            }
            h = (h ^ word) * 0xC4CEB9FE1A85EC53ull;
        }
        return h ^ (h >> 29);
    }

    bool equal(std::uint32_t n, std::span<const T> sequence) const {
        const std::span<const T> own = at(n);
        return own.size() == sequence.size() &&
               (own.empty() || std::memcmp(own.data(), sequence.data(), own.size_bytes()) == 0);
    }

    // Kept at most half full, so that every search ends at a free slot.
    void grow() {
        std::vector<std::uint32_t> slots(slots_.empty() ? 16 : 2 * slots_.size(), 0);
        for (std::uint32_t n = 0; n < size(); ++n) {
            std::size_t slot = hash(at(n)) & (slots.size() - 1);
            while (slots[slot] != 0) slot = (slot + 1) & (slots.size() - 1);
            slots[slot] = n + 1;
        }
        slots_.swap(slots);
    }

    std::vector<T> elements_;
    std::vector<std::size_t> starts_;  // sequence n is elements_[starts_[n], starts_[n + 1])
    std::vector<std::uint32_t> slots_;  // open addressing: number + 1, 0 for a free slot
};

// Texts as sequences of bytes.
class TextTable : public SequenceTable<char> {
public:
    using SequenceTable::SequenceTable;
    std::uint32_t number(std::string_view text) { return SequenceTable::number(std::span(text.data(), text.size())); }
    std::uint32_t find(std::string_view text) const { return SequenceTable::find(std::span(text.data(), text.size())); }
    std::string_view text(std::uint32_t n) const {
        const std::span<const char> s = at(n);
        return std::string_view(s.data(), s.size());
    }
};

}  // namespace tarq::util
