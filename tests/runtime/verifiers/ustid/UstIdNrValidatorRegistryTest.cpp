/*
 * Checks that the registry serves exactly the listed country codes, each with its own validator
 * object, and answers null for anything else. The business identification number has a separate
 * validator that reports "DE" but is not the one found under that code; the two differ in whether
 * a leading 0 is admitted.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "runtime/verifiers/ustid/UstIdNrValidatorRegistry.h"

namespace mirtakrules_51_0 {
namespace {

TEST(UstIdNrValidatorRegistry, EveryCodeAnswersWithItsOwnValidator) {
    const std::vector<std::string> codes{
        "AT", "BE", "GB", "BG", "DK", "DE", "EE", "FI", "FR", "EL", "IE", "IT", "HR", "LV", "LT",
        "LU", "MT", "NL", "XI", "PL", "PT", "RO", "SE", "SK", "SI", "ES", "CZ", "HU", "CY"};
    const auto& registry = UstIdNrValidatorRegistry::getInstance();
    // Comparing the sizes catches a registered code that is missing from this list, which the loop
    // could not notice.
    EXPECT_EQ(registry.size(), codes.size());
    std::set<const IUstIdNrValidator*> objekte;
    for (const std::string& code : codes) {
        const IUstIdNrValidator* v = registry.getValidator(code);
        ASSERT_NE(v, nullptr) << code;
        EXPECT_EQ(v->getLaendercode(), code);
        objekte.insert(v);
    }
    // "GB" and "XI" are two objects of one class.
    EXPECT_EQ(objekte.size(), codes.size());
}

TEST(UstIdNrValidatorRegistry, OtherCodesHaveNone) {
    const auto& registry = UstIdNrValidatorRegistry::getInstance();
    // The lookup is exact in case and length, and Greece is found under "EL" only.
    for (const char* code : {"GR", "CH", "gb", "GBR", "G", "", "de"}) {
        EXPECT_EQ(registry.getValidator(code), nullptr) << code;
    }
}

TEST(UstIdNrValidatorRegistry, BusinessIdValidatorAdmitsLeadingZero) {
    const auto& registry = UstIdNrValidatorRegistry::getInstance();
    const IUstIdNrValidator* wIdNr = registry.getWIdNrValidator();
    ASSERT_NE(wIdNr, nullptr);
    EXPECT_NE(wIdNr, registry.getValidator("DE"));
    EXPECT_EQ(wIdNr->getLaendercode(), "DE");
    EXPECT_TRUE(wIdNr->validate("012345679"));
    // The check digit of this number is right, so the different verdicts come from the leading 0
    // alone.
    EXPECT_FALSE(registry.getValidator("DE")->validate("012345679"));
    EXPECT_TRUE(wIdNr->validate("136695976"));
}

}  // namespace
}  // namespace mirtakrules_51_0
