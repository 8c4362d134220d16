/*
 * Accepts eight digits and a capital check letter, which encodes a digit sum modulo 26; numbers
 * beginning with 7, 8 or 12 are refused.
 */
#include "runtime/verifiers/ustid/UstIdNrLaenderValidatoren.h"
#include "runtime/verifiers/ustid/detail/Pruefrechnung.h"

namespace mirtakrules_51_0 {

using namespace detail;

bool ZypernValidator::validate(const std::string& rest) const {
    static constexpr int kUngerade[10] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
    if (rest.size() != 9) {
        return false;
    }
    const auto d = ziffernGenau(std::string_view(rest).substr(0, 8), 8);
    if (d.empty() || d[0] == 7 || d[0] == 8 || (d[0] == 1 && d[1] == 2)) {
        return false;
    }
    int s = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        // The table applies to the first, third, fifth and seventh digit: "30000005" gives 7 + 1 +
        // 1 + 1 + 5 = 15, so the letter is 'P'.
        s += i % 2 == 0 ? kUngerade[d[i]] : d[i];
    }
    return rest[8] == 'A' + s % 26;
}

}  // namespace mirtakrules_51_0
