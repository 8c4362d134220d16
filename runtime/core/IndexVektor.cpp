/*
 * Manages storage that is a union of six in-place values and a heap pointer. No flag records which
 * member is live: the count alone decides, so wherever the count changes, the storage has to
 * change with it. Assignment builds a temporary and swaps it in; the old contents go away with the
 * temporary.
 */
#include "runtime/core/IndexVektor.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace mirtakrules_51_0 {

IndexVektor::IndexVektor(const std::int32_t* werte, std::size_t anzahl) : anzahl_(static_cast<std::uint32_t>(anzahl)) {
    // The count is kept in 32 bits; the throw comes before any allocation.
    if (anzahl > 0xFFFFFFFFu) {
        throw std::length_error("IndexVektor: zu viele Indizes");
    }
    std::int32_t* ziel = imObjekt_;
    if (anzahl > kImObjekt) {
        aufHeap_ = new std::int32_t[anzahl];
        ziel = aufHeap_;
    }
    std::copy(werte, werte + anzahl, ziel);
}

IndexVektor::IndexVektor(IndexVektor&& other) noexcept : anzahl_(other.anzahl_) {
    if (anzahl_ > kImObjekt) {
        aufHeap_ = std::exchange(other.aufHeap_, nullptr);
    } else {
        std::copy(other.imObjekt_, other.imObjekt_ + anzahl_, imObjekt_);
    }
    // Count 0 puts the source in the in-place state, so its destructor does not delete the array
    // taken from it.
    other.anzahl_ = 0;
}

IndexVektor& IndexVektor::operator=(const IndexVektor& other) {
    IndexVektor kopie(other);
    swap(kopie);
    return *this;
}

// Self-assignment keeps the values: the temporary takes them, and the swap brings them back.
IndexVektor& IndexVektor::operator=(IndexVektor&& other) noexcept {
    IndexVektor genommen(std::move(other));
    swap(genommen);
    return *this;
}

IndexVektor::~IndexVektor() {
    if (anzahl_ > kImObjekt) {
        delete[] aufHeap_;
    }
}

void IndexVektor::swap(IndexVektor& other) noexcept {
    IndexVektor* a = this;
    IndexVektor* b = &other;
    if (a->anzahl_ > kImObjekt && b->anzahl_ > kImObjekt) {
        std::swap(a->aufHeap_, b->aufHeap_);
    } else if (a->anzahl_ <= kImObjekt && b->anzahl_ <= kImObjekt) {
        std::swap(a->imObjekt_, b->imObjekt_);
    } else {
        if (a->anzahl_ <= kImObjekt) {
            std::swap(a, b);
        }
        // a holds a heap array, b its values in place.
        std::int32_t* heap = a->aufHeap_;
        // This overwrites the storage of a's pointer, hence the copy in heap. With counts 7 and 2,
        // two values are copied and the seven change owner by pointer.
        std::copy(b->imObjekt_, b->imObjekt_ + b->anzahl_, a->imObjekt_);
        b->aufHeap_ = heap;
    }
    std::swap(anzahl_, other.anzahl_);
}

std::int32_t IndexVektor::at(std::size_t position) const {
    if (position >= anzahl_) {
        throw std::out_of_range("vector::_M_range_check: __n (which is " + std::to_string(position) +
                                ") >= this->size() (which is " + std::to_string(anzahl_) + ")");
    }
    return data()[position];
}

bool operator==(const IndexVektor& a, const IndexVektor& b) noexcept {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// {1, 2} sorts before {1, 2, 0}, and {1, -4} before {1, 1}.
std::strong_ordering operator<=>(const IndexVektor& a, const IndexVektor& b) noexcept {
    return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end());
}

bool operator==(const IndexVektor& a, const std::vector<std::int32_t>& b) noexcept {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace mirtakrules_51_0
