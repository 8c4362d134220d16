// The base of a template condition: the engine hands it the parameters of its
// `bedingung` element and asks it to evaluate when it chooses an alternative.
#pragma once

#include <map>
#include <string>

#include "host/BaseObject.h"
#include "host/FormatState.h"

namespace tarq::print2::formatting::finder {

class FormatConditionalAssignmentPredicate : public BaseObject {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual bool evaluate(FormatState& state) = 0;
    // False, and `value` left alone, for a parameter that was not given.
    virtual bool getParameter(const std::string& name, std::string& value) const {
        const auto it = parameters_.find(name);
        if (it == parameters_.end()) {
            return false;
        }
        value = it->second;
        return true;
    }
    // Replaces all parameters.
    virtual void setParameters(const Parameters& parameters) { parameters_ = parameters; }

private:
    Parameters parameters_;
};

}  // namespace tarq::print2::formatting::finder
