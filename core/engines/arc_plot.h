// The arc plot of the error window: the sky seen from the site, with a 10 deg
// grid, the visible geostationary arc and its reference satellites, and the
// directions that the dish sweeps about a given axis in the zone colours.
//
// Horizontal pixel = the angle between the horizontal parts of a direction and
// of the ideal axis, vertical pixel = elevation above the horizon, both at 160
// pixels per radian. North of the equator that is a view south with east on
// the left; south of it a view north with west on the left.
#pragma once

#include "geometry/vector.h"
#include "base/drawing.h"

#include <array>
#include <string>
#include <vector>

// What one drawing computes once from the site and the ideal axis, and hands
// to the sweep and to the caller that builds the axis to sweep about.
struct PlotFrame {
    Ploskost HorizonPlane;    // the local horizontal plane through the site
    Vector3 AxisPlaneNormal;  // unit normal of the vertical plane holding the ideal axis
    Ploskost AxisSidePlane;   // plane through the Earth's centre with that normal
    Vector3 AxisHorizontal;   // unit horizontal direction of the ideal axis
    double AxisZenithAngle{}; // angle of the ideal axis from the vertical
    int CentreX{};            // pixel column of the ideal axis's plane
    int Height{};             // pixel row of the horizon
};

// Everything a drawing reads from the window.
struct PlotInputs {
    Vector3 SitePos;                          // km, Earth-centred
    Vector3 AxisDir;                          // unit ideal axis
    std::array<double, 3> SatLongitude{};     // reference satellites, degrees east
    double GreenZoneCos = 0.9999862922474267; // cos 0.3 deg
    double PinkZoneCos = 0.9998476951563913;  // cos 1 deg
    bool ShowGrid = true;                     // "Сетка координат"
    bool ShowRotationMarks = true;            // "Углы поворота"
    bool ShowReferenceMarks = true;           // "Реперные спутники"
};

// A labelled dot as DrawReferenceMarker placed it.
struct PlotMarker {
    int x{};
    int y{};
    double value{};
    TColor colour{};
};

inline constexpr TColor PlotBackground = 0xE0FFFF; // light yellow
inline constexpr double PlotScale = 160.0;         // pixels per radian

// The frame of a drawing on an image of the given size.
PlotFrame MakePlotFrame(const Vector3& sitePos, const Vector3& axisDir, int width, int height);

// Cosine of how far the pointing direction d misses the geostationary arc:
// the angle between d and the geostationary point at the longitude where the
// line of sight from `site` crosses the equatorial plane. A line of sight
// through the Earth's axis has no such longitude and gets -1, the worst zone.
double ArcDeviationCos(const Vector3& d, const Vector3& site);

// The zone colour of a deviation cosine; a cosine on a threshold takes the
// worse colour.
TColor ZoneColour(double deviationCos, double greenZoneCos, double pinkZoneCos);

class ArcPlot {
public:
    static constexpr int Width = 521;
    static constexpr int Height = 313;

    // Draws on `canvas` (of the plot's size), which outlives the plot.
    explicit ArcPlot(DrawingCanvas& canvas);

    // Clears the image, draws the grid, the visible geostationary arc and the
    // reference markers, and returns the frame of this drawing.
    PlotFrame DrawGeoArc(const PlotInputs& inputs);

    // The 3600 directions at the angle K about the unit axis A, swept in the
    // plane of the unit vectors e1, e2, in zone colours, with a marker every
    // 10 deg of rotation labelled from LabelOffset. Follows DrawGeoArc.
    void DrawSweptArc(const PlotInputs& inputs, const PlotFrame& frame, const Vector3& A, double K,
                      const Vector3& e1, const Vector3& e2, int LabelOffset);

    void DrawGrid();
    void DrawReferenceMarker(int x, int y, double value, TColor colour);

    // The reference-satellite markers of the last DrawGeoArc, in drawing order.
    const std::vector<PlotMarker>& ReferenceMarkers() const { return referenceMarkers_; }

private:
    void GridLabel(int x, int y, const std::string& text);

    DrawingCanvas& canvas_;
    std::vector<PlotMarker> referenceMarkers_;
};
