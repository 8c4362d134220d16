// The Pemo data-processing service: the host's entry to read a submission into
// payload blocks, and to process and print them. Each operation hands on to the
// part that does the work and returns that part's result code unchanged.
#pragma once

#include <cstdint>

#include "frame/MirtakDataProcessingService.h"
#include "frame/ProcessingInfo.h"

namespace mirtakrules_51_0 {
class IWRValidator;
}  // namespace mirtakrules_51_0

namespace tarq::pemo {

class IPrintOperation;

class PemoDataProcessingService : public wru2::MirtakDataProcessingService {
public:
    // `validator`, the print operation and the built-in print template (a zlib
    // stream and its two sizes) are not owned; the host object is.
    PemoDataProcessingService(mirtakrules_51_0::IWRValidator* validator, const IPrintOperation& printOperation,
                              const unsigned char* druckvorlage, std::uint64_t druckvorlageGepackt,
                              std::uint64_t druckvorlageEntpackt, const wru2::ProcessingInfoPairs& table,
                              plugin2::iface::IHostObject* host);

    // Reads the request's envelope into its block list.
    std::uint32_t readNutzdaten(plugin2::iface::IRequest& request) override;
    std::uint32_t reservedOperation2(plugin2::iface::IRequest& request) override;
    std::uint32_t reservedOperation3(plugin2::iface::IRequest& request) override;
    // Runs the data type's pipeline on the request's blocks; 610001032 without a
    // validator that offers meta data or when something unexpected fails.
    std::uint32_t process(plugin2::iface::IRequest& request, plugin2::iface::ISteuernummerDefinition* definition,
                          plugin2::iface::IResultCollector& results) override;
    // Prints every block of the request as a PDF file through the host's PDF
    // service: the code of the print operation, 610001001 for what it cannot handle.
    std::uint32_t print(plugin2::iface::IRequest& request, plugin2::iface::IPrintParameter* parameters,
                        plugin2::iface::IPdfService* pdfService) override;

    mirtakrules_51_0::IWRValidator* getValidator() const { return validator_; }

private:
    mirtakrules_51_0::IWRValidator* validator_;
    const IPrintOperation& printOperation_;
    const unsigned char* druckvorlage_;
    std::uint64_t druckvorlageGepackt_;
    std::uint64_t druckvorlageEntpackt_;
};

}  // namespace tarq::pemo
