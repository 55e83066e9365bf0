// A canvas that keeps what is drawn on it as a list of operations, for a face
// that draws them itself (the browser's page draws the plot as SVG). The list
// starts again at every clearing of the whole canvas.
#pragma once

#include "core/ground/json.h"
#include "base/drawing.h"

#include <string>
#include <vector>

struct DrawingOperation {
    enum class Kind { Pixel, Line, Rectangle, Ellipse, Text };
    Kind kind = Kind::Pixel;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // a pixel or a text at (x1, y1)
    TColor pen = clBlack;               // the pixel's or line's colour, the outline
    TColor brush = clWhite;             // the fill, a text's ground
    TColor font = clBlack;              // a text's colour
    std::string text;
};

class RecordedDrawing : public DrawingCanvas {
public:
    // `characterWidth`: the pixels a character of a text takes (an estimate
    // of the face's font).
    RecordedDrawing(int width, int height, int characterWidth = 6);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void SetPenColor(TColor colour) override { pen_ = colour; }
    void SetBrushColor(TColor colour) override { brush_ = colour; }
    void SetFontColor(TColor colour) override { font_ = colour; }
    void SetPixel(int x, int y, TColor colour) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) const override;

    const std::vector<DrawingOperation>& Operations() const { return operations_; }

    // The operations for the page, in the order they were drawn:
    // {"width", "height", "items": [...]}, each item a shape
    // {"kind": "line", "x1", "y1", "x2", "y2", "pen": "#rrggbb"},
    // {"kind": "rectangle"|"ellipse", "x1", "y1", "x2", "y2", "pen", "brush"},
    // {"kind": "text", "x", "y", "text", "colour", "ground"}, or the single
    // pixels drawn between two shapes, by colour (most of a drawing), each
    // colour's pixels as SVG path data of unit squares:
    // {"kind": "pixels", "paths": {"#rrggbb": "M12 34h1v1h-1zM13 34h1v1h-1z..."}}.
    Json ToJson() const;

private:
    // A rectangle or an ellipse in the current pen and brush.
    void RecordBox(DrawingOperation::Kind kind, int x1, int y1, int x2, int y2);

    int width_;
    int height_;
    int characterWidth_;
    TColor pen_ = clBlack;
    TColor brush_ = clWhite;
    TColor font_ = clBlack;
    int penX_ = 0;
    int penY_ = 0;
    std::vector<DrawingOperation> operations_;
};

// A colour as CSS writes it: "#rrggbb".
std::string CssColour(TColor colour);
