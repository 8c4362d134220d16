// The condition of the preview watermark: every print in the client (or an
// unknown operating mode) that is not live.
#pragma once

#include "print/expressions/Basic_Bedingung.h"

namespace tarq::print2 {

class Bedingung_istVorschau : public Basic_Bedingung {
public:
    bool evaluate(FormatState& state) override;
};

}  // namespace tarq::print2
