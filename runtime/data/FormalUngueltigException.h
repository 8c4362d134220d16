// Thrown when a value cannot be converted with the given display settings because
// it is formally invalid for its field; callers that convert for display catch it.
#pragma once

#include <stdexcept>
#include <string>

namespace mirtakrules_51_0 {

class FormalUngueltigException : public std::runtime_error {
public:
    explicit FormalUngueltigException(const std::string& text) : std::runtime_error(text) {}
};

}  // namespace mirtakrules_51_0
