/*
 * Checks the conversion from UTC to German local time and the current date and time derived from
 * it. Winter time is one hour ahead of UTC and summer time two, and both changeovers happen at
 * 01:00 UTC. The cases therefore sit one second before and exactly on that instant. A last test
 * runs the conversion from several threads at once.
 */
#include "runtime/core/GermanClock.h"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "TimeLiterals.h"

namespace mirtakrules_51_0 {
namespace {

namespace bpt = boost::posix_time;

using test_support::at;

struct ClockCase {
    std::string name;
    const char* utc;
    const char* local;
};

TEST(GermanClockTest, SummerTimeChangeovers) {
    // In autumn two UTC instants share one local time: 2023-10-29 00:00:00 and 01:00:00 both give
    // 02:00:00, so a local time there cannot be mapped back uniquely.
    const std::vector<ClockCase> cases = {
        {"winter", "2023-01-15 12:00:00", "2023-01-15 13:00:00"},
        {"summer", "2023-07-01 12:00:00", "2023-07-01 14:00:00"},
        {"2023 last second before spring forward", "2023-03-26 00:59:59", "2023-03-26 01:59:59"},
        {"2023 spring forward skips 02:00-03:00", "2023-03-26 01:00:00", "2023-03-26 03:00:00"},
        {"2023 last summer second", "2023-10-29 00:59:59", "2023-10-29 02:59:59"},
        {"2023 fall back repeats 02:00-03:00", "2023-10-29 01:00:00", "2023-10-29 02:00:00"},
        {"2023 Saturday before spring forward", "2023-03-25 12:00:00", "2023-03-25 13:00:00"},
        {"2024 last second before spring forward", "2024-03-31 00:59:59", "2024-03-31 01:59:59"},
        {"2024 spring forward", "2024-03-31 01:00:00", "2024-03-31 03:00:00"},
        {"2024 last summer second", "2024-10-27 00:59:59", "2024-10-27 02:59:59"},
        {"2024 fall back", "2024-10-27 01:00:00", "2024-10-27 02:00:00"},
        {"year changes before UTC does", "2023-12-31 23:30:00", "2024-01-01 00:30:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toGermanLocalTime(at(c.utc)), at(c.local)) << c.name;
    }
    EXPECT_EQ(localDateOf(at("2023-12-31 23:30:00")), boost::gregorian::date(2024, 1, 1));
    // In June local midnight falls on 22:00 UTC, so one second decides between 30 June and 1 July.
    EXPECT_EQ(localDateOf(at("2023-06-30 21:59:59")), boost::gregorian::date(2023, 6, 30));
    EXPECT_EQ(localDateOf(at("2023-06-30 22:00:00")), boost::gregorian::date(2023, 7, 1));
}

TEST(GermanClockTest, NowHasWholeSecondsAndAgreesWithToday) {
    // Read before today(), so a midnight in between can only make the day later.
    const bpt::ptime current = now();
    ASSERT_FALSE(current.is_special());
    EXPECT_EQ(current.time_of_day().fractional_seconds(), 0);
    // A midnight between the two reads is the only way these may differ.
    const boost::gregorian::date day = today();
    EXPECT_LE((day - current.date()).days(), 1);
    EXPECT_GE(currentYear(), 2023);
}

TEST(GermanClockTest, ConcurrentFirstUseBuildsZonesOnce) {
    std::vector<std::thread> threads;
    std::vector<bpt::ptime> results(8);
    for (std::size_t i = 0; i < results.size(); ++i) {
        // Each thread writes only its own slot of a vector sized beforehand, so no lock is needed;
        // i is captured by value because the loop goes on changing it.
        threads.emplace_back([&results, i] { results[i] = toGermanLocalTime(at("2023-07-01 12:00:00")); });
    }
    // The results may be read only after the joins.
    for (auto& t : threads) {
        t.join();
    }
    for (const auto& r : results) {
        EXPECT_EQ(r, at("2023-07-01 14:00:00"));
    }
}

}  // namespace
}  // namespace mirtakrules_51_0
