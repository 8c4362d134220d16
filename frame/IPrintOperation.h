// The print operation as the data-processing service reaches it. The frame
// declares it and the print preparation implements it, so that the frame never
// builds on the print classes; the module's entry points hand the service the
// module's own.
#pragma once

#include <cstdint>

#include "frame/ProcessingInfo.h"

namespace mirtakrules_51_0 {
class IWRValidator;
}

namespace tarq::plugin2::iface {
class IHostObject;
class IPdfService;
class IPrintParameter;
class IRequest;
}  // namespace tarq::plugin2::iface

namespace tarq::pemo {

// The built-in template: the zlib stream stored in the module and its two sizes.
struct EingebauteDruckvorlage {
    const unsigned char* daten = nullptr;
    std::uint64_t gepackt = 0;
    std::uint64_t entpackt = 0;
};

class IPrintOperation {
public:
    // Prints every block of the request through the PDF service, from the template
    // that the host settings name, else from `vorlage`; answers the print's code.
    virtual std::uint32_t print(plugin2::iface::IHostObject* host, plugin2::iface::IRequest& request,
                                plugin2::iface::IPrintParameter* parameters, plugin2::iface::IPdfService* pdfService,
                                const EingebauteDruckvorlage& vorlage,
                                const wru2::ProcessingInfoPairs& processingInfo,
                                mirtakrules_51_0::IWRValidator* validator) const = 0;

protected:
    // Nobody deletes an operation through this interface.
    ~IPrintOperation() = default;
};

// The module's print operation. The print preparation defines it: a program that
// links the data-processing service's entry point without print/ fails to link.
const IPrintOperation& printOperation();

}  // namespace tarq::pemo
