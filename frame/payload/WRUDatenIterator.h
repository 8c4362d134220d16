// The walk over a block's values in address order, for the run time (IDatenIterator)
// and the print engine (IPrintDatenIterator) alike. It does not own the block, which
// must outlive it and stay unchanged while it is used; the address it hands out
// holds until the next step.
#pragma once

#include <string>

#include "frame/payload/WRUDaten.h"
#include "host/IPrintDatenIterator.h"
#include "runtime/data/IDatenIterator.h"

namespace tarq::wru2 {

class WRUDatenIterator : public mirtakrules_51_0::IDatenIterator,
                         public plugin2::iface::IPrintDatenIterator {
public:
    // From `from` to `end` of one block's value map.
    WRUDatenIterator(WRUDaten::Werte::const_iterator from, WRUDaten::Werte::const_iterator end);
    ~WRUDatenIterator() override = default;

    bool hasNext() const override { return position_ != ende_; }
    void next() override;
    // The address inside the block; null past the end.
    const WRUIdentifier* getIdentifier() const override;
    // "" past the end.
    std::string getWert() const override;

private:
    WRUDaten::Werte::const_iterator position_;
    WRUDaten::Werte::const_iterator ende_;
};

}  // namespace tarq::wru2
