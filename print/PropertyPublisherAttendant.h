// The iterator attendant that publishes every property of the field being
// printed as a local print variable: under its own name, or, in the mapping
// mode the print template chooses, under a "feld." name from a fixed table.
#pragma once

#include <string>

#include "host/DataField.h"
#include "host/FormatState.h"
#include "host/IteratorAttendant.h"

namespace tarq::print2 {

class PropertyPublisherAttendant : public IteratorAttendant {
public:
    static constexpr int kDurchreichen = 1;
    static constexpr int kMapping = 2;

    PropertyPublisherAttendant() = default;
    ~PropertyPublisherAttendant() override = default;

    // Reads the mode from the configuration variable "exportModus".
    void configure() override;
    void processDataField(FormatState& state, FormatTemplateInstanceAbstract* instance, DataField& field) override;
    // The name a property is published under; false when the mode has none for it.
    virtual bool exportProperties(const std::string& property, std::string& published) const;

    int getExportModus() const { return exportModus_; }

private:
    int exportModus_ = kDurchreichen;
};

}  // namespace tarq::print2
