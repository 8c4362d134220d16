// A comparison of a further payload block of a multi-block request with its first
// block: the blocks of one submission must agree in some of their values.
#pragma once

#include <string>

#include "frame/ResultCodes.h"

namespace tarq::wru2 {

class ProcessingContext;
class WRUDaten;

class INutzdatenComparison {
public:
    virtual ~INutzdatenComparison() = default;
    virtual ResultCode compare(const ProcessingContext& context, const WRUDaten& first,
                               const WRUDaten& further) = 0;
    // How many comparisons of this subtree have the type name `name`.
    virtual unsigned isNamed(const std::string& name) const = 0;
};

}  // namespace tarq::wru2
