// The walk over a block's values in address order, for the run time (IDatenIterator)
// and the print engine (IPrintDatenIterator). It does not own the block, which must
// outlive it and stay unchanged while it is used. The two faces hand out addresses
// differently:
// - the run time's is one object inside the iterator, refilled at every step: the
//   run time reads it only until next() and clones what it keeps, and an object
//   per entry would not fit the memory a block of millions of entries may take;
// - the print engine's is the block's own object for the entry, the same at every
//   hand-out, valid as long as the block lives, for an engine may keep it past the
//   step and past the iterator.
#pragma once

#include <string>

#include "frame/payload/WRUDaten.h"
#include "host/IPrintDatenIterator.h"
#include "runtime/data/IDatenIterator.h"

namespace tarq::wru2 {

namespace detail {

// Each face under its own getIdentifier, which the two interfaces otherwise share;
// `Iterator` answers them, without another virtual call.
template <class Iterator>
class LaufzeitSicht : public mirtakrules_51_0::IDatenIterator {
public:
    const mirtakrules_51_0::IIdentifier* getIdentifier() const final {
        return static_cast<const Iterator*>(this)->laufzeitAdresse();
    }
};

template <class Iterator>
class DruckSicht : public plugin2::iface::IPrintDatenIterator {
public:
    const plugin2::iface::IPrintIdentifier* getIdentifier() const final {
        return static_cast<const Iterator*>(this)->druckAdresse();
    }
};

}  // namespace detail

class WRUDatenIterator final : public detail::LaufzeitSicht<WRUDatenIterator>,
                               public detail::DruckSicht<WRUDatenIterator> {
public:
    // From `from` to the end of the block's value map.
    WRUDatenIterator(const WRUDaten& block, WRUDaten::Werte::const_iterator from);
    ~WRUDatenIterator() override = default;

    bool hasNext() const override { return position_ != ende_; }
    void next() override;
    // "" past the end.
    std::string getWert() const override;

private:
    friend class detail::LaufzeitSicht<WRUDatenIterator>;
    friend class detail::DruckSicht<WRUDatenIterator>;

    // Null past the end, for either face.
    const WRUIdentifier* laufzeitAdresse() const;
    const WRUIdentifier* druckAdresse() const;

    const WRUDaten* block_;
    WRUDaten::Werte::const_iterator position_;
    WRUDaten::Werte::const_iterator ende_;
};

}  // namespace tarq::wru2
