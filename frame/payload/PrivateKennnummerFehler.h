// Raised when a second private number is stored for one field address of a
// tax-case block; the envelope reader treats it as a read failure.
#pragma once

#include <stdexcept>
#include <string>

namespace tarq::wru2 {

class PrivateKennnummerFehler : public std::runtime_error {
public:
    explicit PrivateKennnummerFehler(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tarq::wru2
