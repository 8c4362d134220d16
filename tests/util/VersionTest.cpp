/*
 * Checks how Version reads up to four signed 16-bit parts from text, compares them in order and
 * writes them back separated by commas. Numbers beyond the fourth are kept but take no part in
 * comparing or writing.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "util/Version.h"

namespace {

using tarq::util::Version;

TEST(Version, Reading) {
    struct Case {
        const char* text;
        std::vector<std::int16_t> numbers;
        bool complete;
        const char* written;
    };
    // Anything but digits separates numbers, so "V 3 R 2" gives 3 and 2. Missing parts are filled
    // with 0, yet the version counts as complete only if four were read. A number above 32767 ends
    // the reading: after 40000 the 3 is not taken.
    const Case cases[] = {
        {"2024, 41, 2, 4", {2024, 41, 2, 4}, true, "2024, 41, 2, 4"},
        {"1.2", {1, 2, 0, 0}, false, "1, 2, 0, 0"},
        {"1.2.3.4.5", {1, 2, 3, 4, 5}, true, "1, 2, 3, 4"},
        {"7, 40000, 3", {7, 0, 0, 0}, false, "7, 0, 0, 0"},
        {"", {0, 0, 0, 0}, false, ""},
        {"0.0.0.1", {0, 0, 0, 1}, true, "0, 0, 0, 1"},
        {"V 3 R 2", {3, 2, 0, 0}, false, "3, 2, 0, 0"},
        {"1-2-3-4", {1, 2, 3, 4}, true, "1, 2, 3, 4"},
        {"32767.1", {32767, 1, 0, 0}, false, "32767, 1, 0, 0"},
        {"1.99999999999999999999999.2", {1, 0, 0, 0}, false, "1, 0, 0, 0"},
    };
    for (const auto& c : cases) {
        const Version v(c.text);
        EXPECT_EQ(v.numbers(), c.numbers) << c.text;
        EXPECT_EQ(v.isComplete(), c.complete) << c.text;
        EXPECT_EQ(v.toString(), c.written) << c.text;
    }
    // The cast picks the constructor for C strings.
    EXPECT_EQ(Version(static_cast<const char*>(nullptr)).toString(), "");
    EXPECT_EQ(Version(std::string("39.2.0.0")).toString(), "39, 2, 0, 0");
}

TEST(Version, Comparing) {
    EXPECT_GT(Version("2024, 41, 2, 4"), Version("2024, 41, 2, 3"));
    EXPECT_EQ(Version("1.2"), Version(1, 2, 0, 0));
    EXPECT_EQ(Version("1.2.3.4.5"), Version("1.2.3.4.6")) << "parts after the fourth do not count";
    EXPECT_LT(Version(1, 9, 9, 9), Version(2, 0, 0, 0));
    EXPECT_LE(Version(1, 2, 3, 4), Version(1, 2, 3, 4));
    EXPECT_NE(Version(1, 2, 3, 4), Version(1, 2, 4, 3));
    EXPECT_GE(Version(0, 0, 0, 1), Version());
    EXPECT_LT(Version(-1, 0, 0, 0), Version()) << "parts compare as signed";
}

TEST(Version, SettersAndGetters) {
    Version v;
    EXPECT_FALSE(v.isComplete());
    v.setFirst(9);
    v.setFourth(-3);
    EXPECT_EQ(v.toString(), "9, 0, 0, -3");
    std::ostringstream out;
    out << v;
    EXPECT_EQ(out.str(), "9, 0, 0, -3");
    EXPECT_EQ(tarq::util::getVersionString(), "39.2.0.0");
    EXPECT_EQ(tarq::util::getFileVersion()->toString(), "2024, 41, 2, 4");
    // These are the program's own numbers, so a release that changes them has to change these
    // lines.
    EXPECT_EQ(tarq::util::getProductVersion()->toString(), "41, 2, 4, 0");
    EXPECT_TRUE(tarq::util::getProductVersion()->isComplete());
}

}  // namespace
