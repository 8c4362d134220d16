/*
 * Puts a translation layer over a payload. Lookups turn the run's address into the payload's form
 * through the shared address map and then ask the payload, while iteration goes the other way and
 * hands out substituted addresses.
 */
#include "runtime/data/EBilanzDaten.h"

#include "runtime/data/EBilanzIdentifier.h"

#include <stdexcept>

namespace mirtakrules_51_0 {

std::string EBilanzDaten::getWert(const IIdentifier* feld) const {
    // A null address goes to the payload as it is, because the address map throws on null.
    return feld == nullptr ? daten_.getWert(nullptr) : daten_.getWert(adressen_.getExternalIdentifier(feld));
}

std::string EBilanzDaten::getIndizierterPfad(const IIdentifier* feld) const {
    return feld == nullptr ? daten_.getIndizierterPfad(nullptr)
                           : daten_.getIndizierterPfad(adressen_.getExternalIdentifier(feld));
}

IDatenIterator* EBilanzDaten::createIterator() const {
    // The new wrapper owns the payload's iterator and refers to this object, which must outlive
    // it.
    return new EBilanzDatenIterator(*this, daten_.createIterator());
}

void EBilanzDaten::addWert(const IIdentifier*, std::string) {
    throw std::runtime_error("EBilanzDaten::addWert(): not allowed");
}

std::set<const IIdentifier*> EBilanzDaten::uebersetze(const std::set<const IIdentifier*>& adressen) const {
    std::set<const IIdentifier*> uebersetzt;
    for (const auto* adresse : adressen) {
        // Two forms of one address end up as the same map entry, so the result can be smaller than
        // the input; a null element throws.
        uebersetzt.insert(adressen_.getEBilanzIdentifier(adresse));
    }
    return uebersetzt;
}

const IIdentifier* EBilanzDatenIterator::getIdentifier() const {
    return daten_.getAdressen().getEBilanzIdentifier(iterator_->getIdentifier());
}

}  // namespace mirtakrules_51_0
