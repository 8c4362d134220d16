#include "frame/PemoDataProcessingService.h"

#include "frame/IPrintOperation.h"
#include "frame/PemoProcessingSteps.h"
#include "frame/detail/LastResort.h"
#include "frame/payload/EnvelopeReader.h"
#include "frame/steps/ProcessingContext.h"
#include "host/IControlData.h"
#include "host/IRequest.h"
#include "host/ITransferDetails.h"
#include "runtime/control/IWRValidator.h"
#include "runtime/data/QXMLReader.h"

namespace tarq::pemo {

namespace iface = plugin2::iface;

PemoDataProcessingService::PemoDataProcessingService(mirtakrules_51_0::IWRValidator* validator,
                                                     const IPrintOperation& printOperation,
                                                     const unsigned char* druckvorlage,
                                                     std::uint64_t druckvorlageGepackt,
                                                     std::uint64_t druckvorlageEntpackt,
                                                     const wru2::ProcessingInfoPairs& table, iface::IHostObject* host)
    : MirtakDataProcessingService(table, host),
      validator_(validator),
      printOperation_(printOperation),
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

std::uint32_t PemoDataProcessingService::process(iface::IRequest& request, iface::ISteuernummerDefinition* definition,
                                                 iface::IResultCollector& results) {
    // The steps turn what they expect into codes; this boundary catches the rest
    // (a failing host object, no memory), so that nothing escapes to the host.
    return wru2::detail::lastResort("PemoDataProcessingService::process", wru2::result::kInternerFehler, [&] {
        if (validator_ == nullptr || validator_->getMetaDatenartVZApp() == nullptr) {
            wru2::logMessage(wru2::log::kError,
                             "Kein Validator fuer die Datenart verfuegbar: die Nutzdaten werden nicht verarbeitet");
            return wru2::result::kInternerFehler;
        }
        iface::IControlData* control = request.getControlData();
        iface::ITransferDetails* transfer = control != nullptr ? control->getTransferDetails() : nullptr;
        if (transfer == nullptr) {
            wru2::logMessage(wru2::log::kError, "Die Anfrage liefert keine Steuerdaten mit Transferheader-Daten");
            return wru2::result::kInternerFehler;
        }
        PemoProcessingSteps steps(validator_, transfer->getDatenart(), getDataProcessingInfo());
        const wru2::ProcessingContext context(getHost(), definition);
        return steps.run(request, context, results);
    });
}

std::uint32_t PemoDataProcessingService::print(iface::IRequest& request, iface::IPrintParameter* parameters,
                                               iface::IPdfService* pdfService) {
    // The PDF loop turns the print service's failures into codes; this boundary
    // catches the rest (a print view that cannot be built, no memory).
    return wru2::detail::lastResort("PemoDataProcessingService::print", wru2::result::kAllgemeinerFehler, [&] {
        const EingebauteDruckvorlage vorlage{druckvorlage_, druckvorlageGepackt_, druckvorlageEntpackt_};
        return printOperation_.print(getHost(), request, parameters, pdfService, vorlage,
                                     getDataProcessingInfo().getEntries(), validator_);
    });
}

}  // namespace tarq::pemo
