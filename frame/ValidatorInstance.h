// The one validator that the module's services share, created on first use and
// kept until unload. The frame knows it only as IWRValidator and through one
// creation function that it declares and never defines: the module links the
// generated code's, a test its own, and a program that names none fails to link.
#pragma once

#include <memory>

#include "runtime/control/IWRValidator.h"

namespace tarq_pemo_2023 {

// Creates the validator for the shared instance.
std::unique_ptr<mirtakrules_51_0::IWRValidator> createSharedValidator();

}  // namespace tarq_pemo_2023

namespace tarq::wru2 {

// The shared validator, created by createSharedValidator on the first call.
mirtakrules_51_0::IWRValidator* getValidatorInstance();

}  // namespace tarq::wru2
