// The Pemo data type's processing pipeline: the request-wide envelope checks, the
// loop of per-block checks, validation and enrichments, and the recipient
// enrichment, built for one process call and run once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "frame/ProcessingInfo.h"
#include "frame/steps/Composite.h"
#include "frame/steps/IProcessingStep.h"

namespace mirtakrules_51_0 {
class IWRValidator;
}

namespace tarq::pemo {

class PemoProcessingSteps : public wru2::IProcessingStep {
public:
    // The validator is not owned and must hand out the data type's meta data
    // (std::invalid_argument otherwise).
    PemoProcessingSteps(mirtakrules_51_0::IWRValidator* validator, const std::string& datenart,
                        const wru2::DataProcessingInfo& info);

    wru2::ResultCode run(plugin2::iface::IRequest& request, const wru2::ProcessingContext& context,
                         plugin2::iface::IResultCollector& results) override;
    // The tree's count; the pipeline does not count itself.
    unsigned isNamed(const std::string& name) const override { return root_.isNamed(name); }

    const wru2::ProcessingSteps& getRoot() const { return root_; }

private:
    wru2::ProcessingSteps root_;
};

// The year of a "VZ" text: its decimal digits read as a number, 0 for none.
std::int32_t jahrAusVz(const std::string& vz);

}  // namespace tarq::pemo
