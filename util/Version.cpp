/*
 * Reads, prints and compares four-part version numbers. Both text constructors go through read,
 * which collects the digit runs and pads them to four parts; toString and compare rely on that
 * minimum when they index the first four without a size check. Further parts stay in numbers_ but
 * affect neither printing nor comparison.
 */
#include "util/Version.h"

#include <algorithm>
#include <ostream>

#include "util/Conversions.h"

namespace tarq::util {

namespace {

constexpr std::size_t kParts = 4;
constexpr int kLargestPart = 32767;

}  // namespace

Version::Version() : numbers_(kParts, 0) {}

// Leaves complete_ false even though four parts are given, since that flag describes text that was
// read.
Version::Version(int first, int second, int third, int fourth)
    : numbers_{static_cast<std::int16_t>(first), static_cast<std::int16_t>(second),
               static_cast<std::int16_t>(third), static_cast<std::int16_t>(fourth)} {}

Version::Version(const char* text) { read(text == nullptr ? std::string_view() : std::string_view(text)); }

Version::Version(const std::string& text) { read(text); }

void Version::read(std::string_view text) {
    numbers_.clear();
    int value = 0;
    bool inNumber = false;
    bool stopped = false;
    // Appends the number that just ended; false when it does not fit, which ends
    // the reading.
    auto flush = [&] {
        // Without a pending number nothing is appended, so the two characters of ", " separate
        // just once.
        if (inNumber) {
            if (value > kLargestPart) {
                return false;
            }
            numbers_.push_back(static_cast<std::int16_t>(value));
        }
        inNumber = false;
        value = 0;
        return true;
    };
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            inNumber = true;
            // Cap the value once it is too large, so long digit runs cannot overflow.
            value = std::min(value * 10 + (c - '0'), kLargestPart + 1);
        } else if (!flush()) {
            // The oversized part is dropped along with the rest: "1.40000.3" yields 1, 0, 0, 0 and
            // stays incomplete.
            stopped = true;
            break;
        }
    }
    if (!stopped) {
        // A number at the very end has no separator after it to trigger the append.
        flush();
    }
    complete_ = numbers_.size() >= kParts;
    if (numbers_.size() < kParts) {
        numbers_.resize(kParts, 0);
    }
}

std::string Version::toString() const {
    bool allZero = true;
    for (std::size_t i = 0; i < kParts; ++i) {
        allZero = allZero && numbers_[i] == 0;
    }
    // Streaming such a version therefore writes no digits at all.
    if (allZero) {
        return {};
    }
    std::string out;
    for (std::size_t i = 0; i < kParts; ++i) {
        if (i > 0) {
            out += ", ";
        }
        out += util::toString(static_cast<int>(numbers_[i]));
    }
    return out;
}

int Version::compare(const Version& other) const {
    for (std::size_t i = 0; i < kParts; ++i) {
        if (numbers_[i] != other.numbers_[i]) {
            return numbers_[i] < other.numbers_[i] ? -1 : 1;
        }
    }
    return 0;
}

std::ostream& operator<<(std::ostream& out, const Version& version) { return out << version.toString(); }

std::string getVersionString() { return "39.2.0.0"; }

// Built from text rather than four numbers, so isComplete() is true for the result.
std::unique_ptr<Version> getFileVersion() { return std::make_unique<Version>("2024, 41, 2, 4"); }

std::unique_ptr<Version> getProductVersion() { return std::make_unique<Version>("41, 2, 4, 0"); }

}  // namespace tarq::util
