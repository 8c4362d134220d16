/*
 * Builds the document through libharu, whose calls report failures by callback instead of by
 * exception. onError stores the failure in the canvas, and check, placed after a call or a batch
 * of calls, turns it into a PdfWriteError. beginPage sets the current page that the drawing
 * methods write to; without one they return silently. Vertical positions are flipped against
 * kPageHeight, because PDF counts y upwards from the bottom edge. save comes last and reads the
 * finished bytes back.
 */
#include "host/print/detail/PdfCanvas.h"

#include <cmath>
#include <sstream>

#include "host/print/WinAnsi.h"

namespace tarq::print2::engine::detail {

namespace {

HPDF_REAL real(double value) { return static_cast<HPDF_REAL>(value); }

}  // namespace

PdfCanvas::PdfCanvas() {
    // The canvas itself is the callback's user data, so its address must stay the same while the
    // document lives; the deleted copy operations help to keep that so.
    doc_ = HPDF_New(&PdfCanvas::onError, this);
    if (doc_ == nullptr) {
        throw PdfWriteError("PDF-Dokument kann nicht angelegt werden");
    }
    HPDF_SetCompressionMode(doc_, HPDF_COMP_ALL);
    check("Kompression");
}

PdfCanvas::~PdfCanvas() {
    if (doc_ != nullptr) {
        HPDF_Free(doc_);
    }
}

void PdfCanvas::onError(HPDF_STATUS error, HPDF_STATUS detail, void* self) {
    auto* canvas = static_cast<PdfCanvas*>(self);
    // Keeps the first failure of a batch, since later ones are often only its consequences. Apart
    // from the end-of-stream case in save, the error is not cleared, so after a failure each later
    // check throws as well.
    if (canvas->error_ == HPDF_OK) {
        canvas->error_ = error;
        canvas->detail_ = detail;
    }
}

void PdfCanvas::check(const char* what) {
    if (error_ != HPDF_OK) {
        std::ostringstream message;
        message << "PDF-Fehler bei " << what << ": 0x" << std::hex << error_ << std::dec << " (" << detail_ << ")";
        throw PdfWriteError(message.str());
    }
}

HPDF_Font PdfCanvas::font(const std::string& name) {
    const auto it = fonts_.find(name);
    if (it != fonts_.end()) {
        return it->second;
    }
    HPDF_Font f = HPDF_GetFont(doc_, name.c_str(), "WinAnsiEncoding");
    // Checked before the font is stored, so a failed lookup never enters the cache.
    check("Schrift");
    fonts_.emplace(name, f);
    return f;
}

double PdfCanvas::textWidth(const std::string& fontName, double size, const std::string& winAnsi) {
    if (winAnsi.empty()) {
        return 0;
    }
    const HPDF_TextWidth w = HPDF_Font_TextWidth(font(fontName), reinterpret_cast<const HPDF_BYTE*>(winAnsi.data()),
                                                 static_cast<HPDF_UINT>(winAnsi.size()));
    check("Textbreite");
    // libharu measures in thousandths of the font size: a width of 2500 at size 10 gives 25
    // points.
    return static_cast<double>(w.width) * size / 1000.0;
}

void PdfCanvas::setInfo(const std::string& title, const std::string& author, const std::string& subject) {
    const std::pair<HPDF_InfoType, const std::string*> entries[] = {
        {HPDF_INFO_TITLE, &title}, {HPDF_INFO_AUTHOR, &author}, {HPDF_INFO_SUBJECT, &subject}};
    for (const auto& [type, value] : entries) {
        if (!value->empty()) {
            // Checked entry by entry, so a failure stops before the next attribute is set.
            HPDF_SetInfoAttr(doc_, type, toWinAnsi(*value).c_str());
            check("Dokumentinformation");
        }
    }
}

void PdfCanvas::beginPage() {
    page_ = HPDF_AddPage(doc_);
    check("neuer Seite");
    HPDF_Page_SetWidth(page_, real(kPageWidth));
    HPDF_Page_SetHeight(page_, real(kPageHeight));
    check("Seitengroesse");
}

void PdfCanvas::drawText(const std::string& fontName, double size, double gray, double angle, double x,
                         double baseline, const std::string& winAnsi) {
    if (winAnsi.empty() || page_ == nullptr) {
        return;
    }
    const HPDF_Font f = font(fontName);
    const double radians = angle * M_PI / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    HPDF_Page_BeginText(page_);
    HPDF_Page_SetFontAndSize(page_, f, real(size));
    HPDF_Page_SetGrayFill(page_, real(gray));
    // Rotates the text about its baseline start: 90 degrees gives the matrix 0, 1, -1, 0, and the
    // text runs up the page. A baseline of 100 lands at 741.89 in PDF coordinates.
    HPDF_Page_SetTextMatrix(page_, real(c), real(s), real(-s), real(c), real(x), real(kPageHeight - baseline));
    HPDF_Page_ShowText(page_, winAnsi.c_str());
    HPDF_Page_EndText(page_);
    check("Text");
}

void PdfCanvas::drawLine(double x1, double y1, double x2, double y2, double lineWidth, double gray) {
    if (page_ == nullptr) {
        return;
    }
    // Width and gray come before MoveTo, because libharu refuses such state changes once a path is
    // open.
    HPDF_Page_SetLineWidth(page_, real(lineWidth));
    HPDF_Page_SetGrayStroke(page_, real(gray));
    HPDF_Page_MoveTo(page_, real(x1), real(kPageHeight - y1));
    HPDF_Page_LineTo(page_, real(x2), real(kPageHeight - y2));
    HPDF_Page_Stroke(page_);
    check("Linie");
}

void PdfCanvas::drawRectangle(double x, double y, double width, double height, double lineWidth, double gray,
                              bool fill) {
    if (page_ == nullptr) {
        return;
    }
    HPDF_Page_SetLineWidth(page_, real(lineWidth));
    HPDF_Page_SetGrayStroke(page_, real(gray));
    HPDF_Page_SetGrayFill(page_, real(gray));
    // PDF places a rectangle by its lower left corner, so the height is subtracted too: y 100 and
    // height 50 give 691.89. Both grays are set above because Fill uses the fill colour and Stroke
    // the stroke colour.
    HPDF_Page_Rectangle(page_, real(x), real(kPageHeight - y - height), real(width), real(height));
    if (fill) {
        HPDF_Page_Fill(page_);
    } else {
        HPDF_Page_Stroke(page_);
    }
    check("Rechteck");
}

std::vector<unsigned char> PdfCanvas::save() {
    // A document without any page gets one blank page before it is saved.
    if (page_ == nullptr) {
        beginPage();
    }
    HPDF_SaveToStream(doc_);
    check("Speichern");
    std::vector<unsigned char> bytes(HPDF_GetStreamSize(doc_));
    std::size_t done = 0;
    while (done < bytes.size()) {
        // In and out value: the room left in the buffer before the call, the number of bytes read
        // after it.
        HPDF_UINT32 length = static_cast<HPDF_UINT32>(bytes.size() - done);
        const HPDF_STATUS status = HPDF_ReadFromStream(doc_, bytes.data() + done, &length);
        // No progress ends the loop, which could otherwise run forever.
        if (length == 0) {
            break;
        }
        done += length;
        if (status == HPDF_STREAM_EOF) {
            break;
        }
    }
    // Reaching the stream's end is no failure.
    if (error_ == HPDF_STREAM_EOF) {
        // libharu also sends the end of the stream through the error callback; left in place, it
        // would make the next check throw. Other errors stay and are reported there.
        error_ = HPDF_OK;
    }
    check("Lesen des Dokuments");
    // Cuts the buffer to what was really read, in case the stream ended early.
    bytes.resize(done);
    return bytes;
}

}  // namespace tarq::print2::engine::detail
