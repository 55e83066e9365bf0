// The site as the page enters it: a hemisphere beside each angle and unsigned
// degrees and minutes, which reach the main window's signed controls as the
// desktop would hold the same site; what cannot be used is marked and the
// site in force stays.
#include "core/program.h"
#include "geometry/vector.h"
#include "program_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using SiteEntryRules = ProgramWithForms;

struct TypedCase {
    SiteAngle angle;
    bool negative;
    const char* degrees;
    const char* minutes;
    const char* designedDegrees; // the desktop's edits for the same site
    const char* designedMinutes;
    double degreesDeg;           // the site's angle in force
};

TEST_F(SiteEntryRules, TypedPartsWithTheirHemisphereGiveTheDesktopsSite) {
    const TypedCase cases[] = {
        {SiteAngle::Latitude, true, "0", "30", "0", "-30", -0.5},
        {SiteAngle::Latitude, false, "0", "30", "0", "30", 0.5},
        {SiteAngle::Latitude, true, "33", "52", "-33", "52", -(33 + 52 / 60.0)},
        {SiteAngle::Longitude, true, "0", "48", "0", "-48", -0.8},
        {SiteAngle::Longitude, true, " 122 ", "25", "-122", "25", -(122 + 25 / 60.0)},
        {SiteAngle::Longitude, false, "180", "0", "180", "0", 180.0},
        {SiteAngle::Latitude, true, "90", "0", "-90", "0", -90.0},
    };
    for (const TypedCase& c : cases) {
        Program program = Made();
        program.Start({});
        program.TypeSiteAngle(c.angle, c.negative, c.degrees, c.minutes);
        const bool latitude = c.angle == SiteAngle::Latitude;
        const Json report = program.Report();
        const Json& controls = report["Form1"]["controls"];
        const std::string name = latitude ? "BreadthPlace" : "LongitudePlace";
        EXPECT_EQ(controls["Edit" + name + "Gradus"]["text"].AsString(), c.designedDegrees) << c.degrees;
        EXPECT_EQ(controls["Edit" + name + "Minut"]["text"].AsString(), c.designedMinutes) << c.minutes;
        const double angleDeg = (latitude ? program.Main().SiteLatitude : program.Main().SiteLongitude) * DegreesPerRadian;
        EXPECT_NEAR(angleDeg, c.degreesDeg, 1e-9) << c.degrees << " " << c.minutes;
        const Json entry = program.SiteEntryJson()[latitude ? "latitude" : "longitude"];
        EXPECT_EQ(entry["negative"].AsBool(), c.negative);
        EXPECT_EQ(entry["degreesMark"].AsString(), "");
        EXPECT_EQ(entry["minutesMark"].AsString(), "");
    }
}

struct RefusedCase {
    const char* degrees;
    const char* minutes;
    const char* degreesMark;
    const char* minutesMark;
    // The designed edits: a whole number stays out of them (they might take
    // it for another site); any other text goes in as typed, as on the desktop.
    const char* designedDegrees;
    const char* designedMinutes;
};

TEST_F(SiteEntryRules, PartsThatCannotBeUsedAreMarkedAndTheSiteInForceStays) {
    const RefusedCase cases[] = {
        {"-0", "30", "Целое число без знака, от 0 до 90", "", "52", "6"},
        {"-5", "0", "Целое число без знака, от 0 до 90", "", "52", "6"},
        {"+5", "0", "Целое число без знака, от 0 до 90", "", "52", "6"},
        {"19,2", "0", "Целое число без знака, от 0 до 90", "", "19,2", "6"},
        {"91", "0", "Целое число без знака, от 0 до 90", "", "52", "6"},
        {"", "0", "Целое число без знака, от 0 до 90", "", "", "6"},
        {"10", "60", "", "Целое число без знака, от 0 до 59", "52", "6"},
        {"10", "-5", "", "Целое число без знака, от 0 до 59", "52", "6"},
        {"90", "30", "", "Целое число без знака, от 0 до 0", "52", "6"},
    };
    for (const RefusedCase& c : cases) {
        Program program = Made();
        program.Start({"b=52,6"});
        const double latitudeBefore = program.Report()["Form1"]["model"]["SiteLatitude"].AsNumber();
        program.TypeSiteAngle(SiteAngle::Latitude, true, c.degrees, c.minutes);
        const Json report = program.Report();
        const Json& controls = report["Form1"]["controls"];
        EXPECT_EQ(controls["EditBreadthPlaceGradus"]["text"].AsString(), c.designedDegrees) << c.degrees;
        EXPECT_EQ(controls["EditBreadthPlaceMinut"]["text"].AsString(), c.designedMinutes) << c.minutes;
        EXPECT_EQ(report["Form1"]["model"]["SiteLatitude"].AsNumber(), latitudeBefore) << c.degrees;
        const Json entry = program.SiteEntryJson()["latitude"];
        // What was typed stays in the fields, marked, with the hemisphere chosen.
        EXPECT_EQ(entry["degrees"].AsString(), c.degrees);
        EXPECT_EQ(entry["minutes"].AsString(), c.minutes);
        EXPECT_TRUE(entry["negative"].AsBool());
        EXPECT_EQ(entry["degreesMark"].AsString(), c.degreesMark) << c.degrees;
        EXPECT_EQ(entry["minutesMark"].AsString(), c.minutesMark) << c.minutes;
    }
}

