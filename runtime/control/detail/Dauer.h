// Elapsed time as the validation logger writes it: whole microseconds, truncated,
// in a 32-bit number (a longer span shows the largest such number).
#pragma once

#include <cstdint>
#include <limits>

namespace mirtakrules_51_0::detail {

constexpr std::int32_t nanosZuMikros(std::int64_t nanos) {
    const std::int64_t micros = nanos / 1000;
    if (micros > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (micros < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(micros);
}

}  // namespace mirtakrules_51_0::detail
