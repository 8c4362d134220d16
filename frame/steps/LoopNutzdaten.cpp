/*
 * Takes the block list and the control data from the request and hands the blocks one after
 * another to the per-block step. The codes are combined as the loop goes, and the first combined
 * code that does not let processing go on ends it. Progress goes to the host through a small owner
 * object that lives as long as the loop.
 */
#include "frame/steps/LoopNutzdaten.h"

#include <stdexcept>

#include "frame/HostFactoryAccess.h"
#include "frame/Logging.h"
#include "frame/payload/WRUNutzdatenListe.h"
#include "frame/steps/ProcessingContext.h"
#include "frame/steps/StepTypeName.h"
#include "frame/steps/detail/StepSupport.h"
#include "host/IProgress.h"
#include "host/IRequest.h"

namespace tarq::wru2 {

namespace {

// The host's progress object for one loop, released on every way out.
class Fortschritt {
public:
    explicit Fortschritt(plugin2::iface::IHostObject* host) {
        // Progress is optional: without a factory, or when it returns null, the reports do nothing
        // and the blocks are still processed.
        if (const auto factory = getProgressFactory()) progress_ = factory(host);
    }
    ~Fortschritt() {
        if (progress_ != nullptr) progress_->release();
    }
    // A copy would release the same host object twice.
    Fortschritt(const Fortschritt&) = delete;
    Fortschritt& operator=(const Fortschritt&) = delete;

    void report(std::uint32_t done, std::uint32_t total) {
        if (progress_ != nullptr) progress_->report(LoopNutzdaten::kFortschrittsPhase, done, total);
    }

private:
    plugin2::iface::IProgress* progress_ = nullptr;
};

}  // namespace

LoopNutzdaten::LoopNutzdaten(std::unique_ptr<INutzdatenProcessingStep> perBlock)
    : perBlock_(std::move(perBlock)) {
    // With null refused here, the run and the name count can use the step untested.
    if (!perBlock_) throw std::invalid_argument("LoopNutzdaten braucht einen Verarbeitungsschritt");
}

ResultCode LoopNutzdaten::run(plugin2::iface::IRequest& request, const ProcessingContext& context,
                              plugin2::iface::IResultCollector& results) {
    WRUNutzdatenListe* liste = detail::getNutzdatenListe(request);
    if (liste == nullptr) return result::kInkonsistenterZustand;
    plugin2::iface::IControlData* controlData = request.getControlData();
    if (controlData == nullptr) {
        logMessage(log::kError, "Inkonsistenter Zustand: Die Anfrage hat keine Steuerdaten");
        return result::kInkonsistenterZustand;
    }

    // Progress counts are 32 bits wide; a list that long cannot come from an envelope.
    const auto total = static_cast<std::uint32_t>(liste->size());
    Fortschritt fortschritt(context.getHost());
    ResultCode code = result::kOk;
    for (std::uint32_t i = 0; i < total; ++i) {
        // Reports the blocks finished so far, before the next one starts: three blocks give 0, 1
        // and 2 of 3, and the report after the loop gives 3 of 3.
        fortschritt.report(i, total);
        code = combineResult(code, perBlock_->run(*controlData, liste->at(i), context, results));
        if (!isWeiter(code)) break;
    }
    // Sent after an early stop as well, so the host sees the phase end at its full count.
    fortschritt.report(total, total);
    return code;
}

unsigned LoopNutzdaten::isNamed(const std::string& name) const {
    // Unlike a plain composite, the loop has a type name of its own and counts itself.
    return perBlock_->isNamed(name) + (name == stepTypeName(typeid(*this)) ? 1U : 0U);
}

}  // namespace tarq::wru2
