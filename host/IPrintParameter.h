// The opaque print parameters of a print request: conversions that the host
// offers the print classes. Positions 1 and 6 are fixed by the print road; each
// answers 0 for success.
#pragma once

#include <cstdint>
#include <string>

namespace tarq::plugin2::iface {

class IPrintParameter {
public:
    virtual ~IPrintParameter() = default;
    virtual std::int32_t convertSteuernummer(const std::string& in, std::string& out) const = 0;  // 1
    virtual void reserved2() {}
    virtual void reserved3() {}
    virtual void reserved4() {}
    virtual void reserved5() {}
    virtual std::int32_t getFinanzamt(const std::string& number, std::string& name, std::string& street,
                                      std::string& postalCode, std::string& city, std::string& extra,
                                      bool flag) const = 0;  // 6
    virtual std::int32_t convertToBescheidEWAz(const std::string& in, std::string& out) const = 0;
};

}  // namespace tarq::plugin2::iface
