#include "frame/PemoDataProcessingService.h"

#include "frame/detail/LastResort.h"
#include "frame/payload/EnvelopeReader.h"
#include "runtime/data/QXMLReader.h"

namespace tarq::pemo {

namespace iface = plugin2::iface;

PemoDataProcessingService::PemoDataProcessingService(mirtakrules_51_0::IWRValidator* validator,
                                                     const unsigned char* druckvorlage,
                                                     std::uint64_t druckvorlageGepackt,
                                                     std::uint64_t druckvorlageEntpackt,
                                                     const wru2::ProcessingInfoPairs& table, iface::IHostObject* host)
    : MirtakDataProcessingService(table, host),
      validator_(validator),
      druckvorlage_(druckvorlage),
      druckvorlageGepackt_(druckvorlageGepackt),
      druckvorlageEntpackt_(druckvorlageEntpackt) {}

std::uint32_t PemoDataProcessingService::readNutzdaten(iface::IRequest& request) {
    // The envelope reader turns every failure of a block's read into a code; this
    // boundary catches what is left (no memory for the envelope's result set, a
    // failing host request), so that nothing escapes to the host.
    return wru2::detail::lastResort("PemoDataProcessingService::readNutzdaten", wru2::result::kAllgemeinerFehler, [&] {
        mirtakrules_51_0::QXMLReader reader(true);
        return wru2::readNutzdaten(getHost(), request, &reader, false);
    });
}

std::uint32_t PemoDataProcessingService::reservedOperation2(iface::IRequest&) {
    return wru2::result::kNichtUnterstuetzt;
}

std::uint32_t PemoDataProcessingService::reservedOperation3(iface::IRequest&) {
    return wru2::result::kNichtUnterstuetzt;
}

std::uint32_t PemoDataProcessingService::process(iface::IRequest&, iface::ISteuernummerDefinition*,
                                                 iface::IResultCollector&) {
    return wru2::result::kNichtUnterstuetzt;
}

std::uint32_t PemoDataProcessingService::print(iface::IRequest&, iface::IPrintParameter*, iface::IPdfService*) {
    return wru2::result::kNichtUnterstuetzt;
}

}  // namespace tarq::pemo
