// The main window's picture: the Earth seen from space with the installation site on its upper
// limb, a dish standing there, and the geostationary arc above it with the left, centre and right
// satellites. The window lays its satellite inputs out beside these three symbols, so their places
// are chosen against the window's control positions (the picture sits at window (-9, 72)).
#include "continents.h"
#include "palette.h"
#include "pictures.h"
#include "strokes.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace {

constexpr int Width = 489;
constexpr int Height = 339;

// The Earth disc: leftmost column 139, rightmost 390, top row 161, so its centre (in continuous
// coordinates, pixel (x, y) covering [x, x + 1) x [y, y + 1)) is (265, 287) and its radius 126.
constexpr double EarthCentreX = 265.0;
constexpr double EarthCentreY = 287.0;
constexpr double EarthRadius = 126.0;

constexpr double DegToRad = 3.14159265358979323846 / 180.0;
constexpr double RadToDeg = 180.0 / 3.14159265358979323846;

// The default site, 52.1 N 29.35 E. The globe is seen from the point 75 degrees south of it on its
// meridian, with north up, so the site shows just inside the upper limb.
constexpr double SiteLatitude = 52.1;
constexpr double SiteLongitude = 29.35;
constexpr double SiteFromView = 75.0;

// The dish looks up toward the arc, its axis this many degrees above the picture's horizontal.
constexpr double DishElevationDeg = 50.0;

// The geostationary arc, drawn as the upper part of an ellipse, and the columns of the three
// satellites on it: each sits just below its input group and beside its warning label.
constexpr double ArcCentreX = 282.0;
constexpr double ArcCentreY = 490.0;
constexpr double ArcHalfWidth = 200.0;
constexpr double ArcHalfHeight = 480.0;
constexpr double LeftSatelliteX = 170.0;
constexpr double CentreSatelliteX = 300.0;
constexpr double RightSatelliteX = 420.0;
constexpr double ArcLeftEndX = 140.0;
constexpr double ArcRightEndX = 440.0;

struct Vec3 {
    double x, y, z;
};

Vec3 operator*(double k, Vec3 v) {
    return {k * v.x, k * v.y, k * v.z};
}
Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

Vec3 UnitFromLatLon(double latDeg, double lonDeg) {
    const double lat = latDeg * DegToRad;
    const double lon = lonDeg * DegToRad;
    return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

// Screen frame of the orthographic view: toward the viewer, right (east) and up (north).
struct View {
    Vec3 out;
    Vec3 right;
    Vec3 up;
};

View MakeView() {
    const double lat = (SiteLatitude - SiteFromView) * DegToRad;
    const double lon = SiteLongitude * DegToRad;
    return {UnitFromLatLon(SiteLatitude - SiteFromView, SiteLongitude),
            {-std::sin(lon), std::cos(lon), 0.0},
            {-std::sin(lat) * std::cos(lon), -std::sin(lat) * std::sin(lon), std::cos(lat)}};
}

bool InsideEarth(int x, int y) {
    const double dx = x + 0.5 - EarthCentreX;
    const double dy = y + 0.5 - EarthCentreY;
    return dx * dx + dy * dy <= EarthRadius * EarthRadius;
}

// Land or sea under pixel (x, y) of the disc, found by turning the pixel back into a point of the globe.
QColor SurfaceColour(const View& view, int x, int y) {
    const double u = (x + 0.5 - EarthCentreX) / EarthRadius;
    const double w = (EarthCentreY - (y + 0.5)) / EarthRadius;
    const double depth = std::sqrt(std::max(0.0, 1.0 - u * u - w * w));
    const Vec3 p = depth * view.out + u * view.right + w * view.up;
    const double lat = std::asin(std::clamp(p.z, -1.0, 1.0)) * RadToDeg;
    const double lon = std::atan2(p.y, p.x) * RadToDeg;
    return IsLand(lat, lon) ? vga::Green : vga::Blue;
}

void PaintEarth(QImage& image) {
    const View view = MakeView();
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (InsideEarth(x, y)) {
                image.setPixelColor(x, y, SurfaceColour(view, x, y));
            }
        }
    }
}

// A one-pixel navy rim: every disc pixel with a neighbour outside the disc.
void OutlineEarth(QImage& image) {
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const bool rim = InsideEarth(x, y) && (!InsideEarth(x - 1, y) || !InsideEarth(x + 1, y) ||
                                                   !InsideEarth(x, y - 1) || !InsideEarth(x, y + 1));
            if (rim) {
                image.setPixelColor(x, y, vga::Navy);
            }
        }
    }
}

