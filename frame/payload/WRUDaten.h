// One payload block of a submission: its header values, its Zusatz/Info texts, the
// value of every field keyed by field address, and its Kolu data. The run time sees
// it as IDaten, the host as INutzdatenblock, the print engine through its iterator.
#pragma once

#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "frame/payload/WRUIdentifier.h"
#include "frame/payload/WRUKoluDaten.h"
#include "frame/payload/WRUWerte.h"
#include "host/INutzdatenblock.h"
#include "runtime/data/IDaten.h"

namespace tarq::plugin2::iface {
class IPrintDatenIterator;
}

namespace tarq::wru2 {

class WRUDatenIterator;

class WRUDaten : public mirtakrules_51_0::IDaten, public plugin2::iface::INutzdatenblock {
public:
    using Werte = WRUWerte;

    // The block path says where the block's payload lies in the envelope.
    explicit WRUDaten(std::string blockPfad);
    WRUDaten(const WRUDaten&) = default;
    WRUDaten& operator=(const WRUDaten&) = delete;
    ~WRUDaten() override = default;

    // "" for a null or absent address; an empty index list throws
    // std::invalid_argument.
    std::string getWert(const mirtakrules_51_0::IIdentifier* feld) const override;
    // Block path + indexedPath of the address; "" for a null address.
    std::string getIndizierterPfad(const mirtakrules_51_0::IIdentifier* feld) const override;
    // On the first value; the caller owns it and deletes it before the block.
    mirtakrules_51_0::IDatenIterator* createIterator() const override;
    // Inserts, or replaces the value of an equal address; a null address is ignored.
    void addWert(const mirtakrules_51_0::IIdentifier* feld, std::string wert) override;
    // On the first value, for the print engine; the caller owns it. The addresses
    // it hands out are the block's own (see WRUDatenIterator).
    plugin2::iface::IPrintDatenIterator* createPrintIterator() const override;
    // Writes the addresses (not the values) to the host log at level 1, unless the
    // host turns that level down.
    virtual void dump() const;
    const std::vector<std::string>& getZusatzInfos() const override { return zusatzInfos_; }
    virtual void addZusatzInfo(const std::string& info) { zusatzInfos_.push_back(info); }

    const std::string& getNutzdatenTicket() const override { return nutzdatenTicket_; }
    void setNutzdatenTicket(const std::string& v) { nutzdatenTicket_ = v; }
    const std::string& getHeaderVersion() const override { return headerVersion_; }
    void setHeaderVersion(const std::string& v) { headerVersion_ = v; }
    const std::string& getNutzdatenVersion() const override { return nutzdatenVersion_; }
    void setNutzdatenVersion(const std::string& v) { nutzdatenVersion_ = v; }
    const std::string& getNutzdatenArt() const override { return nutzdatenArt_; }
    void setNutzdatenArt(const std::string& v) { nutzdatenArt_ = v; }
    const std::string& getEmpfaengerId() const override { return empfaengerId_; }
    void setEmpfaengerId(const std::string& v) { empfaengerId_ = v; }
    const std::string& getEmpfaenger() const override { return empfaenger_; }
    void setEmpfaenger(const std::string& v) { empfaenger_ = v; }
    const std::string& getProduktName() const override { return produktName_; }
    void setProduktName(const std::string& v) { produktName_ = v; }
    const std::string& getProduktVersion() const override { return produktVersion_; }
    void setProduktVersion(const std::string& v) { produktVersion_ = v; }
    const std::string& getDatenLieferant() const override { return datenLieferant_; }
    void setDatenLieferant(const std::string& v) { datenLieferant_ = v; }
    const std::string& getAnhaengeVersion() const override { return anhaengeVersion_; }
    void setAnhaengeVersion(const std::string& v) { anhaengeVersion_ = v; }
    const WRUKoluDaten& getKoluDaten() const { return koluDaten_; }
    WRUKoluDaten& getKoluDaten() { return koluDaten_; }
    void setKoluDaten(const WRUKoluDaten& koluDaten) { koluDaten_ = koluDaten; }
    const std::string& getBlockPfad() const override { return blockPfad_; }
    // The value map, for iterators that start at a given entry.
    const Werte& getWerte() const { return werte_; }
    // Replaces the value map as a whole, for the print view that re-keys a block.
    void setWerte(Werte werte) { werte_ = std::move(werte); }

    // Also true for an address whose value is empty.
    bool hasWert(const mirtakrules_51_0::IIdentifier& feld) const;
    // Inserts only when no equal address is present; answers whether it did.
    bool insertWert(const mirtakrules_51_0::IIdentifier& feld, const std::string& wert);
    // Whether some address's first path element is the text.
    bool hasFieldInForm(const std::string& form) const;

    // Equal value maps, block paths and header values; the Zusatz/Info texts, the
    // attachments version and the Kolu data take no part.
    bool operator==(const WRUDaten& other) const;

private:
    friend class WRUDatenIterator;

    // The addresses the print engine was given, one object per entry, made on the
    // entry's first hand-out: an engine may keep one as long as the block lives.
    // Each block has its own; a copy of a block starts without any.
    class DruckAdressen {
    public:
        DruckAdressen() = default;
        DruckAdressen(const DruckAdressen&) : DruckAdressen() {}
        DruckAdressen& operator=(const DruckAdressen&) = delete;
        // The object for an equal address.
        const WRUIdentifier& fuer(const WRUIdentifier& adresse);

    private:
        // The print engine may walk one block on several threads.
        std::mutex sperre_;
        std::set<WRUIdentifier> adressen_;
    };

    std::string blockPfad_;
    std::string nutzdatenTicket_;
    std::string headerVersion_;
    std::string nutzdatenVersion_;
    std::string nutzdatenArt_;
    std::string empfaengerId_;
    std::string empfaenger_;
    std::string produktName_;
    std::string produktVersion_;
    std::string datenLieferant_;
    std::vector<std::string> zusatzInfos_;
    std::string anhaengeVersion_;
    Werte werte_;
    WRUKoluDaten koluDaten_;
    mutable DruckAdressen druckAdressen_;
};

}  // namespace tarq::wru2
