/*
 * Checks how date patterns are taken apart, how texts are read by them and how points in time are
 * written back. A pattern yields its element letters and separators; its shape selects a compiled
 * expression, which splits a text into numbers, and TeilbekanntesDatum pairs these with the
 * letters as parts. Reading settles only the form, so parts may name an impossible day:
 * arePartsValid judges them, and conversion to a ptime either fills gaps or, in the strict
 * variant, throws. Compiled expressions are shared between calls and threads, which the last test
 * exercises.
 */
#include "runtime/core/DatePatterns.h"

#include <stdexcept>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/time_parsers.hpp>
#include <gtest/gtest.h>

#include "runtime/core/TeilbekanntesDatum.h"

namespace mirtakrules_51_0 {
namespace {

namespace bg = boost::gregorian;
namespace bpt = boost::posix_time;

TEST(DatePatternsTest, PatternElementsAndSeparators) {
    EXPECT_EQ(separatorChars("dd.MM.yyyy"), "..");
    // The quotes vanish and the T between them counts as a separator like any other.
    EXPECT_EQ(separatorChars("yyyy-MM-dd'T'HH:mm:ss"), "--T::");
    EXPECT_EQ(separatorChars("yyyy"), "");
    EXPECT_EQ(partLetters("yyyy-MM-dd'T'HH:mm:ss"), "yMdHms");
    // One letter per element whatever its width, in pattern order.
    EXPECT_EQ(partLetters("d.M.yyyy"), "dMy");
    EXPECT_EQ(partLetters("yyyyMMdd"), "yMd");
    EXPECT_EQ(partLetters("yy.MM"), "M") << "a two-letter year is no element";
    EXPECT_EQ(partLetters("yyyy"), "y");
    EXPECT_EQ(dateSeparator("dd.MM.yyyy"), ".");
    EXPECT_EQ(dateSeparator("yyyyMMdd"), "");
    EXPECT_TRUE(hasDayMonthNoYear("dd.MM"));
    EXPECT_FALSE(hasDayMonthNoYear("dd.MM.yyyy"));
    // The same shape with another separator shares one compiled expression.
    EXPECT_EQ(&patternToRegex("dd.MM.yyyy"), &patternToRegex("dd/MM/yyyy"));
}

// The numbers of a text read by its pattern's whole-text expression, one per
// element and per separator position holding a digit; the separators are expected
// in the pattern's order. Fixed-width patterns and the others answer alike.
TEST(DatePatternsTest, ReadsTheNumbersOfEveryGroup) {
    struct Fall {
        const char* name;
        const char* value;
        const char* pattern;
        // Empty means the text was not accepted.
        std::vector<std::uint16_t> numbers;
    };
    // A separator position also accepts a digit, which then becomes a number of its own: in
    // 17.0512023 the 1 stands where the second point belongs, giving 17, 5, 1, 2023. In 1705.2023
    // the 0 is used up that way and the month no longer fits. Only the first digit of an element
    // is limited by form, so hour 29 passes but month 25 does not.
    const std::vector<Fall> faelle = {
        {"fixed width", "17.05.2023", "dd.MM.yyyy", {17, 5, 2023}},
        {"short elements", "7.5.2023", "d.M.yyyy", {7, 5, 2023}},
        {"no separators", "20230517", "yyyyMMdd", {2023, 5, 17}},
        {"a digit where a separator stands", "1705.2023", "dd.MM.yyyy", {}},
        {"the digit counts as a number", "17.0512023", "dd.MM.yyyy", {17, 5, 1, 2023}},
        {"separators in the pattern's order", "17/05.2023", "dd/MM.yyyy", {17, 5, 2023}},
        {"a digit delays the expected separator", "1705/2023", "dd/MM.yyyy", {}},
        {"first digit beyond the element", "17.25.2023", "dd.MM.yyyy", {}},
        {"hours up to 29", "29:59", "HH:mm", {29, 59}},
        {"too short", "17.05.202", "dd.MM.yyyy", {}},
        {"too long", "17.05.20231", "dd.MM.yyyy", {}},
        {"line break as separator", "17\n05", "dd\nMM", {}},
        {"line break in a separator position", "17\n05", "dd.MM", {}},
        {"two-byte character as separator", "17\xC3\xA9" "05", "dd.MM", {}},
        {"quoted separator", "2023-05-17T08", "yyyy-MM-dd'T'HH", {2023, 5, 17, 8}},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(parseNumbers(fall.value, fall.pattern), fall.numbers) << fall.name;
    }
}

struct ParseCase {
    std::string name;
    std::string value;
    std::string pattern;
    // Empty parts are the expected answer for a text that cannot be read; parseParts does not
    // throw for it.
    DatumParts parts;
};

TEST(DatePatternsTest, ParsesTextsIntoParts) {
    // 17-05-2023 has the right shape for dd.MM.yyyy but fails on its separators, which must be the
    // pattern's own. A short pattern takes one or two digits, so 17.05.2023 also fits d.M.yyyy.
    // The text with a lone \xC3 is cut off inside a character and yields no parts instead of an
    // error.
    const std::vector<ParseCase> cases = {
        {"dotted date", "17.05.2023", "dd.MM.yyyy", {{'d', 17}, {'M', 5}, {'y', 2023}}},
        {"short day and month", "17.5.2023", "d.M.yyyy", {{'d', 17}, {'M', 5}, {'y', 2023}}},
        {"two digits by a short pattern", "17.05.2023", "d.M.yyyy", {{'d', 17}, {'M', 5}, {'y', 2023}}},
        {"wrong separators", "17-05-2023", "dd.MM.yyyy", {}},
        {"payload form", "20230517", "yyyyMMdd", {{'y', 2023}, {'M', 5}, {'d', 17}}},
        {"year only", "2023", "yyyy", {{'y', 2023}}},
        {"date and time", "2023-05-17T08:30:00", "yyyy-MM-dd'T'HH:mm:ss",
         {{'y', 2023}, {'M', 5}, {'d', 17}, {'H', 8}, {'m', 30}, {'s', 0}}},
        {"no match", "Mai 2023", "dd.MM.yyyy", {}},
        {"empty text", "", "dd.MM.yyyy", {}},
        {"digit in a separator position", "1705.2023", "dd.MM.yyyy", {}},
        {"not UTF-8", "17.05\xC3" "2023", "dd.MM.yyyy", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TeilbekanntesDatum(c.value, c.pattern).parseParts(), c.parts) << c.name;
    }
}

TEST(DatePatternsTest, PartsBecomePointsInTime) {
    EXPECT_EQ(TeilbekanntesDatum("17.05.2023", "dd.MM.yyyy").toPtimeStrict(),
              bpt::ptime(bg::date(2023, 5, 17)));
    EXPECT_EQ(TeilbekanntesDatum("2023-05-17T08:30:00", "yyyy-MM-dd'T'HH:mm:ss").toPtime(),
              bpt::time_from_string("2023-05-17 08:30:00"));
    // The lenient conversion fills what is absent: a year alone becomes 1 January of it, and a
    // text without any parts becomes 1 January 1970. A caller that must notice unreadable text
    // needs toPtimeStrict or hasParts.
    EXPECT_EQ(TeilbekanntesDatum("2023", "yyyy").toPtime(), bpt::ptime(bg::date(2023, 1, 1)));
    EXPECT_EQ(TeilbekanntesDatum("kein Datum", "dd.MM.yyyy").toPtime(),
              bpt::ptime(bg::date(1970, 1, 1)));
    EXPECT_TRUE(TeilbekanntesDatum("29.02.2024", "dd.MM.yyyy").hasParts());
    // partsToPtime adds the time to the date without a range check, so hour 25 of 1 January is
    // 01:00 on 2 January. Whoever wants such hours refused has to call arePartsValid first.
    EXPECT_EQ(partsToPtime({{'d', 1}, {'M', 1}, {'y', 2023}, {'H', 25}}),
              bpt::time_from_string("2023-01-02 01:00:00")) << "hours carry over";

    // The text has the right form and parses into three parts; only the calendar rules it out. The
    // lenient conversion lets the calendar's own exception through, the strict one replaces it
    // with a runtime_error.
    const TeilbekanntesDatum february31("31.02.2023", "dd.MM.yyyy");
    EXPECT_FALSE(arePartsValid(february31.parseParts()));
    EXPECT_THROW(february31.toPtime(), bg::bad_day_of_month);
    try {
        february31.toPtimeStrict();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, "
                               "Stunde, Minute und Sekunde sind ungueltig.");
    }
    // Wrong separators leave no parts at all, and the strict conversion reports this with a
    // message different from that for impossible values.
    try {
        TeilbekanntesDatum("17-05-2023", "dd.MM.yyyy").toPtimeStrict();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
    }
}

TEST(DatePatternsTest, PartChecks) {
    struct Case {
        std::string name;
        DatumParts parts;
        bool valid;
    };
    // Only parts that are present are judged, and the day is held against as much as is known: 31
    // passes without a month, but 29 February needs a leap year to be named. The year's lower
    // bound of 1400 is the one the date library has.
    const std::vector<Case> cases = {
        {"leap day", {{'d', 29}, {'M', 2}, {'y', 2024}}, true},
        {"leap day of a common year", {{'d', 29}, {'M', 2}, {'y', 2023}}, false},
        {"leap day without a year", {{'d', 29}, {'M', 2}}, false},
        {"day 31 without a month", {{'d', 31}}, true},
        {"day 0", {{'d', 0}, {'M', 1}}, false},
        {"month 13", {{'M', 13}}, false},
        {"year 1399", {{'y', 1399}}, false},
        {"hour 24", {{'H', 24}}, false},
        {"minute 59 second 59", {{'m', 59}, {'s', 59}}, true},
        {"second 60", {{'s', 60}}, false},
        {"nothing present", {}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(arePartsValid(c.parts), c.valid) << c.name;
    }
}

TEST(DatePatternsTest, FormatsPointsInPatterns) {
    const bpt::ptime may7(bg::date(2023, 5, 7));
    // A one-letter element is padded all the same, so d.M.yyyy writes 07.05.2023 although reading
    // by it accepts 7.5.2023.
    EXPECT_EQ(formatDate(may7, "d.M.yyyy"), "07.05.2023");
    EXPECT_EQ(formatDate(may7, "yyyy"), "2023");
    EXPECT_EQ(formatDate(may7, "dd.MM."), "07.05.");
    EXPECT_EQ(formatDate(may7, "yyyyMMdd"), "20230507");
    EXPECT_EQ(formatDate(may7, "yy"), "752023") << "no element: plain day, month, year";
    const bpt::ptime morning = bpt::time_from_string("2023-05-17 08:30:00");
    EXPECT_EQ(formatDate(morning, "yyyy-MM-dd'T'HH:mm:ss"), "2023-05-17T08:30:00");
    EXPECT_EQ(formatDate(bpt::ptime(bpt::not_a_date_time), "dd.MM.yyyy"), "");
}

TEST(DatePatternsTest, FixedPositionCheckAndTwoDigitYears) {
    struct Case {
        std::string value;
        std::string pattern;
        bool valid;
    };
    // Elements are looked up at the places the pattern gives them, so 1.5.2023 fails against
    // dd.MM.yyyy, and a non-digit at such a place fails as well. Day and month are checked
    // together with the year: 29.02.2024 passes, 29.02.2023 does not.
    const std::vector<Case> cases = {
        {"31.04.2023", "dd.MM.yyyy", false}, {"13.2023", "MM.yyyy", false},
        {"12.2023", "MM.yyyy", true},        {"1.5.2023", "dd.MM.yyyy", false},
        {"29.02.2024", "dd.MM.yyyy", true},  {"29.02.2023", "dd.MM.yyyy", false},
        {"2x.02.2023", "dd.MM.yyyy", false}, {"2023", "yyyy", true},
        {"15", "dd", false},                 {"abc", "abc", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isValidDateForPattern(c.value, c.pattern), c.valid) << c.value << " " << c.pattern;
    }
    // The second argument is the current year, and the result is the latest matching year that
    // does not lie after it: in 2026, 26 stays 2026, while 27 goes back to 1927.
    EXPECT_EQ(expandTwoDigitYear(26, 2026), 2026);
    EXPECT_EQ(expandTwoDigitYear(27, 2026), 1927);
    EXPECT_EQ(expandTwoDigitYear(0, 2026), 2000);
    EXPECT_EQ(expandTwoDigitYear(99, 2000), 1999);
    // 24 is a leap year in either century the clock may be in.
    EXPECT_TRUE(isValidDateForPattern("29.02.24", "dd.MM.yy"));
}

TEST(DatePatternsTest, ConcurrentParsingSharesCompiledPatterns) {
    // Shapes no other test has compiled, so the threads race on their first use.
    const std::vector<std::pair<std::string, std::string>> dates = {
        {"2023|05|17|08", "yyyy|MM|dd|HH"}, {"17#5#2023#", "d#M#yyyy#"}, {"05~2023", "MM~yyyy"}};
    // Threads only count here and the check follows after joining. Each of the eight makes 300
    // parses, so uses of the stored expressions overlap with their first compilation.
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int round = 0; round < 100; ++round) {
                for (const auto& [value, pattern] : dates) {
                    if (!TeilbekanntesDatum(value, pattern).hasParts()) {
                        ++failures;
                    }
                }
            }
        });
    }
    // Joining comes before the count is read, and also before dates and failures, which the
    // threads use by reference, go out of scope.
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(failures.load(), 0);
}

}  // namespace
}  // namespace mirtakrules_51_0
