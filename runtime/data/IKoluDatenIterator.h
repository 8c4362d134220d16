// A walk over the address and reference-id pairs of a payload's receipt references
// (IKoluDaten), with the same protocol as IDatenIterator.
#pragma once

#include <string>

namespace mirtakrules_51_0 {

class IIdentifier;

class IKoluDatenIterator {
public:
    virtual ~IKoluDatenIterator() = default;

    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    virtual const IIdentifier* getIdentifier() const = 0;
    virtual std::string getReferenzId() const = 0;
};

}  // namespace mirtakrules_51_0
