#include "runtime/data/detail/KatalogTexte.h"

#include <stdexcept>

namespace mirtakrules_51_0::detail {

// Kept here until the formal-error catalogue is linked into the module; the texts
// are the catalogue's, already in run-time form.
std::string katalogText(int fehlerId) {
    switch (fehlerId) {
    case KATALOG_PFLICHTFELD:
        return "'$<fieldName>$': Das Feld muss angegeben werden.";
    case KATALOG_UNGUELTIGER_WERT:
        return "Das Feld '$Feld$' enthält einen ungültigen Wert.";
    default:
        throw std::runtime_error("Unbekannte fehlerId '" + std::to_string(fehlerId) + "'\n");
    }
}

}  // namespace mirtakrules_51_0::detail
