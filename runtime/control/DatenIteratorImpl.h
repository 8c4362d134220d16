// The walk over a DatenImpl in address order.
#pragma once

#include <string>

#include "runtime/control/DatenImpl.h"
#include "runtime/data/IDatenIterator.h"

namespace mirtakrules_51_0 {

class DatenIteratorImpl : public IDatenIterator {
public:
    explicit DatenIteratorImpl(const DatenImpl& daten);
    ~DatenIteratorImpl() override = default;

    bool hasNext() const override;
    void next() override;
    // Valid while the DatenImpl lives; null past the end.
    const IIdentifier* getIdentifier() const override;
    // "" past the end.
    std::string getWert() const override;

private:
    DatenImpl::Werte::const_iterator position_;
    DatenImpl::Werte::const_iterator ende_;
    const DatenImpl* daten_;
};

}  // namespace mirtakrules_51_0
