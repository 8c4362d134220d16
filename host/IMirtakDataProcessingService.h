// Host interface of the data-processing service: read a submission into payload
// blocks, process them, print them. Every operation returns a result code.
#pragma once

#include <cstdint>

namespace tarq::plugin2::iface {

class IHostObject;
class IRequest;
class ISteuernummerDefinition;
class IResultCollector;
class IPrintParameter;
class IPdfService;

class IMirtakDataProcessingService {
public:
    virtual ~IMirtakDataProcessingService() = default;
    virtual std::uint32_t readNutzdaten(IRequest& request) = 0;
    // Two host operations that a plug-in may leave unsupported.
    virtual std::uint32_t reservedOperation2(IRequest& request) = 0;
    virtual std::uint32_t reservedOperation3(IRequest& request) = 0;
    virtual std::uint32_t process(IRequest& request, ISteuernummerDefinition* definition,
                                  IResultCollector& results) = 0;
    virtual std::uint32_t print(IRequest& request, IPrintParameter* parameters, IPdfService* pdfService) = 0;
    virtual IHostObject* getHost() = 0;
    virtual const IHostObject* getHost() const = 0;
};

}  // namespace tarq::plugin2::iface
