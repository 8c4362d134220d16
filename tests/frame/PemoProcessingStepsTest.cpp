/*
 * Checks that the validator's meta values decide which processing steps are built. The tests fill
 * a validator's meta data, construct the steps from it and the processing information table, and
 * then count steps in the finished tree by type name. The refusal without meta data and the
 * reading of a year from a period text are checked separately.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "frame/MetaStub.h"
#include "frame/PemoProcessingSteps.h"
#include "frame/ProcessingInfo.h"
#include "frame/TestValidator.h"
#include "frame/steps/BlockChecks.h"
#include "frame/steps/StepTypeName.h"
#include "frame/steps/WruValidator.h"

namespace tarq::pemo {
namespace {

// Hands out the address of its own member, so the meta data lives exactly as long as the
// validator. The values are filled in before the steps are constructed from them.
class MetaValidator : public wru2::testing::TestValidator {
public:
    wru2::testing::MetaStub meta;
    mirtakrules_51_0::IMetaDatenartVZApp* getMetaDatenartVZApp() override { return &meta; }
};

TEST(PemoProcessingSteps, TheYearDecidesTheVersionAndArtChecks) {
    struct Case {
        const char* vz;
        unsigned checkContents;
    };
    // The root has six children for both years. Only the number of content checks changes: two for
    // 2023, three for 2020.
    for (const Case c : {Case{"2023", 2}, Case{"2020", 3}}) {
        MetaValidator validator;
        validator.meta.werte["VZ"] = std::string(c.vz);
        validator.meta.werte["Datenart"] = std::string("Pemo");
        const wru2::DataProcessingInfo info(wru2::processingInfoTable());
        const PemoProcessingSteps steps(&validator, "Pemo", info);
        EXPECT_EQ(steps.getRoot().getName(), "Pemo-Verarbeitung");
        EXPECT_EQ(steps.getRoot().size(), 6u);
        EXPECT_EQ(steps.isNamed(wru2::stepTypeName(typeid(wru2::CheckContent))), c.checkContents) << c.vz;
        EXPECT_EQ(steps.isNamed(wru2::stepTypeName(typeid(wru2::WruValidator))), 1u) << c.vz;
    }
}

TEST(PemoProcessingSteps, AValidatorWithoutMetaDataIsRefused) {
    wru2::testing::TestValidator validator;
    const wru2::DataProcessingInfo info(wru2::processingInfoTable());
    EXPECT_THROW(PemoProcessingSteps(&validator, "Pemo", info), std::invalid_argument);
}

TEST(PemoProcessingSteps, YearDigits) {
    EXPECT_EQ(jahrAusVz("2023"), 2023);
    // Text before the digits is skipped, so "VZ 2020" gives 2020, and a text without digits gives
    // 0 instead of throwing.
    EXPECT_EQ(jahrAusVz("VZ 2020"), 2020);
    EXPECT_EQ(jahrAusVz(""), 0);
}

}  // namespace
}  // namespace tarq::pemo
