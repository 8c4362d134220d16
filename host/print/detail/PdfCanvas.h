// A PDF document being drawn with libharu: A4 pages, the base-14 fonts in WinAnsi
// encoding, text width measurement for the layout, text, lines and rectangles.
// Coordinates are points from the page's top left corner, y growing downwards.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <hpdf.h>

namespace tarq::print2::engine::detail {

inline constexpr double kPageWidth = 595.276;   // A4 in points
inline constexpr double kPageHeight = 841.890;

inline constexpr double mmToPt(double mm) { return mm * 72.0 / 25.4; }

// libharu reported an error (out of memory, a bad argument, a failed save).
class PdfWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PdfCanvas {
public:
    PdfCanvas();  // throws PdfWriteError
    ~PdfCanvas();
    PdfCanvas(const PdfCanvas&) = delete;
    PdfCanvas& operator=(const PdfCanvas&) = delete;

    // Width in points of a WinAnsi text.
    double textWidth(const std::string& font, double size, const std::string& winAnsi);
    // The document's title, author and subject (UTF-8; empty ones are left out).
    void setInfo(const std::string& title, const std::string& author, const std::string& subject);

    void beginPage();
    // `baseline` is the text's baseline; `angle` in degrees, counter-clockwise.
    void drawText(const std::string& font, double size, double gray, double angle, double x, double baseline,
                  const std::string& winAnsi);
    void drawLine(double x1, double y1, double x2, double y2, double lineWidth, double gray);
    void drawRectangle(double x, double y, double width, double height, double lineWidth, double gray, bool fill);

    // The finished document's bytes.
    std::vector<unsigned char> save();

private:
    HPDF_Font font(const std::string& name);
    void check(const char* what);
    static void onError(HPDF_STATUS error, HPDF_STATUS detail, void* self);

    HPDF_Doc doc_ = nullptr;
    HPDF_Page page_ = nullptr;
    std::map<std::string, HPDF_Font> fonts_;
    HPDF_STATUS error_ = HPDF_OK;
    HPDF_STATUS detail_ = HPDF_OK;
};

}  // namespace tarq::print2::engine::detail
