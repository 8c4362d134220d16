// The payload of a data type with substituted names as the validation run sees it:
// addresses from the run are translated back before the payload is asked, and the
// addresses handed to the run carry the substituted path. Read-only.
#pragma once

#include "runtime/data/IDaten.h"
#include "runtime/data/IDatenIterator.h"

#include <memory>
#include <set>
#include <string>

namespace mirtakrules_51_0 {

class EBilanzIdentifierMap;

class EBilanzDaten : public IDaten {
public:
    // Both are borrowed for the run.
    EBilanzDaten(const IDaten& daten, EBilanzIdentifierMap& adressen) : daten_(daten), adressen_(adressen) {}

    std::string getWert(const IIdentifier* feld) const override;
    std::string getIndizierterPfad(const IIdentifier* feld) const override;
    IDatenIterator* createIterator() const override;
    // Always throws std::runtime_error; nothing is stored.
    void addWert(const IIdentifier* feld, std::string wert) override;

    // The validator's form of every given address.
    std::set<const IIdentifier*> uebersetze(const std::set<const IIdentifier*>& adressen) const;
    EBilanzIdentifierMap& getAdressen() const { return adressen_; }

private:
    const IDaten& daten_;
    EBilanzIdentifierMap& adressen_;
};

class EBilanzDatenIterator : public IDatenIterator {
public:
    // Takes ownership of the wrapped iterator.
    EBilanzDatenIterator(const EBilanzDaten& daten, IDatenIterator* iterator) : daten_(daten), iterator_(iterator) {}

    bool hasNext() const override { return iterator_ != nullptr && iterator_->hasNext(); }
    void next() override { iterator_->next(); }
    const IIdentifier* getIdentifier() const override;
    std::string getWert() const override { return iterator_->getWert(); }

private:
    const EBilanzDaten& daten_;
    std::unique_ptr<IDatenIterator> iterator_;
};

}  // namespace mirtakrules_51_0
