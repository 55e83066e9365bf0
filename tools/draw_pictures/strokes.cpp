// Pixel-exact strokes shared by the pictures.
#include "strokes.h"

#include <QLineF>
#include <QPolygonF>
#include <cmath>

namespace {

constexpr double DegToRad = 3.14159265358979323846 / 180.0;

} // namespace

QPointF PointOnCircle(QPointF centre, double radius, double deg) {
    return {centre.x() + radius * std::cos(deg * DegToRad), centre.y() - radius * std::sin(deg * DegToRad)};
}

void DrawArrowHead(QPainter& painter, QPointF tip, QPointF cameFrom, double length) {
    QLineF back(tip, cameFrom);
    back.setLength(length);
    QPolygonF head{tip};
    for (double turn : {-25.0, 25.0}) {
        QLineF barb = back;
        barb.setAngle(back.angle() + turn);
        head << barb.p2();
    }
    // A small solid head reads better than two strokes at this size; it takes the pen's colour.
    const QBrush previous = painter.brush();
    painter.setBrush(painter.pen().color());
    painter.drawPolygon(head.toPolygon());
    painter.setBrush(previous);
}

void DrawCurvedDoubleArrow(QPainter& painter, QPointF centre, double radius, double startDeg, double endDeg) {
    const int steps = 24;
    QPolygonF arc;
    for (int i = 0; i <= steps; ++i) {
        arc << PointOnCircle(centre, radius, startDeg + (endDeg - startDeg) * i / steps);
    }
    painter.drawPolyline(arc.toPolygon());
    // The heads follow the tangent: aim each back at a point a few degrees inside the arc.
    const double inward = (endDeg > startDeg ? 1.0 : -1.0) * 12.0;
    DrawArrowHead(painter, arc.first(), PointOnCircle(centre, radius, startDeg + inward));
    DrawArrowHead(painter, arc.last(), PointOnCircle(centre, radius, endDeg - inward));
}

void DrawStraightDoubleArrow(QPainter& painter, QPointF a, QPointF b) {
    painter.drawLine(QLineF(a, b).toLine());
    DrawArrowHead(painter, a, b);
    DrawArrowHead(painter, b, a);
}

void DrawPlus(QPainter& painter, int x, int y, int halfSize) {
    painter.drawLine(x - halfSize, y, x + halfSize, y);
    painter.drawLine(x, y - halfSize, x, y + halfSize);
}

void DrawMinus(QPainter& painter, int x, int y, int halfSize) {
    painter.drawLine(x - halfSize, y, x + halfSize, y);
}
