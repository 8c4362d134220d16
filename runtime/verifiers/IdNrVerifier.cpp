/*
 * Checks an identification number in a fixed order: length, digits, repetition rule, check digit
 * and last the leading zero. The helpers index the string and subtract '0' without tests of their
 * own, so they may run only after the first two checks have passed.
 */
#include "runtime/verifiers/IdNrVerifier.h"

#include <array>

#include "runtime/core/RegexPattern.h"
#include "runtime/verifiers/VordefinierteTypen.h"

namespace mirtakrules_51_0 {

namespace {

constexpr std::size_t kLaenge = 11;
constexpr std::size_t kOhnePruefziffer = 10;

// Exactly one digit occurs more than once, two or three times, never three in a row.
bool wiederholungsregelGilt(const std::string& ziffern) {
    std::array<int, 10> anzahl{};
    for (std::size_t i = 0; i < kOhnePruefziffer; ++i) {
        ++anzahl[static_cast<std::size_t>(ziffern[i] - '0')];
    }
    // Holds the one repeated digit, or -1 while none is found. Ten different digits leave it at
    // -1, which breaks the rule just as a second repeated digit does.
    int mehrfach = -1;
    for (int z = 0; z < 10; ++z) {
        if (anzahl[static_cast<std::size_t>(z)] > 1) {
            if (mehrfach != -1) {
                return false;
            }
            mehrfach = z;
        }
    }
    if (mehrfach == -1 || anzahl[static_cast<std::size_t>(mehrfach)] > 3) {
        return false;
    }
    const char c = static_cast<char>('0' + mehrfach);
    for (std::size_t i = 0; i + 2 < kOhnePruefziffer; ++i) {
        if (ziffern[i] == c && ziffern[i + 1] == c && ziffern[i + 2] == c) {
            return false;
        }
    }
    return true;
}

// ISO 7064 hybrid MOD 11,10.
int pruefziffer(const std::string& ziffern) {
    // The product stays within 1 to 10, so p is 1 to 10 and only 10 needs mapping to a digit. For
    // 1123456789 the product ends at 1, p is 10 and the check digit is 0.
    int produkt = 10;
    for (std::size_t i = 0; i < kOhnePruefziffer; ++i) {
        int summe = (ziffern[i] - '0' + produkt) % 10;
        if (summe == 0) {
            summe = 10;
        }
        produkt = (2 * summe) % 11;
    }
    const int p = 11 - produkt;
    return p == 10 ? 0 : p;
}

}  // namespace

const IdNrVerifier& IdNrVerifier::getInstance() {
    static const IdNrVerifier instance;
    return instance;
}

int IdNrVerifier::verify(const std::string& value, const IDefdatenSteuernummer*) const {
    static const RegexPattern pattern = RegexPattern::compile("[0-9]{11}", 0);
    if (value.size() != kLaenge) {
        return fehlerid::IdNrLaenge;
    }
    if (!RegexMatcher(value, pattern).matchesAll()) {
        return fehlerid::IdNrKeineZiffern;
    }
    if (!wiederholungsregelGilt(value)) {
        return fehlerid::IdNrWiederholung;
    }
    if (value[kOhnePruefziffer] - '0' != pruefziffer(value)) {
        return fehlerid::IdNrPruefziffer;
    }
    // Tested last, so the test-number id is given only to a number that passed every other check.
    return value[0] == '0' ? fehlerid::IdNrTestnummer : fehlerid::Gueltig;
}

}  // namespace mirtakrules_51_0
