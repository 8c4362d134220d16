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

// One block of the clean example: it passes every check, so each run walks the
// whole rule set without findings.
std::string block(int nummer) {
    return "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>PEMO-2023-" + std::to_string(nummer) +
           "</NutzdatenTicket><Empfaenger id=\"F\">1121</Empfaenger></NutzdatenHeader><Nutzdaten>"
           "<Anmeldungssteuern xmlns=\"http://www.tarq.example/pemo/2023\" version=\"2023\">"
           "<Erstellungsdatum>20230210</Erstellungsdatum><DatenLieferant><Name>Lohnbüro Müller</Name>"
           "<Strasse>Hauptstraße 1</Strasse><PLZ>10115</PLZ><Ort>Berlin</Ort></DatenLieferant><Steuerfall>"
           "<Unternehmer><Bezeichnung>Bäckerei Groß GmbH</Bezeichnung><Str>Marktplatz</Str>"
           "<Hausnummer>12</Hausnummer><Ort>Berlin</Ort><PLZ>10115</PLZ></Unternehmer><Pemo><Jahr>2023</Jahr>"
           "<Zeitraum>01</Zeitraum><Steuernummer>1121081508150</Steuernummer><Kz09>74931</Kz09>"
           "<Kz42_lfdJahr>1234.56</Kz42_lfdJahr><Kz42>1234.56</Kz42><Kz48>1234.56</Kz48><Kz49>0.00</Kz49>"
           "<Kz61_lfdJahr>98.76</Kz61_lfdJahr><Kz61>98.76</Kz61><Kz83>1333.32</Kz83><Kz86>3</Kz86></Pemo>"
           "</Steuerfall></Anmeldungssteuern></Nutzdaten></Nutzdatenblock>";
}

std::string envelope(int bloecke) {
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Mirtak xmlns=\"http://www.tarq.example/mirtak/11\">"
                      "<TransferHeader version=\"11\"><Verfahren>MirtakAnmeldung</Verfahren><DatenArt>Pemo</DatenArt>"
                      "</TransferHeader><DatenTeil>";
    for (int k = 1; k <= bloecke; ++k) doc += block(k);
    return doc + "</DatenTeil></Mirtak>";
}

std::unique_ptr<iface::IControlData> controlData() {
    auto control = std::make_unique<standin::ControlData>();
    control->transfer.datenart = "Pemo";
    control->transfer.herstellerId = "74931";
    return control;
}

void process(benchmark::State& state) {
    const std::string doc = envelope(static_cast<int>(state.range(0)));
    const std::unique_ptr<iface::IMirtakDataProcessingService> service(
        tarq_plugin_get_dataprocessing_service_pemo(new standin::HostObject()));
    if (!service) throw std::runtime_error("no data-processing service");
    standin::SteuernummerDefinition definition;
    for (auto _ : state) {
        state.PauseTiming();
        standin::EnvelopeRequest request(doc, controlData());
        standin::CollectingResultCollector results;
        const std::uint32_t gelesen = service->readNutzdaten(request);
        state.ResumeTiming();
        const std::uint32_t code = service->process(request, &definition, results);
        if (gelesen != 0 || code != 0) {
            state.SkipWithError(("unexpected result " + std::to_string(gelesen) + "/" + std::to_string(code)).c_str());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(process)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);

void sax2Parse(benchmark::State& state) {
    const std::string doc = envelope(static_cast<int>(state.range(0)));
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
    xercesc::XMLPlatformUtils::Initialize();
    // A static link keeps the module's validator only when something names it.
    tarq_pemo_2023::ReleaseWRValidator_tarq_pemo_2023(tarq_pemo_2023::ErzeugeWRValidator_tarq_pemo_2023());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    xercesc::XMLPlatformUtils::Terminate();
    return 0;
}
