/*
 * Translates an enumeration key by finding its position in the field's key list and reading the
 * same position in the list of display texts.
 */
#include "print/detail/EnumerationAnzeige.h"

#include <algorithm>
#include <vector>

#include <boost/any.hpp>

#include "runtime/data/IMetaFeld.h"

namespace tarq::pemo::detail {

std::optional<std::string> enumerationAnzeige(const mirtakrules_51_0::IMetaFeld& feld,
                                              const std::string& schluessel) {
    using Liste = std::vector<std::string>;
    // The pointer form of any_cast gives null, not an exception, when the metadata hold no such
    // list.
    const auto* schluesselListe = boost::any_cast<Liste>(&feld.getWert("EnumerationWerte"));
    if (schluesselListe == nullptr || schluesselListe->empty()) {
        return schluessel;
    }
    const auto gefunden = std::find(schluesselListe->begin(), schluesselListe->end(), schluessel);
    if (gefunden == schluesselListe->end()) {
        return std::nullopt;
    }
    const auto position = static_cast<std::size_t>(gefunden - schluesselListe->begin());
    const auto* anzeige = boost::any_cast<Liste>(&feld.getWert("EnumerationOberflaechenwerte"));
    // The display list may be shorter: with two texts, the third key (position 2) is returned
    // itself.
    if (anzeige == nullptr || position >= anzeige->size()) {
        return schluessel;
    }
    return (*anzeige)[position];
}

}  // namespace tarq::pemo::detail
