// Drawing as the windows were designed to draw: colours in the classic
// toolkit's 0x00BBGGRR encoding, and a canvas with a pen, a brush and a font
// colour, single pixels, move-to / line-to lines, rectangles, ellipses and
// opaque text. The plot draws on this interface; the desktop paints it into an
// image (canvas.h), the browser records it for its own drawing. Pure C++.
#pragma once

#include <cstdint>
#include <string>

// A colour as 0x00BBGGRR.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clRed = 0x0000FF;

inline constexpr TColor RGBToColor(int red, int green, int blue) {
    return static_cast<TColor>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}
inline constexpr int ColorRed(TColor c) {
    return static_cast<int>(c & 0xFF);
}
inline constexpr int ColorGreen(TColor c) {
    return static_cast<int>(c >> 8 & 0xFF);
}
inline constexpr int ColorBlue(TColor c) {
    return static_cast<int>(c >> 16 & 0xFF);
}

// The rules every canvas keeps: nothing anti-aliased; LineTo draws from the
// current position up to, but not including, the end point, which becomes
// the new current position; Rectangle and Ellipse take a bounding box whose
// right and bottom edges are exclusive, the pen drawing the outline and the
// brush filling the inside; TextOut writes in the font colour on a box of the
// brush colour; anything outside the canvas is clipped.
class DrawingCanvas {
public:
    virtual ~DrawingCanvas() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void SetPenColor(TColor colour) = 0;
    virtual void SetBrushColor(TColor colour) = 0;
    virtual void SetFontColor(TColor colour) = 0;
    virtual void SetPixel(int x, int y, TColor colour) = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    // `text` is UTF-8.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    // Width of the box TextOut fills for `text`.
    virtual int TextWidth(const std::string& text) const = 0;
};
