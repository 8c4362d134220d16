// Speed of reading submissions next to a bare SAX2 parse of the same bytes: a
// whole envelope of n example blocks into payload blocks (one envelope parse,
// one payload parse per block with a reader of its own), each run's time also
// given as a multiple of one bare parse ("bare_parses"); and the payload reader
// alone on one payload with many values.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "bench/BeispielUmschlag.h"
#include "frame/payload/EnvelopeReader.h"
#include "frame/payload/WRUDaten.h"
#include "frame/payload/WruSteuerungsInformation.h"
#include "host/INutzdaten.h"
#include "host/IRequest.h"
#include "runtime/control/LoggerImpl.h"
#include "runtime/data/QXMLReader.h"

namespace {

namespace iface = tarq::plugin2::iface;
namespace xc = xercesc;
using Uhr = std::chrono::steady_clock;

// Smallest request that can take the result of a read: it holds the envelope and keeps whatever
// setDatenTeil and setNutzdaten hand in. There is no control data, so getControlData gives null.
class Request : public iface::IRequest {
public:
    // Keeps a reference and no copy, so the string must outlive the request; a temporary would
    // leave it dangling.
    explicit Request(const std::string& envelope) : envelope_(envelope) {}
    const std::string& getEnvelope() const override { return envelope_; }
    // Stores a view only; the bytes behind it must stay in place for as long as getDatenTeil is
    // used.
    void setDatenTeil(const char* data, std::size_t length) override { datenTeil_ = std::string_view(data, length); }
    // Takes ownership of the raw pointer. A further call deletes the payload held before, so
    // pointers from getNutzdaten end with it.
    void setNutzdaten(iface::INutzdaten* payload) override { payload_.reset(payload); }
    std::string_view getDatenTeil() const override { return datenTeil_; }
    iface::IControlData* getControlData() override { return nullptr; }
    const iface::INutzdaten* getNutzdaten() const override { return payload_.get(); }
    iface::INutzdaten* getNutzdaten() override { return payload_.get(); }

private:
    const std::string& envelope_;
    std::string_view datenTeil_;
    std::unique_ptr<iface::INutzdaten> payload_;
};

// Seconds of one bare parse of the document: one reused reader with the envelope
// reader's features, progressive, a handler that does nothing.
double bareParse(const std::string& doc) {
    const std::unique_ptr<xc::SAX2XMLReader> parser(xc::XMLReaderFactory::createXMLReader());
    // Tracking source offsets costs time in the scanner, so it is switched on here too; without it
    // the floor would be too low for a fair multiple.
    parser->setFeature(xc::XMLUni::fgXercesCalculateSrcOfs, true);
    parser->setFeature(xc::XMLUni::fgXercesSchema, false);
    parser->setFeature(xc::XMLUni::fgSAX2CoreValidation, false);
    parser->setFeature(xc::XMLUni::fgSAX2CoreNameSpaces, true);
    parser->setFeature(xc::XMLUni::fgSAX2CoreNameSpacePrefixes, true);
    parser->setFeature(xc::XMLUni::fgXercesLoadSchema, false);
    parser->setFeature(xc::XMLUni::fgXercesLoadExternalDTD, false);
    xc::DefaultHandler handler;
    parser->setContentHandler(&handler);
    // The parser does not own the handler, which must live through all parses. DefaultHandler
    // ignores events but throws on a fatal error, so a document that is not well-formed ends the
    // run instead of giving a short time.
    parser->setErrorHandler(&handler);
    constexpr int kLaeufe = 20;
    const Uhr::time_point start = Uhr::now();
    for (int k = 0; k < kLaeufe; ++k) {
        xc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(doc.data()), doc.size(), "bench");
        // Lets the parser read straight from the document's buffer. The default copies the bytes
        // first, which would be added to each run.
        source.setCopyBufToStream(false);
        xc::XMLPScanToken token;
        // parseFirst reads the prolog, then each parseNext goes one piece of markup further; false
        // means the end of the document or a failure.
        for (bool weiter = parser->parseFirst(source, token); weiter;) weiter = parser->parseNext(token);
    }
    // Mean of the 20 runs. Creating the parser and setting its features lie before the start and
    // are not in it.
    return std::chrono::duration<double>(Uhr::now() - start).count() / kLaeufe;
}

