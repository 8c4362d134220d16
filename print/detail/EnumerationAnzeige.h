// The display text of an enumeration key, for the print view. It reads the
// field's key and display lists from the metadata; once the metadata convert
// values themselves (with the single-field check behind it), this is the one
// place to hand the conversion to them.
#pragma once

#include <optional>
#include <string>

namespace mirtakrules_51_0 {
class IMetaFeld;
}

namespace tarq::pemo::detail {

// The display text of the key; the key itself when the field has no display
// texts for it; nullopt when the field's closed key list does not hold it.
std::optional<std::string> enumerationAnzeige(const mirtakrules_51_0::IMetaFeld& feld, const std::string& schluessel);

}  // namespace tarq::pemo::detail
