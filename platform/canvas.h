// A drawing canvas over an image, with the classic desktop toolkit's rules.
//
// The error window's plot was designed for a canvas with a pen, a brush and a
// font colour, single pixels, move-to / line-to lines, rectangles, ellipses
// and opaque text. This class keeps those rules on a QImage so that every
// pixel is where the design puts it:
//  - colours are TColor values in the 0x00BBGGRR encoding (red in the low byte);
//  - nothing is anti-aliased;
//  - LineTo draws from the current position up to, but not including, the end
//    point, which becomes the new current position;
//  - Rectangle and Ellipse take a bounding box whose right and bottom edges are
//    exclusive: the pen draws the outline, the brush fills the inside;
//  - TextOut writes in the font colour on a box of the brush colour;
//  - anything outside the image is clipped.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <cstdint>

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

QColor ToQColor(TColor colour);
TColor FromQColor(const QColor& colour);

// The error window's font: a sans face 11 pixels high, like the designed
// 8-point one. Microsoft Sans Serif is the designed face's successor; Liberation
// Sans (Arial's metrics) sets the designed texts within a pixel or two of
// their designed widths and lines; DejaVu Sans Condensed, then plain DejaVu
// Sans (wider), is there wherever our setup ran; the style hint finds a sans
// anywhere else.
QFont DesignedWindowFont();

class TCanvas {
public:
    TCanvas(int width, int height);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    const QImage& Image() const { return image_; }

    void SetPenColor(TColor colour) { pen_ = colour; }
    void SetBrushColor(TColor colour) { brush_ = colour; }
    void SetFontColor(TColor colour) { fontColour_ = colour; }
    TColor PenColor() const { return pen_; }
    TColor BrushColor() const { return brush_; }
    TColor FontColor() const { return fontColour_; }

    // Drawn without anti-aliasing whatever the font asks for.
    void SetFont(const QFont& font);
    const QFont& Font() const { return font_; }

    // Pixels[x][y]: writing outside the image does nothing; reading outside
    // it gives clBlack.
    void SetPixel(int x, int y, TColor colour);
    TColor Pixel(int x, int y) const;

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void TextOut(int x, int y, const QString& text);

    // Width and height of the box that TextOut fills for `text`.
    int TextWidth(const QString& text) const;
    int TextHeight() const;

private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }
    void PutPixel(int x, int y, TColor colour); // no clipping
    void FillSpan(int x1, int x2, int y, TColor colour);

    QImage image_;
    TColor pen_ = clBlack;
    TColor brush_ = clWhite;
    TColor fontColour_ = clBlack;
    QFont font_;
    int penX_ = 0;
    int penY_ = 0;
};
