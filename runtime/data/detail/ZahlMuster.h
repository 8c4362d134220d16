// The shapes of decimal numbers that the number format checks: an optional or
// required sign, digits before the separator, and no, an optional or a required
// separator with digits after it. Each stands for a whole-value expression such as
// "[-]?[0-9]+(\.[0-9]{0,2})?" and is matched over the text without one.
#pragma once

#include <cstdint>
#include <string_view>

namespace mirtakrules_51_0::detail {

struct ZahlMuster {
    enum class Nachkomma { Ohne, Optional, Pflicht };

    // A shape that matches nothing.
    ZahlMuster() = default;
    // At least one digit before the separator, at most maxVorkomma (-1: no limit).
    ZahlMuster(char vorzeichen, bool vorzeichenPflicht, std::int32_t maxVorkomma, Nachkomma nachkomma,
               std::int32_t minNachkomma, std::int32_t maxNachkomma)
        : gueltig(true), vorzeichen(vorzeichen), vorzeichenPflicht(vorzeichenPflicht), maxVorkomma(maxVorkomma),
          nachkomma(nachkomma), minNachkomma(minNachkomma), maxNachkomma(maxNachkomma) {}

    // False for a shape the format does not call for: it matches nothing.
    bool gueltig = false;
    char vorzeichen = '-';
    bool vorzeichenPflicht = false;
    std::int32_t minVorkomma = 1;
    std::int32_t maxVorkomma = -1;  // -1: no limit
    Nachkomma nachkomma = Nachkomma::Ohne;
    std::int32_t minNachkomma = 1;
    std::int32_t maxNachkomma = -1;  // -1: no limit

    // Whether the whole text has the shape, with `trenner` as the separator.
    bool passt(std::string_view text, char trenner) const;
};

}  // namespace mirtakrules_51_0::detail
