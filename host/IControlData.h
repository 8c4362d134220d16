// The control data of a request: case kind, print wishes, rule-kind flags and the
// transfer-header data. The print road fixes positions 4, 19, 22, 23 and 24
// (counted after the destructor); the gaps hold host operations that the module
// does not use.
#pragma once

#include <string>

namespace tarq::plugin2::iface {

class ITransferDetails;

class IControlData {
public:
    virtual ~IControlData() = default;
    virtual bool isEchtfall() const = 0;                                  // 1: a real case
    virtual bool isTestfall() const = 0;                                  // 2
    virtual bool isDruckAngefordert() const = 0;                          // 3: a PDF is wanted
    virtual ITransferDetails* getTransferDetails() = 0;                   // 4
    virtual bool isPdfAnAufrufer() const = 0;                             // 5: PDF goes to the caller
    // Rule kind: hints not requested -> mandatory and error rules; requested ->
    // all rules when `isAlleRegelnAngefordert`, else hint rules only.
    virtual bool isHinweisPruefungAngefordert() const = 0;                // 6
    virtual bool isAlleRegelnAngefordert() const = 0;                     // 7
    virtual void reserved08() {}
    virtual void reserved09() {}
    virtual void reserved10() {}
    virtual void reserved11() {}
    virtual void reserved12() {}
    virtual void reserved13() {}
    virtual void reserved14() {}
    virtual void reserved15() {}
    virtual void reserved16() {}
    virtual void reserved17() {}
    virtual void reserved18() {}
    virtual int isVorschau() const = 0;                                   // 19: non-zero for a preview
    virtual void reserved20() {}
    virtual void reserved21() {}
    virtual std::string getPdfDateipfad() const = 0;                      // 22: may hold "%t"
    virtual std::string getFusszeile() const = 0;                         // 23
    virtual void* getPdfAusgabe() const = 0;                              // 24: non-null: bare file name
};

// The extended control data of newer hosts, reached by a cast of IControlData.
class IControlData2 : public IControlData {
public:
    // Processing flags registered by name, such as "TARQ_VALIDIERE_OHNE_FREIGABEDATUM".
    virtual bool isBearbeitungsflagGesetzt(const std::string& name) const = 0;
};

}  // namespace tarq::plugin2::iface
