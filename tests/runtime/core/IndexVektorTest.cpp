/*
 * Checks an index vector that keeps up to six values in place and puts longer ones on the heap,
 * using std::vector as the model for contents, order and errors. The shared cases have 0, 1, 6, 7
 * and 9 values, so both forms and the edge between them are met. Pairing the cases with one
 * another covers assignments that change the form.
 */
#include "runtime/core/IndexVektor.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace mirtakrules_51_0 {
namespace {

using Indizes = std::vector<std::int32_t>;

// Vectors on both sides of the six kept in place.
const std::vector<Indizes> kFaelle = {{}, {-2}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 7}, {9, 8, 7, 6, 5, 4, 3, 2, 1}};

TEST(IndexVektorTest, HoldsWhatItWasMadeFromInPlaceOrOnTheHeap) {
    for (const Indizes& werte : kFaelle) {
        SCOPED_TRACE(werte.size());
        const IndexVektor v(werte);
        EXPECT_EQ(v, werte);
        EXPECT_EQ(v.size(), werte.size());
        EXPECT_EQ(v.empty(), werte.empty());
        EXPECT_EQ(Indizes(v), werte);
        IndexVektor kopie(v);
        EXPECT_EQ(kopie, v);
        IndexVektor genommen(std::move(kopie));
        EXPECT_EQ(genommen, werte);
        // Moving from a vector must leave it empty, in either form.
        EXPECT_TRUE(kopie.empty());
        // An empty vector has no first or last value to compare.
        if (!werte.empty()) {
            EXPECT_EQ(v.front(), werte.front());
            EXPECT_EQ(v.back(), werte.back());
            EXPECT_EQ(v.at(werte.size() - 1), werte.back());
        }
    }
    EXPECT_EQ(IndexVektor({1, 2}), (Indizes{1, 2}));
}

// Every pairing of in-place and heap vectors, as swap, copy and move assignment meet them.
TEST(IndexVektorTest, SwapsAndAssignsAcrossBothForms) {
    for (const Indizes& a : kFaelle) {
        for (const Indizes& b : kFaelle) {
            SCOPED_TRACE(std::to_string(a.size()) + " / " + std::to_string(b.size()));
            IndexVektor x(a);
            IndexVektor y(b);
            // The expected contents follow step by step: the swap gives x the values of b, the
            // copy assignment brings back a, and the move assignment from a temporary sets b
            // again.
            x.swap(y);
            EXPECT_EQ(x, b);
            EXPECT_EQ(y, a);
            x = y;
            EXPECT_EQ(x, a);
            x = IndexVektor(b);
            EXPECT_EQ(x, b);
        }
    }
}

TEST(IndexVektorTest, OrdersAndFailsAsAVector) {
    for (const Indizes& a : kFaelle) {
        for (const Indizes& b : kFaelle) {
            // The order is lexicographic, so {1, ..., 6} comes before {1, ..., 7}, being its
            // prefix.
            EXPECT_EQ(IndexVektor(a) < IndexVektor(b), a < b);
            EXPECT_EQ(IndexVektor(a) == IndexVektor(b), a == b);
        }
    }
    const Indizes werte{1, 2};
    // The expected text is taken from std::vector at run time, because its wording depends on the
    // standard library in use.
    try {
        (void)werte.at(2);
        FAIL() << "no exception";
    } catch (const std::out_of_range& vomVektor) {
        try {
            (void)IndexVektor(werte).at(2);
            FAIL() << "no exception";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), vomVektor.what());
        }
    }
}

}  // namespace
}  // namespace mirtakrules_51_0
