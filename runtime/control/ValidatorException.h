// Thrown out of a validation run that cannot go on (a missing or failing application
// condition, for instance); the frame catches it around IWRValidator::checkAll.
#pragma once

#include "runtime/control/MirtakRulesException.h"

namespace mirtakrules_51_0 {

class ValidatorException : public MirtakRulesException {
public:
    using MirtakRulesException::MirtakRulesException;
};

}  // namespace mirtakrules_51_0
