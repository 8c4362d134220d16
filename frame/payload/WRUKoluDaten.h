// A payload block's receipt references: the Kolu id and the Verifikations id of the
// payload's root and a reference id per field address. The payload reader fills it
// through the run time's IKoluDaten; every block holds one by value.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "frame/payload/WRUIdentifier.h"
#include "runtime/data/IKoluDaten.h"

namespace tarq::wru2 {

class WRUKoluDaten : public mirtakrules_51_0::IKoluDaten {
public:
    using ReferenzIds = std::map<WRUIdentifier, std::string>;

    WRUKoluDaten() = default;
    WRUKoluDaten(const WRUKoluDaten&) = default;
    WRUKoluDaten& operator=(const WRUKoluDaten&) = default;
    ~WRUKoluDaten() override = default;

    std::string getReferenzId(const mirtakrules_51_0::IIdentifier* feld) const override;
    // Replaces an earlier id for an equal address; an empty index list throws
    // std::invalid_argument.
    void setReferenzId(const mirtakrules_51_0::IIdentifier* feld,
                       const std::string& referenzId) override;
    std::string getKoluId() const override { return koluId_; }
    void setKoluId(const std::string& koluId) override { koluId_ = koluId; }
    std::string getVerifikationsId() const override { return verifikationsId_; }
    void setVerifikationsId(const std::string& verifikationsId) override {
        verifikationsId_ = verifikationsId;
    }
    // Over the reference ids in address order; the caller owns it and deletes it
    // before this object.
    mirtakrules_51_0::IKoluDatenIterator* createIterator() const override;

    // Both ids empty and no reference id.
    bool isEmpty() const;
    std::size_t getAnzahlReferenzIds() const { return referenzIds_.size(); }
    // Keeps both ids.
    void clearReferenzIds() { referenzIds_.clear(); }
    const ReferenzIds& getReferenzIds() const { return referenzIds_; }

private:
    std::string koluId_;
    std::string verifikationsId_;
    ReferenzIds referenzIds_;
};

}  // namespace tarq::wru2
