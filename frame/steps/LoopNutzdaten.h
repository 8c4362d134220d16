// The request-wide step that runs the per-block steps on every payload block in
// list order and reports the progress to the host (phase 30).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "frame/steps/INutzdatenProcessingStep.h"
#include "frame/steps/IProcessingStep.h"

namespace tarq::wru2 {

class LoopNutzdaten : public IProcessingStep {
public:
    static constexpr std::uint32_t kFortschrittsPhase = 30;

    explicit LoopNutzdaten(std::unique_ptr<INutzdatenProcessingStep> perBlock);
    ResultCode run(plugin2::iface::IRequest& request, const ProcessingContext& context,
                   plugin2::iface::IResultCollector& results) override;
    // The per-block steps' count plus the loop's own name test.
    unsigned isNamed(const std::string& name) const override;

private:
    std::unique_ptr<INutzdatenProcessingStep> perBlock_;
};

}  // namespace tarq::wru2
