/*
 * Checks how result codes are merged, when processing may go on and which codes have a text. Codes
 * fall into success, two soft ones for hints and plausibility errors, and hard ones, which include
 * unknown numbers. The step-sequence test uses merging and the continue check together, in the
 * order a run of steps needs them.
 */
#include <gtest/gtest.h>

#include "frame/ResultCodes.h"

namespace tarq::wru2 {
namespace {

using namespace result;

// Among the soft codes the graver one wins, whichever came first: hints give way to errors, and
// errors are not lowered to hints. A hard code replaces a soft one, but once a hard code is set it
// stays, even against another hard code. The first real cause is thus kept. The number 7 has no
// name here and still counts as hard.
TEST(ResultCodes, CombineTable) {
    struct Case {
        const char* name;
        ResultCode soFar, next, expected;
    };
    const Case cases[] = {
        {"nothing and nothing", kOk, kOk, kOk},
        {"nothing then hints", kOk, kNurHinweise, kNurHinweise},
        {"nothing then hard", kOk, kInternerFehler, kInternerFehler},
        {"hints then errors", kNurHinweise, kPlausibilitaetsfehler, kPlausibilitaetsfehler},
        {"hints then nothing", kNurHinweise, kOk, kNurHinweise},
        {"hints then hard", kNurHinweise, kInkonsistenterZustand, kInkonsistenterZustand},
        {"errors then hints", kPlausibilitaetsfehler, kNurHinweise, kPlausibilitaetsfehler},
        {"errors then nothing", kPlausibilitaetsfehler, kOk, kPlausibilitaetsfehler},
        {"errors then hard", kPlausibilitaetsfehler, kInkonsistenterZustand, kInkonsistenterZustand},
        {"hard then errors keeps the hard", kInkonsistenterZustand, kPlausibilitaetsfehler, kInkonsistenterZustand},
        {"hard then nothing", kNutzdatenblockUnlesbar, kOk, kNutzdatenblockUnlesbar},
        {"first hard stays", kNutzdatenblockUnlesbar, kInternerFehler, kNutzdatenblockUnlesbar},
        {"unknown code counts as hard", 7u, kNurHinweise, 7u},
    };
    for (const Case& c : cases) EXPECT_EQ(combineResult(c.soFar, c.next), c.expected) << c.name;
}

// Exactly three of the listed codes let processing go on. An unnamed number such as 1 stops it.
TEST(ResultCodes, ContinueOnlyAfterSuccessOrSoftCodes) {
    struct Case {
        ResultCode code;
        bool weiter;
    };
    const Case cases[] = {
        {kOk, true},
        {kPlausibilitaetsfehler, true},
        {kNurHinweise, true},
        {kAllgemeinerFehler, false},
        {kInkonsistenterZustand, false},
        {kNichtUnterstuetzt, false},
        {kNutzdatenblockUnlesbar, false},
        {kPdfNichtSchreibbar, false},
        {1u, false},
    };
    for (const Case& c : cases) EXPECT_EQ(isWeiter(c.code), c.weiter) << c.code;
}

TEST(ResultCodes, RunningCodeOfAStepSequenceStopsAtTheFirstHardCode) {
    // As a composite runs its children: combine right after each, stop before the next.
    const ResultCode children[] = {kNurHinweise, kPlausibilitaetsfehler, kInkonsistenterZustand, kNichtUnterstuetzt};
    ResultCode running = kOk;
    int run = 0;
    // The running code goes from success to hints, then to errors, then to the inconsistent state.
    // That one is hard, so the loop ends with run at 3 and the fourth child is never combined.
    for (const ResultCode child : children) {
        ++run;
        running = combineResult(running, child);
        if (!isWeiter(running)) break;
    }
    EXPECT_EQ(running, kInkonsistenterZustand);
    EXPECT_EQ(run, 3);
}

TEST(ResultCodes, EveryNamedCodeHasAText) {
    for (const ResultCode code : {kOk, kAllgemeinerFehler, kKeinDatenTeil, kPdfNichtSchreibbar, kReferenzIdMehrfach})
        EXPECT_FALSE(resultCodeText(code).empty()) << code;
    // An unknown number yields an empty text and no exception.
    EXPECT_TRUE(resultCodeText(12345u).empty());
}

}  // namespace
}  // namespace tarq::wru2
