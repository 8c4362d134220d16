// Short random strings over an alphabet of easily told-apart characters (no 0 and
// no O), optionally avoiding given words, and random integers, from a Mersenne
// Twister that each caller creates and owns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <string_view>

namespace tarq::util {

using RandomEngine = std::mt19937;

// The digits 1 to 9 and the capital letters without O.
inline constexpr std::string_view kRandomAlphabet = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

// A chain of MD5 digests over the current time, the process id and the processor
// clock.
std::uint64_t randomSeed();
// A new engine seeded with the low 32 bits of randomSeed.
RandomEngine createRandomEngine();

// A text of `length` characters of the alphabet (the empty text for length 0).
std::string randomString(RandomEngine& engine, std::size_t length);
// The same, containing none of the excluded words. Throws std::runtime_error when
// the words leave no such text to be found.
std::string randomString(RandomEngine& engine, std::size_t length, const std::set<std::string>& excluded);
// Uniform in [min, max); std::range_error when min is not below max.
std::int32_t randomInt(RandomEngine& engine, std::int32_t min, std::int32_t max);
// One engine output without its top bit: 0 to 2147483647.
std::uint32_t randomNumber(RandomEngine& engine);

}  // namespace tarq::util
