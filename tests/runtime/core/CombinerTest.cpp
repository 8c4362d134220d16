/*
 * Feeds small sequences of numbers, dates and texts into combiners and checks both the folded
 * value and how far it is still open. Values go in through add, skipped occurrences through
 * markMissing, and result closes the fold; its argument says whether a filter context left the
 * input incomplete. Most expectations come from tables whose rows each get a fresh combiner,
 * because a combiner gathers state from call to call. The last test hands whole containers to
 * combineValues instead of feeding by hand. For numbers, openness is the pair may be greater and
 * may be smaller; for dates and texts it is the unknown flag.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/Combiner.h"
#include "runtime/core/TimeLiterals.h"
#include "runtime/data/FormatDefinitionZahl.h"
#include "runtime/data/FormatParameter.h"

namespace mirtakrules_51_0 {
namespace {

using test_support::at;

// What the combine loop feeds: a read value or an occurrence that was skipped.
struct Feed {
    // When set, the loop calls markMissing and leaves value unused.
    bool skipped;
    WRURationalNumber value;
};

// The flags come in the order greater, smaller, unknown, while the constructor takes unknown
// first. num(9, true) is therefore a 9 that may be greater, not an unknown 9.
WRURationalNumber num(std::int64_t n, bool g = false, bool s = false, bool u = false) {
    return WRURationalNumber(RationalNumber(n), u, g, s, false);
}
Feed wert(std::int64_t n) { return {false, num(n)}; }
// An unstated amount as the reader hands it out: 0 that may be greater (and smaller
// when negatives are permitted).
Feed leer() { return {false, MISSING_NUMBER}; }
Feed uebersprungen() { return {true, num(0)}; }

// The two formats differ only in their first argument, which permits negatives. They are static,
// so the pointer the test takes to one of them stays valid for as long as a combiner might use it.
const FormatDefinitionZahl& format(bool negativ) {
    static const FormatDefinitionZahl ohne(
        ZahlFormatParameter{false, true, false, 11, 2, 2, -1, 1, 15, 15, true, "", ""});
    static const FormatDefinitionZahl mit(
        ZahlFormatParameter{true, true, false, 11, 2, 2, -1, 1, 15, 15, true, "", ""});
    return negativ ? mit : ohne;
}

// One row: the feeds run in order through a new combiner, and expected, greater and smaller
// describe what result must then return.
struct NumberCase {
    const char* name;
    std::function<std::unique_ptr<NumberCombiner::NumberCombiner>()> make;
    std::vector<Feed> feeds;
    // Selects the format passed with each feed. It decides whether a missing summand can only
    // raise a sum or also lower it.
    bool negativErlaubt;
    // Passed to result as the sign of a filter context; a sum of one exact 10 then comes back as
    // 10, open both ways.
    bool incomplete;
    std::int64_t expected;
    bool greater, smaller;
};

// Returns a factory and not a combiner, so that the table stays copyable (a unique_ptr could not
// be copied out of the initializer list) and no state passes from one row to the next.
template <typename T>
std::function<std::unique_ptr<NumberCombiner::NumberCombiner>()> make() {
    return [] { return std::make_unique<T>(); };
}

TEST(CombinerTest, NumberCombinersFoldValuesAndFlags) {
    using namespace NumberCombiner;
    // An unstated amount adds 0 but leaves its mark: 100, empty, 50 gives 150 that may be greater,
    // and 10, 20, empty with negatives permitted gives 30 open both ways. Without any feed the sum
    // is an exact 0, whereas two empty feeds give a 0 open both ways. For the first number the
    // position counts: 7 after an empty one may be smaller, 7 before it is exact.
    const std::vector<NumberCase> cases = {
        {"sum of filled summands is exact", make<SummeCombiner>(), {wert(10), wert(20)}, false, false, 30, false, false},
        {"stored zero is a summand", make<SummeCombiner>(), {wert(100), wert(0), wert(50)}, false, false, 150, false, false},
        {"empty summand without negatives raises only", make<SummeCombiner>(), {wert(100), leer(), wert(50)}, false, false, 150, true, false},
        {"empty summand with negatives opens both ways", make<SummeCombiner>(), {wert(10), wert(20), leer()}, true, false, 30, true, true},
        {"skipped occurrence counts as missing", make<SummeCombiner>(), {wert(10), uebersprungen()}, false, false, 10, true, false},
        {"only empty summands", make<SummeCombiner>(), {leer(), leer()}, false, false, 0, true, true},
        {"nothing fed", make<SummeCombiner>(), {}, false, false, 0, false, false},
        {"filter context opens the sum", make<SummeCombiner>(), {wert(10)}, false, true, 10, true, true},
        {"max over 5, empty, 3", make<MaxWertCombiner>(), {wert(5), leer(), wert(3)}, false, false, 5, true, false},
        {"min over 5, empty, 3", make<MinWertCombiner>(), {wert(5), leer(), wert(3)}, false, false, 3, false, true},
        {"first number after an empty one", make<FirstValueCombinerNumber>(), {leer(), wert(7)}, false, false, 7, false, true},
        {"first number before an empty one", make<FirstValueCombinerNumber>(), {wert(7), leer()}, false, false, 7, false, false},
        {"first number of only empty ones", make<FirstValueCombinerNumber>(), {leer(), leer()}, false, false, 0, true, true},
    };
    for (const auto& c : cases) {
        auto combiner = c.make();
        const IFormatDefinition* f = &format(c.negativErlaubt);
        for (const Feed& feed : c.feeds) {
            if (feed.skipped) {
                combiner->markMissing(f);
            } else {
                combiner->add(feed.value, f, true);
            }
        }
        // The flags are read only after the last feed, since any later add or markMissing could
        // still open the value.
        const WRURationalNumber r = combiner->result(c.incomplete);
        EXPECT_TRUE(r.getWert() == RationalNumber(c.expected)) << c.name << ": " << r.getWert().toString();
        EXPECT_EQ(r.mayBeGreater(), c.greater) << c.name;
        EXPECT_EQ(r.mayBeSmaller(), c.smaller) << c.name;
        // Missing input opens a number but never makes it undefined or valueless in these rows,
        // not even when nothing was fed. The undefined result has to be asked for separately, and
        // it must be available whatever the combiner has taken in.
        EXPECT_FALSE(r.isUndefined()) << c.name;
        EXPECT_TRUE(r.hasValue()) << c.name;
        EXPECT_TRUE(combiner->undefinedResult().isUndefined()) << c.name;
    }
}

// INT64_MAX + 1 leaves the 64-bit range, and the exception comes from add itself, before any
// result is asked for. An invalid summand takes the other route: 5 plus INVALID_NUMBER is accepted
// by add, and the invalidity shows up in the result.
TEST(CombinerTest, SumOverflowThrowsButAnInvalidSummandOnlyPropagates) {
    NumberCombiner::SummeCombiner sum;
    sum.add(num(INT64_MAX), nullptr, true);
    EXPECT_THROW(sum.add(num(1), nullptr, true), std::overflow_error);

    NumberCombiner::SummeCombiner invalid;
    invalid.add(num(5), nullptr, true);
    invalid.add(INVALID_NUMBER, nullptr, true);
    EXPECT_TRUE(invalid.result(false).isWertUngueltig());
}

// With no format there is nothing to rule out negatives, so 4 plus a skipped occurrence is open
// both ways, just as if the format permitted them. Compare the row above where 10 plus a skipped
// one under a format without negatives may only be greater.
TEST(CombinerTest, SumWithoutNumberFormatTreatsMissingAsLowering) {
    NumberCombiner::SummeCombiner sum;
    sum.add(num(4), nullptr, true);
    sum.markMissing(nullptr);
    const WRURationalNumber r = sum.result(false);
    EXPECT_TRUE(r.mayBeGreater());
    EXPECT_TRUE(r.mayBeSmaller());
}

WRUDate datum(const char* text, bool unknown = false) { return WRUDate(at(text), unknown, false); }
// Holds no point in time but carries the unknown flag, which sets it apart both from a plain
// missing date and from UNDEFINED_DATE.
const WRUDate kLeeresDatum(boost::posix_time::not_a_date_time, true, false);

struct DateCase {
    const char* name;
    std::function<std::unique_ptr<Combiner<WRUDate, WRUDate>>()> make;
    std::vector<WRUDate> feeds;
    // missing triggers a single markMissing after all feeds; incomplete goes to result.
    bool missing, incomplete;
    WRUDate expected;
};

TEST(CombinerTest, DateCombinersFoldDatesAndFlags) {
    using DateCombiner::MaxValueCombiner;
    using DateCombiner::MinValueCombiner;
    // The argument is used for its type alone: the returned factory creates a new object of that
    // type and hands it out through the common base, so combiners of different classes fit into
    // one table.
    auto mk = [](auto tag) {
        return [] { return std::unique_ptr<Combiner<WRUDate, WRUDate>>(new decltype(tag)()); };
    };
    const auto nad = boost::posix_time::ptime(boost::posix_time::not_a_date_time);
    // Empty or skipped occurrences never replace a date but make it unknown: 1 January, empty, 1
    // May gives 1 May, unknown. An undefined date takes over the latest-date result. For the first
    // date only its place matters: before the first real date it wins, after it it is ignored.
    const std::vector<DateCase> cases = {
        {"latest of two dates", mk(MaxValueCombiner{}), {datum("2023-01-01 00:00:00"), datum("2023-05-01 00:00:00")}, false, false, datum("2023-05-01 00:00:00")},
        {"latest with an empty occurrence is unknown", mk(MaxValueCombiner{}), {datum("2023-01-01 00:00:00"), kLeeresDatum, datum("2023-05-01 00:00:00")}, false, false, datum("2023-05-01 00:00:00", true)},
        {"earliest with a skipped occurrence is unknown", mk(MinValueCombiner{}), {datum("2023-03-01 00:00:00"), datum("2023-01-01 00:00:00")}, true, false, datum("2023-01-01 00:00:00", true)},
        {"earliest under a filter context is unknown", mk(MinValueCombiner{}), {datum("2023-03-01 00:00:00")}, false, true, datum("2023-03-01 00:00:00", true)},
        {"an undefined date stays undefined", mk(MaxValueCombiner{}), {datum("2023-03-01 00:00:00"), UNDEFINED_DATE}, false, false, UNDEFINED_DATE},
        {"first date after an empty one is unknown", mk(FirstValueCombinerDate{}), {kLeeresDatum, datum("2023-05-01 00:00:00")}, false, false, datum("2023-05-01 00:00:00", true)},
        {"first date of only empty ones", mk(FirstValueCombinerDate{}), {kLeeresDatum, kLeeresDatum}, false, false, WRUDate(nad, true, false)},
        {"first date of nothing", mk(FirstValueCombinerDate{}), {}, false, false, WRUDate(nad, false, false)},
        {"first date of nothing with a skipped one", mk(FirstValueCombinerDate{}), {}, true, false, WRUDate(nad, true, false)},
        {"unreadable date before the first", mk(FirstValueCombinerDate{}), {UNDEFINED_DATE, datum("2023-05-01 00:00:00")}, false, false, UNDEFINED_DATE},
        {"unreadable date after the first", mk(FirstValueCombinerDate{}), {datum("2023-05-01 00:00:00"), UNDEFINED_DATE}, false, false, datum("2023-05-01 00:00:00")},
    };
    for (const auto& c : cases) {
        auto combiner = c.make();
        for (const WRUDate& d : c.feeds) {
            combiner->add(d, nullptr, false);
        }
        if (c.missing) {
            combiner->markMissing(nullptr);
        }
        const WRUDate r = combiner->result(c.incomplete);
        // Two dates that both lack a point in time count as equal here; the flag checks that
        // follow then tell an unknown, an undefined and a plainly absent date apart.
        EXPECT_TRUE(r.getWert() == c.expected.getWert() || (r.getWert().is_not_a_date_time() &&
                                                             c.expected.getWert().is_not_a_date_time()))
            << c.name;
        EXPECT_EQ(r.isUnknown(), c.expected.isUnknown()) << c.name;
        EXPECT_EQ(r.isUndefined(), c.expected.isUndefined()) << c.name;
        EXPECT_TRUE(combiner->undefinedResult().isUndefined()) << c.name;
    }
}

// The leading empty text is passed over, "01" is kept together with its unknown flag, and "02"
// arrives too late to change either.
TEST(CombinerTest, FirstStringTakesTheFirstNonEmptyTextWithItsFlags) {
    FirstValueCombinerString first;
    first.add(WRUString("", true, false), nullptr, false);
    first.add(WRUString("01", true, false), nullptr, false);
    first.add(WRUString("02", false, false), nullptr, false);
    const WRUString r = first.result(true);
    EXPECT_EQ(r.getText(), "01");
    EXPECT_TRUE(r.isUnknown());

    FirstValueCombinerString none;
    none.add(WRUString("", false, false), nullptr, false);
    // The empty text fed before is itself known, so the skipped occurrence is what makes the
    // result unknown.
    none.markMissing(nullptr);
    EXPECT_EQ(none.result(false).getText(), "");
    EXPECT_TRUE(none.result(false).isUnknown());
    EXPECT_TRUE(none.undefinedResult().isUndefined());
}

TEST(CombinerTest, DistinctCountsCompareByValueAlone) {
    struct Case {
        const char* name;
        std::vector<WRUString> texts;
        bool missing, incomplete;
        std::int64_t expected;
        bool greater, smaller;
    };
    // Equal texts count once, so "01", "01", "02" gives 2. An empty or skipped occurrence is not
    // counted but might have been a further value, hence only upward. An element that is itself
    // unknown might also coincide with another, hence both ways.
    const std::vector<Case> cases = {
        {"two of three differ", {{"01", false, false}, {"01", false, false}, {"02", false, false}}, false, false, 2, false, false},
        {"an empty occurrence opens upward", {{"01", false, false}, {"", true, false}, {"02", false, false}}, false, false, 2, true, false},
        {"a skipped occurrence opens upward", {{"01", false, false}}, true, false, 1, true, false},
        {"a filter context opens both ways", {{"01", false, false}}, false, true, 1, true, true},
        {"an unknown element opens both ways", {{"01", true, false}}, false, false, 1, true, true},
        {"nothing", {}, false, false, 0, false, false},
    };
    for (const auto& c : cases) {
        NumberOfDifferentValuesCombiner<WRUString> count;
        for (const auto& t : c.texts) {
            count.add(t, nullptr, false);
        }
        if (c.missing) {
            count.markMissing(nullptr);
        }
        const WRURationalNumber r = count.result(c.incomplete);
        EXPECT_TRUE(r.getWert() == RationalNumber(c.expected)) << c.name;
        EXPECT_EQ(r.mayBeGreater(), c.greater) << c.name;
        EXPECT_EQ(r.mayBeSmaller(), c.smaller) << c.name;
    }

    // The same day once plain and once unknown is one value; the one kept first
    // decides the flags.
    NumberOfDifferentValuesCombiner<WRUDate> days;
    // The second feed repeats the day and is dropped along with its unknown flag, which would
    // otherwise have opened the count downward too. The undefined date is not counted, yet leaves
    // the count of 1 open upward.
    days.add(datum("2023-05-01 00:00:00"), nullptr, false);
    days.add(datum("2023-05-01 00:00:00", true), nullptr, false);
    days.add(UNDEFINED_DATE, nullptr, false);
    const WRURationalNumber d = days.result(false);
    EXPECT_TRUE(d.getWert() == RationalNumber(1));
    EXPECT_TRUE(d.mayBeGreater());
    EXPECT_FALSE(d.mayBeSmaller());

    NumberOfDifferentValuesCombiner<WRURationalNumber> numbers;
    // The 1 that may be greater equals the plain 1 already kept, so it adds neither a value nor
    // its flag; the count is 2 and not open.
    numbers.add(num(1), nullptr, false);
    numbers.add(num(1, true), nullptr, false);
    numbers.add(num(2), nullptr, false);
    EXPECT_TRUE(numbers.result(false).getWert() == RationalNumber(2));
    EXPECT_FALSE(numbers.result(false).isUnknown());
}

TEST(CombinerTest, CombineValuesOverGivenNumbersAndDates) {
    NumberCombiner::MaxWertCombiner max;
    const WRURationalNumber m = combineValues(std::set<WRURationalNumber>{num(3), num(9, true), num(5)}, max);
    EXPECT_TRUE(m.getWert() == RationalNumber(9));
    EXPECT_TRUE(m.mayBeGreater());

    // Over an empty set a number combiner yields a plain 0 that counts as a value. The date
    // combiner at the end of this test yields a date without a value instead, so callers cannot
    // treat the two alike.
    NumberCombiner::MinWertCombiner min;
    const WRURationalNumber e = combineValues(std::set<WRURationalNumber>{}, min);
    EXPECT_TRUE(e.getWert() == RationalNumber(0));
    EXPECT_FALSE(e.isUnknown() || e.isUndefined() || !e.hasValue());

    DateCombiner::MinValueCombiner earliest;
    const WRUDate d = combineValues(std::vector<WRUDate>{datum("2023-05-01 00:00:00"), datum("2022-01-01 00:00:00")}, earliest);
    EXPECT_EQ(d.getWert(), at("2022-01-01 00:00:00"));
    EXPECT_FALSE(d.isUnknown());

    DateCombiner::MaxValueCombiner latest;
    EXPECT_FALSE(combineValues(std::vector<WRUDate>{}, latest).hasValue());
}

}  // namespace
}  // namespace mirtakrules_51_0
