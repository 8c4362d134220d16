// A four-part version number such as the module's file version "2024, 41, 2, 4":
// built from numbers or read loosely from text, written with ", " between the
// parts, and compared by its first four parts.
#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarq::util {

class Version {
public:
    Version();
    Version(int first, int second, int third, int fourth);
    // Every run of decimal digits is one part; anything else separates parts.
    // Reading stops at a part beyond 32767. Fewer than four parts are filled up
    // with 0 and leave the version incomplete.
    Version(const char* text);
    Version(const std::string& text);
    virtual ~Version() = default;

    Version(const Version&) = default;
    Version& operator=(const Version&) = default;

    // The first four parts joined by ", "; empty when all four are 0.
    std::string toString() const;

    void setFirst(std::int16_t value) { numbers_[0] = value; }
    void setSecond(std::int16_t value) { numbers_[1] = value; }
    void setThird(std::int16_t value) { numbers_[2] = value; }
    void setFourth(std::int16_t value) { numbers_[3] = value; }

    // True when the last text read held at least four parts.
    bool isComplete() const { return complete_; }
    // All parts read, at least four.
    const std::vector<std::int16_t>& numbers() const { return numbers_; }

    // Three-way comparison of the first four parts: negative, 0 or positive.
    int compare(const Version& other) const;
    bool operator==(const Version& other) const { return compare(other) == 0; }
    std::strong_ordering operator<=>(const Version& other) const { return compare(other) <=> 0; }

private:
    void read(std::string_view text);

    bool complete_ = false;
    std::vector<std::int16_t> numbers_;
};

std::ostream& operator<<(std::ostream& out, const Version& version);

// The library version announced to the host: "39.2.0.0".
std::string getVersionString();
// The module's file version "2024, 41, 2, 4" and product version "41, 2, 4, 0".
std::unique_ptr<Version> getFileVersion();
std::unique_ptr<Version> getProductVersion();

}  // namespace tarq::util
