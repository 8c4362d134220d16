/*
 * Steps through the map inside a DatenImpl without copying it, holding its begin and end, so the
 * object must outlive the walk; past the end, next does nothing and the getters give empty
 * results.
 */
#include "runtime/control/DatenIteratorImpl.h"

namespace mirtakrules_51_0 {

DatenIteratorImpl::DatenIteratorImpl(const DatenImpl& daten)
    : position_(daten.getWerte().begin()), ende_(daten.getWerte().end()), daten_(&daten) {}

bool DatenIteratorImpl::hasNext() const {
    return position_ != ende_;
}

void DatenIteratorImpl::next() {
    if (position_ != ende_) {
        ++position_;
    }
}

const IIdentifier* DatenIteratorImpl::getIdentifier() const {
    return position_ == ende_ ? nullptr : &position_->first;
}

std::string DatenIteratorImpl::getWert() const {
    return position_ == ende_ ? std::string() : daten_->getWert(&position_->first);
}

}  // namespace mirtakrules_51_0