void readEnvelope(benchmark::State& state) {
    const std::string doc = bench::beispielUmschlag(static_cast<int>(state.range(0)));
    // Measured once before the loop, as the divisor for the counter below.
    const double bare = bareParse(doc);
    // One reader serves all iterations, so its construction is not part of the figures.
    mirtakrules_51_0::QXMLReader reader(true);
    double gesamt = 0;
    for (auto _ : state) {
        // A fresh request for each iteration, so no payload is carried over. It is built before
        // the clock starts and destroyed after the time is taken, so neither counts.
        Request request(doc);
        const Uhr::time_point start = Uhr::now();
        benchmark::DoNotOptimize(tarq::wru2::readNutzdaten(nullptr, request, &reader, false));
        const double dauer = std::chrono::duration<double>(Uhr::now() - start).count();
        // UseManualTime makes the library go by this value alone, so each iteration has to set it.
        state.SetIterationTime(dauer);
        gesamt += dauer;
    }
    // Mean time per read divided by one bare parse: 10 iterations taking 0.04 s in all, with a
    // bare parse of 0.002 s, give 0.004 / 0.002 = 2.
    state.counters["bare_parses"] = gesamt / static_cast<double>(state.iterations()) / bare;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(readEnvelope)->Arg(1)->Arg(50)->UseManualTime()->Unit(benchmark::kMicrosecond);

void bareParseOfTheEnvelope(benchmark::State& state) {
    const std::string doc = bench::beispielUmschlag(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // One iteration parses the document 20 times but reports the mean, so both the time shown
        // and the bytes counted below stand for a single parse.
        state.SetIterationTime(bareParse(doc));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(bareParseOfTheEnvelope)->Arg(1)->Arg(50)->UseManualTime()->Unit(benchmark::kMicrosecond);

std::string payload(int gruppen) {
    std::string text = "<Anmeldungssteuern xmlns=\"urn:p\" version=\"2023\"><Erstellungsdatum>20230210</Erstellungsdatum>";
    // Each group adds seven values, so with the creation date 1000 groups make 7001 values.
    for (int k = 0; k < gruppen; ++k) {
        text += "<Steuerfall><Pemo><Jahr>2023</Jahr><Zeitraum>01</Zeitraum><Steuernummer>1121081508150</Steuernummer>"
                "<Kz42>1234.56</Kz42><Kz49>0.00</Kz49><Kz83>1234.56</Kz83><Kz86>3</Kz86></Pemo></Steuerfall>";
    }
    return text + "</Anmeldungssteuern>";
}

void readPayload(benchmark::State& state) {
    const std::string text = payload(static_cast<int>(state.range(0)));
    mirtakrules_51_0::QXMLReader reader(true);
    mirtakrules_51_0::LoggerImpl logger;
    for (auto _ : state) {
        // Block, control information and error list are new each time, so nothing piles up over
        // the iterations. This benchmark uses the library's own clock, so building and destroying
        // them counts.
        tarq::wru2::WRUDaten block("");
        tarq::wru2::WruSteuerungsInformation steuerung;
        std::vector<std::pair<std::string, std::string>> fehler;
        // Holds bare pointers to the locals above, which must outlive the read; the three targets
        // not wanted here are null.
        mirtakrules_51_0::LeseZiele ziele{&steuerung, &block, nullptr, nullptr, nullptr};
        reader.read(text, ziele, &logger, &fehler);
        benchmark::DoNotOptimize(block.getWerte().size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(readPayload)->Arg(1)->Arg(100)->Arg(1000);

// A block's store with n values of one repeated field (as 16 MB of empty
// elements give), each looked up by address: before the first walk (the values
// still in the order they came) and after it. Both grow with n, not with n * n.
void lookUpEveryValue(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    std::vector<tarq::wru2::WRUIdentifier> adressen;
    // The addresses share one path and differ only in the last index, from {1,1,1,1} to {1,1,1,n}.
    // They are built outside the loop and not measured.
    for (std::int32_t k = 1; k <= n; ++k) adressen.emplace_back("/Anmeldungssteuern/Steuerfall/Pemo/Kz49", std::vector<std::int32_t>{1, 1, 1, k});
    const bool vorherGeordnet = state.range(1) != 0;
    for (auto _ : state) {
        tarq::wru2::WRUDaten block("");
        for (const auto& a : adressen) block.addWert(&a, "");
        // With a second argument of 1 the store is walked once between filling and looking up;
        // with 0 the first lookup meets it as filled.
        if (vorherGeordnet) benchmark::DoNotOptimize(block.getWerte().size());
        std::size_t gefunden = 0;
        for (const auto& a : adressen) gefunden += block.hasWert(a) ? 1 : 0;
        benchmark::DoNotOptimize(gefunden);
    }
    // One item is one value filled and looked up. Growth with n * n would show as a rate about a
    // hundred times lower at 100000 values than at 1000.
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(lookUpEveryValue)->Args({1000, 0})->Args({100000, 0})->Args({1000, 1})->Args({100000, 1});

}  // namespace

int main(int argc, char** argv) {
    // Xerces has to be initialised before the first reader is created and terminated after the
    // last one is gone; the readers are locals of the benchmarks, so they end inside the run.
    xercesc::XMLPlatformUtils::Initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    xercesc::XMLPlatformUtils::Terminate();
    return 0;
}
