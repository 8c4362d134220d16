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
    // Owned by the payload; valid while the payload lives and is not changed.
    virtual const IIdentifier* getIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

}  // namespace mirtakrules_51_0
