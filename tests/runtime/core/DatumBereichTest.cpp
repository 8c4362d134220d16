/*
 * Pins how date ranges behave at their edges: both bounds belong to the range, a reversed range
 * can be built but overlaps nothing, and a bound that is no date makes the constructor throw. The
 * fixture builds ranges within 2023 and supplies the logger that each of them takes.
 */
#include "runtime/core/DatumBereich.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/control/LoggerImpl.h"
#include "runtime/core/Dates.h"

namespace mirtakrules_51_0 {
namespace {

class DatumBereichTest : public ::testing::Test {
protected:
    // Day and month are passed on unchecked, so a test can build a reversed range on purpose. An
    // impossible day would make the constructor throw.
    DatumBereich range(int fromDay, int fromMonth, int toDay, int toMonth) const {
        return DatumBereich(makeDate(fromDay, fromMonth, 2023), makeDate(toDay, toMonth, 2023),
                            logger_);
    }

    // Declared before logger_, which receives its address, so it is built first and destroyed
    // last.
    LoggerImpl silent_;
    ValidationLogger logger_{&silent_};
};

TEST_F(DatumBereichTest, OverlapIsInclusive) {
    struct Case {
        std::string name;
        DatumBereich a;
        DatumBereich b;
        bool overlap;
    };
    // In the first row both ranges contain 31 January, and that one shared day is enough. In the
    // second the first range ends on 30 January, so no day is shared.
    const std::vector<Case> cases = {
        {"touching in one day", range(1, 1, 31, 1), range(31, 1, 28, 2), true},
        {"one day apart", range(1, 1, 30, 1), range(31, 1, 28, 2), false},
        {"contained", range(1, 1, 31, 12), range(5, 5, 6, 5), true},
        {"single day with itself", range(5, 5, 5, 5), range(5, 5, 5, 5), true},
        {"reversed overlaps nothing", range(31, 1, 1, 1), range(1, 1, 31, 12), false},
        {"reversed not even itself", range(31, 1, 1, 1), range(31, 1, 1, 1), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.overlaps(c.b), c.overlap) << c.name;
        // Swapping the operands must not change the answer, which catches a comparison that tests
        // only one end.
        EXPECT_EQ(c.b.overlaps(c.a), c.overlap) << c.name << " (swapped)";
    }
    EXPECT_FALSE(range(31, 1, 1, 1).isValid());
    EXPECT_TRUE(range(1, 1, 1, 1).isValid());
}

TEST_F(DatumBereichTest, OverlapsAnyOfAList) {
    const DatumBereich january = range(1, 1, 31, 1);
    // An empty list yields false.
    EXPECT_FALSE(january.overlapsAny({}));
    EXPECT_FALSE(january.overlapsAny({range(1, 2, 28, 2), range(1, 3, 31, 3)}));
    EXPECT_TRUE(january.overlapsAny({range(1, 2, 28, 2), range(15, 1, 15, 1)}));
}

TEST_F(DatumBereichTest, NotADateBoundIsRejected) {
    // 30 February makes makeDate return not_a_date_time, which is then tried once as the start and
    // once as the end.
    const auto nad = makeDate(30, 2, 2023);
    for (const auto& [start, end] : {std::pair{nad, makeDate(1, 1, 2023)},
                                     std::pair{makeDate(1, 1, 2023), nad}}) {
        try {
            DatumBereich(start, end, logger_);
            // ADD_FAILURE records the failure without leaving the loop, so the second pair is
            // still tried.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Der Konstruktor DatumBereich darf nicht mit einem invaliden "
                                   "Datum aufgerufen werden.");
        }
    }
}

}  // namespace
}  // namespace mirtakrules_51_0
