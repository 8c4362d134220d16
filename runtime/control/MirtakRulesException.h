// The base of the run time's own exceptions: a runtime error whose message comes
// with three context texts (for instance application name, version and data type)
// that callers may show next to it.
#pragma once

#include <stdexcept>
#include <string>

namespace mirtakrules_51_0 {

class MirtakRulesException : public std::runtime_error {
public:
    MirtakRulesException(std::string kontext1, std::string kontext2, std::string kontext3,
                         const std::string& message);

    const char* what() const noexcept override;
    virtual std::string toString() const;

    const std::string& getKontext1() const { return kontext1_; }
    const std::string& getKontext2() const { return kontext2_; }
    const std::string& getKontext3() const { return kontext3_; }

private:
    std::string kontext1_;
    std::string kontext2_;
    std::string kontext3_;
};

}  // namespace mirtakrules_51_0
