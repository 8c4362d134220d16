#include "Parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace mirtakrules_51_0 {
namespace {

// A check that throws on one thread fails its test; it must not end the test binary.
TEST(InAchtThreads, AThrowingThreadFailsTheCallerAfterAllHaveEnded) {
    std::atomic<int> gelaufen{0};
    std::atomic<bool> erster{true};
    EXPECT_THROW(testdaten::inAchtThreads([&] {
                     ++gelaufen;
                     if (erster.exchange(false)) throw std::runtime_error("kaputt");
                     return 1;
                 }),
                 std::runtime_error);
    EXPECT_EQ(gelaufen, 8);
    EXPECT_EQ(testdaten::inAchtThreads([] { return 2; }), 16);
}

}  // namespace
}  // namespace mirtakrules_51_0
