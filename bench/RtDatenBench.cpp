// Every rule reads values from the check run's data store for every occurrence it
// visits, and large references walk only the index prefixes the data hold: the
// value lookup and a pruned walk over a 200 x 200 range are measured here.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "generated/Meta_tarq_pemo_2023.h"
#include "runtime/control/FeldReferenzBuilder.h"
#include "runtime/control/RtDaten.h"
#include "runtime/core/GebundeneFeldReferenz.h"
#include "runtime/data/IMetaDataValidierung.h"

namespace {

using namespace mirtakrules_51_0;

const IMetaDataValidierung& meta() {
    return *tarq_pemo_2023::Meta_tarq_pemo_2023::instanz().getMetaDataValidierung();
}

void valueLookup(benchmark::State& state) {
    RtDaten daten(meta(), nullptr, nullptr);
    std::vector<RtInternalIdentifier> felder;
    for (const char* name : {"Kz42", "Kz43", "Kz41", "Kz61", "Kz62", "Kz47", "Kz83"}) {
        felder.emplace_back(name, std::vector<std::int32_t>{1, 1, 1, 1}, -2);
        daten.speichereWert(felder.back(), "1234,56", "1234.56");
    }
    felder.emplace_back("Kz48", std::vector<std::int32_t>{1, 1, 1, 1}, -2);  // absent
    for (auto _ : state) {
        for (const RtInternalIdentifier& feld : felder) {
            benchmark::DoNotOptimize(daten.getWert(feld).size());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(felder.size()));
}
BENCHMARK(valueLookup);

void prunedWalk(benchmark::State& state) {
    RtDaten daten(meta(), nullptr, nullptr);
    for (const std::int32_t i : {1, 7, 150}) {
        daten.speichereWert(RtInternalIdentifier("Kz42", {1, 1, i, 1}, -2), "1", "1");
    }
    const FeldReferenz referenz =
        FeldReferenzBuilder().setFeld("Kz42").setRelativ(1).setUsb(-2).addIndex(1).addIndex(1).addIndex(1, 200)
            .addIndex(1, 200).build();
    const IterationState zustand({-2}, "");
    for (auto _ : state) {
        GebundeneFeldReferenz gebunden(referenz, zustand);
        gebunden.pruneWennZuGross(daten);
        std::int64_t anzahl = 0;
        for (GebundeneFeldReferenzIterator it = gebunden.iterator(); it.hasNext(); it.next()) {
            ++anzahl;
        }
        benchmark::DoNotOptimize(anzahl);
    }
}
BENCHMARK(prunedWalk);

}  // namespace

BENCHMARK_MAIN();
