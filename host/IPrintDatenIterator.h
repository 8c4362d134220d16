// The print engine's iterator over the values of a payload block, in address
// order; the current entry is read before `next`. Its signatures match the run
// time's IDatenIterator, so that one iterator can implement both.
#pragma once

#include <string>

namespace tarq::plugin2::iface {

class IPrintIdentifier;

class IPrintDatenIterator {
public:
    virtual ~IPrintDatenIterator() = default;
    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    // The block's own address of the entry, not the caller's: valid while the entry
    // exists, also past `next` and past the iterator, which an engine may rely on.
    virtual const IPrintIdentifier* getIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

}  // namespace tarq::plugin2::iface
