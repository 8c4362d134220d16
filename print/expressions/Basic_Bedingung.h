// Base of the module's own print conditions: reaches the variable store of a
// scope and reads the variables both watermark conditions decide by.
#pragma once

#include <string>

#include "host/FormatConditionalAssignmentPredicate.h"
#include "host/FormatState.h"
#include "host/FormatStateVariables.h"

namespace tarq::print2 {

class Basic_Bedingung : public formatting::finder::FormatConditionalAssignmentPredicate {
public:
    ~Basic_Bedingung() override = default;

    // The store of the scope (1 global, 2 local); logs and answers false without one.
    static bool getVariablen(const Basic_Bedingung& bedingung, FormatState& state, int scope,
                             FormatStateVariables*& variablen);

protected:
    struct Druckumstaende {
        std::string betriebsmodus;
        std::string dokumentTyp;
        int druckmodus = 0;
    };
    // The global variables both conditions read; throws PrintException without a
    // global store, naming `quelle` as the throwing source.
    Druckumstaende leseUmstaende(FormatState& state, const char* quelle, FormatStateVariables*& global) const;
};

}  // namespace tarq::print2
