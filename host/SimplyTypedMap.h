// A map of text variables by name: the parameters of a template element (the
// fixation class's variables, a component's configuration) and the export
// variables that a fixation class writes for the template.
#pragma once

#include <initializer_list>
#include <map>
#include <string>

namespace tarq::print2 {

class SimplyTypedMap {
public:
    using Entries = std::map<std::string, std::string>;

    SimplyTypedMap() = default;
    SimplyTypedMap(std::initializer_list<Entries::value_type> entries) : entries_(entries) {}
    virtual ~SimplyTypedMap() = default;

    // False, and the target left as it was, for a name that is not set.
    virtual bool getStringVariable(const std::string& name, std::string& value) const {
        const auto it = entries_.find(name);
        if (it == entries_.end()) {
            return false;
        }
        value = it->second;
        return true;
    }
    // Replaces an existing value.
    virtual void setStringVariable(const std::string& name, const std::string& value) { entries_[name] = value; }
    virtual bool hasVariable(const std::string& name) const { return entries_.count(name) != 0; }

    const Entries& getEntries() const { return entries_; }

private:
    Entries entries_;
};

}  // namespace tarq::print2