TEST_F(SiteEntryRules, TheFieldsShowTheSiteUnsignedWithItsHemisphere) {
    Program program = Made();
    program.Start({"b=-33,52", "l=0,-48"});
    const Json entry = program.SiteEntryJson();
    EXPECT_TRUE(entry["latitude"]["negative"].AsBool());
    EXPECT_EQ(entry["latitude"]["degrees"].AsString(), "33");
    EXPECT_EQ(entry["latitude"]["minutes"].AsString(), "52");
    EXPECT_TRUE(entry["longitude"]["negative"].AsBool());
    EXPECT_EQ(entry["longitude"]["degrees"].AsString(), "0");
    EXPECT_EQ(entry["longitude"]["minutes"].AsString(), "48");
}

struct StepCase {
    const char* start;  // b=
    AnglePart part;
    int delta;
    const char* designedDegrees;
    const char* designedMinutes;
    bool negative;
};

// The steppers change the unsigned number the field shows, within its
// hemisphere: + moves away from the equator, whichever side it is on, and
// 0°00' keeps the hemisphere chosen.
TEST_F(SiteEntryRules, AStepChangesTheUnsignedPartWithinTheHemisphere) {
    const StepCase cases[] = {
        {"b=0,-30", AnglePart::Minutes, +1, "0", "-31", true},
        {"b=0,-30", AnglePart::Degrees, +1, "-1", "30", true},
        {"b=-1,30", AnglePart::Degrees, -1, "0", "-30", true},
        {"b=0,-1", AnglePart::Minutes, -1, "0", "0", true},
        {"b=0,0", AnglePart::Minutes, -1, "0", "0", false},
        {"b=52,59", AnglePart::Minutes, +1, "52", "59", false},
        {"b=-90,0", AnglePart::Degrees, +1, "-90", "0", true},
    };
    for (const StepCase& c : cases) {
        Program program = Made();
        program.Start({c.start});
        program.StepSiteAngle(SiteAngle::Latitude, c.part, c.delta);
        const Json report = program.Report();
        const Json& controls = report["Form1"]["controls"];
        EXPECT_EQ(controls["EditBreadthPlaceGradus"]["text"].AsString(), c.designedDegrees) << c.start;
        EXPECT_EQ(controls["EditBreadthPlaceMinut"]["text"].AsString(), c.designedMinutes) << c.start;
        EXPECT_EQ(program.SiteEntryJson()["latitude"]["negative"].AsBool(), c.negative) << c.start;
    }
    // South chosen at 0°00' stays south for the next step.
    Program program = Made();
    program.Start({"b=0,0"});
    program.TypeSiteAngle(SiteAngle::Latitude, true, "0", "0");
    EXPECT_TRUE(program.SiteEntryJson()["latitude"]["negative"].AsBool());
    program.StepSiteAngle(SiteAngle::Latitude, AnglePart::Minutes, +1);
    EXPECT_EQ(program.Report()["Form1"]["controls"]["EditBreadthPlaceMinut"]["text"].AsString(), "-1");
}

} // namespace
