// The print engine's iterator over the values of a payload block, in address
// order; the current entry is read before `next`. The address is handed out as the
// run time's IDatenIterator hands it out, so that one iterator implements both.
#pragma once

#include <string>

namespace tarq::plugin2::iface {

class IPrintIdentifier;

class IPrintDatenIterator {
public:
    virtual ~IPrintDatenIterator() = default;
    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    virtual const IPrintIdentifier* getIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

}  // namespace tarq::plugin2::iface
