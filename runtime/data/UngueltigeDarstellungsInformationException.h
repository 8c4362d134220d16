// Thrown when display settings cannot be used: a bad decimal separator or date
// settings that do not fit together.
#pragma once

#include <stdexcept>

namespace mirtakrules_51_0 {

class UngueltigeDarstellungsInformationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace mirtakrules_51_0
