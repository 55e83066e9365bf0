// The site as a person enters it on the page: a hemisphere chosen beside each
// angle (north or south, east or west) and unsigned degrees and minutes, so
// that half a degree south is "0" "30" with S and never a "-0" whose sign is
// lost. What is entered goes into the main window's signed site controls,
// which then hold what the desktop holds for the same site.
#pragma once

#include "core/ground/json.h"

#include <array>
#include <string>

class MainSession;

enum class SiteAngle { Latitude, Longitude };

// One angle as the page shows it.
struct SiteAngleEntry {
    bool negative = false;       // south, or west
    std::string degrees;         // unsigned, as typed or as the controls hold it
    std::string minutes;
    std::string degreesMark;     // why the typed degrees are not used; empty when they are
    std::string minutesMark;
};

class SiteEntry {
public:
    // Unsigned parts typed with their hemisphere: used when both are whole
    // numbers within the angle's range, else marked (the site in force stays).
    void Type(MainSession& main, SiteAngle angle, bool negative, const std::string& degreesText,
              const std::string& minutesText);
    // A step of the unsigned degrees or minutes (+1 away from the equator or
    // the prime meridian, -1 towards it), within the hemisphere shown.
    void Step(MainSession& main, SiteAngle angle, bool minutes, int delta);
    // The angle as the page shows it.
    SiteAngleEntry Entry(const MainSession& main, SiteAngle angle) const;
    // {"latitude": {...}, "longitude": {...}}, each {"negative", "degrees",
    // "minutes", "degreesMark", "minutesMark"}.
    Json ToJson(const MainSession& main) const;

private:
    struct Typed {
        bool given = false;
        bool negative = false;
        std::string degrees, minutes, degreesMark, minutesMark;
        int degreesPosition = 0, minutesPosition = 0; // the controls when it was typed
    };
    bool Negative(const MainSession& main, SiteAngle angle) const;

    std::array<bool, 2> negative_{};  // the hemisphere chosen last, for an angle of 0°0'
    std::array<Typed, 2> typed_{};
};
