// The data type's metadata: one process-wide object, built on first use from the
// data type's tables, that answers every metadata question by forwarding it to the
// run time's MetaDatenartVZApp and holds the permitted characters for the formal check.
#pragma once

#include "runtime/data/IMetaDatenartVZApp.h"
#include "runtime/data/MetaDatenartVZApp.h"

#include <set>
#include <string>
#include <vector>

namespace mirtakrules_51_0 {
struct IMetaDataValidierung;
}

namespace tarq_pemo_2023 {

class Meta_tarq_pemo_2023 : public mirtakrules_51_0::IMetaDatenartVZApp {
public:
    // The one instance, built under thread-safe one-time initialisation; a build
    // that throws leaves it unbuilt, and the next call tries again.
    static Meta_tarq_pemo_2023& instanz();

    Meta_tarq_pemo_2023();
    Meta_tarq_pemo_2023(const Meta_tarq_pemo_2023&) = delete;
    Meta_tarq_pemo_2023& operator=(const Meta_tarq_pemo_2023&) = delete;

    const std::set<std::string>& getSchluessel() const override { return metadaten_.getSchluessel(); }
    const std::string& getName() const override { return metadaten_.getName(); }
    const boost::any& getWert(const std::string& schluessel) const override {
        return metadaten_.getWert(schluessel);
    }
    boost::any getWertParams(const std::string& schluessel,
                             const std::vector<boost::any>& parameter) const override {
        return metadaten_.getWertParams(schluessel, parameter);
    }

    // The validation view the validator hands to each validation run.
    mirtakrules_51_0::IMetaDataValidierung* getMetaDataValidierung() const {
        return metadaten_.getMetaDataValidierung();
    }

private:
    mirtakrules_51_0::MetaDatenartVZApp metadaten_;
};

}  // namespace tarq_pemo_2023
