/*
 * Checks the MD5 digest against published values and the helpers for random texts and numbers. An
 * MD5 object collects input through update, and finalize closes the digest; computeDigest does
 * both in one call. Neither returns the object to its starting state, so each message needs a new
 * object. The random functions take the engine from the caller, which lets a test repeat a
 * sequence by seeding it again.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <stdexcept>
#include <string>

#include "util/MD5.h"
#include "util/Random.h"

namespace {

using tarq::digest::MD5;

std::string hex(const MD5::Digest& d) {
    std::string out;
    // Room for two hex digits and the closing zero. The width in the format keeps a leading zero,
    // without which the text would be shorter than 32 characters.
    char buf[3];
    for (const auto b : d) {
        std::snprintf(buf, sizeof buf, "%02x", b);
        out += buf;
    }
    return out;
}

// The test suite of RFC 1321.
TEST(MD5, Rfc1321Suite) {
    struct Case {
        std::string message;
        const char* digest;
    };
    // The lengths matter as much as the contents. The 62 characters of the sixth message leave no
    // room in a 64-byte block for the padding mark and the eight length bytes, so a second block
    // is needed. The last message has 80 characters and crosses a block boundary by itself.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) {
        MD5 md5;
        EXPECT_EQ(hex(md5.computeDigest(c.message.data(), 0, c.message.size())), c.digest) << c.message;
        // digest returns the finished result again without computing anything new into it.
        EXPECT_EQ(hex(md5.digest()), c.digest);
        // The same message fed in pieces, from an offset into a larger buffer.
        const std::string framed = "xx" + c.message;
        MD5 pieces;
        // For "abc" the half is 1: the first call takes one byte from offset 2, the second takes
        // two bytes from offset 3. For the empty message both calls pass length 0, which must be
        // harmless.
        const std::size_t half = c.message.size() / 2;
        pieces.update(framed.data(), 2, half);
        pieces.update(framed.data(), 2 + half, c.message.size() - half);
        EXPECT_EQ(hex(pieces.finalize()), c.digest) << c.message;
        EXPECT_EQ(MD5::compare(md5, pieces), 0);
    }
    // A million bytes fill exactly 15625 blocks of 64, so the padding forms a block of its own.
    const std::string million(1000000, 'a');
    MD5 big;
    EXPECT_EQ(hex(big.computeDigest(million.data(), 0, million.size())), "7707d6ae4e027c70eea2a935c2296f21");
}

// Pins down that an object used twice does not give the digest of the second message alone.
// Callers have to create a new object for each message.
TEST(MD5, FinalizeDoesNotReset) {
    MD5 chained;
    chained.computeDigest("a", 0, 1);
    const MD5::Digest second = chained.computeDigest("a", 0, 1);
    MD5 fresh;
    EXPECT_NE(second, fresh.computeDigest("a", 0, 1)) << "the second digest continues the first";
    EXPECT_NE(MD5::compare(chained, fresh), 0);
}

TEST(Random, Strings) {
    tarq::util::RandomEngine engine = tarq::util::createRandomEngine();
    for (int i = 0; i < 200; ++i) {
        const std::string s = tarq::util::randomString(engine, 12);
        ASSERT_EQ(s.size(), 12u);
        EXPECT_EQ(s.find_first_not_of(tarq::util::kRandomAlphabet), std::string::npos) << s;
        // The alphabet leaves out the digit 0 and the capital O.
        EXPECT_EQ(s.find_first_of("0O"), std::string::npos) << s;
    }
    EXPECT_EQ(tarq::util::randomString(engine, 0), "");

    // Exclude every three-character text but one family; the result is never excluded.
    tarq::util::RandomEngine seeded(42);
    const std::string first = tarq::util::randomString(seeded, 3);
    // Seeding again returns the engine to the state that produced the first text, so the loop
    // starts where that excluded text came from.
    seeded.seed(42);
    // An excluded text counts wherever it appears in the result: "A" rules out each text that
    // contains an A, not just the text "A".
    const std::set<std::string> excluded = {first, "A", "1"};
    for (int i = 0; i < 100; ++i) {
        const std::string s = tarq::util::randomString(seeded, 3, excluded);
        EXPECT_EQ(s.size(), 3u);
        EXPECT_NE(s, first);
        EXPECT_EQ(s.find_first_of("A1"), std::string::npos) << s;
    }
    std::set<std::string> everything;
    for (const char c : tarq::util::kRandomAlphabet) {
        everything.insert(std::string(1, c));
    }
    // With each single character excluded no text can pass, so the search has to give up with an
    // exception rather than try forever.
    EXPECT_THROW(tarq::util::randomString(seeded, 2, everything), std::runtime_error) << "no hang";
}

TEST(Random, Numbers) {
    tarq::util::RandomEngine engine = tarq::util::createRandomEngine();
    try {
        // The upper bound is exclusive, so an interval from 5 to 5 is empty and raises an error,
        // as does a reversed one.
        tarq::util::randomInt(engine, 5, 5);
        ADD_FAILURE() << "no exception";
    } catch (const std::range_error& e) {
        EXPECT_STREQ(e.what(), "Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
    }
    EXPECT_THROW(tarq::util::randomInt(engine, 6, 5), std::range_error);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(tarq::util::randomInt(engine, 5, 6), 5);
        // Possible values are -3 to 2, six in all. A thousand draws make it practically certain
        // that each turns up, which the size check after the loop relies on.
        const int v = tarq::util::randomInt(engine, -3, 3);
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 3);
        seen.insert(v);
        // The value stays below 2 to the power of 31, so it also fits a signed 32-bit integer
        // without turning negative.
        EXPECT_LT(tarq::util::randomNumber(engine), 0x80000000u);
    }
    EXPECT_EQ(seen.size(), 6u);
    // The interval at the very bottom of the range holds one value, which must come back without
    // overflow.
    EXPECT_EQ(tarq::util::randomInt(engine, INT32_MIN, INT32_MIN + 1), INT32_MIN);
}

}  // namespace
