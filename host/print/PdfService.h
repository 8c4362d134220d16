// The stand-in host's PDF service: the IPdfService a host hands to the module's
// print call. Each creation call renders one block with the print engine and
// writes the PDF to the file name the block's print view gives ("\" becomes
// "/"), or, with the control data's PDF output item set, adds it to the
// PdfAusgabe that the item points at. The parsed template is kept for the next
// block, so a request's template is read once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/IPdfService.h"
#include "host/print/PrintEngine.h"
#include "host/print/PrintTemplate.h"

namespace tarq::print2::engine {

class PdfService final : public plugin2::iface::IPdfService {
public:
    explicit PdfService(EngineSettings settings = {});
    ~PdfService() override;
    PdfService(const PdfService&) = delete;
    PdfService& operator=(const PdfService&) = delete;

    // 0 (kPdfErstellt) when the file was written or handed over; otherwise a code
    // of PdfResultCodes.h, logged at level 4.
    std::uint32_t createPdf(plugin2::iface::IRequest& request, plugin2::iface::IPrintDaten& block,
                            tarq::print2::ObjectFactory& factory,
                            const plugin2::iface::ProcessingInfoPairs& processingInfo,
                            const std::string& templateText, bool severalBlocks, void* reserved,
                            bool flag) override;

    // The names of the files written or handed over, in call order.
    const std::vector<std::string>& getAusgaben() const { return ausgaben_; }

private:
    // The parsed template of the text; throws TemplateError (also for a text that failed before).
    std::shared_ptr<const PrintTemplate> templateOf(const std::string& text);

    EngineSettings settings_;
    std::string cachedText_;
    std::shared_ptr<const PrintTemplate> cached_;
    std::string cachedError_;
    bool haveCache_ = false;
    std::vector<std::string> ausgaben_;
};

}  // namespace tarq::print2::engine
