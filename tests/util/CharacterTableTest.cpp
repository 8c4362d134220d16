/*
 * Checks the character table, its lookup and its agreement with the script that generates it. The
 * first 512 records are reached directly by code point; the higher ones follow in ascending order,
 * and a code point without a record yields one marked 0xFFFF. Sample rows, totals and the borders
 * of both areas are tested, and then the generator is run again and its output compared with the
 * committed source.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "util/CharacterTable.h"

namespace {

using tarq::util::utf8str::CharacterRecord;
using tarq::util::utf8str::CharacterTable;
using tarq::util::utf8str::kCharacterTableSize;
using tarq::util::utf8str::lookupCharacter;

using Fields = std::array<std::uint16_t, 10>;

// Gathers a record into an array so that one comparison covers all ten fields. The order here must
// match the order of the values in the cases below.
Fields fieldsOf(const CharacterRecord& r) {
    return {r.codePoint, r.reserved1, r.characterClass, r.reserved2, r.subclass,
            r.reserved3, r.eightBitCode, r.admitted, r.casePartner, r.reserved4};
}

TEST(CharacterTable, TellingRows) {
    struct Case {
        const char* name;
        std::uint16_t cp;
        Fields fields;
    };
    const Case cases[] = {
        {"NUL is absent", 0x0000, {0xffff, 0, 0x14, 0, 0x14, 0, 0, 0, 0, 0}},
        {"tab", 0x0009, {0x0009, 0, 0, 0, 1, 0, 0x09, 0, 0, 0}},
        {"A", 0x0041, {0x0041, 0, 5, 0, 6, 0, 0x41, 1, 0x61, 0}},
        {"dollar", 0x0024, {0x0024, 0, 8, 0, 0x0d, 0, 0x24, 1, 0, 0}},
        {"three quarters", 0x00BE, {0x00be, 0, 2, 0, 0, 0, 0, 0, 0, 0}},
        {"sharp s", 0x00DF, {0x00df, 0, 5, 0, 7, 0, 0xdf, 1, 0, 0}},
        {"S caron", 0x0160, {0x0160, 0, 5, 0, 6, 0, 0xa6, 1, 0x161, 0}},
        {"capital sharp s", 0x1E9E, {0x1e9e, 0, 5, 0, 6, 0, 0, 0, 0xdf, 0}},
        {"euro", 0x20AC, {0x20ac, 0, 8, 0, 0x0d, 0, 0xa4, 1, 0, 0}},
        {"section sign is a symbol", 0x00A7, {0x00a7, 0, 8, 0, 0, 0, 0xa7, 1, 0, 0}},
        {"ordinal a is lower case", 0x00AA, {0x00aa, 0, 5, 0, 7, 0, 0xaa, 1, 0, 0}},
        {"copyright has a byte but is not admitted", 0x00A9, {0x00a9, 0, 8, 0, 0, 0, 0xa9, 0, 0, 0}},
        {"y diaeresis", 0x00FF, {0x00ff, 0, 5, 0, 7, 0, 0xff, 1, 0x178, 0}},
        {"dotted capital I has no partner", 0x0130, {0x0130, 0, 5, 0, 6, 0, 0, 0, 0, 0}},
        {"dotless i has no partner", 0x0131, {0x0131, 0, 5, 0, 7, 0, 0, 0, 0, 0}},
        {"schwa", 0x0259, {0x0259, 0, 5, 0, 7, 0, 0, 0, 0x18f, 0}},
        {"ezh", 0x01B7, {0x01b7, 0, 5, 0, 6, 0, 0, 0, 0x292, 0}},
        {"no-break space is absent", 0x00A0, {0xffff, 0, 0x14, 0, 0x14, 0, 0, 0, 0, 0}},
        {"A circumflex dot below has no partner", 0x1EAC, {0x1eac, 0, 5, 0, 6, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fieldsOf(lookupCharacter(c.cp)), c.fields) << c.name;
    }
}

TEST(CharacterTable, CountsAndLayout) {
    int inRepertoire = 0, admitted = 0, high = 0;
    for (std::size_t i = 0; i < kCharacterTableSize; ++i) {
        const CharacterRecord& r = CharacterTable[i];
        if (!r.inTable()) {
            continue;
        }
        ++inRepertoire;
        admitted += r.admitted;
        if (i < 512) {
            EXPECT_EQ(r.codePoint, i) << "direct record " << i;
        } else {
            ++high;
            // For record 512 the predecessor is the direct record 511, so that one has to be
            // present for the comparison to hold.
            EXPECT_LT(CharacterTable[i - 1].codePoint, r.codePoint) << "record " << i;
        }
    }
    // The totals fit together: 481 less the 137 high records leaves 344 direct ones, and records
    // 512 to 648 are exactly those 137.
    EXPECT_EQ(inRepertoire, 481);
    EXPECT_EQ(admitted, 186);
    EXPECT_EQ(high, 137);
    EXPECT_EQ(CharacterTable[512].codePoint, 0x0218);
    EXPECT_EQ(CharacterTable[648].codePoint, 0x20AC);
    EXPECT_FALSE(CharacterTable[649].inTable());
}

TEST(CharacterTable, Lookup) {
    EXPECT_EQ(lookupCharacter(0x0100).codePoint, 0x0100);
    EXPECT_EQ(lookupCharacter(0x0100).casePartner, 0x0101);
    EXPECT_EQ(lookupCharacter(0x4E00).codePoint, 0xFFFF);
    EXPECT_EQ(lookupCharacter(0x0219).codePoint, 0x0219);
    // This point lies between existing high records, while 0x20AD lies just past the last one;
    // both must give the absent record and not a neighbour.
    EXPECT_EQ(lookupCharacter(0x0300).codePoint, 0xFFFF);
    EXPECT_EQ(lookupCharacter(0xFFFF).codePoint, 0xFFFF);
    EXPECT_EQ(lookupCharacter(0x20AD).codePoint, 0xFFFF);
}

// Binary mode keeps line ends as they are, so the comparison is byte for byte. A file that cannot
// be opened yields an empty text.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The committed table must be what the generator writes today.
TEST(CharacterTable, MatchesGenerator) {
    if (std::system("python3 --version > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "python3 not available";
    }
    // The new table goes to the build directory, so the committed file is never overwritten by the
    // test.
    const std::string out = std::string(PEMO_BINARY_DIR) + "/CharacterTableData.regenerated.cpp";
    const std::string cmd = std::string("python3 ") + PEMO_SOURCE_DIR + "/tools/gen_character_table.py " + out;
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both whole files.
    EXPECT_TRUE(readFile(out) == readFile(std::string(PEMO_SOURCE_DIR) + "/util/CharacterTableData.cpp"))
        << "util/CharacterTableData.cpp differs from the output of tools/gen_character_table.py";
    // Reached after a mismatch too, since the check above does not end the test.
    std::remove(out.c_str());
}

}  // namespace
