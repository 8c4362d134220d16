// The formal check runs every value of every payload through its field's format:
// the money amounts (most of the data type's fields) and the dates are measured
// here, with the data type's own formats and a silent collector.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "generated/Meta_tarq_pemo_2023.h"
#include "generated/detail/Formate.h"
#include "runtime/control/IErgebnis.h"
#include "runtime/core/RtExternalIdentifier.h"
#include "runtime/data/DarstellungsInformation.h"
#include "runtime/data/DarstellungsKonfiguration.h"
#include "runtime/data/FeldPruefKontext.h"
#include "runtime/data/FormatFabrik.h"
#include "runtime/data/IDaten.h"
#include "runtime/data/IFormatDefinition.h"
#include "runtime/data/IMetaDataValidierung.h"

namespace {

using namespace mirtakrules_51_0;

// Drops every message and reports zero errors even after a faulty value, so the faulty cases
// measure the check and the making of the message but no storing.
class OhneErgebnis : public IErgebnis {
public:
    void addInfo(const std::string&, const std::string&, const IIdentifier&, const std::string&) override {}
    void addHinweis(const std::string&, const std::string&, const IIdentifier&, const std::string&) override {}
    void addFehler(const std::string&, const std::string&, const IIdentifier&, const std::string&) override {}
    std::int32_t getAnzahlFehler() const override { return 0; }
};

// Stand-alone data source without values: each field reads as empty, and the indexed path is just
// the plain path, without indices. The field pointer is dereferenced unchecked, so it must not be
// null.
class PfadDaten : public IDaten {
public:
    std::string getWert(const IIdentifier*) const override { return std::string(); }
    std::string getIndizierterPfad(const IIdentifier* feld) const override { return feld->getPfad(); }
    IDatenIterator* createIterator() const override { return nullptr; }
};

// Common body of the four benchmarks. The record comes as an untyped pointer, so the compiler
// cannot tell whether it fits the format type: P23 goes with FORMAT_ZAHL, P01 with FORMAT_DATUM.
void pruefeWerte(benchmark::State& state, std::int32_t typ, const void* satz, const std::vector<std::string>& werte) {
    // The format is created once and reused for all values; only validation is timed.
    const std::unique_ptr<IFormatDefinition> format(erzeugeFormatDefinition(typ, satz, nullptr));
    const IMetaDataValidierung* meta = tarq_pemo_2023::Meta_tarq_pemo_2023::instanz().getMetaDataValidierung();
    const DarstellungsKonfiguration darstellung(meta->getDezimaltrenner(), DarstellungsInformation(),
                                                meta->getVZJahr());
    const RtExternalIdentifier feld("/Anmeldungssteuern/Steuerfall/Pemo/Kz09", {1}, -2);
    const PfadDaten daten;
    OhneErgebnis ergebnis;
    for (auto _ : state) {
        for (const auto& wert : werte) {
            // The context belongs to a single value, so it is built anew inside the timed loop and
            // its cost is included.
            FeldPruefKontext kontext(wert, &feld, &ergebnis, false, &darstellung, nullptr, nullptr, &daten);
            benchmark::DoNotOptimize(format->validate(kontext, meta));
        }
    }
    // Counting values rather than rounds keeps lists of different length comparable, such as six
    // good amounts against three faulty ones.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(werte.size()));
}

void moneyValue(benchmark::State& state) {
    pruefeWerte(state, FORMAT_ZAHL, &tarq_pemo_2023::detail::P23,
                {"1234.56", "0.00", "-17.50", "98765432101.99", "250000.00", "3.14"});
}
BENCHMARK(moneyValue);

// A faulty value also fetches, fills and reports its message.
void faultyMoneyValue(benchmark::State& state) {
    // Each text breaks the form in its own way: a plus sign, a comma in place of the point,
    // leading zeros.
    pruefeWerte(state, FORMAT_ZAHL, &tarq_pemo_2023::detail::P23, {"+1.00", "12,50", "0012.00"});
}
BENCHMARK(faultyMoneyValue);

void dateValue(benchmark::State& state) {
    // Includes 29 February of a leap year, which a check of day and month alone could not decide.
    pruefeWerte(state, FORMAT_DATUM, &tarq_pemo_2023::detail::P01, {"20240115", "20231231", "20240229", "19000101"});
}
BENCHMARK(dateValue);

void faultyDateValue(benchmark::State& state) {
    // 30 February does not exist in any year; 31 December 1899 is a real date, one day before the
    // earliest one accepted in dateValue.
    pruefeWerte(state, FORMAT_DATUM, &tarq_pemo_2023::detail::P01, {"20230230", "18991231"});
}
BENCHMARK(faultyDateValue);

}  // namespace

BENCHMARK_MAIN();
