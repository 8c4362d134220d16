/*
 * Seeds Mersenne Twister engines and draws texts and integers from them. Time, process id and
 * processor clock are digested into a seed whose low half starts an engine; the caller passes that
 * engine to each drawing function, which advances it and keeps no other state.
 */
#include "util/Random.h"

#include <unistd.h>

#include <ctime>
#include <stdexcept>

#include "util/MD5.h"
#include "util/StringUtils.h"
#include "util/TarqDate.h"

namespace tarq::util {

namespace {

// Enough draws for any request whose excluded words leave candidates; beyond
// them the words exclude every text of the length.
constexpr std::size_t kMaxDraws = 100000;

// Shifting instead of copying memory gives the same bytes on hosts of either byte order:
// 0x01020304 is fed as 04 03 02 01.
template <typename T>
void feedLittleEndian(digest::MD5& md5, T value) {
    std::uint8_t bytes[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        bytes[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i));
    }
    md5.computeDigest(bytes, 0, sizeof(T));
}

}  // namespace

std::uint64_t randomSeed() {
    digest::MD5 md5;
    feedLittleEndian(md5, static_cast<std::uint64_t>(TarqDate().getTotalMilliseconds()));
    feedLittleEndian(md5, static_cast<std::uint32_t>(getpid()));
    feedLittleEndian(md5, static_cast<std::uint32_t>(std::clock()));
    const digest::MD5::Digest d = md5.finalize();
    std::uint64_t seed = 0;
    // d[0] is shifted in last and ends up lowest, so createRandomEngine uses digest bytes 0 to 3.
    for (int i = 7; i >= 0; --i) {
        seed = (seed << 8) | d[static_cast<std::size_t>(i)];
    }
    return seed;
}

RandomEngine createRandomEngine() { return RandomEngine(static_cast<std::uint32_t>(randomSeed())); }

std::string randomString(RandomEngine& engine, std::size_t length) { return randomString(engine, length, {}); }

std::string randomString(RandomEngine& engine, std::size_t length, const std::set<std::string>& excluded) {
    std::string text;
    if (length == 0) {
        return text;
    }
    std::uniform_int_distribution<std::size_t> index(0, kRandomAlphabet.size() - 1);
    for (std::size_t draws = 0; draws < kMaxDraws; ++draws) {
        text.push_back(kRandomAlphabet[index(engine)]);
        if (text.size() < length) {
            continue;
        }
        // The text has exactly the wanted length here, so it keeps that length only if no word
        // occurs in it. With length 3 and "AB" excluded, "XAB" shrinks to "X" and drawing goes on.
        for (const auto& word : excluded) {
            text = removeAll(text, word);
        }
        if (text.size() == length) {
            return text;
        }
    }
    throw std::runtime_error("Kein Zufallstext der verlangten L\xC3\xA4nge ohne die ausgeschlossenen W\xC3\xB6rter gefunden");
}

std::int32_t randomInt(RandomEngine& engine, std::int32_t min, std::int32_t max) {
    if (min >= max) {
        throw std::range_error("Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
    }
    // The distribution includes both bounds, and min < max keeps max - 1 from overflowing.
    return std::uniform_int_distribution<std::int32_t>(min, max - 1)(engine);
}

// The shift drops the lowest bit of the 32-bit output, so the result also fits a signed 32-bit
// integer.
std::uint32_t randomNumber(RandomEngine& engine) { return static_cast<std::uint32_t>(engine()) >> 1; }

}  // namespace tarq::util
