#include "frame/ValidatorInstance.h"

namespace tarq_pemo_2023 {

// Stand-in for builds without the generated validator; the generated code's own
// definition replaces it at link time.
__attribute__((weak)) std::unique_ptr<mirtakrules_51_0::IWRValidator> createSharedValidator() { return nullptr; }

}  // namespace tarq_pemo_2023

namespace tarq::wru2 {

mirtakrules_51_0::IWRValidator* getValidatorInstance() {
    static const std::unique_ptr<mirtakrules_51_0::IWRValidator> instance = tarq_pemo_2023::createSharedValidator();
    return instance.get();
}

}  // namespace tarq::wru2