double ArcY(double x) {
    const double d = (x - ArcCentreX) / ArcHalfWidth;
    return ArcCentreY - ArcHalfHeight * std::sqrt(1.0 - d * d);
}

void DrawGeostationaryArc(QPainter& painter) {
    QPolygonF arc;
    // Step along the ellipse's angle rather than x, so the steep ends get as many points as the top.
    const double from = std::asin((ArcLeftEndX - ArcCentreX) / ArcHalfWidth);
    const double to = std::asin((ArcRightEndX - ArcCentreX) / ArcHalfWidth);
    const int steps = 600;
    for (int i = 0; i <= steps; ++i) {
        const double t = from + (to - from) * i / steps;
        arc << QPointF(ArcCentreX + ArcHalfWidth * std::sin(t), ArcCentreY - ArcHalfHeight * std::cos(t));
    }
    painter.setPen(vga::Black);
    painter.drawPolyline(arc.toPolygon());
}

// A satellite: a gold body between two solar panels on short struts, on a clear white patch so the
// arc stops at its edges.
void DrawSatellite(QPainter& painter, QPoint c) {
    painter.fillRect(QRect(c.x() - 15, c.y() - 4, 31, 9), vga::White);
    painter.setPen(vga::Black);
    painter.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        const int inner = c.x() + side * 6;
        const int outer = c.x() + side * 14;
        const QRect panel(QPoint(std::min(inner, outer), c.y() - 2),
                          QPoint(std::max(inner, outer), c.y() + 2));
        painter.fillRect(panel, vga::Blue);
        painter.drawRect(panel.adjusted(0, 0, -1, -1));
        painter.setPen(vga::Navy);
        painter.drawLine(c.x() + side * 10, c.y() - 1, c.x() + side * 10, c.y() + 1);
        painter.setPen(vga::Black);
        painter.drawLine(c.x() + side * 4, c.y(), c.x() + side * 5, c.y());
    }
    const QRect body(c.x() - 3, c.y() - 3, 7, 7);
    painter.fillRect(body, vga::Yellow);
    painter.drawRect(body.adjusted(0, 0, -1, -1));
}

QPoint SitePixel() {
    const double above = EarthRadius * std::sin(SiteFromView * DegToRad);
    return {static_cast<int>(EarthCentreX), static_cast<int>(EarthCentreY - above)};
}

// The dish on its mount at the site, the reflector tilted up toward the arc: a post on a small foot,
// the reflector's bowl seen from the side, and the feed held at its focus by an arm from the rim.
void DrawDish(QPainter& painter, QPoint site) {
    const QPoint head(site.x(), site.y() - 8);
    painter.setPen(vga::Black);
    painter.drawLine(site.x() - 4, site.y(), site.x() + 4, site.y());
    painter.drawLine(site.x(), site.y() - 1, head.x(), head.y());
    painter.drawLine(site.x() + 1, site.y() - 1, head.x() + 1, head.y());

    const double elevation = DishElevationDeg * DegToRad;
    const QPointF dir(std::cos(elevation), -std::sin(elevation));
    const QPointF across(-dir.y(), dir.x());
    const QPointF vertex = QPointF(head) + QPointF(0.5, -1.0);
    QPolygonF bowl;
    const int steps = 16;
    for (int i = 0; i <= steps; ++i) {
        const double s = -1.0 + 2.0 * i / steps;
        bowl << vertex + 8.0 * s * across + 5.0 * (s * s) * dir;
    }
    painter.setBrush(vga::Gray);
    painter.drawPolygon(bowl.toPolygon());
    painter.setBrush(Qt::NoBrush);

    const QPointF focus = vertex + 10.0 * dir;
    painter.drawLine(QLineF(bowl.last(), focus).toLine());
    painter.fillRect(QRectF(focus - QPointF(1.0, 1.0), QSizeF(3.0, 3.0)).toRect(), vga::Black);
}

} // namespace

QImage DrawWindowPicture() {
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(vga::White);
    PaintEarth(image);
    OutlineEarth(image);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawGeostationaryArc(painter);
    for (double x : {LeftSatelliteX, CentreSatelliteX, RightSatelliteX}) {
        DrawSatellite(painter, QPointF(x, ArcY(x)).toPoint());
    }
    DrawDish(painter, SitePixel());
    return image;
}
