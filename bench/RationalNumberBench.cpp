// Amounts on the rules' hot path: the formal check reads every amount text, and
// every amount rule adds the fields it covers and compares the result.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "runtime/core/Comparisons.h"
#include "runtime/core/RationalNumber.h"
#include "runtime/core/WRURationalNumber.h"

namespace {

using mirtakrules_51_0::RationalNumber;
using mirtakrules_51_0::WRURationalNumber;

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. Its ten texts use a decimal comma and mix signs, sizes and zero, one or two decimals.
const std::vector<std::string>& amountTexts() {
    static const std::vector<std::string> texts = {"1234,56", "0,00", "987654321,99", "-17,5", "42",
                                                   "100000,01", "3,14", "250000", "0,99", "-0,01"};
    return texts;
}

void parseAmount(benchmark::State& state) {
    const auto& texts = amountTexts();
    for (auto _ : state) {
        for (const auto& text : texts) {
            benchmark::DoNotOptimize(RationalNumber(text));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(parseAmount);

void sumAmounts(benchmark::State& state) {
    std::vector<WRURationalNumber> amounts;
    for (const auto& text : amountTexts()) {
        // Parsing happens here, ahead of the timed loop, so sumAmounts measures additions only.
        amounts.emplace_back(text);
    }
    for (auto _ : state) {
        // Starts from zero in each iteration; a total kept across iterations would grow on and on.
        // One pass makes ten additions and ends at 988005585,18.
        WRURationalNumber total(0, false, false, false, false);
        for (const auto& amount : amounts) {
            total = total + amount;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(amounts.size()));
}
BENCHMARK(sumAmounts);

void compareTotalWithParts(benchmark::State& state) {
    const WRURationalNumber total("1234567,89");
    // Smaller than the total by 0,09, so the operands agree in all but the decimals.
    const WRURationalNumber parts("1234567,80");
    for (auto _ : state) {
        benchmark::DoNotOptimize(mirtakrules_51_0::compareNumbers(1, total, parts));
        benchmark::DoNotOptimize(mirtakrules_51_0::compareNumbers(11, total, parts));
    }
    // Two comparisons per iteration, on the same operands and differing in the first argument.
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(compareTotalWithParts);

void roundAmount(benchmark::State& state) {
    // Parsed once outside the loop, leaving only the conversion to text to be timed.
    const RationalNumber amount(std::string_view("1234,5678"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(amount.toString(2, 0));
    }
}
BENCHMARK(roundAmount);

}  // namespace

BENCHMARK_MAIN();
