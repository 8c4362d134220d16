/*
 * Builds, reads and swaps iteration positions; a state made without a parent gets a null one.
 */
#include "runtime/core/IterationState.h"

#include <stdexcept>
#include <utility>

namespace mirtakrules_51_0 {

IterationState::IterationState(IndexVektor indices, std::string semanticValue)
    : IterationState(std::move(indices), std::move(semanticValue), nullptr) {}

IterationState::IterationState(IndexVektor indices, std::string semanticValue, const IterationState* parent)
    : indices_(std::move(indices)), semanticValue_(std::move(semanticValue)), parent_(parent) {}

std::int32_t IterationState::getLastIndex() const {
    // The check has to come first, since back() reads without one.
    if (indices_.empty()) {
        throw std::out_of_range("invalid vector subscript");
    }
    return indices_.back();
}

void IterationState::swap(IterationState& other) noexcept {
    indices_.swap(other.indices_);
    semanticValue_.swap(other.semanticValue_);
    // Only the pointers change places; the parent states themselves are not touched.
    std::swap(parent_, other.parent_);
}

}  // namespace mirtakrules_51_0
