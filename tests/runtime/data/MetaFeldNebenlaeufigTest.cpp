/*
 * Checks that field metadata may be requested for the first time by several threads at once. The
 * threads share one freshly built MetaDatenartVZApp, wait for each other at a spin barrier and
 * then record the addresses that getWert returns. Each thread writes to its own slot and the slots
 * are compared after the join, so the results need no lock.
 */
#include "TestTabellen.h"

#include "runtime/data/IMetaFeld.h"
#include "runtime/data/MetaDatenartVZApp.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace mirtakrules_51_0 {
namespace {

using namespace testtabellen;

// Eight threads ask fresh fields for every once-computed value at the same moment:
// each must see one value at one address.
TEST(MetaFeldNebenlaeufigTest, FirstUseFromEightThreadsSeesOneValue) {
    MetaDatenartVZApp meta(deskriptor(true), kFeldTabelle, kContainer, nullptr);
    const std::vector<std::string> felder = {"Art", "Nr", "Betrag", "Pflicht", "Usb"};
    const std::vector<std::string> schluessel = {"Name", "IndexFieldRequired4SbKzQuery", "MinLaenge", "MaxLaenge",
                                                 "Fehlertext", "EnumerationCategoryValues"};
    constexpr int kThreads = 8;
    // Sized before the threads start, so no outer element moves while they write.
    std::vector<std::vector<const boost::any*>> gesehen(kThreads);
    std::vector<std::string> sbKz(kThreads);
    std::atomic<int> bereit{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop goes on changing it.
        threads.emplace_back([&, t] {
            ++bereit;
            // The wait ends only when all eight threads have counted themselves in.
            while (bereit.load() < kThreads) {
            }
            for (const auto& name : felder) {
                const auto* feld = boost::any_cast<const IMetaFeld*>(meta.getWertParams("MetaFeld", {name}));
                for (const auto& s : schluessel) {
                    // Five fields times six keys give 30 addresses per thread, in the same order.
                    gesehen[t].push_back(&feld->getWert(s));
                }
            }
            const auto* betrag = boost::any_cast<const IMetaFeld*>(meta.getWertParams("MetaFeld", {std::string("Betrag")}));
            sbKz[t] = betrag->getSbKzZusatz({1, 3, 2}, "19");
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (int t = 1; t < kThreads; ++t) {
        EXPECT_EQ(gesehen[t], gesehen[0]) << "thread " << t;
        EXPECT_EQ(sbKz[t], "43") << "thread " << t;
    }
    const auto* art = boost::any_cast<const IMetaFeld*>(meta.getWertParams("MetaFeld", {std::string("Art")}));
    EXPECT_EQ(boost::any_cast<int>(art->getWert("MaxLaenge")), 12);
    EXPECT_EQ(boost::any_cast<std::string>(art->getWert("Name")), "Art");
}

}  // namespace
}  // namespace mirtakrules_51_0
