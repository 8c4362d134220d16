// The Pemo return's iterator attendant ("MainIteratorAttendant" of the print
// template): the common field context, and for the church-tax and chamber amounts
// Kz64, Kz68 and Kz70 the label that the tax office's state gives them.
#pragma once

#include <string>

#include "host/DataField.h"
#include "host/FormatState.h"
#include "host/IteratorAttendant.h"
#include "print/BasicIteratorAttendant.h"

namespace tarq::pemo {

class PemoIteratorAttendant : public print2::BasicIteratorAttendant {
public:
    PemoIteratorAttendant() = default;
    ~PemoIteratorAttendant() override = default;

    // Throws boost::bad_lexical_cast for a tax-office recipient that is no number.
    void befuelleContext(print2::FormatState& state, print2::FormatTemplateInstanceAbstract* instance,
                         print2::DataField& field) override;

    // The label of a field for the state code (tax-office number / 100, 0 for
    // another recipient kind); empty for fields without a state label.
    static std::string feldText(const std::string& kennung, int landesCode);
};

}  // namespace tarq::pemo
