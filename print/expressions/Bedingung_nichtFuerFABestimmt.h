// The condition of the watermark saying a print is not meant for the tax office:
// a live print of a signed case in the client.
#pragma once

#include "print/expressions/Basic_Bedingung.h"

namespace tarq::print2 {

class Bedingung_nichtFuerFABestimmt : public Basic_Bedingung {
public:
    bool evaluate(FormatState& state) override;
};

}  // namespace tarq::print2
