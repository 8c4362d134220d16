// Receives the payload root's control values while one block is read: its art (the
// name), its version and the version of its attachment group. The envelope reader
// then copies them into the block.
#pragma once

#include <string>

#include "runtime/data/ISteuerungsInformation.h"

namespace tarq::wru2 {

class WruSteuerungsInformation : public mirtakrules_51_0::ISteuerungsInformation {
public:
    ~WruSteuerungsInformation() override = default;

    std::string getName() const override { return name_; }
    std::string getVersion() const override { return version_; }
    void setName(const std::string& name) override { name_ = name; }
    void setVersion(const std::string& version) override { version_ = version; }
    const std::string& getAnhaengeVersion() const override { return anhaengeVersion_; }
    void setAnhaengeVersion(const std::string& version) override { anhaengeVersion_ = version; }

private:
    std::string name_;
    std::string version_;
    std::string anhaengeVersion_;
};

}  // namespace tarq::wru2
