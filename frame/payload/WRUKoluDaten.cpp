/*
 * Keeps reference ids under a copy of the field's address and walks them in map order. Each access
 * by address first builds a WRUIdentifier, so an address without indices throws
 * std::invalid_argument even when only reading.
 */
#include "frame/payload/WRUKoluDaten.h"

#include "frame/payload/WRUKoluDatenIterator.h"

namespace tarq::wru2 {

std::string WRUKoluDaten::getReferenzId(const mirtakrules_51_0::IIdentifier* feld) const {
    if (feld == nullptr) {
        return std::string();
    }
    const auto it = referenzIds_.find(WRUIdentifier(*feld));
    return it == referenzIds_.end() ? std::string() : it->second;
}

void WRUKoluDaten::setReferenzId(const mirtakrules_51_0::IIdentifier* feld,
                                 const std::string& referenzId) {
    if (feld != nullptr) {
        referenzIds_.insert_or_assign(WRUIdentifier(*feld), referenzId);
    }
}

mirtakrules_51_0::IKoluDatenIterator* WRUKoluDaten::createIterator() const {
    return new WRUKoluDatenIterator(*this);
}

bool WRUKoluDaten::isEmpty() const {
    // An entry whose reference id is empty still counts as content.
    return koluId_.empty() && verifikationsId_.empty() && referenzIds_.empty();
}

WRUKoluDatenIterator::WRUKoluDatenIterator(const WRUKoluDaten& daten)
    : position_(daten.getReferenzIds().begin()), ende_(daten.getReferenzIds().end()) {}

void WRUKoluDatenIterator::next() {
    // Advancing past the end of a map is undefined, so further calls leave the position there.
    if (position_ != ende_) {
        ++position_;
    }
}

const mirtakrules_51_0::IIdentifier* WRUKoluDatenIterator::getIdentifier() const {
    // Points at the key inside the map, so it is valid only as long as that entry.
    return position_ == ende_ ? nullptr : &position_->first;
}

std::string WRUKoluDatenIterator::getReferenzId() const {
    return position_ == ende_ ? std::string() : position_->second;
}

}  // namespace tarq::wru2
