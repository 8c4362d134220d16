/*
 * Accepts five characters for public bodies, or nine digits with an optional three-character
 * branch. The weighted sum of the nine digits must be divisible by 97, either as it stands or
 * after adding 55. Each of these two variants has its own limits on the number formed by the first
 * seven digits.
 */
#include "runtime/verifiers/ustid/UstIdNrLaenderValidatoren.h"
#include "runtime/verifiers/ustid/detail/Pruefrechnung.h"

namespace mirtakrules_51_0 {

using namespace detail;

namespace {

// Government departments ("GD" 000 to 499) and health authorities ("HA" 500 to 999).
bool behoerdeGueltig(const std::string& rest) {
    const auto g = zahlAus(rest, 2, 3);
    if (!g) {
        return false;
    }
    const std::string_view art = std::string_view(rest).substr(0, 2);
    return (art == "GD" && *g <= 499) || (art == "HA" && *g >= 500 && *g <= 999);
}

bool liegtIn(std::int32_t p, std::int32_t von, std::int32_t bis) {
    return p >= von && p <= bis;
}

}  // namespace

bool BritannienValidator::validate(const std::string& rest) const {
    if (rest.size() == 5) {
        return behoerdeGueltig(rest);
    }
    if (rest.size() != 9 && rest.size() != 12) {
        return false;
    }
    if (rest.size() == 12) {
        const auto branch = zahlAus(rest, 9, 3);
        if (!branch || *branch == 0) {
            return false;
        }
    }
    const auto nummer = zahlAus(rest, 0, 9);
    const auto d = ziffernGenau(std::string_view(rest).substr(0, 9), 9);
    const auto p = zahlAus(rest, 0, 7);
    if (!nummer || *nummer == 0 || d.empty() || !p) {
        return false;
    }
    // The weights 10 and 1 let the last two digits enter the sum as one two-digit number.
    const int s = gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2, 10, 1});
    if (s % 97 == 0) {
        return !liegtIn(*p, 100000, 999999) && !liegtIn(*p, 9490001, 9700000) &&
               !liegtIn(*p, 9990001, 9999999);
    }
    // A sum of 42 passes here, since 42 + 55 = 97; the first seven digits must then be 0 or at
    // least 1000001.
    if ((s + 55) % 97 == 0) {
        return *p == 0 || *p > 1000000;
    }
    return false;
}

}  // namespace mirtakrules_51_0
