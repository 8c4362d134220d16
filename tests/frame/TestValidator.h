// A small validator for the frame's tests: it answers the data type's meta values
// and lets a test change or remove one of them. Nothing of it ships in the module.
#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include <boost/any.hpp>

#include "runtime/control/IWRValidator.h"

namespace tarq::wru2::testing {

class TestValidator : public mirtakrules_51_0::IWRValidator {
public:
    std::map<std::string, boost::any> values = {
        {"Datenart", std::string("Pemo")},    {"AppVersion", std::string("2023")}, {"Version", std::string("4.0")},
        {"Anwendung", std::string("tarq")},   {"BranchUrsprung", std::string()},  {"Dezimaltrenner", '.'},
        {"VZbasiert", true},                  {"A12DV", true},                    {"VZ", std::string("2023")},
    };

    void checkAll(mirtakrules_51_0::IDaten&, const mirtakrules_51_0::ApplikationsBedingungen&,
                  mirtakrules_51_0::IErgebnis&, const mirtakrules_51_0::ValidierungsModus&,
                  mirtakrules_51_0::ILogger&) override {}
    mirtakrules_51_0::IMetaDatenartVZApp* getMetaDatenartVZApp() override { return nullptr; }
    boost::any getWert(const std::string& key) override {
        const auto it = values.find(key);
        if (it == values.end()) throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
        return it->second;
    }
};

}  // namespace tarq::wru2::testing
