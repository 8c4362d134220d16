// The print engine's view of one payload block during one print: field values by
// address, iterators, field properties from the metadata, the block's place in
// the request, its control data and the print parameters.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace tarq::plugin2::iface {

class IControlData;
class INutzdatenblock;
class IPrintDatenIterator;
class IPrintIdentifier;
class IPrintParameter;

class IPrintDaten {
public:
    virtual ~IPrintDaten() = default;
    virtual std::string getWert(const IPrintIdentifier& id) const = 0;
    // Owned by the caller.
    virtual IPrintDatenIterator* createIterator() const = 0;
    virtual std::string getIndizierterPfad(const IPrintIdentifier& id) const = 0;
    virtual std::string getIndexFeldWert(const IPrintIdentifier& id) const = 0;
    virtual std::string getFeldtyp(const IPrintIdentifier& id) const = 0;
    virtual std::string getIndexFeldName(const IPrintIdentifier& id) const = 0;
    virtual std::string getOberflaechenwert(const std::string& fieldName, const std::string& value) const = 0;
    virtual std::string getSonderdruck(const IPrintIdentifier& id) const = 0;
    virtual std::string getFormat(const IPrintIdentifier& id) const = 0;
    virtual std::int32_t getNachkommastellen(const IPrintIdentifier& id) const = 0;
    virtual std::string getReferenzId(const IPrintIdentifier& id) const = 0;
    virtual bool reserved12() const = 0;
    virtual bool reserved13() const = 0;
    virtual bool isA12DV() const = 0;
    virtual bool hasKoluDaten() const = 0;
    virtual IControlData* getAuftrag() const = 0;
    virtual IPrintParameter* getDruckParameter() const = 0;
    virtual INutzdatenblock* getNutzdatenblock() const = 0;
    // True and a new iterator from the path's first occurrence on; false leaves `iterator` alone.
    virtual bool createIteratorAb(const std::string& path, std::shared_ptr<IPrintDatenIterator>& iterator) const = 0;
    virtual bool findeWert(const std::string& path) const = 0;
    virtual bool getPfadName(const std::string& uniqueName, std::string& path) const = 0;
    virtual std::int32_t getBlockIndex() const = 0;
    virtual std::int32_t getAnzahlBloecke() const = 0;
    virtual std::string getPdfDateiname() const = 0;
    virtual void setStatus(bool status) = 0;
    virtual std::string getEindeutigenWert(const std::string& uniqueName) const = 0;
};

}  // namespace tarq::plugin2::iface
