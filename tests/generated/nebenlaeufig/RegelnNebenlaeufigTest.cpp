/*
 * Runs the rules in eight threads at the same moment and compares their findings, as text, with
 * those of a single run. Every run works on the same input values and builds its own runner, while
 * the metadata object is common to all. The threads have to meet the first use, so the single run
 * follows after they are joined.
 */
#include "generated/R_tarq_pemo_2023.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "generated/Meta_tarq_pemo_2023.h"
#include "tests/generated/rules/RegelLauf.h"

namespace tarq_pemo_2023 {
namespace {

// A return whose amounts, year, period and tax number let rules of every template
// report.
std::vector<test::Wert> werte() {
    const std::string pemo = "/Anmeldungssteuern/Steuerfall/Pemo/";
    return {{"/Anmeldungssteuern/Erstellungsdatum", "20230519"},
            {"/Anmeldungssteuern/Steuerfall/Unternehmer/Bezeichnung", "Bäckerei"},
            {"/Anmeldungssteuern/Steuerfall/Unternehmer/Ort", "Berlin"},
            {pemo + "Jahr", "2023"},
            {pemo + "Zeitraum", "05"},
            {pemo + "Steuernummer", "1121081508158"},
            {pemo + "Kz09", "74931"},
            {pemo + "Kz33", "0.00"},
            {pemo + "Kz42_Vorjahr", "100.00"},
            {pemo + "Kz42", "1200.00"},
            {pemo + "Kz61", "50.00"},
            {pemo + "Kz70", "10.00"},
            {pemo + "Kz83", "60.00"}};
}

std::vector<test::Befund> alleRegeln() {
    const test::Regel alle = [](mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController& c,
                                const std::vector<std::int32_t>& index) {
        R_tarq_pemo_2023 runner(&Meta_tarq_pemo_2023::instanz());
        // The mandatory field rules run before the other rules in the threads and in the single
        // run alike, so the texts can be compared directly.
        runner.runPflichtfeldregelnAlle(c, {0});
        runner.runAlleRegeln(c, index);
    };
    return test::fuehreAus({alle}, werte());
}

// The rules build their references and constants on first use: eight threads
// meeting that first use at once all report what one run alone reports.
TEST(RegelnNebenlaeufigTest, EightThreadsRunTheRulesForTheFirstTime) {
    constexpr int kThreads = 8;
    std::vector<std::vector<test::Befund>> befunde(kThreads);
    std::atomic<int> bereit{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop changes it while the threads run.
        threads.emplace_back([&, t] {
            ++bereit;
            // Spins until all eight threads have counted themselves in, so that none finishes the
            // first use before the others start.
            while (bereit.load() < kThreads) {
            }
            // The vector already has its full size and each thread assigns one element, so no lock
            // is needed.
            befunde[t] = alleRegeln();
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    const std::vector<test::Befund> allein = alleRegeln();
    // Guards against a comparison of empty or nearly empty results, which would agree without
    // proving much.
    ASSERT_GT(allein.size(), 5u) << test::alsText(allein);
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(test::alsText(befunde[t]), test::alsText(allein)) << "thread " << t;
    }
}

}  // namespace
}  // namespace tarq_pemo_2023
