// The print operation of one request: the print template (an external one from
// the host settings, else the one built into the module), the print classes
// registered under the names the template uses, and one PDF file per payload
// block from the host's PDF service.
#pragma once

#include <cstdint>

#include "print/PrintUtils.h"

namespace tarq::pemo {

// The built-in template: the zlib stream stored in the module and its two sizes.
struct EingebauteDruckvorlage {
    const unsigned char* daten = nullptr;
    std::uint64_t gepackt = 0;
    std::uint64_t entpackt = 0;
};

// "PemoVorbereitung", "PemoIteratorAttendant", "PropertyPublisherAttendant",
// "Bedingung_nichtFuerFABestimmt", "Bedingung_istVorschau", in this order.
void registerPrintClasses(print2::ObjectFactory& factory);

// 610001001 without a PDF service or when the built-in template, needed because
// the settings name none, does not unpack whole; else the PDF loop's code.
std::uint32_t runPrintOperation(plugin2::iface::IHostObject* host, plugin2::iface::IRequest& request,
                                plugin2::iface::IPrintParameter* parameters, plugin2::iface::IPdfService* pdfService,
                                const EingebauteDruckvorlage& vorlage,
                                const wru2::PrintUtils::ProcessingInfoPairs& processingInfo,
                                mirtakrules_51_0::IWRValidator* validator);

}  // namespace tarq::pemo
