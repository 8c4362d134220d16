/*
 * Matches a number text in one pass from left to right, without backtracking: sign, digits,
 * separator, digits, each digit run counted against its range.
 */
#include "runtime/data/detail/ZahlMuster.h"

#include <cstddef>

namespace mirtakrules_51_0::detail {

namespace {

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

// A negative maximum means no limit. The minimum must not be negative, because the cast would turn
// it into a huge count.
bool imBereich(std::size_t anzahl, std::int32_t minimum, std::int32_t maximum) {
    return anzahl >= static_cast<std::size_t>(minimum) &&
           (maximum < 0 || anzahl <= static_cast<std::size_t>(maximum));
}

}  // namespace

bool ZahlMuster::passt(std::string_view text, char trenner) const {
    if (!gueltig) {
        return false;
    }
    std::size_t p = 0;
    if (p < text.size() && text[p] == vorzeichen) {
        ++p;
    } else if (vorzeichenPflicht) {
        return false;
    }
    const std::size_t vorkommaAnfang = p;
    while (p < text.size() && istZiffer(text[p])) {
        ++p;
    }
    if (!imBereich(p - vorkommaAnfang, minVorkomma, maxVorkomma)) {
        return false;
    }
    // The text ended before any separator: "12" fits unless decimals are required. "12," goes on
    // instead and fails when minNachkomma is 1.
    if (p == text.size()) {
        return nachkomma != Nachkomma::Pflicht;
    }
    if (nachkomma == Nachkomma::Ohne || text[p] != trenner) {
        return false;
    }
    const std::size_t nachkommaAnfang = ++p;
    while (p < text.size() && istZiffer(text[p])) {
        ++p;
    }
    return p == text.size() && imBereich(p - nachkommaAnfang, minNachkomma, maxNachkomma);
}

}  // namespace mirtakrules_51_0::detail
