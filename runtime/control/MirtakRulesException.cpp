/*
 * Passes the message to std::runtime_error, from which what and toString read it back; the three
 * context texts are kept beside it and do not appear in either result.
 */
#include "runtime/control/MirtakRulesException.h"

#include <utility>

namespace mirtakrules_51_0 {

MirtakRulesException::MirtakRulesException(std::string kontext1, std::string kontext2,
                                           std::string kontext3, const std::string& message)
    : std::runtime_error(message),
      kontext1_(std::move(kontext1)),
      kontext2_(std::move(kontext2)),
      kontext3_(std::move(kontext3)) {}

const char* MirtakRulesException::what() const noexcept {
    return std::runtime_error::what();
}

std::string MirtakRulesException::toString() const {
    return std::string(what());
}

}  // namespace mirtakrules_51_0
