// The catalogue of formal-error texts: by run-time formal error id (1 to 88) for the
// formal check and the field formats, and by error key and verifier id for the
// predefined field types. Loaded once per process on the first lookup; every
// instance shares the one catalogue.
#pragma once

#include <map>
#include <string>

#include "runtime/control/IFeldtypVordefiniertFehlerIds.h"
#include "runtime/control/IFormaleFehlerConstants.h"

namespace mirtakrules_51_0 {

using FehlerIdZuFehlertextMap = std::map<int, std::string>;

class DefaultFehlerLookup : public IFeldtypVordefiniertFehlerIds, public IFormaleFehlerConstants {
public:
    ~DefaultFehlerLookup() override = default;

    // Id 0 gives "" without loading. An unknown key, or an id the key has no text
    // for (and no text for every id), throws std::runtime_error.
    virtual std::string getFehlertext(const std::string& errorKey, int fehlerId) const;
    // Id 0 gives "" without loading; an unknown id throws std::runtime_error.
    virtual std::string getFehlertext(int fehlerId) const;

    // Loads the catalogue unless it is loaded; a failed load throws
    // std::runtime_error and is tried again by the next lookup.
    static void initFehlertexte();
    // The built-in catalogue as UTF-8 JSON text.
    static std::string getKatalogDokument();
    // A catalogue text with its German placeholders in the run-time form.
    static std::string konvertiereParameter(const std::string& text);
};

// The process-wide instance that the field formats look their texts up with.
const DefaultFehlerLookup& defaultFehlerLookup();

}  // namespace mirtakrules_51_0
