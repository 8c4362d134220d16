// Speed of reading submissions: a whole envelope of n blocks into payload blocks
// (one envelope parse, one payload parse per block), and the payload reader alone
// on one payload with many values.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <xercesc/util/PlatformUtils.hpp>

#include "frame/payload/EnvelopeReader.h"
#include "frame/payload/WRUDaten.h"
#include "frame/payload/WruSteuerungsInformation.h"
#include "host/INutzdaten.h"
#include "host/IRequest.h"
#include "runtime/control/LoggerImpl.h"
#include "runtime/data/QXMLReader.h"

namespace {

namespace iface = tarq::plugin2::iface;

class Request : public iface::IRequest {
public:
    explicit Request(std::string envelope) : envelope_(std::move(envelope)) {}
    const std::string& getEnvelope() const override { return envelope_; }
    void setDatenTeil(const char* data, std::size_t length) override { datenTeil_ = std::string_view(data, length); }
    void setNutzdaten(iface::INutzdaten* payload) override { payload_.reset(payload); }
    std::string_view getDatenTeil() const override { return datenTeil_; }
    iface::IControlData* getControlData() override { return nullptr; }
    const iface::INutzdaten* getNutzdaten() const override { return payload_.get(); }
    iface::INutzdaten* getNutzdaten() override { return payload_.get(); }

private:
    std::string envelope_;
    std::string_view datenTeil_;
    std::unique_ptr<iface::INutzdaten> payload_;
};

std::string payload(int gruppen) {
    std::string text = "<Anmeldungssteuern xmlns=\"urn:p\" version=\"2023\"><Erstellungsdatum>20230210</Erstellungsdatum>";
    for (int k = 0; k < gruppen; ++k) {
        text += "<Steuerfall><Pemo><Jahr>2023</Jahr><Zeitraum>01</Zeitraum><Steuernummer>1121081508150</Steuernummer>"
                "<Kz42>1234.56</Kz42><Kz49>0.00</Kz49><Kz83>1234.56</Kz83><Kz86>3</Kz86></Pemo></Steuerfall>";
    }
    return text + "</Anmeldungssteuern>";
}

std::string envelope(int bloecke) {
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Mirtak xmlns=\"urn:m\"><DatenTeil>";
    for (int k = 0; k < bloecke; ++k) {
        doc += "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>T" + std::to_string(k) +
               "</NutzdatenTicket><Empfaenger id=\"F\">1121</Empfaenger></NutzdatenHeader><Nutzdaten>" + payload(1) +
               "</Nutzdaten></Nutzdatenblock>";
    }
    return doc + "</DatenTeil></Mirtak>";
}

void readEnvelope(benchmark::State& state) {
    const std::string doc = envelope(static_cast<int>(state.range(0)));
    mirtakrules_51_0::QXMLReader reader(true);
    for (auto _ : state) {
        Request request(doc);
        benchmark::DoNotOptimize(tarq::wru2::readNutzdaten(nullptr, request, &reader, false));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(readEnvelope)->Arg(1)->Arg(10)->Arg(100);

void readPayload(benchmark::State& state) {
    const std::string text = payload(static_cast<int>(state.range(0)));
    mirtakrules_51_0::QXMLReader reader(true);
    mirtakrules_51_0::LoggerImpl logger;
    for (auto _ : state) {
        tarq::wru2::WRUDaten block("");
        tarq::wru2::WruSteuerungsInformation steuerung;
        std::vector<std::pair<std::string, std::string>> fehler;
        mirtakrules_51_0::LeseZiele ziele{&steuerung, &block, nullptr, nullptr, nullptr};
        reader.read(text, ziele, &logger, &fehler);
        benchmark::DoNotOptimize(block.getWerte().size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(readPayload)->Arg(1)->Arg(100)->Arg(1000);

}  // namespace

int main(int argc, char** argv) {
    xercesc::XMLPlatformUtils::Initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    xercesc::XMLPlatformUtils::Terminate();
    return 0;
}
