// What the installer sets on the mount, as the top of the page shows it on
// the roof: the axis's elevation (the inclinometer on the axis), the dish's
// declination, where the mount faces by compass and from true north, and the
// mount's rotation to each satellite; with the site and what to beware of.
// The same numbers and texts as the field sheet, in the language in use.
#pragma once

#include "core/ground/angle_text.h"
#include "core/engines/field_sheet.h"
#include "core/ground/json.h"

#include <array>
#include <string>
#include <vector>

// One number to set: what it is (the tool that reads it), the value in the
// sheet's decimal form, and its degrees and minutes (empty where the tool
// reads no minutes).
struct RoofValue {
    std::string label;
    std::string value;
    std::string minutes;
};

struct RoofSatellite {
    std::string name;      // the catalogue's name without its longitude, or the satellite's place
    std::string longitude; // "80,0° В"
    std::string rotation;  // the mount's rotation from the meridian, "54,95° В"
    std::string side;      // the rotation's side alone, "В" or "З"; empty without one
    std::string warning;   // below the horizon, or empty
};


struct RoofView {
    std::string title;
    std::string site; // "52°06′ с.ш. 29°21′ в.д."
    RoofValue axisElevation;
    RoofValue declination;
    RoofValue compassAzimuth;
    RoofValue trueAzimuth;
    std::string rotationLabel;
    std::array<RoofSatellite, 3> satellites;
    std::vector<std::string> warnings; // no axis, below the horizon, no magnetic declination, an old model
    // The axis's Earth-centred unit direction to six decimals, for checking
    // against another calculation: "X=0,609874 Y=0,341254 Z=0,715234".
    std::string axis;
};

// `satelliteNames`: the catalogue's text of each satellite (empty when its
// longitude has no row).
RoofView MakeRoofView(const FieldSheet& sheet, const std::array<std::string, 3>& satelliteNames);

// The view as the page's state carries it: {title, site, axisElevation,
// declination, compassAzimuth, trueAzimuth ({label, value, minutes} each),
// rotationLabel, satellites [{name, longitude, rotation, side, warning}], warnings,
// axis}.
Json RoofViewJson(const RoofView& view);
