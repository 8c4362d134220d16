/*
 * Checks how steps are combined: lists of request steps, of block steps and of comparisons, and
 * the loop that applies a block step to each block of a request. Small leaf steps return preset
 * codes, and some note their calls in a Recorder, so a test sees both the combined code and which
 * children ran. Soft codes let the run go on and are merged, a hard code ends it. The same leaves
 * serve to test the lookup by type name, which descends through composites and the loop.
 */
#include "frame/steps/Composite.h"

#include <map>
#include <string>
#include <vector>

#include "StepFixture.h"
#include "frame/steps/LoopNutzdaten.h"
#include "frame/steps/StepTypeName.h"

namespace tarq::wru2::testing {
namespace {

using Line = RecordingLogger::Line;

// Leaf steps that record their calls and return a fixed code per call.
struct Recorder {
    std::vector<std::string> calls;
};

// Notes its name when run and returns the preset code, so the recorded list shows order and the
// point where a composite stopped.
class FixedStep : public LeafStep<IProcessingStep> {
public:
    FixedStep(Recorder& r, std::string name, ResultCode code) : r_(r), name_(std::move(name)), code_(code) {}
    ResultCode run(plugin2::iface::IRequest&, const ProcessingContext&, plugin2::iface::IResultCollector&) override {
        r_.calls.push_back(name_);
        return code_;
    }

private:
    // Held by reference: the Recorder has to outlive the step, which the tests ensure by declaring
    // it before the composite that owns the step.
    Recorder& r_;
    std::string name_;
    ResultCode code_;
};

// A second leaf type, needed so that counting by type name has something to tell apart from
// FixedStep.
class OtherStep : public LeafStep<IProcessingStep> {
public:
    ResultCode run(plugin2::iface::IRequest&, const ProcessingContext&, plugin2::iface::IResultCollector&) override {
        return 0;
    }
};

// A per-block step returning one code per ticket (0 for tickets not listed).
class BlockStep : public LeafStep<INutzdatenProcessingStep> {
public:
    BlockStep(Recorder& r, std::map<std::string, ResultCode> codes) : r_(r), codes_(std::move(codes)) {}
    ResultCode run(plugin2::iface::IControlData&, WRUDaten& block, const ProcessingContext&,
                   plugin2::iface::IResultCollector&) override {
        // Recording the ticket instead of a step name shows which blocks the loop reached.
        r_.calls.push_back(block.getNutzdatenTicket());
        const auto it = codes_.find(block.getNutzdatenTicket());
        return it == codes_.end() ? 0 : it->second;
    }

private:
    Recorder& r_;
    std::map<std::string, ResultCode> codes_;
};

// Ignores both blocks, so a comparison's outcome depends only on the codes chosen by the test.
class FixedComparison : public LeafStep<INutzdatenComparison> {
public:
    explicit FixedComparison(ResultCode code) : code_(code) {}
    ResultCode compare(const ProcessingContext&, const WRUDaten&, const WRUDaten&) override { return code_; }

private:
    ResultCode code_;
};

using CompositeTest = StepTest;

TEST_F(CompositeTest, ProcessingStepsCombineAndStop) {
    struct Case {
        const char* name;
        std::vector<ResultCode> codes;
        ResultCode expected;
        std::vector<std::string> ran;
    };
    // Merging goes by kind of code, not by number: the error 610001002 wins over the hint
    // 610001003 although it is smaller, and the third step still runs. In the last case the hard
    // 610001017 replaces the earlier error and the step with 610301006 is not called.
    const std::vector<Case> cases = {
        {"no children", {}, 0, {}},
        {"a hard code stops the rest", {0, 610301006, 0}, 610301006, {"0", "1"}},
        {"errors win over hints and go on", {610001002, 610001003, 0}, 610001002, {"0", "1", "2"}},
        {"the first hard code stays", {610001002, 610001017, 610301006}, 610001017, {"0", "1"}},
    };
    for (const Case& c : cases) {
        logger.clear();
        Recorder r;
        ProcessingSteps steps("Pemo-Verarbeitung");
        for (std::size_t i = 0; i < c.codes.size(); ++i)
            steps.add(std::make_unique<FixedStep>(r, std::to_string(i), c.codes[i]));
        EXPECT_EQ(steps.run(request, context, results), c.expected) << c.name;
        EXPECT_EQ(r.calls, c.ran) << c.name;
        // The closing line is expected in each case, including those where a hard code cut the run
        // short.
        EXPECT_EQ(logger.lines(), (std::vector<Line>{{1, "Beginne Verarbeitung von Pemo-Verarbeitung"},
                                                     {1, "Beende Verarbeitung von Pemo-Verarbeitung"}}))
            << c.name;
    }
}

TEST_F(CompositeTest, PerBlockStepsLogOnlyWithAName) {
    Recorder r;
    WRUNutzdatenListe& l = listeMitTickets({"a"});
    // An empty name switches off the start and end lines; the child's code is passed on all the
    // same.
    NutzdatenProcessingSteps unnamed("");
    unnamed.add(std::make_unique<BlockStep>(r, std::map<std::string, ResultCode>{{"a", 610001003}}));
    EXPECT_EQ(unnamed.run(control(), l.at(0), context, results), 610001003U);
    EXPECT_TRUE(logger.lines().empty());

    NutzdatenProcessingSteps named("Block");
    EXPECT_EQ(named.run(control(), l.at(0), context, results), 0U);
    EXPECT_EQ(logger.lines(),
              (std::vector<Line>{{1, "Beginne Verarbeitung von Block"}, {1, "Beende Verarbeitung von Block"}}));
}

TEST_F(CompositeTest, ComparisonsLogTheirCode) {
    WRUNutzdatenListe& l = listeMitTickets({"a", "b"});
    NutzdatenComparisons comparisons("Vergleich");
    // The middle code is expected: 610001867 displaces the earlier 610001002 and is not displaced
    // by the 610001866 that follows. The closing log line carries this combined code.
    comparisons.add(std::make_unique<FixedComparison>(610001002));
    comparisons.add(std::make_unique<FixedComparison>(610001867));
    comparisons.add(std::make_unique<FixedComparison>(610001866));
    EXPECT_EQ(comparisons.compare(context, l.at(0), l.at(1)), 610001867U);
    EXPECT_EQ(logger.lines(),
              (std::vector<Line>{{1, "Beginne Vergleich"}, {1, "Beende Vergleich, Ergebnis: 610001867"}}));
}

TEST_F(CompositeTest, IsNamedCountsLeavesNotComposites) {
    Recorder r;
    ProcessingSteps steps("x");
    steps.add(std::make_unique<FixedStep>(r, "a", 0));
    steps.add(std::make_unique<OtherStep>());
    steps.add(std::make_unique<FixedStep>(r, "b", 0));
    const std::string fixed = stepTypeName(typeid(FixedStep));
    // The count is the sum over the children, here two FixedStep objects. A composite does not
    // count itself, so asking for ProcessingSteps gives 0.
    EXPECT_EQ(steps.isNamed(fixed), 2U);
    EXPECT_EQ(steps.isNamed(stepTypeName(typeid(OtherStep))), 1U);
    EXPECT_EQ(steps.isNamed(stepTypeName(typeid(ProcessingSteps))), 0U);
    EXPECT_EQ(steps.isNamed(fixed.substr(0, fixed.size() - 1)), 0U) << "the whole name must match";
    // Callers pass names in this form, with the leading "class " and the full namespace.
    EXPECT_EQ(stepTypeName(typeid(LoopNutzdaten)), "class tarq::wru2::LoopNutzdaten");

    auto perBlock = std::make_unique<NutzdatenProcessingSteps>("");
    perBlock->add(std::make_unique<BlockStep>(r, std::map<std::string, ResultCode>{}));
    const LoopNutzdaten loop(std::move(perBlock));
    // Unlike the composites, the loop counts itself, and it also forwards the question to its
    // block step, through the unnamed list down to the BlockStep.
    EXPECT_EQ(loop.isNamed(stepTypeName(typeid(LoopNutzdaten))), 1U);
    EXPECT_EQ(loop.isNamed(stepTypeName(typeid(BlockStep))), 1U);
}

TEST_F(CompositeTest, LoopRunsEveryBlockAndReportsProgress) {
    struct Case {
        const char* name;
        std::vector<std::string> tickets;
        std::map<std::string, ResultCode> codes;
        ResultCode expected;
        std::vector<std::string> ran;
        std::vector<plugin2::standin::ProgressReport> progress;
    };
    // The reports hold blocks done and blocks in total as their last two numbers. With a hard code
    // at "b" the run goes 0 of 3, 1 of 3 and then straight to 3 of 3, so progress is completed
    // although "c" was not processed. An empty list still gives one report, 0 of 0.
    const std::vector<Case> cases = {
        {"no blocks", {}, {}, 0, {}, {{30, 0, 0}}},
        {"a hard code ends the loop", {"a", "b", "c"}, {{"b", 610001017}}, 610001017, {"a", "b"},
         {{30, 0, 3}, {30, 1, 3}, {30, 3, 3}}},
        {"soft codes go on", {"a", "b"}, {{"a", 610001003}, {"b", 610001002}}, 610001002, {"a", "b"},
         {{30, 0, 2}, {30, 1, 2}, {30, 2, 2}}},
    };
    for (const Case& c : cases) {
        // Progress is kept in a shared instance and would otherwise carry over from the previous
        // case.
        HostEnvironment::instance().clearProgress();
        listeMitTickets(c.tickets);
        Recorder r;
        LoopNutzdaten loop(std::make_unique<BlockStep>(r, c.codes));
        EXPECT_EQ(loop.run(request, context, results), c.expected) << c.name;
        EXPECT_EQ(r.calls, c.ran) << c.name;
        EXPECT_EQ(HostEnvironment::instance().progress(), c.progress) << c.name;
    }
}

TEST_F(CompositeTest, LoopWithoutBlockListIsInconsistent) {
    Recorder r;
    LoopNutzdaten loop(std::make_unique<BlockStep>(r, std::map<std::string, ResultCode>{}));
    // No block list was put into the request here. That differs from an empty list: it is a hard
    // code with a log line, and the loop ends before its first progress report.
    EXPECT_EQ(loop.run(request, context, results), 610001017U);
    EXPECT_EQ(logger.lines(),
              (std::vector<Line>{{4, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor"}}));
    EXPECT_TRUE(HostEnvironment::instance().progress().empty());
}

}  // namespace
}  // namespace tarq::wru2::testing
