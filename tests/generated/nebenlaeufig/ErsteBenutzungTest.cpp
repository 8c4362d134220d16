#include "generated/Meta_tarq_pemo_2023.h"

#include "runtime/data/IMetaFeld.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace tarq_pemo_2023 {
namespace {

// The first use of the metadata comes from eight threads at once: one object is
// built, and every thread reads the same field values from it.
TEST(ErsteBenutzungTest, EightThreadsBuildOneMetadataObject) {
    constexpr int kThreads = 8;
    std::vector<const Meta_tarq_pemo_2023*> objekte(kThreads);
    std::vector<const boost::any*> laengen(kThreads);
    std::atomic<int> bereit{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            ++bereit;
            while (bereit.load() < kThreads) {
            }
            const Meta_tarq_pemo_2023& meta = Meta_tarq_pemo_2023::instanz();
            objekte[t] = &meta;
            const auto* zeitraum = boost::any_cast<const mirtakrules_51_0::IMetaFeld*>(
                meta.getWertParams("MetaFeld", {std::string("Zeitraum")}));
            laengen[t] = &zeitraum->getWert("MaxLaenge");
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (int t = 1; t < kThreads; ++t) {
        EXPECT_EQ(objekte[t], objekte[0]);
        EXPECT_EQ(laengen[t], laengen[0]);
    }
    EXPECT_EQ(boost::any_cast<int>(*laengen[0]), 2);
}

}  // namespace
}  // namespace tarq_pemo_2023
