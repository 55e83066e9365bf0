// The application icon: a dish on a polar mount under an arc of three satellites, with a slice of
// the Earth below. Drawn once in a 256-unit square and scaled to the size asked for.
#include "palette.h"
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace {

constexpr double Design = 256.0;

constexpr double ArcCentreX = 128.0;
constexpr double ArcCentreY = 250.0;
constexpr double ArcHalfWidth = 112.0;
constexpr double ArcHalfHeight = 214.0;

QPointF ArcPoint(double x) {
    const double d = (x - ArcCentreX) / ArcHalfWidth;
    return {x, ArcCentreY - ArcHalfHeight * std::sqrt(1.0 - d * d)};
}

// A slice of the Earth along the bottom edge, blue sea with green land.
void DrawEarth(QPainter& painter) {
    const QRectF globe(-100.0, 200.0, 456.0, 456.0);
    QPainterPath globePath;
    globePath.addEllipse(globe);
    painter.setPen(Qt::NoPen);
    painter.setBrush(vga::Blue);
    painter.drawPath(globePath);
    QPainterPath land;
    land.addEllipse(QRectF(10.0, 222.0, 74.0, 44.0));
    land.addEllipse(QRectF(160.0, 208.0, 70.0, 26.0));
    land.addEllipse(QRectF(196.0, 222.0, 70.0, 44.0));
    painter.setBrush(vga::Green);
    painter.drawPath(land.intersected(globePath));
    painter.setPen(QPen(vga::Navy, 4.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(globePath);
}

void DrawArc(QPainter& painter) {
    QPolygonF arc;
    const double from = ArcCentreX - ArcHalfWidth + 6.0;
    const double to = ArcCentreX + ArcHalfWidth - 6.0;
    for (int i = 0; i <= 200; ++i) {
        arc << ArcPoint(from + (to - from) * i / 200.0);
    }
    painter.setPen(QPen(vga::Black, 5.0, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(arc);
}

void DrawSatellite(QPainter& painter, QPointF c) {
    painter.setPen(QPen(vga::Black, 3.0));
    painter.drawLine(c + QPointF(-14, 0), c + QPointF(14, 0));
    painter.setBrush(vga::Blue);
    painter.drawRect(QRectF(c.x() - 30, c.y() - 7, 18, 14));
    painter.drawRect(QRectF(c.x() + 12, c.y() - 7, 18, 14));
    painter.setBrush(vga::Yellow);
    painter.drawRect(QRectF(c.x() - 8, c.y() - 8, 16, 16));
}

// The polar mount: a post on a foot, the inclined polar axis at its head, and the dish on the axis,
// tilted up toward the arc, with its feed held at the focus by an arm from the rim.
void DrawDish(QPainter& painter) {
    const QPen outline(vga::Black, 5.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(outline);
    painter.setBrush(vga::Gray);
    painter.drawPolygon(QPolygonF{{106, 212}, {150, 212}, {138, 200}, {118, 200}});
    painter.drawRect(QRectF(121, 150, 14, 50));
    painter.setPen(QPen(vga::Black, 14.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(112, 162), QPointF(146, 136));
    painter.setPen(QPen(vga::Gray, 6.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(112, 162), QPointF(146, 136));

    constexpr double Elevation = 50.0 * 3.14159265358979323846 / 180.0;
    const QPointF dir(std::cos(Elevation), -std::sin(Elevation));
    const QPointF across(-dir.y(), dir.x());
    const QPointF vertex(124, 140);
    QPolygonF bowl;
    for (int i = 0; i <= 40; ++i) {
        const double s = -1.0 + 2.0 * i / 40;
        bowl << vertex + 54.0 * s * across + 24.0 * (s * s) * dir;
    }
    painter.setPen(outline);
    painter.setBrush(vga::Silver);
    painter.drawPolygon(bowl);

    const QPointF focus = vertex + 56.0 * dir;
    painter.setPen(QPen(vga::Black, 5.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(bowl.last(), focus);
    painter.setPen(outline);
    painter.setBrush(vga::Gray);
    painter.drawEllipse(focus, 7.0, 7.0);
}

} // namespace

QImage DrawIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(size / Design, size / Design);
    painter.setClipRect(QRectF(0, 0, Design, Design));
    DrawEarth(painter);
    DrawArc(painter);
    for (double x : {52.0, 128.0, 204.0}) {
        DrawSatellite(painter, ArcPoint(x));
    }
    DrawDish(painter);
    return image;
}
