/*
 * Fetches the default text and, if it starts with "Feld" and has a colon, keeps what follows the
 * first colon, without leading whitespace.
 */
#include "runtime/control/UtilFehlerLookup.h"

namespace mirtakrules_51_0 {

std::string UtilFehlerLookup::getFehlertext(const std::string& errorKey, int fehlerId) const {
    std::string text = DefaultFehlerLookup::getFehlertext(errorKey, fehlerId);
    const std::size_t doppelpunkt = text.find(':');
    if (text.starts_with("Feld") && doppelpunkt != std::string::npos) {
        const std::size_t rest = text.find_first_not_of(" \t\n\v\f\r", doppelpunkt + 1);
        // With only whitespace behind the colon, substr(npos) would throw std::out_of_range.
        return rest == std::string::npos ? std::string() : text.substr(rest);
    }
    return text;
}

}  // namespace mirtakrules_51_0
