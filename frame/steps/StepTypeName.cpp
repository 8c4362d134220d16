#include "frame/steps/StepTypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace tarq::wru2 {

std::string stepTypeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // A name the run time cannot demangle still is one fixed, distinct text.
    return std::string("class ") + (status == 0 && demangled ? demangled.get() : type.name());
}

}  // namespace tarq::wru2
