/*
 * Turns layout elements into boxes and stacks these on pages, all in points with y growing
 * downwards. BoxBuilder resolves, measures and wraps an element's text into a Box whose
 * coordinates start at its own top left corner. Box::place copies such a box into another one with
 * an offset, which is how cells join a row and rows join a page. FlowLayout keeps a cursor on the
 * last page, opens a new page when a box does not fit, and finally hands the pages over.
 */
#include "host/print/detail/PageLayout.h"

#include <algorithm>

#include "host/print/WinAnsi.h"

namespace tarq::print2::engine::detail {

namespace {

constexpr const char* kDefaultFont = "Helvetica";
constexpr double kDefaultSize = 9;
constexpr double kDefaultLeading = 1.25;  // line height as a multiple of the font size
constexpr double kAscent = 0.8;           // baseline below the line's top, as a multiple of the font size

// Any value other than "rechts" or "mitte" aligns left.
Align alignOf(const LayoutElement& element) {
    const std::string& a = element.text("ausrichtung");
    return a == "rechts" ? Align::Right : a == "mitte" ? Align::Center : Align::Left;
}

std::string fontOf(const LayoutElement& element) {
    return element.has("schrift") ? element.text("schrift") : std::string(kDefaultFont);
}

// A column takes what its own element leaves open from its column definition.
LayoutElement withDefaults(const LayoutElement& column, const LayoutElement* definition) {
    LayoutElement merged = column;
    // Inserting does not overwrite keys that are already there, so the column's own value wins:
    // with "breite" 30 in the column and 50 in the definition, 30 stays.
    if (definition != nullptr) {
        merged.attributes.insert(definition->attributes.begin(), definition->attributes.end());
        merged.numbers.insert(definition->numbers.begin(), definition->numbers.end());
    }
    return merged;
}

}  // namespace

// Copies the other box's contents shifted by dx and dy. The height is left alone, so the caller
// has to account for it.
void Box::place(const Box& other, double dx, double dy) {
    for (TextRun run : other.texts) {
        run.x += dx;
        run.baseline += dy;
        texts.push_back(std::move(run));
    }
    for (Shape shape : other.shapes) {
        shape.x += dx;
        shape.y += dy;
        // A line's x2 and y2 are its end point and must move along; a rectangle's are its width
        // and height and must not. Moved by 50, a line from 0 to 100 runs from 50 to 150, while a
        // rectangle 100 wide stays 100 wide.
        if (!shape.rectangle) {
            shape.x2 += dx;
            shape.y2 += dy;
        }
        shapes.push_back(shape);
    }
}

DataArea DataArea::of(const LayoutElement& element) {
    DataArea area;
    area.top = mmToPt(element.number("oben", 20));
    // Without its own top margin the first page uses that of the other pages.
    area.firstPageTop = mmToPt(element.number("obenSeite1", element.number("oben", 20)));
    area.bottom = kPageHeight - mmToPt(element.number("unten", 20));
    area.left = mmToPt(element.number("links", 20));
    area.right = kPageWidth - mmToPt(element.number("rechts", 20));
    // Margins that leave no room on the first or on later pages are given up together, in favour
    // of the default 20 mm on all sides.
    if (area.right <= area.left || area.bottom <= area.top || area.bottom <= area.firstPageTop) {
        return DataArea();
    }
    return area;
}

// The page count is not known yet, so deferred markers are measured as if two digits stood there.
// The text is measured in the encoding it is printed in.
double BoxBuilder::measure(const std::string& text, const std::string& font, double size) {
    return canvas_.textWidth(font, size, toWinAnsi(TextResolver::withPlaceholders(text, "00")));
}

// Fills lines greedily, breaking at blanks and at each '\n'. An empty paragraph keeps its line:
// "a\n\nb" gives "a", "" and "b". A single word wider than the width is not split but sticks out
// of its line.
std::vector<std::string> BoxBuilder::wrap(const std::string& text, const std::string& font, double size,
                                          double width) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    // The comparison includes the end, so an empty text or a trailing '\n' still yields a last
    // empty line; start = end + 1 then ends the loop.
    while (start <= text.size()) {
        const auto end = std::min(text.find('\n', start), text.size());
        const std::string paragraph = text.substr(start, end - start);
        std::string line;
        std::string::size_type pos = 0;
        while (pos <= paragraph.size()) {
            const auto blank = std::min(paragraph.find(' ', pos), paragraph.size());
            const std::string word = paragraph.substr(pos, blank - pos);
            const std::string candidate = line.empty() ? word : line + " " + word;
            if (!line.empty() && width > 0 && measure(candidate, font, size) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            pos = blank + 1;
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

Box BoxBuilder::text(const LayoutElement& element, double width, bool wrapAlways) {
    Box box;
    const std::string content = element.has("inhalt") ? resolver_.variable(element.text("inhalt"))
                                                      : resolver_.expand(element.text("text"));
    // An empty text takes no room at all, not even its "platzDavor" and "platzDanach".
    if (content.empty()) {
        return box;
    }
    const std::string font = fontOf(element);
    const double size = std::max(1.0, element.number("groesse", kDefaultSize));
    const double leading = size * element.number("zeilenabstand", kDefaultLeading);
    const double angle = element.number("winkel", 0);
    const double x = mmToPt(element.number("x", 0)) + mmToPt(element.number("einzug", 0));
    // An explicit "breite" counts in full from x. Otherwise the text gets what is left to the
    // right of x: 90 of 100 when x is 10.
    double lineWidth = element.has("breite") ? mmToPt(element.number("breite", 0)) : width - x;
    // Zero means that the text stays on one line and is aligned at x itself instead of within a
    // width.
    if (!element.has("breite") && !wrapAlways) {
        lineWidth = 0;
    }
    // Rotated text is never wrapped.
    const std::vector<std::string> lines =
        angle == 0 && lineWidth > 0 ? wrap(content, font, size, lineWidth) : std::vector<std::string>{content};
    const double before = mmToPt(element.number("platzDavor", 0));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        TextRun run;
        run.x = x;
        // With size 9 and the default leading, lines are 11.25 apart: the first baseline lies at
        // 7.2, the second at 18.45, and two lines are 22.5 high.
        run.baseline = before + size * kAscent + static_cast<double>(i) * leading;
        run.text = lines[i];
        run.font = font;
        run.size = size;
        run.gray = std::clamp(element.number("grau", 0), 0.0, 1.0);
        run.angle = angle;
        run.align = alignOf(element);
        run.alignWidth = std::max(0.0, lineWidth);
        box.texts.push_back(std::move(run));
    }
    box.height = before + static_cast<double>(lines.size()) * leading + mmToPt(element.number("platzDanach", 0));
    return box;
}

// Pairs columns with column definitions by their position among the children, lays the cells out
// from left to right, and makes the row as high as its tallest cell.
Box BoxBuilder::tableRow(const LayoutElement& element, double width) {
    std::vector<const LayoutElement*> definitions;
    std::vector<const LayoutElement*> columns;
    for (const LayoutElement& child : element.children) {
        if (child.elementClass == ElementClass::ColumnDef) {
            definitions.push_back(&child);
        } else if (child.elementClass == ElementClass::Column) {
            columns.push_back(&child);
        }
    }
    Box row;
    const double before = mmToPt(element.number("platzDavor", 0));
    double x = mmToPt(element.number("x", 0));
    double height = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const LayoutElement column = withDefaults(*columns[i], i < definitions.size() ? definitions[i] : nullptr);
        double columnWidth = mmToPt(column.number("breite", 0));
        // A column without a width shares the remaining room equally with the columns from here
        // on. In a row 300 wide with a first column of 60, two open columns get (300 - 60) / 2 =
        // 120 each.
        if (columnWidth <= 0) {
            columnWidth = std::max(0.0, (width - x) / static_cast<double>(columns.size() - i));
        }
        LayoutElement inner = column;
        // With "breite" gone, text() wraps to columnWidth less the cell's own x and indent; left
        // in, it would override columnWidth and ignore them.
        inner.attributes.erase("breite");
        inner.numbers.erase("breite");
        const Box cell = text(inner, columnWidth, true);
        row.place(cell, x, before);
        height = std::max(height, cell.height);
        x += columnWidth;
    }
    row.height = before + height + mmToPt(element.number("platzDanach", 0));
    return row;
}

Box BoxBuilder::build(const LayoutElement& element, double width) {
    Box box;
    switch (element.elementClass) {
        case ElementClass::Text:
        case ElementClass::Column: return text(element, width, false);
        case ElementClass::FreeText:
        case ElementClass::Line: return text(element, width, true);
        case ElementClass::TableRow: return tableRow(element, width);
        case ElementClass::Separator: {
            const double before = mmToPt(element.number("platzDavor", 1));
            Shape line;
            line.x = mmToPt(element.number("einzug", 0));
            line.y = line.y2 = before;
            // The indent moves only the left end; without "breite" the line still runs to the full
            // width.
            line.x2 = element.has("breite") ? line.x + mmToPt(element.number("breite", 0)) : width;
            line.lineWidth = element.number("linienbreite", 0.5);
            line.gray = element.number("grau", 0);
            box.shapes.push_back(line);
            box.height = before + mmToPt(element.number("platzDanach", 1));
            return box;
        }
        case ElementClass::Stroke: {
            Shape line;
            line.x = mmToPt(element.number("x", 0));
            line.x2 = mmToPt(element.number("x2", element.number("x", 0)));
            // The box begins at the element's y, so only the difference is kept: y 50 and y2 80
            // give 30 mm. Without "y2" the line is horizontal. The height stays 0, as for a
            // rectangle, so neither takes room in a flow.
            line.y2 = mmToPt(element.number("y2", element.number("y", 0)) - element.number("y", 0));
            line.lineWidth = element.number("linienbreite", 0.5);
            line.gray = element.number("grau", 0);
            box.shapes.push_back(line);
            return box;
        }
        case ElementClass::Rectangle: {
            Shape rectangle;
            rectangle.rectangle = true;
            rectangle.x = mmToPt(element.number("x", 0));
            rectangle.x2 = mmToPt(element.number("breite", 0));
            rectangle.y2 = mmToPt(element.number("hoehe", 0));
            rectangle.lineWidth = element.number("linienbreite", 0.5);
            rectangle.gray = element.number("grau", 0);
            rectangle.fill = element.text("fuellen") == "ja";
            box.shapes.push_back(rectangle);
            return box;
        }
        // These draw nothing themselves; FlowLayout::add turns their empty box down.
        case ElementClass::DataArea:
        case ElementClass::Document:
        case ElementClass::ColumnDef: return box;
    }
    return box;
}

bool FlowLayout::add(const Box& box, double spaceBefore) {
    if (box.empty() && box.height <= 0) {
        return false;
    }
    if (pages_.empty()) {
        pages_.emplace_back();
        cursor_ = area_.firstPageTop;
    }
    // Only the first page starts at firstPageTop.
    const double pageTop = pages_.size() == 1 ? area_.firstPageTop : area_.top;
    // A box that does not fit moves whole to the next page and loses its space before: with bottom
    // 700, cursor 650, space 10 and height 60 it would end at 720. At the top of a page it is
    // placed even if too tall, since a new page would not help.
    if (cursor_ + spaceBefore + box.height > area_.bottom && cursor_ > pageTop) {
        pages_.emplace_back();
        cursor_ = area_.top;
        spaceBefore = 0;
    }
    pages_.back().content.place(box, area_.left, cursor_ + spaceBefore);
    // Once set, the flag stays. A box of mere height, such as a row of empty cells with spacing,
    // moves the cursor but does not count as form data.
    pages_.back().hasFormData = pages_.back().hasFormData || !box.empty();
    cursor_ += spaceBefore + box.height;
    return true;
}

std::vector<Page> FlowLayout::finish() {
    if (pages_.empty()) {
        pages_.emplace_back();
    }
    // Moves the pages out instead of copying them, so call this once, after the last add().
    return std::move(pages_);
}

}  // namespace tarq::print2::engine::detail
