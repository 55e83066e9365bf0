// The sun's part of the field sheet: the local time's offset, the shadow
// bearings, the passages through the beam and the days along the arc, each
// checked against the solar position itself, and the texts a user reads.
#include "core/alignment.h"
#include "core/sun_sheet.h"
#include "core/sun_sheet_text.h"
#include "geometry/field_geometry.h"
#include "geometry/solar_position.h"
#include "geometry/vector.h"
#include "program_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

struct Site {
    double latitudeDeg;
    double longitudeDeg;
    std::array<double, 3> satellitesDeg;
    CalendarDate date;
    int offsetMinutes;
};

// The satellites' bearings and elevations as the field sheet's geometry
// gives them.
std::array<SunSatelliteInput, 3> SatellitesSeenFrom(const Site& site) {
    const double latitude = site.latitudeDeg * RadiansPerDegree;
    const double longitude = site.longitudeDeg * RadiansPerDegree;
    const Vector3 sitePos = SitePoint(latitude, longitude);
    std::array<SunSatelliteInput, 3> seen;
    for (std::size_t i = 0; i < 3; ++i) {
        const Vector3 satPos = SatellitePoint(site.satellitesDeg[i]);
        const Vector3 dir{satPos.x - sitePos.x, satPos.y - sitePos.y, satPos.z - sitePos.z};
        seen[i] = {TrueAzimuth(latitude, longitude, dir), SatelliteElevation(sitePos, dir),
                   AboveHorizon(sitePos, satPos)};
    }
    return seen;
}

SunSheet SunOf(const Site& site, double beamwidthDeg = BeamwidthDeg(Dish{})) {
    return ComputeSunSheet(site.latitudeDeg * RadiansPerDegree, site.longitudeDeg * RadiansPerDegree,
                           SatellitesSeenFrom(site), site.date, site.offsetMinutes, beamwidthDeg);
}

SolarObserver ObserverAt(const Site& site) {
    SolarObserver observer;
    observer.latitudeDeg = site.latitudeDeg;
    observer.longitudeDeg = site.longitudeDeg;
    return observer;
}

double AngleBetween(double azimuthDeg, double elevationDeg, const SunSatelliteInput& satellite) {
    const double a = azimuthDeg * RadiansPerDegree;
    const double e = elevationDeg * RadiansPerDegree;
    const double s[3] = {std::cos(e) * std::sin(a), std::cos(e) * std::cos(a), std::sin(e)};
    const double b[3] = {std::cos(satellite.elevationRad) * std::sin(satellite.trueAzimuthRad),
                         std::cos(satellite.elevationRad) * std::cos(satellite.trueAzimuthRad),
                         std::sin(satellite.elevationRad)};
    return std::acos(std::clamp(s[0] * b[0] + s[1] * b[1] + s[2] * b[2], -1.0, 1.0)) / RadiansPerDegree;
}

double AzimuthOffset(double a, double b) {
    return std::fabs(std::remainder(a - b, 360.0));
}

const Site Sites[] = {
    {52.1, 29.35, {13.0, 19.2, 28.2}, {2026, 12, 16}, 180},      // Minsk in winter
    {55.75, 37.62, {36.0, 13.0, -5.0}, {2027, 6, 21}, 180},      // Moscow at midsummer
    {-33.92, 18.42, {7.0, 16.0, 36.0}, {2026, 3, 1}, 120},       // Cape Town
    {40.42, -3.70, {-30.0, -15.0, 19.2}, {2030, 10, 5}, 120},    // Madrid
    {19.43, -99.13, {-116.8, -91.0, -61.5}, {2035, 4, 2}, -360}, // Mexico City, the sun near the zenith
    {64.15, -21.94, {-1.0, 5.0, 13.0}, {2026, 12, 21}, 0},       // Reykjavik at midwinter
};

TEST(UtcOffset, ReadAsPlusOrMinusHoursAndMinutes) {
    struct Case {
        const char* text;
        std::optional<int> minutes;
    };
    for (const Case c :
         {Case{"+03:00", 180}, Case{"-07:00", -420}, Case{"+05:45", 345}, Case{"+14:00", 840},
          Case{"-14:00", -840}, Case{"-00:00", 0}, Case{"+00:30", 30}, Case{"+14:01", std::nullopt},
          Case{"03:00", std::nullopt}, Case{"+3:00", std::nullopt}, Case{"+03:60", std::nullopt},
          Case{"+03:00 ", std::nullopt}, Case{"", std::nullopt}, Case{"+0300", std::nullopt},
          Case{"+03-00", std::nullopt}, Case{"+a3:00", std::nullopt}, Case{"Z", std::nullopt}})
        EXPECT_EQ(ParseUtcOffset(c.text), c.minutes) << c.text;
    for (const int minutes : {0, 180, -420, 345, -840, 840})
        EXPECT_EQ(ParseUtcOffset(UtcOffsetText(minutes)), minutes);
    EXPECT_EQ(UtcOffsetText(0), "+00:00");
    EXPECT_EQ(UtcOffsetText(-570), "-09:30");
}

