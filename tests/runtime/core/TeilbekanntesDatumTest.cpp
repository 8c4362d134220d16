/*
 * Covers dates in which day, month or year may be unknown, written as zeros in a text with a
 * matching format. The tests follow such a date from reading and replacing single parts, through
 * completion to the start or end of a period and conversion to a point in time, to splitting a
 * date range and assigning years to both ends. Value and format belong together throughout: a part
 * is found by its position in the format.
 */
#include "runtime/core/TeilbekanntesDatum.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <gtest/gtest.h>

#include "TimeLiterals.h"

namespace mirtakrules_51_0 {
namespace {

namespace bg = boost::gregorian;
namespace bpt = boost::posix_time;

using test_support::at;

TEST(TeilbekanntesDatumTest, UnknownPartsAreFilledAndRestored) {
    TeilbekanntesDatum date("00.00.2023", "dd.MM.yyyy");
    EXPECT_EQ(date.partText(DatumPart::tag()), "00");
    EXPECT_TRUE(date.isPartUnknown(DatumPart::monat()));
    EXPECT_FALSE(date.isYearUnknown());
    std::vector<DatumPart> replaced;
    // Unknown day and month become 01, and the replaced parts are recorded in that order. The
    // caller keeps this list, since the filled text no longer shows which parts were unknown.
    date.fillUnknownParts(replaced);
    EXPECT_EQ(date.value, "01.01.2023");
    ASSERT_EQ(replaced.size(), 2U);
    EXPECT_TRUE(replaced[0].sameAs(DatumPart::tag()));
    EXPECT_TRUE(replaced[1].sameAs(DatumPart::monat()));
    // Needs the list from the matching fill; it writes zeros back into exactly those parts.
    date.restoreUnknownParts(replaced);
    EXPECT_EQ(date.value, "00.00.2023");

    TeilbekanntesDatum compact("00000000", "ddMMyyyy");
    // Emptied so that the count of three below cannot include the two parts of the first date.
    replaced.clear();
    compact.fillUnknownParts(replaced);
    // An unknown year is filled with 2000.
    EXPECT_EQ(compact.value, "01012000");
    EXPECT_EQ(replaced.size(), 3U);
    compact.restoreUnknownParts(replaced);
    EXPECT_EQ(compact.value, "00000000");

    // Shorter values than their format are read and written only within themselves.
    TeilbekanntesDatum shortValue("1705", "ddMMyyyy");
    // The year would start at offset 4, which is where the text ends, so reading gives an empty
    // text and writing reports false.
    EXPECT_EQ(shortValue.partText(DatumPart::jahr()), "");
    EXPECT_FALSE(shortValue.setPartText(DatumPart::jahr(), "2023"));
    // With separators the parts are found by piece: "17" has one piece, while the year is the
    // third.
    TeilbekanntesDatum fewPieces("17", "dd.MM.yyyy");
    EXPECT_EQ(fewPieces.partText(DatumPart::jahr()), "");
    EXPECT_FALSE(fewPieces.setPartText(DatumPart::jahr(), "2023"));
}

TEST(TeilbekanntesDatumTest, SeparatorLetterIsIllegal) {
    // In ddMMyyyyHH the hour letter is the first non-date character: the separator.
    const TeilbekanntesDatum date("0105202310", "ddMMyyyyHH");
    try {
        date.partText(DatumPart::stunde());
        // Reached when partText did not throw; without it the test would pass in that case.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Illegales TeilbekanntesDatum ddMMyyyyHH, H");
    }
}

TEST(TeilbekanntesDatumTest, CompletionToPeriodBounds) {
    struct Case {
        std::string name;
        std::string value;
        std::string format;
        DatumErgaenzung bound;
        std::string completed;
    };
    // For the end of a period the month has to be settled before the day, because the last day
    // depends on it: 00.00.2023 first gets month 12 and then day 31. For 00.02.2024 the year
    // matters too and gives 29. Known parts are not moved to the bound.
    const std::vector<Case> cases = {
        {"end of an unknown year's months", "00.00.2023", "dd.MM.yyyy", DatumErgaenzung::Ende, "31.12.2023"},
        {"start", "00.00.2023", "dd.MM.yyyy", DatumErgaenzung::Anfang, "01.01.2023"},
        {"end of a leap February", "00.02.2024", "dd.MM.yyyy", DatumErgaenzung::Ende, "29.02.2024"},
        {"known parts stay", "15.02.2024", "dd.MM.yyyy", DatumErgaenzung::Ende, "15.02.2024"},
        {"compact form", "00042023", "ddMMyyyy", DatumErgaenzung::Ende, "30042023"},
    };
    for (const auto& c : cases) {
        TeilbekanntesDatum date(c.value, c.format);
        date.completeForPeriod(c.bound);
        EXPECT_EQ(date.value, c.completed) << c.name;
    }

    // Parts missing from the format are completed like unknown ones. The year argument 2000 has no
    // effect here, since the text holds its own year.
    EXPECT_EQ(TeilbekanntesDatum("2023", "yyyy").toPtimeForPeriod(DatumErgaenzung::Anfang, 2000),
              at("2023-01-01 00:00:00"));
    EXPECT_EQ(TeilbekanntesDatum("2023", "yyyy").toPtimeForPeriod(DatumErgaenzung::Ende, 2000),
              at("2023-12-31 00:00:00"));
    EXPECT_EQ(TeilbekanntesDatum("02.2023", "MM.yyyy").toPtimeForPeriod(DatumErgaenzung::Ende, 2000),
              at("2023-02-28 00:00:00"));
    EXPECT_EQ(TeilbekanntesDatum("24.12", "dd.MM").toPtimeWithYear(2023), at("2023-12-24 00:00:00"));
    // 31 February does not exist, and the result is not-a-date-time instead of an exception.
    EXPECT_TRUE(TeilbekanntesDatum("31.02", "dd.MM").toPtimeWithYear(2023).is_not_a_date_time());
    EXPECT_EQ(toDatumErgaenzung(true), DatumErgaenzung::Anfang);
    // Ende has the number 1, which lets it serve as the index of the end in a two-element range.
    EXPECT_EQ(value(toDatumErgaenzung(false)), 1);
}

TEST(TeilbekanntesDatumTest, PrepareWithAndWithoutTrailingSeparator) {
    // With the flag set, the trailing dot in the value is matched although the format "dd.MM" has
    // none, and value and format both gain the year.
    TeilbekanntesDatum aligned("24.12.", "dd.MM");
    aligned.prepare("dd.MM", true, 2023);
    EXPECT_EQ(aligned.value, "24.12.2023");
    EXPECT_EQ(aligned.format, "dd.MM.yyyy");
    TeilbekanntesDatum unaligned("24.12.", "dd.MM");
    unaligned.prepare("dd.MM", false, 2023);
    // Without the flag the year is added with its own separator, so two dots follow each other and
    // the parts can no longer be matched to the format.
    EXPECT_EQ(unaligned.value, "24.12..2023");
    EXPECT_FALSE(unaligned.hasParts());
}

TEST(TeilbekanntesDatumTest, LatestPointSortsUnknownPartsLast) {
    // A fully known date stays at midnight, while an incomplete one moves to the last day it could
    // mean, close to midnight. The milliseconds rank how much is unknown: .997 for the day, .998
    // for the month, .999 for the year. So 00.12.2023 and 00.00.2023 share the day 31.12.2023, yet
    // the second sorts later. An unknown year goes to 4000, behind ordinary dates.
    EXPECT_EQ(TeilbekanntesDatum("31.05.2023", "dd.MM.yyyy").toLatestPtime(), at("2023-05-31 00:00:00"));
    EXPECT_EQ(TeilbekanntesDatum("00.05.2023", "dd.MM.yyyy").toLatestPtime(), at("2023-05-31 23:59:59.997"));
    EXPECT_EQ(TeilbekanntesDatum("00.00.2023", "dd.MM.yyyy").toLatestPtime(), at("2023-12-31 23:59:59.998"));
    EXPECT_EQ(TeilbekanntesDatum("00.00.0000", "dd.MM.yyyy").toLatestPtime(), at("4000-12-31 23:59:59.999"));
    EXPECT_EQ(TeilbekanntesDatum("2023", "yyyy").toLatestPtime(), at("2023-12-31 23:59:59.998"));
    // Month 13 has no last day to move to, so this throws, whereas toPtimeWithYear answers an
    // impossible date with not-a-date-time.
    EXPECT_THROW(TeilbekanntesDatum("00.13.2023", "dd.MM.yyyy").toLatestPtime(), std::out_of_range);
}

TEST(TeilbekanntesDatumTest, AdmissibleUnknownParts) {
    struct Case {
        std::string value;
        std::string format;
        std::int32_t kind;
        std::int32_t expected;
    };
    // The kind says how far a date may be unknown: day, day and month, or all three. A result of 0
    // means admissible, other numbers tell the violations apart. Unknown parts must be without
    // gaps from the day upwards, so 15.00.2023 is refused even where the month may be unknown. Day
    // and month must be written as 00: a single 0 is refused even with the format d.M.yyyy.
    const std::vector<Case> cases = {
        {"00.05.2023", "dd.MM.yyyy", kTagOptional, 0},
        {"00.00.2023", "dd.MM.yyyy", kTagOptional, 54},
        {"0.5.2023", "d.M.yyyy", kTagOptional, 61},
        {"1.0.2023", "d.M.yyyy", kTagOptional, 55},
        {"01.05.0000", "dd.MM.yyyy", kTagOptional, 56},
        {"00.00.2023", "dd.MM.yyyy", kMonatOptional, 0},
        {"15.00.2023", "dd.MM.yyyy", kMonatOptional, 57},
        {"00.00.0000", "dd.MM.yyyy", kMonatOptional, 56},
        {"15.0.2023", "d.M.yyyy", kMonatOptional, 58},
        {"00.0.2023", "d.M.yyyy", kMonatOptional, 60},
        {"0.00.2023", "d.M.yyyy", kMonatOptional, 62},
        {"0.5.2023", "d.M.yyyy", kMonatOptional, 61},
        {"00.00.0000", "dd.MM.yyyy", kJahrOptional, 0},
        {"01.00.0000", "dd.MM.yyyy", kJahrOptional, 59},
        {"00.0.0000", "d.M.yyyy", kJahrOptional, 63},
        {"0.00.0000", "d.M.yyyy", kJahrOptional, 62},
        {"0.5.2023", "d.M.yyyy", kJahrOptional, 61},
        {"0.0.2023", "d.M.yyyy", kJahrOptional, 62},
        {"00.0.2023", "d.M.yyyy", kJahrOptional, 60},
        {"15.0.2023", "d.M.yyyy", kJahrOptional, 58},
        {"15.00.2023", "dd.MM.yyyy", kJahrOptional, 57},
        {"00.00.0000", "dd.MM.yyyy", kBekannt, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TeilbekanntesDatum(c.value, c.format).checkTeilbekanntheit(c.kind), c.expected)
            << c.value << " " << c.format << " kind " << c.kind;
    }
    // A kind the function does not know ends in an exception, not in one of the result codes.
    try {
        TeilbekanntesDatum("01.01.2023", "dd.MM.yyyy").checkTeilbekanntheit(7);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Unbekannte Art der Teilbekanntheit: '7");
    }
}

TEST(TeilbekanntesDatumTest, DateRanges) {
    using Texts = std::array<std::string, 2>;
    EXPECT_EQ(splitAtSeparator("01.01.2023-31.12.2023", "-"), (Texts{"01.01.2023", "31.12.2023"}));
    // Without the separator the text is a single date, which then serves as both start and end.
    EXPECT_EQ(splitAtSeparator("01.01.2023", "/"), (Texts{"01.01.2023", "01.01.2023"}));
    // An empty separator cuts the text at half its length, rounded down, so three characters split
    // into one and two.
    EXPECT_EQ(splitAtSeparator("abcd", ""), (Texts{"ab", "cd"}));
    EXPECT_EQ(splitAtSeparator("abc", ""), (Texts{"a", "bc"}));

    using Years = std::array<std::int32_t, 2>;
    // In the same year, 31.01 lies before 01.12, so this range needs a change of year. The option
    // decides which end moves: the end to 2024, the start to 2022, or neither.
    const Texts crossing = {"01.12", "31.01"};
    EXPECT_EQ(rangeYears("dd.MM", crossing, kBereichOhneJahreswechsel, 2023, false), (Years{2023, 2023}));
    EXPECT_EQ(rangeYears("dd.MM", crossing, kBereichEndeImFolgejahr, 2023, false), (Years{2023, 2024}));
    EXPECT_EQ(rangeYears("dd.MM", crossing, kBereichAnfangImVorjahr, 2023, false), (Years{2022, 2023}));
    // A range that already runs forward keeps the given year at both ends, whatever the option.
    for (std::int32_t option = 0; option <= 2; ++option) {
        EXPECT_EQ(rangeYears("dd.MM", Texts{"01.01", "31.12"}, option, 2023, false), (Years{2023, 2023}));
    }
    // An end that cannot be read counts as not before the start, so no year is shifted on its
    // account.
    EXPECT_FALSE(endBeforeStart("01.12", "kaputt", "dd.MM", false, kBereichEndeImFolgejahr));

    // Joins the steps: split at the separator, choose the years, then prepare each half with its
    // trailing dot. Since 31.01. lies before 01.12., the end gets 2024.
    const auto range = splitDatumBereich("01.12.-31.01.", "-", "dd.MM", true, 2023, kBereichEndeImFolgejahr);
    EXPECT_EQ(range[0].value, "01.12.2023");
    EXPECT_EQ(range[1].value, "31.01.2024");
    EXPECT_EQ(range[value(DatumErgaenzung::Ende)].format, "dd.MM.yyyy");
}

}  // namespace
}  // namespace mirtakrules_51_0
