// The host's PDF service of a print request: renders one payload block through
// the print engine. Its creation operation is the second one.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tarq::print2 {
class ObjectFactory;
}

namespace tarq::plugin2::iface {

class IRequest;
class IPrintDaten;

using ProcessingInfoPairs = std::vector<std::pair<std::string, std::string>>;

class IPdfService {
public:
    virtual ~IPdfService() = default;
    virtual void reserved1() {}
    // Returns 0 for success.
    virtual std::uint32_t createPdf(IRequest& request, IPrintDaten& block, tarq::print2::ObjectFactory& factory,
                                    const ProcessingInfoPairs& processingInfo, const std::string& templateText,
                                    bool severalBlocks, void* reserved, bool flag) = 0;
};

}  // namespace tarq::plugin2::iface
