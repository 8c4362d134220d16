// The process-wide registry of the VAT-id check procedures by two-letter country
// prefix (29 codes, 28 classes), plus the German procedure that admits a leading 0
// for business ids. Built on first use, read-only afterwards.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "runtime/verifiers/ustid/IUstIdNrValidator.h"

namespace mirtakrules_51_0 {

class UstIdNrValidatorRegistry {
public:
    // A failed build propagates and is tried again by the next call.
    static const UstIdNrValidatorRegistry& getInstance();

    UstIdNrValidatorRegistry(const UstIdNrValidatorRegistry&) = delete;
    UstIdNrValidatorRegistry& operator=(const UstIdNrValidatorRegistry&) = delete;

    // The validator of exactly this code (case and length must match), or null.
    const IUstIdNrValidator* getValidator(const std::string& laendercode) const;
    // The German procedure with a leading 0 admitted; takes the nine digits.
    const IUstIdNrValidator* getWIdNrValidator() const;
    std::size_t size() const { return validatoren_.size(); }

private:
    UstIdNrValidatorRegistry();

    std::map<std::string, std::unique_ptr<const IUstIdNrValidator>> validatoren_;
    std::unique_ptr<const IUstIdNrValidator> wIdNrValidator_;
};

}  // namespace mirtakrules_51_0
