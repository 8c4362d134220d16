// Speed of the XML result set on an envelope-like document: the whole query
// tree in one pass, and one value read from a large document, which stops at
// its first match instead of reading the rest.
#include <string>

#include <benchmark/benchmark.h>
#include <xercesc/util/PlatformUtils.hpp>

#include "util/xml/XmlParser.h"

namespace {

using namespace tarq::util::xml;

// The blocks differ only in their tickets, T0, T1 and so on; a count of zero gives an empty
// DatenTeil.
std::string envelope(int blocks) {
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Mirtak xmlns=\"urn:m\"><DatenTeil>";
    for (int k = 0; k < blocks; ++k) {
        doc += "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>T" + std::to_string(k) +
               "</NutzdatenTicket><Empfaenger id=\"F\">9198</Empfaenger></NutzdatenHeader><Nutzdaten>"
               "<Anmeldungssteuern art=\"LStA\"><Kz09>1,00</Kz09><Kz10>2</Kz10></Anmeldungssteuern>"
               "</Nutzdaten></Nutzdatenblock>";
    }
    return doc + "</DatenTeil></Mirtak>";
}

void parseWholeEnvelope(benchmark::State& state) {
    const std::string doc = envelope(static_cast<int>(state.range(0)));
    // The query tree is put together from the leaves up and only once: header gets its two
    // children before it joins block, and block is complete before forQuery wraps it.
    XmlQuery header("NutzdatenHeader", 1);
    header.addQuery(XmlQuery("NutzdatenTicket[1]", 1));
    header.addQuery(XmlQuery("Empfaenger[1]/@id", 1));
    // Blocks may repeat without limit, while the header and the payload under each are limited to
    // one. The inner paths are relative to the block.
    XmlQuery block("/Mirtak[1]/DatenTeil[1]/Nutzdatenblock", XmlQuery::kUnlimited);
    block.addQuery(header);
    block.addQuery(XmlQuery("Nutzdaten", 1));
    const XmlQuery root = XmlQuery::forQuery(block);
    for (auto _ : state) {
        // Each iteration parses the whole document again with the same query tree.
        const XmlResultSet set = parseDocument(doc.data(), doc.size(), root, "", nullptr, "UTF-8");
        benchmark::DoNotOptimize(set.getAnzahl(0));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(parseWholeEnvelope)->Arg(1)->Arg(100);

void readFirstValueOfALargeDocument(benchmark::State& state) {
    // The path below fits 1000 tickets, but the wanted one, T0, stands in the first block. The
    // time should therefore hardly depend on the number of blocks.
    const std::string doc = envelope(1000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(getWert(doc, "/Mirtak/DatenTeil/Nutzdatenblock/NutzdatenHeader/NutzdatenTicket"));
    }
}
BENCHMARK(readFirstValueOfALargeDocument);

}  // namespace

int main(int argc, char** argv) {
    // Needed before the first parse; Terminate may run only when no parser is in use any more.
    xercesc::XMLPlatformUtils::Initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    xercesc::XMLPlatformUtils::Terminate();
    return 0;
}
