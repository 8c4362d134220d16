/*
 * Runs the three kinds of composite through one shared loop, so that order, combining of codes and
 * early stop are the same for request steps, block steps and comparisons. Each method only binds
 * its own arguments into a call on one child and puts log messages around the loop. The combined
 * code goes back to the caller, which may itself be such a loop.
 */
#include "frame/steps/Composite.h"

#include "frame/Logging.h"

namespace tarq::wru2 {

namespace {

// Runs the children in order, combining their codes, and stops at the first
// combined code that does not let processing go on.
template <class Children, class Call>
ResultCode runInOrder(const Children& children, Call call) {
    // This is also the answer of a composite without children.
    ResultCode code = result::kOk;
    for (const auto& child : children) {
        code = combineResult(code, call(*child));
        // The test looks at the combined code, not at the last child's alone. Later children may
        // thus rely on the earlier ones having let processing go on.
        if (!isWeiter(code)) break;
    }
    return code;
}

}  // namespace

ResultCode ProcessingSteps::run(plugin2::iface::IRequest& request, const ProcessingContext& context,
                                plugin2::iface::IResultCollector& results) {
    logMessage(log::kDetail, "Beginne Verarbeitung von ", name_);
    const ResultCode code = runInOrder(
        children(), [&](IProcessingStep& step) { return step.run(request, context, results); });
    // Also logged after an early stop, but not when a child throws.
    logMessage(log::kDetail, "Beende Verarbeitung von ", name_);
    return code;
}

ResultCode NutzdatenProcessingSteps::run(plugin2::iface::IControlData& controlData, WRUDaten& block,
                                         const ProcessingContext& context,
                                         plugin2::iface::IResultCollector& results) {
    if (!name_.empty()) logMessage(log::kDetail, "Beginne Verarbeitung von ", name_);
    const ResultCode code = runInOrder(children(), [&](INutzdatenProcessingStep& step) {
        return step.run(controlData, block, context, results);
    });
    if (!name_.empty()) logMessage(log::kDetail, "Beende Verarbeitung von ", name_);
    return code;
}

ResultCode NutzdatenComparisons::compare(const ProcessingContext& context, const WRUDaten& first,
                                         const WRUDaten& further) {
    logMessage(log::kDetail, "Beginne ", name_);
    const ResultCode code = runInOrder(children(), [&](INutzdatenComparison& comparison) {
        return comparison.compare(context, first, further);
    });
    logMessage(log::kDetail, "Beende ", name_, ", Ergebnis: ", code);
    return code;
}

}  // namespace tarq::wru2
