/*
 * Turns one print block into PDF bytes and delivers them. The parsed template comes from a
 * one-entry cache, a PrintEngine renders the block with it, and the bytes go to the control data's
 * output object or to a file. A faulty template or a failed write is logged and returned as a
 * result code. A name joins ausgaben_ after delivery has succeeded.
 */
#include "host/print/PdfService.h"

#include <xercesc/util/PlatformUtils.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "host/IControlData.h"
#include "host/IPrintDaten.h"
#include "host/IRequest.h"
#include "host/print/PdfAusgabe.h"
#include "host/print/PdfResultCodes.h"
#include "host/print/TemplateParser.h"
#include "host/print/detail/EngineLog.h"

namespace tarq::print2::engine {

namespace {

bool writeFile(const std::string& name, const std::vector<unsigned char>& bytes) {
    {
        // The inner scope destroys the stream before the remove below; Windows does not delete a
        // file that is still open.
        std::ofstream out(name, std::ios::binary | std::ios::trunc);
        if (out) {
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            // Closing flushes what is still buffered, so a full disk may show up only here; hence
            // the second test of the stream.
            out.close();
            if (out) {
                return true;
            }
        }
    }
    // No half-written file stays behind.
    std::remove(name.c_str());
    return false;
}

}  // namespace

// Xerces-C counts its initialisations, so the service may come and go inside a host's own.
PdfService::PdfService(EngineSettings settings) : settings_(std::move(settings)) {
    xercesc::XMLPlatformUtils::Initialize();
}

PdfService::~PdfService() {
    cached_.reset();
    xercesc::XMLPlatformUtils::Terminate();
}

// A text that failed leaves cached_ empty and its message in cachedError_, so the same text throws
// again without a second parse. haveCache_ is needed because an empty text equals the initial
// cachedText_.
std::shared_ptr<const PrintTemplate> PdfService::templateOf(const std::string& text) {
    if (!haveCache_ || text != cachedText_) {
        cachedText_ = text;
        cached_.reset();
        cachedError_.clear();
        haveCache_ = true;
        try {
            cached_ = std::make_shared<const PrintTemplate>(parseTemplate(text));
        } catch (const TemplateError& e) {
            cachedError_ = e.what();
        }
    }
    if (!cached_) {
        throw TemplateError(cachedError_);
    }
    return cached_;
}

std::uint32_t PdfService::createPdf(plugin2::iface::IRequest& request, plugin2::iface::IPrintDaten& block,
                                    tarq::print2::ObjectFactory& factory, const plugin2::iface::ProcessingInfoPairs&,
                                    const std::string& templateText, bool, void*, bool) {
    // Keeps the template alive during rendering, because PrintEngine holds a mere reference to it.
    std::shared_ptr<const PrintTemplate> printTemplate;
    try {
        printTemplate = templateOf(templateText);
    } catch (const TemplateError& e) {
        detail::engineLog(4, std::string(pdfResultText(kPdfVorlageFehlerhaft)) + ": " + e.what());
        return kPdfVorlageFehlerhaft;
    }
    // The block's own control data take precedence over the request's; both may be null, and then
    // the PDF goes to a file.
    const plugin2::iface::IControlData* control = block.getAuftrag();
    if (control == nullptr) {
        control = request.getControlData();
    }
    std::vector<unsigned char> pdf;
    const std::uint32_t code = PrintEngine(*printTemplate, factory, settings_).render(block, control, pdf);
    if (code != kPdfErstellt) {
        return code;
    }
    std::string name = block.getPdfDateiname();
    std::replace(name.begin(), name.end(), '\\', '/');
    if (control != nullptr && control->getPdfAusgabe() != nullptr) {
        // The cast is unchecked, so the item has to point at a PdfAusgabe. An empty name is
        // accepted here but refused when writing a file.
        static_cast<PdfAusgabe*>(control->getPdfAusgabe())->add({name, std::move(pdf)});
    } else if (name.empty() || !writeFile(name, pdf)) {
        detail::engineLog(4, std::string(pdfResultText(kPdfNichtGeschrieben)) + ": \"" + name + "\"");
        return kPdfNichtGeschrieben;
    }
    detail::engineLog(1, "PDF-Datei erstellt: " + name);
    ausgaben_.push_back(name);
    return kPdfErstellt;
}

}  // namespace tarq::print2::engine
