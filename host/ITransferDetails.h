// The transfer-header data of a request, reached through its control data: the
// data type, sender and recipient values, and what the print road shows of the
// transmission. Some positions are fixed by the print road; the gaps hold host
// operations that the module does not use.
#pragma once

#include <string>

namespace tarq::plugin2::iface {

class ITransferDetails {
public:
    virtual ~ITransferDetails() = default;
    virtual std::string getDatenart() const = 0;                          // 1
    virtual std::string getDateinamenTeil() const = 0;                    // 2
    virtual void setEmpfaengerId(const std::string& id) = 0;              // 3
    virtual std::string getZeitstempel() const = 0;                       // 4: 14 digits or empty
    virtual void setEmpfaengerWert(const std::string& value) = 0;         // 5
    virtual std::string getEmpfaengerId() const = 0;                      // 6
    virtual std::string getHerstellerId() const = 0;                      // 7
    virtual std::string getTestmerker() const = 0;                        // 8
    virtual std::string getEmpfaengerWert() const = 0;                    // 9
    virtual std::string getHashCode() const = 0;                          // 10
    virtual void reserved11() {}                                          // 11
    virtual void reserved12() {}                                          // 12
    virtual std::string getVersandart() const = 0;                        // 13
    virtual void reserved14() {}                                          // 14
    virtual void reserved15() {}                                          // 15
    virtual void reserved16() {}                                          // 16
    virtual unsigned char isSigniert() const = 0;                         // 17
};

}  // namespace tarq::plugin2::iface
