// The check procedure of one country's VAT identification numbers, and the second
// base of every country validator with its two one-byte character tests. Validators
// are immutable, so one object serves any number of threads.
#pragma once

#include <string>

namespace mirtakrules_51_0 {

class IUstIdNrValidator {
public:
    virtual ~IUstIdNrValidator() = default;

    // Whether `rest`, the text after the two-letter prefix, is a valid number of the
    // country. Malformed input is false, never an exception.
    virtual bool validate(const std::string& rest) const = 0;
    virtual std::string getLaendercode() const = 0;
};

class UstIdNrValidatorBase {
public:
    virtual ~UstIdNrValidatorBase() = default;

    // Byte tests that know nothing of locales.
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isCapitalLetter(char c) { return c >= 'A' && c <= 'Z'; }
};

}  // namespace mirtakrules_51_0
