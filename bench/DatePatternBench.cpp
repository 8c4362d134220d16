// Reading date texts by their field pattern: the formal check does it for every
// date of every payload.
#include <string>

#include <benchmark/benchmark.h>

#include "runtime/core/TeilbekanntesDatum.h"

namespace {

using mirtakrules_51_0::TeilbekanntesDatum;

void parsePayloadDate(benchmark::State& state) {
    const TeilbekanntesDatum date("20230517", "yyyyMMdd");
    for (auto _ : state) {
        benchmark::DoNotOptimize(date.toPtimeStrict());
    }
}
BENCHMARK(parsePayloadDate);

void parseDisplayDate(benchmark::State& state) {
    const TeilbekanntesDatum date("17.05.2023", "dd.MM.yyyy");
    for (auto _ : state) {
        benchmark::DoNotOptimize(date.toPtimeStrict());
    }
}
BENCHMARK(parseDisplayDate);

void checkPartlyKnownDate(benchmark::State& state) {
    const TeilbekanntesDatum date("00.05.2023", "dd.MM.yyyy");
    for (auto _ : state) {
        benchmark::DoNotOptimize(date.checkTeilbekanntheit(mirtakrules_51_0::kTagOptional));
    }
}
BENCHMARK(checkPartlyKnownDate);

}  // namespace

BENCHMARK_MAIN();
