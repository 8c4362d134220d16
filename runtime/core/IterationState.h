// The position a rule's iteration has reached: the sub-area number and one
// occurrence per index level, the semantic value chosen at a semantic level, and
// the state of the enclosing iteration.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/IndexVektor.h"

namespace mirtakrules_51_0 {

class IterationState {
public:
    // Entry 0 of the indices is the sub-area number, entry k the occurrence at
    // index level k - 1.
    IterationState(IndexVektor indices, std::string semanticValue);
    // The parent is not owned and must outlive the state.
    IterationState(IndexVektor indices, std::string semanticValue, const IterationState* parent);
    IterationState(const IterationState&) = default;
    IterationState(IterationState&&) noexcept = default;
    IterationState& operator=(const IterationState&) = default;
    IterationState& operator=(IterationState&&) noexcept = default;
    virtual ~IterationState() = default;

    // std::out_of_range beyond the indices.
    std::int32_t getIndex(std::size_t position) const { return indices_.at(position); }
    const IndexVektor& getIndices() const { return indices_; }
    const IterationState* getParent() const { return parent_; }
    const std::string& getSemanticValue() const { return semanticValue_; }
    // The innermost index; std::out_of_range for a state without indices.
    std::int32_t getLastIndex() const;
    bool isEmpty() const { return indices_.empty() && semanticValue_.empty(); }

    void swap(IterationState& other) noexcept;

private:
    IndexVektor indices_;
    std::string semanticValue_;
    const IterationState* parent_;
};

}  // namespace mirtakrules_51_0
