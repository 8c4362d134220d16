// The MD5 message digest of RFC 1321, kept by the library for seeding its random
// strings. finalize closes the message but does not reset the object: further
// input continues the chained state.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tarq::digest {

class MD5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    MD5();
    virtual ~MD5() = default;
    MD5(const MD5&) = default;
    MD5& operator=(const MD5&) = default;

    // Feeds bytes[offset] to bytes[offset + count - 1].
    void update(const void* bytes, std::size_t offset, std::size_t count);
    // Pads and closes the message, stores the digest and returns it.
    Digest finalize();
    // update, then finalize.
    Digest computeDigest(const void* bytes, std::size_t offset, std::size_t count);
    // Bytewise comparison of the stored digests: negative, 0 or positive.
    static int compare(const MD5& a, const MD5& b);

    const Digest& digest() const { return digest_; }

private:
    void transform();

    std::uint32_t bitCount_[2];  // message length in bits, low word first
    std::uint32_t state_[4];
    std::uint8_t block_[64];
    Digest digest_;
};

}  // namespace tarq::digest
