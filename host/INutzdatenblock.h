// The host's view of one payload block of a request: its ticket, where it lies in
// the envelope, the values of its payload header and its field values.
#pragma once

#include <string>
#include <vector>

namespace tarq::plugin2::iface {

class IPrintDatenIterator;

class INutzdatenblock {
public:
    virtual ~INutzdatenblock() = default;
    virtual const std::string& getNutzdatenTicket() const = 0;
    virtual const std::string& getBlockPfad() const = 0;
    virtual const std::string& getHeaderVersion() const = 0;
    virtual const std::string& getEmpfaenger() const = 0;
    virtual const std::string& getEmpfaengerId() const = 0;
    virtual const std::string& getProduktName() const = 0;
    virtual const std::string& getProduktVersion() const = 0;
    virtual const std::string& getDatenLieferant() const = 0;
    virtual const std::vector<std::string>& getZusatzInfos() const = 0;
    virtual const std::string& getNutzdatenArt() const = 0;
    virtual const std::string& getNutzdatenVersion() const = 0;
    virtual const std::string& getAnhaengeVersion() const = 0;
    // On the first field value in address order; the caller owns it and deletes it
    // before the block.
    virtual IPrintDatenIterator* createPrintIterator() const = 0;
};

}  // namespace tarq::plugin2::iface