TEST(LocalTime, IsoTextsAndCalendarDays) {
    EXPECT_EQ(LocalIsoTime(0.0, 180), "1970-01-01T03:00:00+03:00");
    EXPECT_EQ(LocalIsoTime(1066419030.0, -420), "2003-10-17T12:30:30-07:00");
    EXPECT_EQ(LocalIsoTime(1066419030.4, 0), "2003-10-17T19:30:30+00:00");
    EXPECT_EQ(LocalIsoTime(-1.0, 0), "1969-12-31T23:59:59+00:00");
    for (const CalendarDate date :
         {CalendarDate{1970, 1, 1}, CalendarDate{2000, 2, 29}, CalendarDate{1900, 3, 1},
          CalendarDate{2100, 12, 31}, CalendarDate{1950, 1, 1}}) {
        const CalendarDate back = CivilFromDays(DaysFromCivil(date));
        EXPECT_EQ(IsoDate(back), IsoDate(date));
    }
    EXPECT_EQ(DaysFromCivil({1970, 1, 1}), 0);
    EXPECT_EQ(DaysFromCivil({2000, 3, 1}) - DaysFromCivil({2000, 2, 28}), 2);
    EXPECT_EQ(IsoDate(LocalDate(1066419030.0, 5 * 60)), "2003-10-18");
}

// At each moment offered the sun's bearing is the satellite's (+180 for the
// shadow) to the second, with the sun up; a moment not offered has the sun
// below the horizon.
TEST(SunMoments, TheSunsBearingIsTheSatellitesThenToTheSecond) {
    int offered = 0;
    int nearZenith = 0;
    for (const Site& site : Sites) {
        const SunSheet sun = SunOf(site);
        const auto satellites = SatellitesSeenFrom(site);
        const double dayStart =
            static_cast<double>(DaysFromCivil(site.date)) * 86400.0 - site.offsetMinutes * 60.0;
        for (std::size_t i = 0; i < 3; ++i) {
            const double bearing = satellites[i].trueAzimuthRad / RadiansPerDegree;
            const std::pair<const std::optional<SunMoment>&, double> moments[] = {
                {sun.satellites[i].shadow, bearing + 180.0}, {sun.satellites[i].over, bearing}};
            for (const auto& [moment, target] : moments) {
                if (!moment)
                    continue;
                EXPECT_EQ(moment->unixSeconds, std::round(moment->unixSeconds));
                EXPECT_GE(moment->unixSeconds, dayStart);
                EXPECT_LT(moment->unixSeconds, dayStart + 86400.0);
                const SolarPosition p = SolarPositionAtUnixTime(moment->unixSeconds, ObserverAt(site));
                // Offered: the bearing is the satellite's to 0.015 of a
                // degree at that whole second; where it is not, the sun stands
                // so near the zenith that it turns faster.
                EXPECT_EQ(AzimuthOffset(p.azimuthDeg, target) > 0.015, moment->nearZenith)
                    << site.latitudeDeg << " " << i;
                EXPECT_NEAR(moment->sunElevationDeg, p.elevationDeg, 1e-5);
                EXPECT_EQ(moment->sunUp, p.elevationDeg > 0.0);
                offered += moment->Offered() ? 1 : 0;
                nearZenith += moment->nearZenith ? 1 : 0;
            }
        }
    }
    EXPECT_GE(offered, 12);
    EXPECT_LE(nearZenith, 1);
}

// At the tropic on the solstice the sun passes a few hundredths of a degree
// from the zenith at noon: its bearing sweeps through north within seconds,
// and the shadow there is a dot. Named, not offered.
TEST(SunMoments, NearTheZenithTheMomentIsNamedNotOffered) {
    std::array<SunSatelliteInput, 3> satellites;
    for (auto& satellite : satellites)
        satellite = {std::numbers::pi, 60.0 * RadiansPerDegree,
                     true}; // due south: the shadow at the sun's north
    const SunSheet sun = ComputeSunSheet(-23.5 * RadiansPerDegree, 0.0, satellites, {2026, 12, 21}, 0, 2.0);
    const auto& shadow = sun.satellites[0].shadow;
    ASSERT_TRUE(shadow.has_value());
    EXPECT_TRUE(shadow->sunUp);
    EXPECT_TRUE(shadow->nearZenith);
    EXPECT_FALSE(shadow->Offered());
    EXPECT_GT(shadow->sunElevationDeg, 89.8);
    const Json json = SunJson(sun);
    EXPECT_TRUE(json["Satellites"].AsArray()[0]["ShadowTime"].IsNull());
    EXPECT_GT(json["Satellites"].AsArray()[0]["ShadowSunElevation"].AsNumber(), 89.8);
    const SunSheetText text = MakeSunSheetText(sun, {2026, 12, 21}, {});
    EXPECT_EQ(text.moments.rows[0][1], "солнце почти в зените");
}

