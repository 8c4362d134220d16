// The formal-error catalogue as read from its JSON document: texts by run-time id
// and by error key and verifier id, placeholders already converted.
#pragma once

#include <map>
#include <string>

#include "runtime/control/DefaultFehlerLookup.h"

namespace mirtakrules_51_0::detail {

struct FehlerKatalog {
    std::map<int, std::string> nachId;
    std::map<std::string, FehlerIdZuFehlertextMap> nachErrorKey;
};

// Reads a catalogue document; any fault (unreadable JSON, a missing member, a
// duplicate id, a mixed -1 entry, not exactly 88 run-time entries) throws
// std::runtime_error "Fehler beim Initialisieren der Fehlertexte: " + detail.
FehlerKatalog leseFehlerKatalog(const std::string& dokument);

}  // namespace mirtakrules_51_0::detail
