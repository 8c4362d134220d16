// The owning composites of the step tree: a composite runs its children in order,
// counts their names, and deletes them with itself. `ProcessingSteps`,
// `NutzdatenProcessingSteps` and `NutzdatenComparisons` are the three kinds.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "frame/steps/INutzdatenComparison.h"
#include "frame/steps/INutzdatenProcessingStep.h"
#include "frame/steps/IProcessingStep.h"

namespace tarq::wru2 {

template <class Step>
class Composite : public Step {
public:
    Composite() = default;
    Composite(const Composite&) = delete;
    Composite& operator=(const Composite&) = delete;

    // Takes ownership; when the vector cannot grow the step is deleted and the
    // error reaches the caller. A null step is not added.
    void add(std::unique_ptr<Step> child) {
        if (child) children_.push_back(std::move(child));
    }
    std::size_t size() const { return children_.size(); }

    // The children's counts; a composite does not count itself.
    unsigned isNamed(const std::string& name) const override {
        unsigned count = 0;
        for (const auto& child : children_) count += child->isNamed(name);
        return count;
    }

protected:
    const std::vector<std::unique_ptr<Step>>& children() const { return children_; }

private:
    std::vector<std::unique_ptr<Step>> children_;
};

// The request-wide steps; logs the begin and end of its run under its name.
class ProcessingSteps : public Composite<IProcessingStep> {
public:
    explicit ProcessingSteps(std::string name) : name_(std::move(name)) {}
    ResultCode run(plugin2::iface::IRequest& request, const ProcessingContext& context,
                   plugin2::iface::IResultCollector& results) override;
    const std::string& getName() const { return name_; }

private:
    std::string name_;
};

// The per-block steps; logs begin and end only when it has a name.
class NutzdatenProcessingSteps : public Composite<INutzdatenProcessingStep> {
public:
    explicit NutzdatenProcessingSteps(std::string name) : name_(std::move(name)) {}
    ResultCode run(plugin2::iface::IControlData& controlData, WRUDaten& block,
                   const ProcessingContext& context,
                   plugin2::iface::IResultCollector& results) override;
    const std::string& getName() const { return name_; }

private:
    std::string name_;
};

// The comparisons of a further block with the first; logs the combined code.
class NutzdatenComparisons : public Composite<INutzdatenComparison> {
public:
    explicit NutzdatenComparisons(std::string name) : name_(std::move(name)) {}
    ResultCode compare(const ProcessingContext& context, const WRUDaten& first,
                       const WRUDaten& further) override;
    const std::string& getName() const { return name_; }

private:
    std::string name_;
};

}  // namespace tarq::wru2