// Each passage: every minute from its start to its end within half the
// beam, the ones either side outside it, and its peak the closest of them.
TEST(SunTransits, ThePeakIsTheClosestOfItsMinutes) {
    const double halfBeam = BeamwidthDeg(Dish{}) / 2.0;
    int transits = 0;
    for (const Site& site : Sites) {
        const SunSheet sun = SunOf(site);
        const auto satellites = SatellitesSeenFrom(site);
        for (std::size_t i = 0; i < 3; ++i) {
            for (const SunTransit& t : sun.satellites[i].transits) {
                ++transits;
                const auto separation = [&](double unixSeconds) {
                    const SolarPosition p = SolarPositionAtUnixTime(unixSeconds, ObserverAt(site));
                    return AngleBetween(p.azimuthDeg, p.airlessElevationDeg, satellites[i]);
                };
                EXPECT_GT(separation(t.startUnixSeconds - 60.0), halfBeam);
                EXPECT_GT(separation(t.endUnixSeconds + 60.0), halfBeam);
                EXPECT_NEAR(separation(t.peakUnixSeconds), t.separationDeg, 1e-5);
                double closest = t.startUnixSeconds;
                for (double minute = t.startUnixSeconds; minute <= t.endUnixSeconds; minute += 60.0) {
                    EXPECT_LE(separation(minute), halfBeam);
                    if (separation(minute) < separation(closest))
                        closest = minute;
                }
                EXPECT_EQ(closest, t.peakUnixSeconds);
                EXPECT_LE(t.startUnixSeconds, t.peakUnixSeconds);
                EXPECT_LE(t.peakUnixSeconds, t.endUnixSeconds);
            }
        }
    }
    EXPECT_GE(transits, 100);
}

// Around the equinoxes, a few days each for a 0.9 m dish at 11.7 GHz; more
// for a smaller dish's wider beam; none for a satellite below the horizon.
TEST(SunTransits, TwoSeasonsAYearWidenedByAWiderBeam) {
    const Site minsk = Sites[0];
    const SunSheet sun = SunOf(minsk);
    for (const SunSatellite& s : sun.satellites) {
        ASSERT_GE(s.transits.size(), 8u);
        EXPECT_LE(s.transits.size(), 14u);
        const CalendarDate first = LocalDate(s.transits.front().peakUnixSeconds, minsk.offsetMinutes);
        const CalendarDate last = LocalDate(s.transits.back().peakUnixSeconds, minsk.offsetMinutes);
        EXPECT_TRUE((first.year == 2027 && first.month == 2) || (first.month == 3 && first.day < 5))
            << IsoDate(first);
        EXPECT_EQ(last.year, 2027);
        EXPECT_EQ(last.month, 10);
    }
    const SunSheet wide = SunOf(minsk, BeamwidthDeg(Dish{0.45, 11.7}));
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_GT(wide.satellites[i].transits.size(), sun.satellites[i].transits.size() + 4);
    const Site belowHorizon{60.0, 10.0, {10.0, 13.0, -90.0}, {2026, 12, 16}, 60};
    const SunSheet hidden = SunOf(belowHorizon);
    EXPECT_TRUE(hidden.satellites[2].transits.empty());
    EXPECT_FALSE(hidden.satellites[1].transits.empty());
}

// On each arc day the sun's declination crosses the arc's, the classic
// mount's declination below the equator for a northern site.
TEST(ArcDays, TheSunsDeclinationCrossesTheArcsThatDay) {
    for (const Site& site : Sites) {
        const SunSheet sun = SunOf(site);
        EXPECT_DOUBLE_EQ(sun.arcDeclinationDeg,
                         -ClassicDeclination(site.latitudeDeg * RadiansPerDegree) / RadiansPerDegree);
        ASSERT_EQ(sun.arcDays.size(), 2u) << site.latitudeDeg;
        const long long first = DaysFromCivil(site.date);
        for (const CalendarDate& day : sun.arcDays) {
            const long long d = DaysFromCivil(day);
            EXPECT_GE(d, first);
            EXPECT_LT(d, first + 366);
            const double start = static_cast<double>(d) * 86400.0 - site.offsetMinutes * 60.0;
            const double before = SolarDeclinationAtUnixTime(start) - sun.arcDeclinationDeg;
            const double after = SolarDeclinationAtUnixTime(start + 86400.0) - sun.arcDeclinationDeg;
            EXPECT_LT(before * after, 0.0) << IsoDate(day);
        }
    }
}

