// The arc plot: frame, grid, geostationary arc with reference markers, and the
// swept arc in zone colours with rotation markers.
#include "core/engines/arc_plot.h"

#include "base/number_text.h"
#include "geometry/field_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double GridStep = 27.925268031909273;    // 10 deg at 160 pixels per radian
constexpr double SweepStep = 0.001745329251994328; // a tenth of a degree with the program's pi
constexpr int SweepHalfSteps = 1800;

std::string DegreeLabel(int degrees) {
    return IntToStr(degrees) + "°";
}

// The pixel of direction d (seen from the site). X decides the side of the
// ideal axis's plane: d itself for a point of the orbit, site + d for a swept
// direction. False when the direction has no finite place on the plot.
bool PlotPixel(const PlotInputs& in, const PlotFrame& frame, const Vector3& d, const Vector3& X, int& x,
               int& y) {
    const double elevation = SatelliteElevation(in.SitePos, d);
    Vector3 across;
    VectorProduct(in.SitePos, d, across);
    double horizontal = CornerVectorVector(across, frame.AxisPlaneNormal);
    if (PloskostSameSide(frame.AxisSidePlane, X))
        horizontal = -horizontal;
    const double column = horizontal * PlotScale + frame.CentreX;
    const double row = frame.Height - elevation * PlotScale;
    if (!std::isfinite(column) || !std::isfinite(row))
        return false;
    x = TruncToInt(column);
    y = TruncToInt(row);
    return true;
}

// A reference satellite is marked at the scan step whose longitude, in whole
// tenths, equals the satellite's (west longitudes are reached from q - 360).
bool ScanStepMatches(double q, int satelliteTenths) {
    return TruncToInt(q * 10.0) == satelliteTenths || TruncToInt((q - 360.0) * 10.0) == satelliteTenths;
}

Vector3 Plus(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

} // namespace

PlotFrame MakePlotFrame(const Vector3& sitePos, const Vector3& axisDir, int width, int height) {
    PlotFrame frame;
    PloskostByNormalPoint(sitePos, sitePos, frame.HorizonPlane);
    VectorProduct(sitePos, axisDir, frame.AxisPlaneNormal);
    VectorNormalize(frame.AxisPlaneNormal);
    PloskostByNormalPoint(frame.AxisPlaneNormal, Vector3{}, frame.AxisSidePlane);
    // The ideal axis lies in the horizon plane at a site on the equator; its
    // horizontal direction is then the axis itself, not the zero vector that
    // the projection reports for a vector already in the plane.
    if (!ProjectOnPloskost(frame.HorizonPlane, axisDir, frame.AxisHorizontal))
        frame.AxisHorizontal = axisDir;
    VectorNormalize(frame.AxisHorizontal);
    frame.AxisZenithAngle = AxisAngleToPlumb(axisDir, sitePos);
    frame.CentreX = width / 2;
    frame.Height = height;
    return frame;
}

double ArcDeviationCos(const Vector3& d, const Vector3& site) {
    double gx = d.x;
    double gy = d.y;
    if (d.z != 0.0) {
        gx = site.x - d.x * site.z / d.z;
        gy = site.y - d.y * site.z / d.z;
    }
    const double gLength = std::sqrt(gx * gx + gy * gy);
    if (gLength == 0.0 || !std::isfinite(gLength))
        return -1.0; // the line of sight meets the equator plane at no longitude
    const double f = OrbitRadius / gLength;
    Vector3 toArc{gx * f - site.x, gy * f - site.y, -site.z};
    Vector3 pointing = d;
    VectorNormalize(toArc);
    VectorNormalize(pointing);
    const double c = toArc.x * pointing.x + toArc.y * pointing.y + toArc.z * pointing.z;
    return std::isfinite(c) ? c : -1.0;
}

TColor ZoneColour(double deviationCos, double greenZoneCos, double pinkZoneCos) {
    if (deviationCos > greenZoneCos)
        return clGreen;
    if (deviationCos > pinkZoneCos)
        return clFuchsia;
    return clRed;
}

ArcPlot::ArcPlot(DrawingCanvas& canvas) : canvas_(canvas) {
    canvas_.SetPenColor(clBlack);
    canvas_.SetBrushColor(PlotBackground);
    canvas_.Rectangle(0, 0, Width, Height);
}

