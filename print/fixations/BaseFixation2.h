// The export object of the print variables: operations that turn the request's
// control data, the engine's context and the payload into the texts the print
// template prints. The driver `fixate` is left to the derived fixation.
#pragma once

#include <cstdint>
#include <string>

#include "host/FormatFixationExternalClass.h"
#include "host/IControlData.h"
#include "host/IPrintDaten.h"
#include "host/SimplyTypedMap.h"

namespace tarq::print2::businesslogic {

class BaseFixation2 : public FormatFixationExternalClass {
public:
    ~BaseFixation2() override = default;

    // Period text and year ("Januar 2023") under `variable`; throws
    // boost::bad_lexical_cast for a code that is not an integer.
    virtual bool exportPeriod(SimplyTypedMap& exports, const std::string& variable, const std::string& jahr,
                              const std::string& zeitraum);

    void exportHashCode(const std::string& hashCode, SimplyTypedMap& exports) const;
    // Date and time of the transmission; a stamp that is missing or does not
    // parse writes neither (the current time is never printed as send date).
    void exportTransmissionTime(const plugin2::iface::IPrintDaten* printDaten, SimplyTypedMap& exports) const;
    void exportPrintMode(std::int32_t druckmodus, SimplyTypedMap& exports) const;
    void exportOutputFileName(plugin2::iface::IControlData& auftrag, const std::string& jahr,
                              const std::string& steuernummer, SimplyTypedMap& exports) const;
    void exportUnterfallart(const std::string& unterfallart, SimplyTypedMap& exports) const;

    // "41, 2, 4, 0" gives "41.2.4": the last component dropped, commas to points,
    // blanks removed.
    static std::string formatVersion(const std::string& version);
    // "checkPemo_2023" gives "Pemo_2023".
    static std::string stripCheckPrefix(const std::string& name);
};

}  // namespace tarq::print2::businesslogic
