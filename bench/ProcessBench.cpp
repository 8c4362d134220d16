// Speed of the process operation (envelope checks, formal check and every rule of
// the data type on each block) on a one-block and a fifty-block envelope, next to
// a bare Xerces SAX2 parse of the same bytes as the floor of any XML work.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include "bench/BeispielUmschlag.h"
#include "frame/PluginExports.h"
#include "generated/WRValidator_tarq_pemo_2023.h"
#include "host/CollectingResultCollector.h"
#include "host/EnvelopeRequest.h"
#include "host/HostObject.h"
#include "host/IMirtakDataProcessingService.h"
#include "host/SteuernummerDefinition.h"

namespace {

namespace iface = tarq::plugin2::iface;
namespace standin = tarq::plugin2::standin;

using bench::beispielUmschlag;

// The values agree with the example envelope: "Pemo" is its DatenArt and 74931 its Kz09. Each call
// makes a new object, because the request takes it over.
std::unique_ptr<iface::IControlData> controlData() {
    auto control = std::make_unique<standin::ControlData>();
    control->transfer.datenart = "Pemo";
    control->transfer.herstellerId = "74931";
    return control;
}

void process(benchmark::State& state) {
    const std::string doc = beispielUmschlag(static_cast<int>(state.range(0)));
    // The host object is passed as a raw pointer and not deleted here; a service built on
    // BasePluginService deletes it in its destructor.
    const std::unique_ptr<iface::IMirtakDataProcessingService> service(
        tarq_plugin_get_dataprocessing_service_pemo(new standin::HostObject()));
    if (!service) throw std::runtime_error("no data-processing service");
    standin::SteuernummerDefinition definition;
    for (auto _ : state) {
        // Building the request and reading the payload run with the clock stopped, so the figure
        // covers process itself. Request and results are destroyed at the end of the loop body,
        // with the clock running again, so that part is included.
        state.PauseTiming();
        // Request and collector are new for each iteration, so process never meets results of an
        // earlier one.
        standin::EnvelopeRequest request(doc, controlData());
        standin::CollectingResultCollector results;
        const std::uint32_t gelesen = service->readNutzdaten(request);
        state.ResumeTiming();
        const std::uint32_t code = service->process(request, &definition, results);
        // A nonzero code from either step makes the timing worthless, so the benchmark is marked
        // as failed with both codes, for example "unexpected result 0/5". SkipWithError does not
        // leave the loop by itself, hence the break.
        if (gelesen != 0 || code != 0) {
            state.SkipWithError(("unexpected result " + std::to_string(gelesen) + "/" + std::to_string(code)).c_str());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(process)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);

void sax2Parse(benchmark::State& state) {
    const std::string doc = beispielUmschlag(static_cast<int>(state.range(0)));
    // Parser with default features, created once and reused, so only parsing and setting up the
    // input source are timed.
    const std::unique_ptr<xercesc::SAX2XMLReader> parser(xercesc::XMLReaderFactory::createXMLReader());
    xercesc::DefaultHandler handler;
    parser->setContentHandler(&handler);
    parser->setErrorHandler(&handler);
    for (auto _ : state) {
        const xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(doc.data()), doc.size(), "bench");
        parser->parse(source);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(sax2Parse)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Must come before the validator is created and before any benchmark parses; Terminate follows
    // only when all benchmarks have returned and their parsers are destroyed.
    xercesc::XMLPlatformUtils::Initialize();
    // A static link keeps the module's validator only when something names it.
    tarq_pemo_2023::ReleaseWRValidator_tarq_pemo_2023(tarq_pemo_2023::ErzeugeWRValidator_tarq_pemo_2023());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    xercesc::XMLPlatformUtils::Terminate();
    return 0;
}
