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

#include "base/drawing.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

QColor ToQColor(TColor colour);
TColor FromQColor(const QColor& colour);

// The error window's font: a sans face 11 pixels high, like the designed
// 8-point one. Microsoft Sans Serif is the designed face's successor; Liberation
// Sans (Arial's metrics) sets the designed texts within a pixel or two of
// their designed widths and lines; DejaVu Sans Condensed, then plain DejaVu
// Sans (wider), is there wherever our setup ran; the style hint finds a sans
// anywhere else.
QFont DesignedWindowFont();

class TCanvas : public DrawingCanvas {
public:
    TCanvas(int width, int height);

    int Width() const override { return image_.width(); }
    int Height() const override { return image_.height(); }
    const QImage& Image() const { return image_; }

    void SetPenColor(TColor colour) override { pen_ = colour; }
    void SetBrushColor(TColor colour) override { brush_ = colour; }
    void SetFontColor(TColor colour) override { fontColour_ = colour; }
    TColor PenColor() const { return pen_; }
    TColor BrushColor() const { return brush_; }
    TColor FontColor() const { return fontColour_; }

    // Drawn without anti-aliasing whatever the font asks for.
    void SetFont(const QFont& font);
    const QFont& Font() const { return font_; }

    // Pixels[x][y]: writing outside the image does nothing; reading outside
    // it gives clBlack.
    void SetPixel(int x, int y, TColor colour) override;
    TColor Pixel(int x, int y) const;

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const QString& text);
    void TextOut(int x, int y, const std::string& text) override { TextOut(x, y, QString::fromStdString(text)); }

    // Width and height of the box that TextOut fills for `text`.
    int TextWidth(const QString& text) const;
    int TextWidth(const std::string& text) const override { return TextWidth(QString::fromStdString(text)); }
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
