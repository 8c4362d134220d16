// The negative values with fixed meanings wherever the run time stores an occurrence
// index, a sub-area number or a layer bound; real occurrences count from 1.
#pragma once

#include <cstdint>

namespace mirtakrules_51_0 {

// Only in a layer range: start and end come from the current iteration state
// (written "e" in reference texts).
inline constexpr std::int32_t IndexFromState = -1;
// Not given: the sub-area number of a field that has none; passes every resolution
// step unchanged.
inline constexpr std::int32_t IndexNone = -2;
// Any occurrence at this level; the identifier's semantic index says which one.
inline constexpr std::int32_t IndexWildcard = -4;
// A semantic lookup found no occurrence whose index field holds the wanted value.
inline constexpr std::int32_t IndexNotFound = -5;
// Only in templates: chosen by the iteration state's semantic value; becomes
// IndexWildcard plus a literal semantic index once an identifier is formed.
inline constexpr std::int32_t IndexSemantic = -6;

}  // namespace mirtakrules_51_0