PlotFrame ArcPlot::DrawGeoArc(const PlotInputs& in) {
    canvas_.SetPenColor(clBlack);
    canvas_.SetBrushColor(PlotBackground);
    canvas_.Rectangle(0, 0, Width, Height);
    if (in.ShowGrid)
        DrawGrid();

    const PlotFrame frame = MakePlotFrame(in.SitePos, in.AxisDir, Width, Height);
    referenceMarkers_.clear();
    std::array<int, 3> satelliteTenths{};
    for (int i = 0; i < 3; ++i)
        satelliteTenths[i] = TruncToInt(in.SatLongitude[i] * 10.0 + 0.000001);

    // The orbit in tenths of a degree, accumulated as the scan always was.
    for (double q = 0.0; q < 360.0; q += 0.1) {
        const double r = q * PiApprox * (1.0 / 180.0);
        const Vector3 toSatellite{OrbitRadius * std::cos(r) - in.SitePos.x,
                                  OrbitRadius * std::sin(r) - in.SitePos.y, -in.SitePos.z};
        if (CornerVectorVector(in.SitePos, toSatellite) >= HalfPiApprox)
            continue; // below the horizon
        int x = 0;
        int y = 0;
        if (!PlotPixel(in, frame, toSatellite, toSatellite, x, y))
            continue;
        canvas_.SetPixel(x, y, clBlack);
        if (!in.ShowReferenceMarks)
            continue;
        for (int i = 0; i < 3; ++i) {
            if (ScanStepMatches(q, satelliteTenths[i])) {
                DrawReferenceMarker(x, y, in.SatLongitude[i], clBlack);
                referenceMarkers_.push_back({x, y, in.SatLongitude[i], clBlack});
            }
        }
    }
    return frame;
}

void ArcPlot::DrawSweptArc(const PlotInputs& in, const PlotFrame& frame, const Vector3& A, double K,
                           const Vector3& e1, const Vector3& e2, int LabelOffset) {
    const double cosK = std::cos(K);
    const Vector3 centre{cosK * A.x, cosK * A.y, cosK * A.z};
    const double sinK = std::sin(K);
    for (int i = -(SweepHalfSteps - 1); i <= SweepHalfSteps; ++i) {
        const double u = i * SweepStep;
        const double su = std::sin(u);
        const double cu = std::cos(u);
        const Vector3 w{su * e1.x + cu * e2.x, su * e1.y + cu * e2.y, su * e1.z + cu * e2.z};
        const Vector3 pointing{sinK * w.x + centre.x, sinK * w.y + centre.y, sinK * w.z + centre.z};
        const Vector3 tip = Plus(in.SitePos, pointing);
        if (!PloskostSameSide(frame.HorizonPlane, tip))
            continue; // below the horizon
        int x = 0;
        int y = 0;
        if (!PlotPixel(in, frame, pointing, tip, x, y))
            continue;
        const TColor colour =
            ZoneColour(ArcDeviationCos(pointing, in.SitePos), in.GreenZoneCos, in.PinkZoneCos);
        canvas_.SetPixel(x, y, colour);
        if (in.ShowRotationMarks && i % 100 == 0) {
            int label = LabelOffset - i / 10;
            if (label > 180)
                label -= 360;
            DrawReferenceMarker(x, y, label, colour);
        }
    }
}

void ArcPlot::DrawGrid() {
    const int centreX = Width / 2;
    canvas_.SetPenColor(clSilver);
    canvas_.SetFontColor(clSilver);
    for (int k = 0; k <= 9; ++k) {
        const int p = TruncToInt(k * GridStep);
        canvas_.MoveTo(centreX + p, 20);
        canvas_.LineTo(centreX + p, Height - 1);
        canvas_.MoveTo(centreX - p, 20);
        canvas_.LineTo(centreX - p, Height - 1);
        GridLabel(centreX + p - 7, 4, DegreeLabel(k * 10));
        GridLabel(centreX - p - 7, 4, DegreeLabel(-k * 10));
    }
    for (int k = 1; k <= 9; ++k) {
        const int p = TruncToInt(k * GridStep);
        canvas_.MoveTo(2, Height - p);
        canvas_.LineTo(Width - 2, Height - p);
        canvas_.TextOut(15, Height - p - 10, DegreeLabel(k * 10));
        canvas_.TextOut(Width - 30, Height - p - 10, DegreeLabel(k * 10));
    }
    canvas_.TextOut(centreX - 8, 4, std::string("  0°"));
}

// The outermost labels (-90 and 90 deg) would touch or cross the image's
// edges in a face a little wider than the designed one; they keep two pixels
// inside the frame.
void ArcPlot::GridLabel(int x, int y, const std::string& text) {
    const int lastX = Width - 2 - canvas_.TextWidth(text);
    canvas_.TextOut(std::clamp(x, 2, std::max(2, lastX)), y, text);
}

void ArcPlot::DrawReferenceMarker(int x, int y, double value, TColor colour) {
    canvas_.SetPenColor(colour);
    canvas_.SetBrushColor(colour);
    canvas_.Ellipse(x - 3, y - 3, x + 3, y + 3);
    canvas_.SetFontColor(colour);
    canvas_.SetBrushColor(PlotBackground);
    canvas_.TextOut(x - 5, y - 16, FloatToStr(value));
}