class SunOnTheSheet : public ProgramWithForms {};

// The report's "Sun" and the sheet's texts for a program with --utc-offset.
TEST_F(SunOnTheSheet, TheReportAndTheTextsTellTheSameMoments) {
    Program program = Made();
    const StartOutcome outcome =
        program.Start({"s1=13", "s2=19,2", "s3=28,2", "b=52,6", "l=29,21", "--utc-offset=+03:00"});
    ASSERT_FALSE(outcome.refusal.has_value()) << *outcome.refusal;
    EXPECT_EQ(program.UtcOffset(), 180);
    program.SetLocalUtcOffset(60); // the face's zone does not overrule the option
    EXPECT_EQ(program.UtcOffset(), 180);
    const Json sun = program.Report()["Sun"];
    EXPECT_EQ(sun["UtcOffset"].AsString(), "+03:00");
    ASSERT_EQ(sun["Satellites"].AsArray().size(), 3u);
    const Json& centre = sun["Satellites"].AsArray()[1];
    EXPECT_EQ(centre["ShadowTime"].IsNull(), true);
    EXPECT_LT(centre["ShadowSunElevation"].AsNumber(), 0.0);
    EXPECT_EQ(centre["SunOverTime"].AsString(), "2026-12-16T13:52:21+03:00");
    EXPECT_NEAR(centre["SunOverElevation"].AsNumber(), 13.7155, 0.0001);
    const Json::Array& transits = centre["Transits"].AsArray();
    ASSERT_FALSE(transits.empty());
    for (const char* key : {"Start", "Peak", "End"})
        EXPECT_EQ(transits[0][key].AsString().substr(10, 1) + transits[0][key].AsString().substr(19),
                  "T+03:00");
    ASSERT_EQ(sun["ArcDays"].AsArray().size(), 2u);
    EXPECT_EQ(sun["ArcDays"].AsArray()[0].AsString(), "2027-03-01");
    EXPECT_EQ(sun["ArcDays"].AsArray()[1].AsString(), "2027-10-12");

    const Json text = program.SheetTextJson()["sun"];
    EXPECT_EQ(text["moments"]["rows"].AsArray()[2].AsArray()[2].AsString(), "13:52:21 (10:52:21 UTC)");
    EXPECT_EQ(text["moments"]["rows"].AsArray()[0].AsArray()[2].AsString(), "солнце под горизонтом");
    EXPECT_EQ(text["arc"].AsArray()[0].AsString(), "Солнце идет по дуге спутников (его склонение равно "
                                                   "склонению дуги, -7.49°): 2027-03-01, 2027-10-12.");
}

TEST_F(SunOnTheSheet, TheFacesZoneUnlessAnOffsetIsGivenAndAMalformedOneIsRefused) {
    Program program = Made();
    program.SetLocalUtcOffset(-300);
    ASSERT_FALSE(program.Start({}).refusal.has_value());
    EXPECT_EQ(program.Report()["Sun"]["UtcOffset"].AsString(), "-05:00");
    for (const char* option : {"--utc-offset=3", "--utc-offset=+15:00", "--utc-offset=", "--utc-offset"}) {
        Program refused = Made();
        refused.SetLocalUtcOffset(120);
        const StartOutcome outcome = refused.Start({option});
        ASSERT_TRUE(outcome.refusal.has_value()) << option;
        EXPECT_NE(outcome.refusal->find("utc-offset"), std::string::npos) << *outcome.refusal;
        EXPECT_EQ(refused.Report()["Sun"]["UtcOffset"].AsString(), "+02:00") << option;
    }
}

// A link carries the offset as the command line does, and the page's Share
// keeps it.
TEST_F(SunOnTheSheet, ALinksOffsetIsTakenAndShared) {
    const LinkArguments link = ArgumentsOfLink({{"b", "52,6"}, {"utc-offset", "+05:30"}});
    ASSERT_TRUE(link.notes.empty()) << link.notes[0];
    Program program = Made();
    program.SetLocalUtcOffset(60);
    ASSERT_FALSE(program.Start(link.arguments).refusal.has_value());
    EXPECT_EQ(program.Report()["Sun"]["UtcOffset"].AsString(), "+05:30");
    const LinkQuery shared = program.Link();
    EXPECT_EQ(shared.back(), (std::pair<std::string, std::string>{"utc-offset", "+05:30"}));
    Program plain = Made();
    ASSERT_FALSE(plain.Start({}).refusal.has_value());
    for (const auto& [key, value] : plain.Link())
        EXPECT_NE(key, "utc-offset");
}

} // namespace
