// The shared validator of this test binary is the test validator.
#include "frame/ValidatorInstance.h"
#include "frame/TestValidator.h"

namespace tarq_pemo_2023 {

std::unique_ptr<mirtakrules_51_0::IWRValidator> createSharedValidator() {
    return std::make_unique<tarq::wru2::testing::TestValidator>();
}

}  // namespace tarq_pemo_2023
