// The occurrence indices of an address or an iteration state, fixed once made: up
// to six are kept in place, so that the addresses of a data type's few levels cost
// no heap; a longer vector goes to the heap.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace mirtakrules_51_0 {

class IndexVektor {
public:
    static constexpr std::size_t kImObjekt = 6;

    using value_type = std::int32_t;
    using size_type = std::size_t;
    using const_iterator = const std::int32_t*;
    using iterator = const_iterator;

    IndexVektor() noexcept : anzahl_(0) {}
    IndexVektor(std::initializer_list<std::int32_t> werte) : IndexVektor(werte.begin(), werte.size()) {}
    IndexVektor(const std::vector<std::int32_t>& werte) : IndexVektor(werte.data(), werte.size()) {}
    explicit IndexVektor(std::span<const std::int32_t> werte) : IndexVektor(werte.data(), werte.size()) {}
    IndexVektor(const std::int32_t* werte, std::size_t anzahl);
    IndexVektor(const IndexVektor& other) : IndexVektor(other.data(), other.size()) {}
    IndexVektor(IndexVektor&& other) noexcept;
    IndexVektor& operator=(const IndexVektor& other);
    IndexVektor& operator=(IndexVektor&& other) noexcept;
    ~IndexVektor();

    std::size_t size() const noexcept { return anzahl_; }
    bool empty() const noexcept { return anzahl_ == 0; }
    const std::int32_t* data() const noexcept { return anzahl_ <= kImObjekt ? imObjekt_ : aufHeap_; }
    const_iterator begin() const noexcept { return data(); }
    const_iterator end() const noexcept { return data() + anzahl_; }
    std::int32_t operator[](std::size_t position) const noexcept { return data()[position]; }
    std::int32_t front() const noexcept { return data()[0]; }
    std::int32_t back() const noexcept { return data()[anzahl_ - 1]; }
    // std::out_of_range beyond the end, with the text std::vector::at gives.
    std::int32_t at(std::size_t position) const;

    // For the interfaces that take a vector.
    operator std::vector<std::int32_t>() const { return std::vector<std::int32_t>(begin(), end()); }

    void swap(IndexVektor& other) noexcept;

private:
    std::uint32_t anzahl_;
    union {
        std::int32_t imObjekt_[kImObjekt];
        std::int32_t* aufHeap_;
    };
};

// Element by element, a proper prefix first, as std::vector compares.
bool operator==(const IndexVektor& a, const IndexVektor& b) noexcept;
std::strong_ordering operator<=>(const IndexVektor& a, const IndexVektor& b) noexcept;
bool operator==(const IndexVektor& a, const std::vector<std::int32_t>& b) noexcept;

}  // namespace mirtakrules_51_0
