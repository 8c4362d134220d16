// A walk over the address and value pairs of a payload (IDaten). Protocol: while
// hasNext() answers true, read getIdentifier() and getWert(), then call next().
#pragma once

#include <string>

namespace mirtakrules_51_0 {

class IIdentifier;

class IDatenIterator {
public:
    virtual ~IDatenIterator() = default;

    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    // Not the caller's: valid until the next call of next() or the end of the
    // iterator, whichever comes first. A caller that keeps an address clones it.
    virtual const IIdentifier* getIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

}  // namespace mirtakrules_51_0
