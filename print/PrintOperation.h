// The print operation of one request: the print template (an external one from
// the host settings, else the one built into the module), the print classes
// registered under the names the template uses, and one PDF file per payload
// block from the host's PDF service.
#pragma once

#include <cstdint>

#include "frame/IPrintOperation.h"

namespace tarq::print2 {
class ObjectFactory;
}

namespace tarq::pemo {

// "PemoVorbereitung", "PemoIteratorAttendant", "PropertyPublisherAttendant",
// "Bedingung_nichtFuerFABestimmt", "Bedingung_istVorschau", in this order.
void registerPrintClasses(print2::ObjectFactory& factory);

// The module's print operation, as printOperation() hands it out.
class PemoPrintOperation final : public IPrintOperation {
public:
    // 610001001 without a PDF service or when the built-in template, needed because
    // the settings name none, does not unpack whole; else the PDF loop's code.
    std::uint32_t print(plugin2::iface::IHostObject* host, plugin2::iface::IRequest& request,
                        plugin2::iface::IPrintParameter* parameters, plugin2::iface::IPdfService* pdfService,
                        const EingebauteDruckvorlage& vorlage, const wru2::ProcessingInfoPairs& processingInfo,
                        mirtakrules_51_0::IWRValidator* validator) const override;
};

}  // namespace tarq::pemo
