// What the engine lays out before it draws: boxes of text runs and shapes that
// layout elements turn into, and the pages they are placed on. Texts stay UTF-8
// with their deferred markers until the page count is known.
#pragma once

#include <string>
#include <vector>

#include "host/print/PrintTemplate.h"
#include "host/print/detail/PdfCanvas.h"
#include "host/print/detail/TextResolver.h"

namespace tarq::print2::engine::detail {

enum class Align { Left, Center, Right };

struct TextRun {
    double x = 0;
    double baseline = 0;
    std::string text;
    std::string font;
    double size = 0;
    double gray = 0;
    double angle = 0;
    Align align = Align::Left;
    double alignWidth = 0;  // 0: `x` is the left, middle or right end itself
};

struct Shape {
    bool rectangle = false;
    double x = 0, y = 0;
    double x2 = 0, y2 = 0;  // a rectangle's width and height
    double lineWidth = 0.5;
    double gray = 0;
    bool fill = false;
};

// Contents relative to its top left corner, and the height it takes.
struct Box {
    double height = 0;
    std::vector<TextRun> texts;
    std::vector<Shape> shapes;

    void place(const Box& other, double dx, double dy);
    bool empty() const { return texts.empty() && shapes.empty(); }
};

struct Page {
    Box furniture;  // the output list's layouts, drawn first
    Box content;    // the form data
    bool hasFormData = false;
};

// The area the form data flow in, in points.
struct DataArea {
    double top = mmToPt(20);
    double firstPageTop = mmToPt(20);
    double bottom = kPageHeight - mmToPt(20);
    double left = mmToPt(20);
    double right = kPageWidth - mmToPt(20);

    static DataArea of(const LayoutElement& element);
};

// Turns layout elements into boxes: resolves their texts, measures and wraps them.
class BoxBuilder {
public:
    BoxBuilder(PdfCanvas& canvas, const TextResolver& resolver) : canvas_(canvas), resolver_(resolver) {}

    // `width`: the width available from the element's origin; 0 leaves single texts unwrapped.
    Box build(const LayoutElement& element, double width);

private:
    Box text(const LayoutElement& element, double width, bool wrapAlways);
    Box tableRow(const LayoutElement& element, double width);
    std::vector<std::string> wrap(const std::string& text, const std::string& font, double size, double width);
    double measure(const std::string& text, const std::string& font, double size);

    PdfCanvas& canvas_;
    const TextResolver& resolver_;
};

// Places boxes one below the other in the data area, opening pages as needed.
class FlowLayout {
public:
    explicit FlowLayout(const DataArea& area) : area_(area) {}

    // False when the box has nothing to place (the space before it is then not used).
    bool add(const Box& box, double spaceBefore);
    double width() const { return area_.right - area_.left; }
    // At least one page, even without form data.
    std::vector<Page> finish();

private:
    DataArea area_;
    std::vector<Page> pages_;
    double cursor_ = 0;
};

}  // namespace tarq::print2::engine::detail
