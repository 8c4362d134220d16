// The one generated validator that the module's services share, created on first
// use and kept until unload. The frame knows it only as IWRValidator and through
// the one creation function that the generated code provides.
#pragma once

#include <memory>

#include "runtime/control/IWRValidator.h"

namespace tarq_pemo_2023 {

// Creates the data type's validator for the shared instance. A module built
// without the generated code gets none.
std::unique_ptr<mirtakrules_51_0::IWRValidator> createSharedValidator();

}  // namespace tarq_pemo_2023

namespace tarq::wru2 {

// The shared validator, or null when the module carries none.
mirtakrules_51_0::IWRValidator* getValidatorInstance();

}  // namespace tarq::wru2
