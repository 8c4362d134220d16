// Thrown by the payload reader when a payload cannot be parsed. Callers catch it by
// this type before std::runtime_error to tell a broken payload from other failures.
#pragma once

#include "runtime/control/MirtakRulesException.h"

namespace mirtakrules_51_0 {

class XMLException : public MirtakRulesException {
public:
    using MirtakRulesException::MirtakRulesException;
};

}  // namespace mirtakrules_51_0
