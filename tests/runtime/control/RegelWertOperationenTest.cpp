/*
 * Pins down how the rule operations answer when operands are uncertain: numbers that may be
 * greater or smaller, dates and strings flagged unknown or undefined, and fields without a value.
 * Small builders make the operands, tables of named cases pair them with the expected answer, and
 * loops hand each row to the operation under test. The sense of the answer differs between groups.
 * Comparisons of values and row keys give False when the comparison holds, while presence and
 * membership tests give True when their statement holds. The tests share only constants, so they
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/control/RegelWertOperationen.h"

namespace mirtakrules_51_0 {
namespace {

namespace bpt = boost::posix_time;

// The constructor takes u before g and s, so the call reorders the flags. Without flags the number
// is exact; num(100, true) is a 100 that may be greater, num(5, false, true) a 5 that may be
// smaller.
WRURationalNumber num(std::int64_t n, bool g = false, bool s = false, bool u = false) {
    return WRURationalNumber(RationalNumber(n), u, g, s, false);
}
bpt::ptime at(const char* text) { return bpt::time_from_string(text); }
WRUDate dat(const char* text, bool unknown = false) { return WRUDate(at(text), unknown, false); }
// Carries neither a date nor a flag, which is a state of its own: comparing it gives True, whereas
// a date flagged unknown gives Unknown.
const WRUDate kOhneDatum(bpt::not_a_date_time, false, false);
WRUString str(const char* t, bool unknown = false, bool undefined = false) { return WRUString(t, unknown, undefined); }

struct NumberCompare {
    const char* name;
    std::int32_t code;
    WRURationalNumber l, r;
    // False means the comparison holds for certain, True that it does not hold or that an operand
    // is undefined or invalid, and Unknown that the answer is open.
    ValidationResult expected;
};

TEST(RegelWertOperationenTest, NumberComparisonsAreThreeValued) {
    // Code 3 tests equality, code 0 "greater than". An open direction matters only if it could
    // change the answer: 5 > 3 stays certain when the 3 may be smaller, because the gap can only
    // widen, but is open when the 3 may be greater or the 5 smaller. Code 10 compares the distance
    // with a tolerance of 2: |100-97| = 3 exceeds it and gives False, |100-98| = 2 does not and
    // gives True.
    const std::vector<NumberCompare> cases = {
        {"100 = 100 exact", 3, num(100), num(100), False},
        {"100 = sum 100 that may be greater", 3, num(100), num(100, true), Unknown},
        {"100 = 99", 3, num(100), num(99), True},
        {"5 > 3, 5 may be smaller", 0, num(5, false, true), num(3), Unknown},
        {"5 > 3, 3 may be greater", 0, num(5), num(3, true), Unknown},
        {"5 > 3, 3 may be smaller", 0, num(5), num(3, false, true), False},
        {"undefined operand", 1, num(5), UNDEFINED_NUMBER, True},
        {"invalid operand", 3, INVALID_NUMBER, num(0), True},
        {"empty amount = 0 stays open", 3, MISSING_NUMBER, num(0), Unknown},
        {"|100-97| > 2", 10, num(100), num(97), False},
        {"|100-98| > 2", 10, num(100), num(98), True},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vergleiche(c.code, c.l, c.r), c.expected) << c.name;
    }
    // A code without a numeric operator must raise an error. Returning True instead would look
    // like a comparison that simply does not hold.
    EXPECT_THROW(vergleiche(7, num(1), num(2)), std::runtime_error);
}

TEST(RegelWertOperationenTest, DateComparisonsAreThreeValued) {
    struct Case {
        const char* name;
        std::int32_t code;
        WRUDate l, r;
        ValidationResult expected;
    };
    // Code 1 asks whether the dates differ, so equal dates give True and different ones False. The
    // unknown flag outweighs the stored points: 2023 and 2024 differ, yet the answer is Unknown. A
    // missing or undefined date gives True, just as for numbers that are undefined.
    const std::vector<Case> cases = {
        {"equal dates are not unequal", 1, dat("2023-01-01 00:00:00"), dat("2023-01-01 00:00:00"), True},
        {"different dates are unequal", 1, dat("2023-01-01 00:00:00"), dat("2024-01-01 00:00:00"), False},
        {"unknown operand leaves it open", 1, dat("2023-01-01 00:00:00", true), dat("2024-01-01 00:00:00"), Unknown},
        {"a date without value", 1, kOhneDatum, dat("2024-01-01 00:00:00"), True},
        {"undefined operand", 2, UNDEFINED_DATE, dat("2024-01-01 00:00:00"), True},
        {"earlier", 2, dat("2023-01-01 00:00:00"), dat("2024-01-01 00:00:00"), False},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vergleiche(c.code, c.l, c.r), c.expected) << c.name;
    }
    // EXPECT_THROW would check only the type, so the exception is caught by hand to compare its
    // text. The whole message counts, including the doubled prefix and the final newline.
    try {
        vergleiche(8, dat("2023-01-01 00:00:00"), dat("2024-01-01 00:00:00"));
        ADD_FAILURE() << "code 8 on dates must throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Fehlerhafte Codeerzeugung: Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <8>\n");
    }
}

// A string flagged unknown gives True, unlike an unknown date, which leaves the comparison open.
// Code that handles Unknown for dates and numbers therefore has nothing to handle here.
TEST(RegelWertOperationenTest, StringComparisonsNeverGiveUnknown) {
    struct Case {
        const char* name;
        std::int32_t code;
        WRUString l;
        std::string r;
        ValidationResult expected;
    };
    // The last row uses code 0, which strings do not support. It still gives True because the
    // empty value is settled before the code is examined, so the fault cases further down need two
    // non-empty texts.
    const std::vector<Case> cases = {
        {"equal to the literal", 3, str("12"), "12", False},
        {"empty value", 3, str(""), "12", True},
        {"unknown value", 3, str("12", true), "12", True},
        {"undefined value", 1, str("12", false, true), "13", True},
        {"different texts are unequal", 1, str("12"), "41", False},
        {"empty value skips the code check", 0, str(""), "12", True},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vergleiche(c.code, c.l, c.r), c.expected) << c.name;
        // Swapping the operands is legitimate only because equality and inequality are symmetric,
        // and the single row with another code ends at its empty value. A row with an ordering
        // operator could not share one expected result. The three calls also cover three
        // overloads: value with literal, literal with value, and two values.
        EXPECT_EQ(vergleiche(c.code, c.r, c.l), c.expected) << c.name << " (swapped)";
        EXPECT_EQ(vergleiche(c.code, c.l, WRUString(c.r, false, false)), c.expected) << c.name << " (two values)";
    }
    // The three texts tell apart an operator not meant for strings, a tolerance comparison and a
    // code that is not known at all. Only the last one ends with a newline, and the comparison
    // below is exact.
    const std::vector<std::pair<std::int32_t, const char*>> faults = {
        {0, "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt."},
        {9, "Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern"},
        {7, "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <7>\n"},
    };
    for (const auto& [code, text] : faults) {
        try {
            vergleiche(code, str("a"), "b");
            ADD_FAILURE() << code;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), text);
        }
    }
}

// Code 12 gives True when the text matches the pattern, code 3 the reverse. "123" contains two
// digits but is not made up of exactly two, so it counts as no match. An empty text gives True
// under both codes, so neither form of the test objects to an unfilled field.
TEST(RegelWertOperationenTest, PatternTestMatchesTheWholeText) {
    const std::string zweiZiffern = "[0-9]{2}";
    EXPECT_EQ(pruefeMuster(12, str("12"), zweiZiffern), True);
    EXPECT_EQ(pruefeMuster(12, str("123"), zweiZiffern), False);
    EXPECT_EQ(pruefeMuster(3, str("12"), zweiZiffern), False);
    EXPECT_EQ(pruefeMuster(3, str("123"), zweiZiffern), True);
    EXPECT_EQ(pruefeMuster(12, str(""), zweiZiffern), True);
    EXPECT_EQ(pruefeMuster(3, str(""), zweiZiffern), True);
    // The bracket is never closed, so this is no valid expression. The error has to surface as a
    // runtime_error even though the text itself is harmless.
    EXPECT_THROW(pruefeMuster(12, str("1"), "[0-9"), std::runtime_error);
}

// Failures are reported at the lines in here, not at the caller's, so each message carries the
// name. The value is checked for undefined results too, which means their number must be 0 where
// the tests pass 0.
void expectNumber(const char* name, const WRURationalNumber& r, std::int64_t v, bool g, bool s, bool u = false) {
    EXPECT_TRUE(r.getWert() == RationalNumber(v)) << name << ": " << r.getWert().toString();
    EXPECT_EQ(r.mayBeGreater(), g) << name;
    EXPECT_EQ(r.mayBeSmaller(), s) << name;
    EXPECT_EQ(r.isUndefined(), u) << name;
}

TEST(RegelWertOperationenTest, DatePartsAndDifferences) {
    const WRUDate mai = dat("2023-05-17 13:45:09");
    expectNumber("year", jahr(mai), 2023, false, false);
    expectNumber("month", monat(mai), 5, false, false);
    expectNumber("day", tag(mai), 17, false, false);
    expectNumber("hour", stunde(mai), 13, false, false);
    expectNumber("minute", minute(mai), 45, false, false);
    expectNumber("second", sekunde(mai), 9, false, false);
    expectNumber("quarter of May", quartal(mai), 2, false, false);
    expectNumber("quarter of December", quartal(dat("2023-12-01 00:00:00")), 4, false, false);
    // An unknown date without a point gives 0 open in both directions, so a later comparison can
    // stay undecided. The undefined date in the next check also gives 0, but closed and marked
    // undefined.
    expectNumber("quarter without date", quartal(WRUDate(bpt::not_a_date_time, true, false)), 0, true, true);
    expectNumber("quarter of undefined", quartal(UNDEFINED_DATE), 0, false, false, true);
    // The result counts from the first argument to the second, so going back from the 10th to the
    // 1st gives -9.
    expectNumber("days between", tageZwischen(dat("2023-01-10 00:00:00"), dat("2023-01-01 00:00:00")), -9, false, false);
    // The stored points still yield the number, January to March being 2, but one unknown operand
    // opens it both ways because the true date could lie on either side.
    expectNumber("months, one unknown", monateZwischen(dat("2023-01-01 00:00:00", true), dat("2023-03-01 00:00:00")), 2, true, true);
    // A missing date without the unknown flag gives an exact 0, not an open one, so this result
    // cannot be told from two dates in the same year.
    expectNumber("years without value", jahreZwischen(kOhneDatum, dat("2023-03-01 00:00:00")), 0, false, false);
    EXPECT_TRUE(jahreZwischen(UNDEFINED_DATE, dat("2023-03-01 00:00:00")).isUndefined());
}

TEST(RegelWertOperationenTest, DateArithmeticAndConstructions) {
    struct Case {
        const char* name;
        WRUDate result;
        const char* point;  // nullptr: not-a-date
        bool unknown, undefined;
    };
    // Flags and point are separate outcomes. An open day count or year still gives a date, marked
    // unknown, while the century form and the time of day drop the point when a part is open.
    // Impossible parts such as 30 February, day 0 or hour 24 give no date and no flag. Adding one
    // month to 31 January lands on 28 February, the last day of the shorter month. Century 20 and
    // year 23 make 2023, and a pure time sits on 1970-01-01.
    const std::vector<Case> cases = {
        {"plus one month", plusMonate(dat("2023-01-31 00:00:00"), num(1)), "2023-02-28 00:00:00", false, false},
        {"plus days with an open count", plusTage(dat("2023-01-01 00:00:00"), num(3, true)), "2023-01-04 00:00:00", true, false},
        {"plus years on no date", plusJahre(kOhneDatum, num(1)), nullptr, false, false},
        {"plus hours on undefined", plusStunden(UNDEFINED_DATE, num(1)), nullptr, false, true},
        {"plus minutes with an invalid count", plusMinuten(dat("2023-01-01 00:00:00"), INVALID_NUMBER), nullptr, false, false},
        {"plus seconds", plusSekunden(dat("2023-01-01 00:00:00"), num(61)), "2023-01-01 00:01:01", false, false},
        {"date of numbers", datum(num(31), num(12), num(2023)), "2023-12-31 00:00:00", false, false},
        {"date with a zero day", datum(num(0), num(12), num(2023)), nullptr, false, false},
        {"impossible date", datum(num(30), num(2), num(2023)), nullptr, false, false},
        {"date with an open year", datum(num(1), num(1), num(2023, true)), "2023-01-01 00:00:00", true, false},
        {"date with an undefined day", datum(UNDEFINED_NUMBER, num(1), num(2023)), nullptr, false, true},
        {"date with century", datumMitJahrhundert(num(31), num(12), num(20), num(23)), "2023-12-31 00:00:00", false, false},
        {"date with century, open year", datumMitJahrhundert(num(31), num(12), num(20), num(23, true)), nullptr, true, false},
        {"time of day", uhrzeit(num(13), num(5), num(9)), "1970-01-01 13:05:09", false, false},
        {"time with an open minute", uhrzeit(num(13), num(5, false, true), num(9)), nullptr, true, false},
        {"time out of range", uhrzeit(num(24), num(0), num(0)), nullptr, false, false},
        {"date and time", datumUndUhrzeit(dat("2023-05-01 00:00:00", true), dat("1970-01-01 08:30:00")), "2023-05-01 08:30:00", true, false},
        {"date and time of undefined", datumUndUhrzeit(UNDEFINED_DATE, dat("1970-01-01 08:30:00")), nullptr, false, true},
        {"date only", nurDatum(dat("2023-05-01 08:30:00", true)), "2023-05-01 00:00:00", true, false},
        {"time only", nurUhrzeit(dat("2023-05-01 08:30:00")), "1970-01-01 08:30:00", false, false},
        {"time only of no date", nurUhrzeit(WRUDate(bpt::not_a_date_time, true, false)), nullptr, true, false},
    };
    for (const auto& c : cases) {
        // The null pointer must not reach at(), which builds a string from its argument.
        if (c.point == nullptr) {
            EXPECT_TRUE(c.result.getWert().is_not_a_date_time()) << c.name;
        } else {
            EXPECT_EQ(c.result.getWert(), at(c.point)) << c.name;
        }
        // Checked for rows with and without a point, since a missing point alone does not tell
        // unknown, undefined and plain empty apart.
        EXPECT_EQ(c.result.isUnknown(), c.unknown) << c.name;
        EXPECT_EQ(c.result.isUndefined(), c.undefined) << c.name;
    }
    // Boost's calendar ends with the year 9999, so this sum has no valid date. Boost's own
    // bad_year derives from out_of_range and would not satisfy the check; callers are promised a
    // runtime_error.
    EXPECT_THROW(plusJahre(dat("9999-01-01 00:00:00"), num(1)), std::runtime_error);
}

TEST(RegelWertOperationenTest, RoundingAndAbsoluteValue) {
    // The value is -1.25, exactly halfway between two results with one decimal place. Commercial
    // rounding goes away from zero to -1.3. Rounding up and down follow the number line, not the
    // magnitude, giving -1.2 and -1.3. The texts are reduced fractions, so -12/10 appears as -6/5.
    const WRURationalNumber z(RationalNumber(-125, 100), false, false, false, false);
    EXPECT_EQ(rundeKaufmaennisch(z, 1).getWert().toString(), "-13/10");
    EXPECT_EQ(rundeAuf(z, 1).getWert().toString(), "-6/5");
    EXPECT_EQ(rundeAb(z, 1).getWert().toString(), "-13/10");
    // A -5 that may be greater could be -3 or 10, whose absolute values 3 and 10 lie on both sides
    // of 5. One open direction therefore becomes two.
    const WRURationalNumber b = betrag(num(-5, true, false));
    expectNumber("absolute of -5 that may be greater", b, 5, true, true);
}

TEST(RegelWertOperationenTest, PresenceOfOneValue) {
    struct Case {
        const char* name;
        // A reference lets one table hold strings, numbers and dates without slicing them. It also
        // means the operands must outlive the table, which is why the strings and the number are
        // named locals and not built inside the rows.
        const WRUValue& wert;
        ValidationResult leer, vorhanden;
    };
    const WRUString text = str("x");
    const WRUString unbekannt = str("", true);
    const WRUString ohne = str("");
    const WRURationalNumber zahl = num(3);
    // The two questions are not opposites. An unknown string counts as empty, but its presence is
    // Unknown, and an undefined value answers True to both. Only a value with neither flag nor
    // content is surely not present.
    const std::vector<Case> cases = {
        {"text", text, False, True},
        {"unknown string", unbekannt, True, Unknown},
        {"empty string without flags", ohne, True, False},
        {"undefined string", UNDEFINED_STRING, True, True},
        {"number", zahl, False, True},
        {"missing number", MISSING_NUMBER, True, Unknown},
        {"undefined date", UNDEFINED_DATE, True, True},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(istWertLeer(c.wert), c.leer) << c.name;
        EXPECT_EQ(istWertVorhanden(c.wert), c.vorhanden) << c.name;
    }
}

TEST(RegelWertOperationenTest, MembershipInValueSets) {
    const std::set<WRUString> codes = {str("12"), str("44"), str("19")};
    const std::set<WRUString> mitUnbekanntem = {str("12"), str("44", true)};
    // Holds an undefined and an unknown element together, to show that the undefined one decides:
    // the result is True, not the Unknown that the set above produces.
    const std::set<WRUString> mitUndefiniertem = {str("12", false, true), str("44", true)};
    struct Case {
        const char* name;
        WRUString wert;
        const std::set<WRUString>& menge;
        ValidationResult einer, keiner;
    };
    // An empty or unknown value gives True for both questions, so neither a required nor a
    // forbidden set objects to it. An unknown element leaves "one of" open for "01", yet "none of"
    // still gives True, so one result cannot be derived by negating the other.
    const std::vector<Case> cases = {
        {"code in the set", str("12"), codes, True, False},
        {"code not in the set", str("01"), codes, False, True},
        {"empty period field", str(""), codes, True, True},
        {"unknown string", UNKNOWN_STRING, codes, True, True},
        {"set with an unknown element", str("01"), mitUnbekanntem, Unknown, True},
        {"set with an undefined element first", str("01"), mitUndefiniertem, True, True},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(istEinerVon(c.wert, c.menge), c.einer) << c.name;
        EXPECT_EQ(istKeinerVon(c.wert, c.menge), c.keiner) << c.name;
    }

    const std::set<WRURationalNumber> zahlen = {WRURationalNumber("1.5"), num(3)};
    const std::set<WRURationalNumber> offen = {num(2, true), num(3)};
    const std::set<WRURationalNumber> undefiniert = {WRURationalNumber(RationalNumber(9), true, false, false, false)};
    struct ZahlCase {
        const char* name;
        std::string text;
        const std::set<WRURationalNumber>& menge;
        ValidationResult eine, keine;
    };
    // The text is read with a decimal comma, so "1,5" equals the element 1.5. For "3" the open 2,
    // which may be greater, could match too, but the search must not stop there: the exact 3 turns
    // the answer into a certain True. For "2" only the open element fits, which leaves Unknown.
    const std::vector<ZahlCase> zahlCases = {
        {"decimal comma against 1.5", "1,5", zahlen, True, False},
        {"not in the set", "2", zahlen, False, True},
        {"empty text", "", zahlen, True, True},
        {"only an open element matches", "2", offen, Unknown, True},
        {"open element skipped, exact one matches", "3", offen, True, False},
        {"undefined element", "4", undefiniert, True, True},
    };
    for (const auto& c : zahlCases) {
        EXPECT_EQ(istEineZahlVon(c.text, c.menge), c.eine) << c.name;
        EXPECT_EQ(istKeineZahlVon(c.text, c.menge), c.keine) << c.name;
    }
}

TEST(RegelWertOperationenTest, RowKeysCountSharedGapsAsPossibleDuplicates) {
    // Texts come first, numbers second, and the bool of each pair says whether the part is
    // present. Absent parts still need a filler, here an empty text or 0.
    auto key = [](std::vector<std::pair<std::string, bool>> t, std::vector<std::pair<WRURationalNumber, bool>> z) {
        return ZeilenSchluessel{std::move(t), std::move(z)};
    };
    struct Case {
        const char* name;
        ZeilenSchluessel a, b;
        ValidationResult expected;
    };
    // False reports a certain duplicate. A gap shared by both rows weakens an otherwise equal key
    // to Unknown, because the missing parts might differ. A gap on one side only counts as a
    // difference. Keys made of nothing but gaps, or with no parts, give True, so empty rows are
    // not taken for duplicates of each other.
    const std::vector<Case> cases = {
        {"equal number and text", key({{"a", true}}, {{num(5), true}}), key({{"a", true}}, {{num(5), true}}), False},
        {"equal number, both texts empty", key({{"", false}}, {{num(5), true}}), key({{"", false}}, {{num(5), true}}), Unknown},
        {"different numbers", key({{"a", true}}, {{num(5), true}}), key({{"a", true}}, {{num(6), true}}), True},
        {"one text present only", key({{"a", true}}, {{num(5), true}}), key({{"", false}}, {{num(5), true}}), True},
        {"all gaps", key({{"", false}}, {{num(0), false}}), key({{"", false}}, {{num(0), false}}), True},
        {"an empty key", key({}, {}), key({{"a", true}}, {}), True},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vergleicheZeilenSchluessel(c.a, c.b), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace mirtakrules_51_0
