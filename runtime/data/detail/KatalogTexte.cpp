/*
 * Forwards to the shared default lookup on each call and caches nothing itself.
 */
#include "runtime/data/detail/KatalogTexte.h"

#include "runtime/control/DefaultFehlerLookup.h"

namespace mirtakrules_51_0::detail {

std::string katalogText(int fehlerId) { return defaultFehlerLookup().getFehlertext(fehlerId); }

}  // namespace mirtakrules_51_0::detail
