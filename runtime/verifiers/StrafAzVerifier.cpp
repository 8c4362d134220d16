#include "runtime/verifiers/StrafAzVerifier.h"

#include <cstdint>

#include "runtime/core/RegexPattern.h"
#include "runtime/verifiers/VordefinierteTypen.h"

namespace mirtakrules_51_0 {

namespace {

std::uint64_t ziffernWert(const std::string& ziffern) {
    std::uint64_t n = 0;
    for (char c : ziffern) {
        n = n * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return n;
}

}  // namespace

const StrafAzVerifier& StrafAzVerifier::getInstance() {
    static const StrafAzVerifier instance;
    return instance;
}

int StrafAzVerifier::verify(const std::string& value, const IDefdatenSteuernummer*) const {
    static const RegexPattern pattern =
        RegexPattern::compile("[0-9]{4}D[0-9]{4}[0-9]{7}[0-9]{1}", 0);
    if (!RegexMatcher(value, pattern).matchesAll()) {
        return fehlerid::StrafAzForm;
    }
    // The fifteen digits without the "D" as one number.
    const std::uint64_t n = ziffernWert(value.substr(0, 4) + value.substr(5, 11));
    // The published check digits come from the product reduced to 64 bits, not from
    // the true product: unsigned arithmetic wraps exactly so, and the conversion to
    // signed is two's complement.
    const auto p = static_cast<std::int64_t>(n * std::uint64_t{298765432});
    const std::int64_t r = p % 11;
    const auto erwartet = static_cast<int>((11 - r) % 10);
    return value[16] - '0' == erwartet ? fehlerid::Gueltig : fehlerid::StrafAzPruefziffer;
}

}  // namespace mirtakrules_51_0
