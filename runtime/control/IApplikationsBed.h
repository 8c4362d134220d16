// An application condition that the frame registers by name; a rule that depends on
// it asks init() whether it applies. init() comes before the destructor in the
// vtable, as the frame's condition handlers are built against that order.
#pragma once

#include <set>

namespace mirtakrules_51_0 {

class IDaten;
class IIdentifier;
class ILogger;

// The payload addresses that have formal errors in the run (not owned).
using FormaleFehlerMenge = std::set<const IIdentifier*>;

class IApplikationsBed {
public:
    // daten: the run's payload; feld: the address the asking rule evaluates;
    // scratch: an empty set the run discards afterwards; formaleFehler: read only.
    // The rule controller reads true as False (0) and false as True (2).
    virtual bool init(const IDaten& daten, const IIdentifier& feld, FormaleFehlerMenge& scratch,
                      const FormaleFehlerMenge& formaleFehler, ILogger* logger) = 0;
    virtual ~IApplikationsBed() = default;
};

}  // namespace mirtakrules_51_0
