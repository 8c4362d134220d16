/*
 * Checks the comparison functions that rules call with a numeric operator code, and the
 * three-valued logic that joins their outcomes. compareNumbers answers in ValidationResult with
 * the sense turned round: False means the comparison holds, True that it does not, and Unknown
 * that an open operand could tip it. compareDates and compareStrings return a plain bool that is
 * true when the comparison holds. In the tables 0 to 5 stand for >, !=, <, ==, >= and <=, and 8 to
 * 11 for a distance greater than 10, 5, 2 and 1. An unusable code raises a runtime_error whose
 * exact text is part of the expectation.
 */
#include "runtime/core/Comparisons.h"

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <string>
#include <vector>

#include "runtime/core/WRURationalNumber.h"

namespace mirtakrules_51_0 {
namespace {

// Takes the two direction flags only; the unknown flag stays false.
WRURationalNumber num(std::int32_t n, bool greater = false, bool smaller = false) {
    return WRURationalNumber(n, false, greater, smaller, false);
}

TEST(Comparisons, NumbersThreeValued) {
    struct Case {
        const char* name;
        std::int32_t code;
        WRURationalNumber l;
        WRURationalNumber r;
        ValidationResult expected;
    };
    // Dividing by zero yields an invalid number rather than an exception, and it must compare just
    // like INVALID_NUMBER.
    const WRURationalNumber invalid = num(1) / num(0);
    // A flag matters only if it points towards the other answer: 5 > 3 stays settled when the 5
    // may be greater, but is Unknown when it may be smaller. The tolerance codes hold strictly
    // beyond the limit: with code 9, 100 and 94 are 6 apart and give False, 100 and 95 are 5 apart
    // and give True. An undefined or invalid operand makes the comparison fail, even under a bad
    // code, because operands are looked at first.
    const std::vector<Case> cases = {
        {"5 > 3 holds", 0, num(5), num(3), False},
        {"5 > 3, left may be smaller", 0, num(5, false, true), num(3), Unknown},
        {"5 > 3, left may be greater", 0, num(5, true), num(3), False},
        {"5 > 3, right may be greater", 0, num(5), num(3, true), Unknown},
        {"3 > 5 does not hold", 0, num(3, true), num(5), True},
        {"missing == 0", 3, MISSING_NUMBER, num(0), Unknown},
        {"undefined == 0", 3, UNDEFINED_NUMBER, num(0), True},
        {"invalid == 0", 3, INVALID_NUMBER, num(0), True},
        {"computed invalid", 3, invalid, num(0), True},
        {"100, 94 apart by more than 5", 9, num(100), num(94), False},
        {"100, 95 within 5", 9, num(100), num(95), True},
        {"100, 94, right may be greater", 9, num(100), num(94, true), Unknown},
        {"94, 100, right may be smaller", 9, num(94), num(100, false, true), Unknown},
        {"100, 89 apart by more than 10", 8, num(100), num(89), False},
        {"100, 90 within 10", 8, num(100), num(90), True},
        {"4, 1 apart by more than 2", 10, num(4), num(1), False},
        {"3, 1 within 2", 10, num(3), num(1), True},
        {"2, 1 within 1", 11, num(2), num(1), True},
        {"overflowing difference does not hold", 11, WRURationalNumber("9223372036854775807"),
         WRURationalNumber("-9223372036854775807"), True},
        {"2 != 3, left may be smaller", 1, num(2, false, true), num(3), False},
        {"2 != 3, left may be greater", 1, num(2, true), num(3), Unknown},
        {"3 != 2, left may be smaller", 1, num(3, false, true), num(2), Unknown},
        {"2 < 3", 2, num(2), num(3), False},
        {"2 < 3, right may be smaller", 2, num(2), num(3, false, true), Unknown},
        {"3 >= 3, right may be greater", 4, num(3), num(3, true), Unknown},
        {"3 <= 3", 5, num(3), num(3), False},
        {"3 <= 3, left may be greater", 5, num(3, true), num(3), Unknown},
        {"bad code with an undefined operand", 7, UNDEFINED_NUMBER, num(1), True},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(compareNumbers(c.code, c.l, c.r), c.expected) << c.name;
    }
    try {
        (void)compareNumbers(7, num(1), num(1));
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <7>");
    }
}

// A default-constructed ptime is not a date, and with one on either side each comparison tried
// here is false, != included. That check precedes the code check, so code 8 throws only when both
// dates are real.
TEST(Comparisons, Dates) {
    using boost::posix_time::ptime;
    using boost::posix_time::time_from_string;
    const ptime d = time_from_string("2023-05-17 08:00:00");
    const ptime e = time_from_string("2023-05-17 08:00:01");
    const ptime none;
    EXPECT_TRUE(compareDates(5, d, d));
    EXPECT_TRUE(compareDates(2, d, e));
    EXPECT_TRUE(compareDates(1, d, e));
    EXPECT_FALSE(compareDates(0, d, e));
    EXPECT_FALSE(compareDates(0, none, d));
    EXPECT_FALSE(compareDates(1, none, none));
    EXPECT_FALSE(compareDates(8, none, d));
    try {
        (void)compareDates(8, d, d);
        FAIL();
    } catch (const std::runtime_error& ex) {
        EXPECT_STREQ(ex.what(), "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <8>\n");
    }
}

// Texts are compared character by character and not as numbers, so "01" and "1" differ.
TEST(Comparisons, Strings) {
    EXPECT_TRUE(compareStrings(3, "01", "01"));
    EXPECT_FALSE(compareStrings(1, "01", "01"));
    EXPECT_TRUE(compareStrings(1, "01", "1"));
    EXPECT_FALSE(compareStrings(3, "", ""));
    EXPECT_FALSE(compareStrings(0, "", "41"));
    struct Fault {
        std::int32_t code;
        const char* text;
    };
    // Three separate refusals: ordering codes, tolerance codes, and codes that are no operator at
    // all. The last message ends in a line break, as it does for dates but not for numbers.
    const std::vector<Fault> faults = {
        {0, "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt."},
        {5, "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt."},
        {9, "Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern"},
        {-1, "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <-1>\n"},
    };
    for (const auto& f : faults) {
        try {
            (void)compareStrings(f.code, "01", "41");
            // Records the failure without leaving the test, so the remaining codes are still
            // tried.
            ADD_FAILURE() << "code " << f.code;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), f.text) << "code " << f.code;
        }
    }
}

// And is the smaller and or the larger of the two values, which rests on the enum order False,
// Unknown, True. Being overloaded operators, && and || evaluate both operands here; there is no
// short circuit.
TEST(ValidationResult, AndOr) {
    const ValidationResult all[] = {False, Unknown, True};
    for (const ValidationResult l : all) {
        for (const ValidationResult r : all) {
            EXPECT_EQ(l && r, std::min(l, r)) << l << " && " << r;
            EXPECT_EQ(l || r, std::max(l, r)) << l << " || " << r;
        }
    }
    EXPECT_EQ(False && Unknown, False);
    EXPECT_EQ(Unknown && True, Unknown);
    EXPECT_EQ(True || Unknown, True);
    EXPECT_EQ(False || Unknown, Unknown);
    // A value that is none of the three must be refused with an exception, not folded in by its
    // number.
    const auto bad = static_cast<ValidationResult>(3);
    EXPECT_THROW((void)(True && bad), std::invalid_argument);
    EXPECT_THROW((void)(False || bad), std::invalid_argument);
    try {
        (void)(Unknown && bad);
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid validation result type.");
    }
}

}  // namespace
}  // namespace mirtakrules_51_0
