/*
 * Checks a bank code in two stages: a pattern over the whole text, then a search for the captured
 * country in a fixed list. The single shared instance holds no data, and the pattern is compiled
 * on the first call.
 */
#include "runtime/verifiers/BICVerifier.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "runtime/core/RegexPattern.h"
#include "runtime/verifiers/VordefinierteTypen.h"

namespace mirtakrules_51_0 {

namespace {

// Sorted in byte order for the binary search.
constexpr std::array<std::string_view, 45> kBicLaender{
    "AD", "AT", "BE", "BG", "BL", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB",
    "GF", "GI", "GP", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU", "LV", "MC", "MF",
    "MQ", "MT", "NL", "NO", "PL", "PM", "PT", "RE", "RO", "SE", "SI", "SK", "SM", "VA", "YT"};

}  // namespace

const BICVerifier& BICVerifier::getInstance() {
    static const BICVerifier instance;
    return instance;
}

int BICVerifier::verify(const std::string& value, const IDefdatenSteuernummer*) const {
    static const RegexPattern pattern =
        RegexPattern::compile("[a-zA-Z]{4}([a-zA-Z]{2})[0-9a-zA-Z]{2}([0-9a-zA-Z]{3})?", 0);
    RegexMatcher m(value, pattern);
    if (!m.matchesAll()) {
        return fehlerid::BicForm;
    }
    // Group 1 holds characters 5 and 6, so "ABCDDE12" is looked up as "DE". The comparison is by
    // exact bytes against capital letters.
    return std::binary_search(kBicLaender.begin(), kBicLaender.end(), m.group(1))
               ? fehlerid::Gueltig
               : fehlerid::BicLand;
}

}  // namespace mirtakrules_51_0
