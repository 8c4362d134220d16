/*
 * Computes MD5 digests of data that may arrive in pieces. update collects bytes in block_ and
 * calls transform for each full 64 bytes, which mixes them into state_; finalize pads the message,
 * appends its length and stores the result in digest_. The low word of bitCount_ also tells how
 * full block_ is. compare reads only digest_, so both objects must be finalized first. finalize
 * does not reset the state, so a separate message needs a new object.
 */
#include "util/MD5.h"

#include <cstring>

namespace tarq::digest {

namespace {

// One row per round; the step number modulo 4 picks the column.
constexpr std::uint32_t kShift[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// The sine table of RFC 1321: floor(abs(sin(i + 1)) * 2^32).
constexpr std::uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// n must lie between 1 and 31, since a shift by 32 is undefined; the amounts in kShift range from
// 4 to 23.
std::uint32_t rotateLeft(std::uint32_t x, std::uint32_t n) { return (x << n) | (x >> (32 - n)); }

void putLittleEndian(std::uint8_t* out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

}  // namespace

MD5::MD5()
    : bitCount_{0, 0}, state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}, block_{}, digest_{} {}

void MD5::transform() {
    std::uint32_t x[16];
    for (int i = 0; i < 16; ++i) {
        // Assembling the word from bytes gives the same result on any host byte order. The casts
        // come before the shifts because a plain byte would be promoted to signed int.
        x[i] = static_cast<std::uint32_t>(block_[4 * i]) | (static_cast<std::uint32_t>(block_[4 * i + 1]) << 8) |
               (static_cast<std::uint32_t>(block_[4 * i + 2]) << 16) |
               (static_cast<std::uint32_t>(block_[4 * i + 3]) << 24);
    }
    std::uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    for (std::uint32_t i = 0; i < 64; ++i) {
        const std::uint32_t round = i / 16;
        std::uint32_t f = 0;
        std::uint32_t g = 0;
        switch (round) {
            case 0:
                f = (b & c) | (~b & d);
                g = i;
                break;
            case 1:
                f = (d & b) | (~d & c);
                // Each round reads all 16 words once in its own order; this one starts with 1, 6,
                // 11, 0.
                g = (5 * i + 1) % 16;
                break;
            case 2:
                f = b ^ c ^ d;
                g = (3 * i + 5) % 16;
                break;
            default:
                f = c ^ (b | ~d);
                g = (7 * i) % 16;
                break;
        }
        // Uses the old values of all four variables, so it has to be computed before they move
        // along.
        const std::uint32_t next = b + rotateLeft(a + f + kSine[i] + x[g], kShift[round][i % 4]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
}

void MD5::update(const void* bytes, std::size_t offset, std::size_t count) {
    const auto* input = static_cast<const std::uint8_t*>(bytes) + offset;
    // Bytes so far modulo 64: after 70 bytes the count is 560 bits, and the next byte goes to
    // index 6.
    std::size_t index = (bitCount_[0] >> 3) & 0x3F;
    for (std::size_t i = 0; i < count; ++i) {
        // The bit count is a 64-bit number in two words; carry into the high one.
        bitCount_[0] += 8;
        // The sum is below 8 only after the low word has wrapped round.
        if (bitCount_[0] < 8) {
            ++bitCount_[1];
        }
        block_[index++] = input[i];
        if (index == 64) {
            transform();
            index = 0;
        }
    }
}

MD5::Digest MD5::finalize() {
    std::uint8_t length[8];
    // The length has to be saved before the padding, because update counts the padding bytes as
    // well.
    putLittleEndian(length, bitCount_[0]);
    putLittleEndian(length + 4, bitCount_[1]);
    static constexpr std::uint8_t kPadding[64] = {0x80};
    const std::size_t index = (bitCount_[0] >> 3) & 0x3F;
    // Fills up to byte 56 of a block, leaving 8 for the length. After 3 bytes it adds 53; after 60
    // it adds 60, which completes this block and starts another. The result lies between 1 and 64,
    // so the 0x80 byte is always included and kPadding is long enough.
    update(kPadding, 0, index < 56 ? 56 - index : 120 - index);
    // The length goes into the block without being counted, so the object can
    // go on from the padded state.
    std::memcpy(block_ + 56, length, 8);
    transform();
    for (int i = 0; i < 4; ++i) {
        putLittleEndian(digest_.data() + 4 * i, state_[i]);
    }
    return digest_;
}

MD5::Digest MD5::computeDigest(const void* bytes, std::size_t offset, std::size_t count) {
    update(bytes, offset, count);
    return finalize();
}

// Orders digests byte by byte, as memcmp does; 0 means equal.
int MD5::compare(const MD5& a, const MD5& b) { return std::memcmp(a.digest_.data(), b.digest_.data(), 16); }

}  // namespace tarq::digest
