// A formal-error lookup for texts that a verifier puts behind a prefix of its own:
// a text that starts with the field label "Feld ...:" loses it.
#pragma once

#include <string>

#include "runtime/control/DefaultFehlerLookup.h"

namespace mirtakrules_51_0 {

class UtilFehlerLookup : public DefaultFehlerLookup {
public:
    ~UtilFehlerLookup() override = default;

    using DefaultFehlerLookup::getFehlertext;
    std::string getFehlertext(const std::string& errorKey, int fehlerId) const override;
};

}  // namespace mirtakrules_51_0
