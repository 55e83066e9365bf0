// The recording canvas.
#include "core/ground/recorded_drawing.h"

#include <charconv>
#include <cstdio>
#include <map>

// Records canvas calls as a list of operations and writes that list as JSON. Shapes and texts copy
// the colours in force when they are drawn, so a later colour change leaves recorded operations
// alone. Lines start from a pen position that MoveTo and LineTo share. A rectangle over the whole
// canvas empties the list before it is recorded itself. ToJson walks the list in order and gathers
// the pixels between two shapes into one path per colour.
std::string CssColour(TColor colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", ColorRed(colour), ColorGreen(colour), ColorBlue(colour));
    return text;
}

RecordedDrawing::RecordedDrawing(int width, int height, int characterWidth)
    : width_(width), height_(height), characterWidth_(characterWidth) {}

void RecordedDrawing::SetPixel(int x, int y, TColor colour) {
    // The far edges are exclusive: on a canvas 100 wide, x = 99 is kept and x = 100 is dropped.
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return; // clipped
    DrawingOperation op;
    op.kind = DrawingOperation::Kind::Pixel;
    op.x1 = x;
    op.y1 = y;
    op.pen = colour;
    operations_.push_back(op);
}

void RecordedDrawing::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void RecordedDrawing::LineTo(int x, int y) {
    DrawingOperation op;
    op.kind = DrawingOperation::Kind::Line;
    op.x1 = penX_;
    op.y1 = penY_;
    op.x2 = x;
    op.y2 = y;
    op.pen = pen_;
    operations_.push_back(op);
    // The end becomes the next start, so successive LineTo calls draw a connected line without a
    // MoveTo between them.
    penX_ = x;
    penY_ = y;
}

// The list is emptied before the box is recorded, so the covering rectangle stays as the first
// operation. On a 100 by 50 canvas, corners 0, 0 and 100, 50 clear it, while 0, 0 and 99, 50 only
// add a box.
void RecordedDrawing::Rectangle(int x1, int y1, int x2, int y2) {
    // The whole canvas cleared: what was drawn before is covered.
    if (x1 <= 0 && y1 <= 0 && x2 >= width_ && y2 >= height_)
        operations_.clear();
    RecordBox(DrawingOperation::Kind::Rectangle, x1, y1, x2, y2);
}

void RecordedDrawing::Ellipse(int x1, int y1, int x2, int y2) {
    RecordBox(DrawingOperation::Kind::Ellipse, x1, y1, x2, y2);
}

void RecordedDrawing::RecordBox(DrawingOperation::Kind kind, int x1, int y1, int x2, int y2) {
    DrawingOperation op;
    op.kind = kind;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.pen = pen_;
    op.brush = brush_;
    operations_.push_back(op);
}

void RecordedDrawing::TextOut(int x, int y, const std::string& text) {
    DrawingOperation op;
    op.kind = DrawingOperation::Kind::Text;
    op.x1 = x;
    op.y1 = y;
    op.brush = brush_;
    op.font = font_;
    op.text = text;
    operations_.push_back(op);
}

// Counts characters, not bytes: a UTF-8 continuation byte has 10 as its top bits and is skipped.
// "83°" is four bytes but three characters, so at a character width of 7 it measures 21.
int RecordedDrawing::TextWidth(const std::string& text) const {
    int characters = 0;
    for (const unsigned char c : text)
        characters += (c & 0xC0) != 0x80 ? 1 : 0;
    return characters * characterWidth_;
}

namespace {

Json ShapeJson(const DrawingOperation& op) {
    switch (op.kind) {
    case DrawingOperation::Kind::Line:
        return Json::Object{{"kind", "line"}, {"x1", op.x1}, {"y1", op.y1}, {"x2", op.x2},
                            {"y2", op.y2}, {"pen", CssColour(op.pen)}};
    case DrawingOperation::Kind::Rectangle:
    case DrawingOperation::Kind::Ellipse:
        return Json::Object{{"kind", op.kind == DrawingOperation::Kind::Ellipse ? "ellipse" : "rectangle"},
                            {"x1", op.x1},
                            {"y1", op.y1},
                            {"x2", op.x2},
                            {"y2", op.y2},
                            {"pen", CssColour(op.pen)},
                            {"brush", CssColour(op.brush)}};
    case DrawingOperation::Kind::Text:
        return Json::Object{{"kind", "text"},
                            {"x", op.x1},
                            {"y", op.y1},
                            {"text", op.text},
                            {"colour", CssColour(op.font)},
                            {"ground", CssColour(op.brush)}};
    case DrawingOperation::Kind::Pixel:
        break;
    }
    // Pixels end here as null; ToJson puts them into paths and does not pass them to this
    // function.
    return Json();
}

// A pixel as SVG path data: its unit square, "M12 34h1v1h-1z".
void AppendPixelPath(std::string& path, int x, int y) {
    // Twelve characters hold the longest 32-bit int, "-2147483648" with its 11. to_chars writes no
    // terminator, so the text is appended up to the returned end pointer.
    char number[12];
    path += 'M';
    path.append(number, std::to_chars(number, number + sizeof number, x).ptr);
    path += ' ';
    path.append(number, std::to_chars(number, number + sizeof number, y).ptr);
    path += "h1v1h-1z";
}

} // namespace

Json RecordedDrawing::ToJson() const {
    Json::Array items;
    std::map<TColor, std::string> run; // the pixels since the last shape, by colour
    auto endRun = [&] {
        // Without this check, two shapes in a row would get an empty pixels item between them.
        if (run.empty())
            return;
        Json::Object paths;
        for (auto& [colour, path] : run)
            paths.emplace(CssColour(colour), std::move(path));
        Json::Object item;
        item.emplace("kind", "pixels");
        item.emplace("paths", std::move(paths));
        items.emplace_back(std::move(item));
        run.clear();
    };
    for (const DrawingOperation& op : operations_) {
        if (op.kind == DrawingOperation::Kind::Pixel) {
            AppendPixelPath(run[op.pen], op.x1, op.y1);
            continue;
        }
        // The pending pixels must go out before the shape to keep their place beneath it: pixel,
        // pixel, line, pixel becomes three items, pixels, line, pixels.
        endRun();
        items.push_back(ShapeJson(op));
    }
    // Pixels after the last shape have no later shape to write them out.
    endRun();
    Json::Object drawing;
    drawing.emplace("width", width_);
    drawing.emplace("height", height_);
    drawing.emplace("items", std::move(items));
    return drawing;
}
