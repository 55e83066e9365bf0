// The error window's sign pictures: black line drawings on a transparent ground, each of the four
// installation errors' showing which way it counts as positive, and the reference deviations'. Drawn without anti-aliasing, so every
// pixel is either fully transparent or opaque black.
#include "pictures.h"
#include "strokes.h"

#include <QPainter>
#include <cmath>

namespace {

constexpr int Width = 80;
constexpr int Height = 64;

// A post two pixels thick, standing from (x, bottom) up to (x, top).
void DrawPost(QPainter& painter, int x, int top, int bottom) {
    painter.drawLine(x, top, x, bottom);
    painter.drawLine(x + 1, top, x + 1, bottom);
}

// Error 1: the mast leaning slightly from the vertical, its tilt east-west shown by a curved
// double arrow across its top (minus to the left, plus to the right).
void DrawMastTilt(QPainter& painter) {
    const QPoint foot(38, 60);
    const QPoint top(42, 18);
    painter.drawLine(foot.x() - 8, foot.y(), foot.x() + 8, foot.y());
    painter.drawLine(foot, top);
    painter.drawLine(foot + QPoint(1, 0), top + QPoint(1, 0));
    DrawCurvedDoubleArrow(painter, QPointF(top.x() + 0.5, top.y() + 12.0), 16.0, 145.0, 35.0);
    DrawMinus(painter, 21, 14);
    DrawPlus(painter, 63, 14);
}

// Error 2: the post with the rotation axis sloping down to the left from its top; the elevation of
// the axis turns its far end up (plus) or down (minus).
void DrawAxisElevation(QPainter& painter) {
    const QPoint head(66, 20);
    const QPoint end(16, 42);
    DrawPost(painter, head.x(), head.y(), 60);
    painter.drawLine(head.x() - 6, 60, head.x() + 7, 60);
    painter.drawLine(head, end);
    const double reach = std::hypot(head.x() - end.x(), head.y() - end.y());
    const double endDeg = std::atan2(head.y() - end.y(), end.x() - head.x()) * 180.0 / 3.14159265358979323846;
    DrawCurvedDoubleArrow(painter, head, reach, endDeg - 11.0, endDeg + 11.0);
    DrawPlus(painter, 9, 24);
    DrawMinus(painter, 15, 58);
}

// Error 3: the axis seen from above, pivoting on the dot at its foot; turning it one way is plus
// (left), the other minus (right).
void DrawAxisAzimuth(QPainter& painter) {
    const QPoint pivot(40, 54);
    DrawPost(painter, pivot.x(), 6, pivot.y());
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPoint(pivot.x(), pivot.y()), 3, 3);
    painter.setBrush(Qt::NoBrush);
    DrawCurvedDoubleArrow(painter, QPointF(pivot.x() + 0.5, pivot.y()), 14.0, 145.0, 35.0);
    DrawPlus(painter, 20, 40);
    DrawMinus(painter, 61, 40);
}

// Error 4: the post and the axis, crossed by the direction to the satellites' orbit; the angle
// between them opens (plus) or closes (minus) at the orbit line's far end.
void DrawDeclination(QPainter& painter) {
    const QPoint head(66, 20);
    const QPoint axisEnd(14, 46);
    DrawPost(painter, head.x(), head.y(), 60);
    painter.drawLine(head.x() - 6, 60, head.x() + 7, 60);
    painter.drawLine(head, axisEnd);
    const QPoint crossing(40, 33);
    const QPoint orbitEnd(18, 13);
    painter.drawLine(crossing + QPoint(8, 7), orbitEnd);
    const double reach = std::hypot(orbitEnd.x() - crossing.x(), orbitEnd.y() - crossing.y());
    const double endDeg =
        std::atan2(crossing.y() - orbitEnd.y(), orbitEnd.x() - crossing.x()) * 180.0 / 3.14159265358979323846;
    DrawCurvedDoubleArrow(painter, crossing, reach, endDeg - 16.0, endDeg + 16.0);
    DrawPlus(painter, 26, 5);
    DrawMinus(painter, 7, 28);
}

// The sign of a reference deviation: the rotation axis sloping up to the left, the dish at the
// foot of its beam, and the tilt of the dish that peaks the signal: toward the axis plus, away
// from it minus.
void DrawDeviationSign(QPainter& painter) {
    painter.drawLine(3, 32, 19, 2);
    painter.drawLine(4, 32, 20, 2);
    const QPointF dish(36.0, 30.0);
    const double beamDeg = 80.0;
    painter.drawLine(dish.toPoint(), PointOnCircle(dish, 16.0, beamDeg).toPoint());
    // The dish across its beam, bowed away from where it looks.
    const QPoint bottom = (dish + QPointF(0.0, 2.0)).toPoint();
    painter.drawLine(PointOnCircle(dish, 8.0, beamDeg + 90.0).toPoint(), bottom);
    painter.drawLine(bottom, PointOnCircle(dish, 8.0, beamDeg - 90.0).toPoint());
    DrawCurvedDoubleArrow(painter, dish, 21.0, beamDeg - 32.0, beamDeg + 32.0);
    const QPoint plus = PointOnCircle(dish, 22.0, beamDeg + 47.0).toPoint();
    const QPoint minus = PointOnCircle(dish, 19.0, beamDeg - 47.0).toPoint();
    DrawPlus(painter, plus.x(), plus.y());
    DrawMinus(painter, minus.x(), minus.y());
}

} // namespace

QImage DrawDeviationSignPicture() {
    QImage image(DeviationSignWidth, DeviationSignHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 0));
    DrawDeviationSign(painter);
    return image;
}

QImage DrawSignPicture(int error) {
    QImage image(Width, Height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 0));
    switch (error) {
    case 1:
        DrawMastTilt(painter);
        break;
    case 2:
        DrawAxisElevation(painter);
        break;
    case 3:
        DrawAxisAzimuth(painter);
        break;
    default:
        DrawDeclination(painter);
        break;
    }
    return image;
}
