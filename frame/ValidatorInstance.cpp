/*
 * Keeps the validator in a function-local static, which C++ initialises once even under concurrent
 * first calls.
 */
#include "frame/ValidatorInstance.h"

namespace tarq::wru2 {

mirtakrules_51_0::IWRValidator* getValidatorInstance() {
    static const std::unique_ptr<mirtakrules_51_0::IWRValidator> instance = tarq_pemo_2023::createSharedValidator();
    return instance.get();
}

}  // namespace tarq::wru2
