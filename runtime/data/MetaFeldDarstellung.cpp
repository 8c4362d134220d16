// The parts of MetaFeld that rest on the field formats' checks and on evaluated
// display settings: single-value validation, conversion and display lengths. Until
// those are built in they refuse with std::logic_error instead of guessing.
#include "runtime/data/MetaFeld.h"

#include <stdexcept>

namespace mirtakrules_51_0 {

namespace {
[[noreturn]] void nichtVerfuegbar(const char* was) {
    throw std::logic_error(std::string(was) + " is not built into this module yet");
}
}  // namespace

std::string MetaFeld::konvertiereWert(const std::string&, const DarstellungsInformation*, bool,
                                      const IDefdatenSteuernummer*) const {
    nichtVerfuegbar("MetaFeld::konvertiereWert");
}

boost::any MetaFeld::validierungMitParametern(const std::vector<boost::any>& parameter) const {
    if (parameter.empty()) {
        return getWert(KEY_Validierung);
    }
    nichtVerfuegbar("single-field validation");
}

int MetaFeld::laengeFuerDarstellung(const DarstellungsInformation&, const std::string&) const {
    nichtVerfuegbar("display-dependent field lengths");
}

}  // namespace mirtakrules_51_0
