// The print engine's view of one payload block during one print: values by
// address, iterators, field properties from the data type's metadata, receipt
// references, the block's place in the request, its control data and print
// parameters. Building it prepares the block for printing once: missing index
// fields get their defaults and occurrences are renumbered in index order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/IPrintDaten.h"
#include "runtime/data/DarstellungsInformation.h"

namespace mirtakrules_51_0 {
class IMetaDatenartVZApp;
class IMetaFeld;
class IWRValidator;
}  // namespace mirtakrules_51_0

namespace tarq::wru2 {
class WRUDaten;
}

namespace tarq::pemo {

class PrintDaten : public plugin2::iface::IPrintDaten {
public:
    // Nothing but the file name is owned; block, validator, control data and print
    // parameters must outlive the view. Without a validator the view answers from
    // the values alone and the block stays as read.
    PrintDaten(wru2::WRUDaten& block, std::int32_t blockIndex, std::int32_t blockCount,
               mirtakrules_51_0::IWRValidator* validator, plugin2::iface::IControlData* controlData,
               std::string pdfDateiname, plugin2::iface::IPrintParameter* druckParameter);
    PrintDaten(const PrintDaten&) = delete;
    PrintDaten& operator=(const PrintDaten&) = delete;
    ~PrintDaten() override;

    std::string getWert(const plugin2::iface::IPrintIdentifier& id) const override;
    plugin2::iface::IPrintDatenIterator* createIterator() const override;
    std::string getIndizierterPfad(const plugin2::iface::IPrintIdentifier& id) const override;
    // Empty while the status flag is set.
    std::string getIndexFeldWert(const plugin2::iface::IPrintIdentifier& id) const override;
    std::string getFeldtyp(const plugin2::iface::IPrintIdentifier& id) const override;
    // Empty while the status flag is set.
    std::string getIndexFeldName(const plugin2::iface::IPrintIdentifier& id) const override;
    // The display text of an enumeration key, by the field's own conversion; the
    // value itself for a key the field does not know and for other fields.
    std::string getOberflaechenwert(const std::string& fieldName, const std::string& value) const override;
    std::string getSonderdruck(const plugin2::iface::IPrintIdentifier& id) const override;
    std::string getFormat(const plugin2::iface::IPrintIdentifier& id) const override;
    // -1 for a field without decimals, 0 for one without metadata.
    std::int32_t getNachkommastellen(const plugin2::iface::IPrintIdentifier& id) const override;
    std::string getReferenzId(const plugin2::iface::IPrintIdentifier& id) const override;
    bool reserved12() const override { return false; }
    bool reserved13() const override { return false; }
    bool isA12DV() const override;
    bool hasKoluDaten() const override;
    plugin2::iface::IControlData* getAuftrag() const override { return controlData_; }
    plugin2::iface::IPrintParameter* getDruckParameter() const override { return druckParameter_; }
    plugin2::iface::INutzdatenblock* getNutzdatenblock() const override;
    bool createIteratorAb(const std::string& path,
                          std::shared_ptr<plugin2::iface::IPrintDatenIterator>& iterator) const override;
    bool findeWert(const std::string& path) const override;
    bool getPfadName(const std::string& uniqueName, std::string& path) const override;
    std::int32_t getBlockIndex() const override { return blockIndex_; }
    std::int32_t getAnzahlBloecke() const override { return blockCount_; }
    std::string getPdfDateiname() const override { return pdfDateiname_; }
    void setStatus(bool status) override { status_ = status; }
    // AbortPrintException when the name gives no unique field of the data type.
    std::string getEindeutigenWert(const std::string& uniqueName) const override;

    std::string getFeldName(const plugin2::iface::IPrintIdentifier& id) const;

private:
    const mirtakrules_51_0::IMetaDatenartVZApp* metadaten() const;
    // Null, with the "nicht gefunden" message, for a field the metadata do not know.
    const mirtakrules_51_0::IMetaFeld* metaFeld(const std::string& name) const;
    std::string kennzahlText(const plugin2::iface::IPrintIdentifier& id, bool zusatz) const;

    wru2::WRUDaten& block_;
    std::int32_t blockIndex_;
    std::int32_t blockCount_;
    mirtakrules_51_0::IWRValidator* validator_;
    plugin2::iface::IControlData* controlData_;
    plugin2::iface::IPrintParameter* druckParameter_;
    std::string pdfDateiname_;
    bool status_ = false;
    // "KonvertiereEnumerationen" = "j": the fields' own conversion then gives the
    // display texts of enumeration keys.
    mirtakrules_51_0::DarstellungsInformation darstellung_;
};

}  // namespace tarq::pemo
