/*
 * Reads the clock once, at construction; copies keep that time.
 */
#include "runtime/control/ValidierungsModus.h"

#include "runtime/core/GermanClock.h"

namespace mirtakrules_51_0 {

ValidierungsModus::ValidierungsModus() : validierungsDatum(now()) {}

}  // namespace mirtakrules_51_0
