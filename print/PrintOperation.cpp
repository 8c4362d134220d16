/*
 * Carries out one print request in a fixed order: test the PDF service, obtain the template text,
 * register the print classes in a new factory and hand everything to the loop over the payload
 * blocks. The factory lives only for the call, so prints share no registrations. Trouble before
 * the loop gives the general error code; after that the loop's own code is returned.
 */
#include "print/PrintOperation.h"

#include <string>

#include "frame/Logging.h"
#include "frame/ResultCodes.h"
#include "host/ObjectFactory.h"
#include "print/PemoIteratorAttendant.h"
#include "print/PrintUtils.h"
#include "print/PropertyPublisherAttendant.h"
#include "print/expressions/Bedingung_istVorschau.h"
#include "print/expressions/Bedingung_nichtFuerFABestimmt.h"
#include "print/fixations/PemoVorbereitung.h"

namespace tarq::pemo {

void registerPrintClasses(print2::ObjectFactory& factory) {
    // The names are the template's "klassenname" values, letter for letter.
    factory.registerClass<PemoVorbereitung>("PemoVorbereitung");
    // The template argument is the C++ class, the string the key the template uses. Renaming a
    // class must therefore leave its string unchanged.
    factory.registerClass<PemoIteratorAttendant>("PemoIteratorAttendant");
    factory.registerClass<print2::PropertyPublisherAttendant>("PropertyPublisherAttendant");
    factory.registerClass<print2::Bedingung_nichtFuerFABestimmt>("Bedingung_nichtFuerFABestimmt");
    factory.registerClass<print2::Bedingung_istVorschau>("Bedingung_istVorschau");
}

std::uint32_t PemoPrintOperation::print(plugin2::iface::IHostObject* host, plugin2::iface::IRequest& request,
                                        plugin2::iface::IPrintParameter* parameters,
                                        plugin2::iface::IPdfService* pdfService, const EingebauteDruckvorlage& vorlage,
                                        const wru2::ProcessingInfoPairs& processingInfo,
                                        mirtakrules_51_0::IWRValidator* validator) const {
    // Has to come before the call below, which dereferences the pointer to pass a reference.
    if (pdfService == nullptr) {
        wru2::logMessage(wru2::log::kError, "Kein PDF-Service fuer den Druck uebergeben");
        return wru2::result::kAllgemeinerFehler;
    }
    std::string vorlagenText;
    // A template read only in part would print a wrong form, so the print ends here.
    if (!wru2::PrintUtils::getPageDescription(host, vorlage.daten, vorlage.gepackt, vorlage.entpackt, vorlagenText)) {
        wru2::logMessage(wru2::log::kError, "Keine Druckvorlage verfuegbar: der Druck wird abgebrochen");
        return wru2::result::kAllgemeinerFehler;
    }
    print2::ObjectFactory factory;
    registerPrintClasses(factory);
    return wru2::PrintUtils::printNutzdaten(host, request, *pdfService, factory, parameters, processingInfo,
                                            vorlagenText, validator);
}

const IPrintOperation& printOperation() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const PemoPrintOperation operation;
    return operation;
}

}  // namespace tarq::pemo
