// The walk over a WRUKoluDaten's reference ids in address order. It does not own
// the data, which must outlive it and stay unchanged while it is used.
#pragma once

#include <string>

#include "frame/payload/WRUKoluDaten.h"
#include "runtime/data/IKoluDatenIterator.h"

namespace tarq::wru2 {

class WRUKoluDatenIterator : public mirtakrules_51_0::IKoluDatenIterator {
public:
    explicit WRUKoluDatenIterator(const WRUKoluDaten& daten);
    ~WRUKoluDatenIterator() override = default;

    bool hasNext() const override { return position_ != ende_; }
    void next() override;
    // Null past the end.
    const mirtakrules_51_0::IIdentifier* getIdentifier() const override;
    // "" past the end.
    std::string getReferenzId() const override;

private:
    WRUKoluDaten::ReferenzIds::const_iterator position_;
    WRUKoluDaten::ReferenzIds::const_iterator ende_;
};

}  // namespace tarq::wru2
