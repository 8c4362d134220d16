// Checking VAT ids: the formal check runs it for every VAT-id field of a payload,
// with the patterns compiled once and one registry lookup per value.
#include <string>

#include <benchmark/benchmark.h>

#include "runtime/verifiers/UStIdNrVerifier.h"

namespace {

using mirtakrules_51_0::UStIdNrVerifier;

void verifyValue(benchmark::State& state, const std::string& value) {
    const UStIdNrVerifier& verifier = UStIdNrVerifier::getInstance();
    for (auto _ : state) {
        benchmark::DoNotOptimize(verifier.verify(value, nullptr));
    }
}
BENCHMARK_CAPTURE(verifyValue, german, std::string("DE136695976"));
BENCHMARK_CAPTURE(verifyValue, dutchModulo97, std::string("NL000099998B57"));
BENCHMARK_CAPTURE(verifyValue, malformed, std::string("DE 12345678"));

}  // namespace

BENCHMARK_MAIN();
