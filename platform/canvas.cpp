// The drawing canvas: pixel-exact lines, boxes, dots and opaque text on a QImage.
#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// TColor and QRgb hold red and blue at opposite ends, so the value is taken apart and repacked;
// qRgb also makes it opaque.
QRgb ToRgb(TColor colour) {
    return qRgb(ColorRed(colour), ColorGreen(colour), ColorBlue(colour));
}

} // namespace

QColor ToQColor(TColor colour) {
    return QColor(ColorRed(colour), ColorGreen(colour), ColorBlue(colour));
}

TColor FromQColor(const QColor& colour) {
    return RGBToColor(colour.red(), colour.green(), colour.blue());
}

QFont DesignedWindowFont() {
    QFont font;
    font.setFamilies(
        {"Microsoft Sans Serif", "Liberation Sans", "Arial", "DejaVu Sans Condensed", "DejaVu Sans"});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

TCanvas::TCanvas(int width, int height) : image_(width, height, QImage::Format_RGB32) {
    // A new QImage holds uninitialised pixels, so the fill must come before anything is drawn or
    // read.
    image_.fill(ToRgb(clWhite));
    SetFont(DesignedWindowFont());
}

void TCanvas::SetFont(const QFont& font) {
    font_ = font;
    font_.setStyleStrategy(QFont::NoAntialias);
}

void TCanvas::PutPixel(int x, int y, TColor colour) {
    // There is no bounds check, so the caller must have tested Inside first: a wrong x or y would
    // write outside the row.
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = ToRgb(colour);
}

void TCanvas::SetPixel(int x, int y, TColor colour) {
    if (Inside(x, y))
        PutPixel(x, y, colour);
}

TColor TCanvas::Pixel(int x, int y) const {
    if (!Inside(x, y))
        return clBlack;
    const QRgb rgb = reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x];
    return RGBToColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

void TCanvas::FillSpan(int x1, int x2, int y, TColor colour) {
    if (y < 0 || y >= Height())
        return;
    // Both ends are inclusive and are clipped before any pointer is formed: a span from -5 to 3
    // paints columns 0 to 3, and one wholly off the canvas ends up with x1 > x2.
    x1 = std::max(x1, 0);
    x2 = std::min(x2, Width() - 1);
    if (x1 > x2)
        return;
    QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(line + x1, line + x2 + 1, ToRgb(colour));
}

void TCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

// From (0,0) to (4,2), dx is 4, dy is -2 and the error starts at 2; the loop paints (0,0), (1,1),
// (2,1) and (3,2), then stops on reaching (4,2). A line of no length paints nothing.
void TCanvas::LineTo(int x, int y) {
    // Bresenham from the current position; the end point itself stays
    // unpainted, so lines joined end to start never paint a pixel twice.
    int cx = penX_;
    int cy = penY_;
    const int dx = std::abs(x - cx);
    const int dy = -std::abs(y - cy);
    const int sx = cx < x ? 1 : -1;
    const int sy = cy < y ? 1 : -1;
    int error = dx + dy;
    while (cx != x || cy != y) {
        // Clipping is done per pixel and not by shortening the line, so the visible part of a line
        // that leaves the canvas keeps the same pixels.
        SetPixel(cx, cy, pen_);
        // Taken once for both tests: the first may change the error, and the second must still
        // judge the old value for a diagonal step to come out right.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            cx += sx;
        }
        if (twice <= dx) {
            error += dx;
            cy += sy;
        }
    }
    MoveTo(x, y);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (x2 == x1 || y2 == y1)
        return; // an empty box draws nothing
    // From here on the edges are inclusive: a box 0,0,4,3 gets its outline on columns 0 to 3 and
    // rows 0 to 2, and its brush on columns 1 and 2 of row 1. A box one or two pixels wide is all
    // outline.
    const int right = x2 - 1;
    const int bottom = y2 - 1;
    for (int y = y1 + 1; y < bottom; ++y)
        FillSpan(x1 + 1, right - 1, y, brush_);
    FillSpan(x1, right, y1, pen_);
    FillSpan(x1, right, bottom, pen_);
    for (int y = y1; y <= bottom; ++y) {
        SetPixel(x1, y, pen_);
        SetPixel(right, y, pen_);
    }
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (x2 == x1 || y2 == y1)
        return;
    // A pixel belongs to the ellipse inscribed in the box when its centre lies
    // inside; it belongs to the outline when a 4-neighbour does not.
    const double rx = (x2 - x1) / 2.0;
    const double ry = (y2 - y1) / 2.0;
    const double cx = x1 + rx;
    const double cy = y1 + ry;
    // Tests the pixel's centre, hence the 0.5. In a 4 by 4 box at 0,0 the corner pixel gives
    // 0.5625 + 0.5625 = 1.125 and stays out, while (1,0) gives 0.625 and is in; the result is
    // eight outline pixels around a 2 by 2 brush area.
    auto inside = [&](int x, int y) {
        const double u = (x + 0.5 - cx) / rx;
        const double v = (y + 0.5 - cy) / ry;
        return u * u + v * v <= 1.0;
    };
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            if (!inside(x, y))
                continue;
            const bool edge =
                !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            SetPixel(x, y, edge ? pen_ : brush_);
        }
    }
}

int TCanvas::TextWidth(const QString& text) const {
    return QFontMetrics(font_).horizontalAdvance(text);
}

int TCanvas::TextHeight() const {
    return QFontMetrics(font_).height();
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    const QFontMetrics metrics(font_);
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.fillRect(x, y, metrics.horizontalAdvance(text), metrics.height(), ToQColor(brush_));
    painter.setFont(font_);
    painter.setPen(ToQColor(fontColour_));
    // drawText places the baseline, so the ascent is added to make y the top of the text, level
    // with the filled box.
    painter.drawText(x, y + metrics.ascent(), text);
}
