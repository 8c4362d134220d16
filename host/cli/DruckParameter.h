// The test host's print parameters: the tax number in the printed form of its
// state, from the host's tax-number definition data. The host knows no names of
// tax offices and no assessed-value file references, so those requests fail.
#pragma once

#include <cstdint>
#include <string>

#include "host/IPrintParameter.h"
#include "host/SteuernummerDefinition.h"

namespace tarq::plugin2::testhost {

class DruckParameter : public iface::IPrintParameter {
public:
    // A thirteen-digit federal tax number of a state with a format: 0 and, for
    // "1121081508150", "21/815/08150"; 1 for anything else.
    std::int32_t convertSteuernummer(const std::string& in, std::string& out) const override;
    std::int32_t getFinanzamt(const std::string& number, std::string& name, std::string& street,
                              std::string& postalCode, std::string& city, std::string& extra,
                              bool flag) const override;
    std::int32_t convertToBescheidEWAz(const std::string& in, std::string& out) const override;

private:
    const standin::SteuernummerDefinitionDaten& daten_ = standin::SteuernummerDefinitionDaten::standard();
};

}  // namespace tarq::plugin2::testhost
