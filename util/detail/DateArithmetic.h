// Millisecond arithmetic and padded parts of the simple date types. Their setters
// store any value, so products and sums of absurd parts wrap round instead of
// overflowing.
#pragma once

#include <cstdint>
#include <string>

#include "util/Conversions.h"
#include "util/StringUtils.h"

namespace tarq::util::detail {

inline constexpr std::int64_t kMillisecondsPerDay = 86400000;

inline std::int64_t wrappingMultiply(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

inline std::int64_t wrappingAdd(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

inline std::int64_t wrappingNegate(std::int64_t a) {
    return static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(a));
}

// A part of a date or time in decimal, with leading zeros to the width.
inline std::string zeroPadded(int value, std::size_t width) { return utf8str::pad(util::toString(value), width, '0'); }

}  // namespace tarq::util::detail
