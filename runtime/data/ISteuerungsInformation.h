// The control information of a payload as the payload reader finds it: the payload
// kind ("art"), its version and the version of its attachment group.
#pragma once

#include <string>

namespace mirtakrules_51_0 {

class ISteuerungsInformation {
public:
    virtual ~ISteuerungsInformation() = default;

    virtual std::string getName() const = 0;
    virtual std::string getVersion() const = 0;
    virtual void setName(const std::string& name) = 0;
    virtual void setVersion(const std::string& version) = 0;
    // "" until an attachment group was read.
    virtual const std::string& getAnhaengeVersion() const = 0;
    virtual void setAnhaengeVersion(const std::string& version) = 0;
};

}  // namespace mirtakrules_51_0
