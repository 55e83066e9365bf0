// The sun's part of the field sheet: the local time's offset, the shadow
// bearings, the passages through the beam and the days along the arc, each
// checked against the solar position itself, and the texts a user reads.
#include "core/engines/alignment.h"
#include "core/engines/sun_sheet.h"
#include "core/views/sun_sheet_text.h"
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

SunSheet SunOf(const Site& site, const Dish& dish = Dish{}) {
    return ComputeSunSheet(site.latitudeDeg * RadiansPerDegree, site.longitudeDeg * RadiansPerDegree,
                           SatellitesSeenFrom(site), site.date, site.offsetMinutes, dish);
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
            std::vector<std::pair<const SunMoment*, double>> moments;
            for (const SunMoment& moment : sun.satellites[i].shadow)
                moments.emplace_back(&moment, bearing + 180.0);
            for (const SunMoment& moment : sun.satellites[i].over)
                moments.emplace_back(&moment, bearing);
            for (const auto& [moment, target] : moments) {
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

// Each moment is the whole second nearest the sun's crossing of the
// bearing: the seconds either side leave the bearing farther off. Among the
// sites, one where the sun stands at 78° and turns 0.03° a second.
TEST(SunMoments, EachIsTheWholeSecondNearestTheCrossing) {
    std::vector<Site> sites(std::begin(Sites), std::end(Sites));
    sites.push_back({29.0 + 8.0 / 60.0, 113.3, {133.7, 123.2, 121.5}, {2005, 5, 16}, 465});
    int moments = 0;
    for (const Site& site : sites) {
        const SunSheet sun = SunOf(site);
        const auto satellites = SatellitesSeenFrom(site);
        for (std::size_t i = 0; i < 3; ++i) {
            const double bearing = satellites[i].trueAzimuthRad / RadiansPerDegree;
            const std::pair<const SunMoments&, double> kinds[] = {{sun.satellites[i].shadow, bearing + 180.0},
                                                                  {sun.satellites[i].over, bearing}};
            for (const auto& kind : kinds) {
                const double target = kind.second;
                for (const SunMoment& moment : kind.first) {
                    const auto offset = [&](double unixSeconds) {
                        return AzimuthOffset(SolarPositionAtUnixTime(unixSeconds, ObserverAt(site)).azimuthDeg,
                                             target);
                    };
                    EXPECT_LE(offset(moment.unixSeconds), offset(moment.unixSeconds - 1.0))
                        << site.latitudeDeg << " " << i << " " << LocalIsoTime(moment.unixSeconds, 0);
                    EXPECT_LE(offset(moment.unixSeconds), offset(moment.unixSeconds + 1.0))
                        << site.latitudeDeg << " " << i << " " << LocalIsoTime(moment.unixSeconds, 0);
                    ++moments;
                }
            }
        }
    }
    EXPECT_GE(moments, 30);
}

// Where the sun turns back short of the zenith's bearing it crosses some
// bearings twice in daylight: at 20° N at midsummer the morning sun swings
// north-east to 77.6° and back, past the shadow's bearing of a satellite at
// 254°. Both moments are offered, in order (the texts with a decimal point).
class SunMomentTexts : public ProgramWithForms {};

TEST_F(SunMomentTexts, TwoCrossingsInDaylightAreBothOffered) {
    const Site tropic{20.0, 0.0, {-50.0, 0.0, 30.0}, {2026, 6, 21}, 0};
    const SunSheet sun = SunOf(tropic);
    const SunMoments& shadow = sun.satellites[0].shadow;
    ASSERT_EQ(shadow.size(), 2u);
    EXPECT_EQ(LocalIsoTime(shadow[0].unixSeconds, 0), "2026-06-21T07:45:09+00:00");
    EXPECT_EQ(LocalIsoTime(shadow[1].unixSeconds, 0), "2026-06-21T10:58:26+00:00");
    EXPECT_TRUE(shadow[0].Offered() && shadow[1].Offered());
    const SunSheetText text = MakeSunSheetText(sun, tropic.date, {});
    EXPECT_EQ(text.moments.rows[0][1], "07:45:09 (07:45:09 UTC); 10:58:26 (10:58:26 UTC)");
    EXPECT_EQ(text.moments.rows[1][1], "30.81°; 74.90°");
    const Json json = SunJson(sun)["Satellites"].AsArray()[0];
    EXPECT_EQ(json["ShadowTime"].AsString(), "2026-06-21T07:45:09+00:00");
    ASSERT_EQ(json["ShadowMoments"].AsArray().size(), 2u);
    EXPECT_EQ(json["ShadowMoments"].AsArray()[1]["Time"].AsString(), "2026-06-21T10:58:26+00:00");
    EXPECT_NEAR(json["ShadowMoments"].AsArray()[1]["SunElevation"].AsNumber(), 74.898, 0.001);
}

// At the tropic on the solstice the sun passes a few hundredths of a degree
// from the zenith at noon: its bearing sweeps through north within seconds,
// and the shadow there is a dot. Named, not offered.
TEST(SunMoments, NearTheZenithTheMomentIsNamedNotOffered) {
    std::array<SunSatelliteInput, 3> satellites;
    for (auto& satellite : satellites)
        satellite = {std::numbers::pi, 60.0 * RadiansPerDegree,
                     true}; // due south: the shadow at the sun's north
    const SunSheet sun = ComputeSunSheet(-23.5 * RadiansPerDegree, 0.0, satellites, {2026, 12, 21}, 0, Dish{});
    ASSERT_EQ(sun.satellites[0].shadow.size(), 1u);
    const SunMoment* shadow = &sun.satellites[0].shadow.front();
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

// Where the sun's bearing turns back, a bearing just short of the turn is
// crossed twice within minutes: both crossings are found. At 20° N at
// midsummer the morning sun's bearing turns back at about 77.6°; the
// bearings a few hundredths short of the turn (found here second by second)
// are crossed twice within a few minutes.
TEST(SunMoments, BothCrossingsOfABearingNearItsTurnAreFound) {
    // The clock five minutes ahead: the turn, at 09:50 UTC, falls between
    // the day's whole ten minutes.
    const Site tropic{20.0, 0.0, {0.0, 0.0, 0.0}, {2026, 6, 21}, 5};
    const double dayStart = static_cast<double>(DaysFromCivil(tropic.date)) * 86400.0;
    double turn = 0.0;
    double turnTime = dayStart;
    for (double t = dayStart + 5 * 3600.0; t < dayStart + 12 * 3600.0; t += 1.0) {
        const double azimuth = SolarPositionAtUnixTime(t, ObserverAt(tropic)).azimuthDeg;
        if (azimuth < 180.0 && azimuth > turn) {
            turn = azimuth;
            turnTime = t;
        }
    }
    ASSERT_NEAR(turn, 77.6, 0.2);
    for (const double shortBy : {0.0001, 0.002, 0.01, 0.05}) {
        std::array<SunSatelliteInput, 3> satellites;
        for (auto& satellite : satellites)
            satellite = {(turn - shortBy + 180.0) * RadiansPerDegree, 30.0 * RadiansPerDegree, true};
        const SunSheet sun = ComputeSunSheet(tropic.latitudeDeg * RadiansPerDegree, 0.0, satellites, tropic.date,
                                             tropic.offsetMinutes, Dish{});
        const SunMoments& shadow = sun.satellites[0].shadow;
        ASSERT_EQ(shadow.size(), 2u) << shortBy;
        EXPECT_LT(shadow[0].unixSeconds, turnTime) << shortBy;
        EXPECT_GT(shadow[1].unixSeconds, turnTime) << shortBy;
        for (const SunMoment& moment : shadow) {
            EXPECT_TRUE(moment.Offered()) << shortBy;
            EXPECT_LT(AzimuthOffset(SolarPositionAtUnixTime(moment.unixSeconds, ObserverAt(tropic)).azimuthDeg,
                                    turn - shortBy),
                      0.015)
                << shortBy;
        }
    }
}

// At the tropic at midsummer the sun crosses the shadow's bearing of a
// satellite at 304° before dawn and again nearly overhead at noon, too high
// to use: the sheet names the noon one, where the sun does stand.
TEST(SunMoments, ANoonMomentTooHighIsNamedRatherThanOneAtNight) {
    const Site tropic{-23.0, 0.0, {-30.0, 0.0, 10.0}, {2026, 12, 21}, 0};
    const SunSheet sun = SunOf(tropic);
    ASSERT_EQ(sun.satellites[0].shadow.size(), 1u);
    const SunMoment& named = sun.satellites[0].shadow.front();
    EXPECT_TRUE(named.sunUp);
    EXPECT_TRUE(named.nearZenith);
    EXPECT_GT(named.sunElevationDeg, 85.0);
    const SunSheetText text = MakeSunSheetText(sun, tropic.date, {});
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
    const SunSheet wide = SunOf(minsk, Dish{0.45, 11.7});
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_GT(wide.satellites[i].transits.size(), sun.satellites[i].transits.size() + 4);
    const Site belowHorizon{60.0, 10.0, {10.0, 13.0, -90.0}, {2026, 12, 16}, 60};
    const SunSheet hidden = SunOf(belowHorizon);
    EXPECT_TRUE(hidden.satellites[2].transits.empty());
    EXPECT_FALSE(hidden.satellites[1].transits.empty());
}

// Where the clock is far from the sun's time the sun passes through a beam
// near local midnight: every passage is found wherever the day's boundary
// falls, the same instants whatever the offset (at 140° E with the clock at
// -01:31 the left satellite's passages peak within a minute of midnight).
TEST(SunTransits, APassageAtLocalMidnightIsKept) {
    Site site{14.7, 140.1667, {156.8, 122.2, 89.8}, {2054, 9, 20}, -91};
    const SunSheet atMidnight = SunOf(site);
    std::vector<std::string> days;
    for (const SunTransit& t : atMidnight.satellites[0].transits)
        days.push_back(LocalIsoTime(t.peakUnixSeconds, site.offsetMinutes).substr(0, 16));
    EXPECT_EQ(days, (std::vector<std::string>{"2054-09-26T23:42", "2054-09-27T23:41", "2054-09-28T23:41",
                                              "2054-09-29T23:41", "2054-09-30T23:40", "2055-03-12T00:00",
                                              "2055-03-13T00:00", "2055-03-14T00:00", "2055-03-15T00:00",
                                              "2055-03-15T23:59"}));
    for (const int offset : {-90, 0, 540, -600}) {
        site.offsetMinutes = offset;
        const SunSheet other = SunOf(site);
        for (std::size_t i = 0; i < 3; ++i) {
            ASSERT_EQ(other.satellites[i].transits.size(), atMidnight.satellites[i].transits.size())
                << offset << " " << i;
            for (std::size_t k = 0; k < other.satellites[i].transits.size(); ++k)
                EXPECT_EQ(other.satellites[i].transits[k].peakUnixSeconds,
                          atMidnight.satellites[i].transits[k].peakUnixSeconds)
                    << offset << " " << i << " " << k;
        }
    }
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

// The passages are for the dish in force, whichever way it was given (the
// options, the assistant's settings, a setup), and the sheet names it: a
// 2.4 m dish in Ka band (0.44°) sees the sun a minute or two on two days a
// year.
TEST_F(SunOnTheSheet, ThePassagesAreForTheDishInForceNamedBesideThem) {
    Program given = Made();
    ASSERT_FALSE(given
                     .Start({"--date=2026-12-16", "--utc-offset=+02:00", "--dish=2.4", "--band=Ka",
                             "--reference=0.1,0,0"})
                     .refusal);
    const Json report = given.Report();
    const Json& dish = report["Sun"]["Dish"];
    EXPECT_EQ(dish["Diameter"].AsNumber(), 2.4);
    EXPECT_EQ(dish["Frequency"].AsNumber(), 20.0);
    EXPECT_EQ(dish["Beamwidth"].AsNumber(), report["Alignment"]["Beamwidth"].AsNumber());
    EXPECT_NEAR(dish["Beamwidth"].AsNumber(), 0.437, 0.001);
    for (const Json& satellite : report["Sun"]["Satellites"].AsArray()) {
        const Json::Array& transits = satellite["Transits"].AsArray();
        ASSERT_EQ(transits.size(), 2u);
        for (const Json& t : transits) {
            EXPECT_LE(t["Separation"].AsNumber(), 0.437 / 2.0);
            // Within the beam at one or two whole minutes.
            const std::string start = t["Start"].AsString();
            const std::string end = t["End"].AsString();
            EXPECT_EQ(start.substr(0, 14), end.substr(0, 14));
            EXPECT_LE(std::stoi(end.substr(14, 2)) - std::stoi(start.substr(14, 2)), 1) << start << " " << end;
        }
    }
    EXPECT_EQ(given.SheetTextJson()["sun"]["transitsTitle"].AsString(),
              "Солнце в луче антенны (зеркало 2.4 м, 20 ГГц: ширина луча 0.44°) за 12 месяцев с 2026-12-16; "
              "в пик шума антенна, наведенная верно, смотрит прямо на солнце:");

    // The assistant's settings as the page types them: a small C-band dish's
    // wide beam holds the sun for weeks.
    Program typed = Made();
    ASSERT_FALSE(typed.Start({"--date=2026-12-16"}).refusal);
    const std::size_t designed = typed.Report()["Sun"]["Satellites"].AsArray()[1]["Transits"].AsArray().size();
    ASSERT_EQ(typed.SetAlignmentSetting(AlignmentSetting::Dish, {"0.45"}), "");
    ASSERT_EQ(typed.SetAlignmentSetting(AlignmentSetting::Band, {"C"}), "");
    const Json wide = typed.Report()["Sun"];
    EXPECT_NEAR(wide["Dish"]["Beamwidth"].AsNumber(), BeamwidthDeg(Dish{0.45, 4.0}), 1e-12);
    EXPECT_GT(wide["Satellites"].AsArray()[1]["Transits"].AsArray().size(), 4 * designed);

    // A setup carries the dish.
    Program opened = Made();
    ASSERT_EQ(opened.OpenSetup(given.SetupFileText("", ""), "roof.helvarin.json"), "");
    EXPECT_EQ(opened.Report()["Sun"]["Dish"].Dump(false), dish.Dump(false));
    EXPECT_EQ(opened.Report()["Sun"]["Satellites"].AsArray()[0]["Transits"].AsArray().size(), 2u);
}

// The sites as a user reads them: the bearing's second nearest the
// crossing (11:36:36 holds the bearing to 0.0006°, 11:36:37 not to 0.015°),
// and a day moment offered where the same bearing is also crossed at night.
TEST_F(SunOnTheSheet, TheMomentsOfferedAreTheNearestSecondsInDaylight) {
    struct Case {
        std::vector<std::string> arguments;
        std::size_t satellite;
        const char* key;
        const char* time;
    };
    const Case cases[] = {
        {{"b=29,08", "l=113,18", "s1=133.7", "s2=123.2", "s3=121.5", "--date=2005-05-16", "--utc-offset=+07:45"},
         0, "SunOverTime", "2005-05-16T11:36:36+07:45"},
        {{"b=-16,23", "l=-48,43", "s1=-26.1", "s2=-42.9", "s3=-100.9", "--date=2020-01-09",
          "--utc-offset=+06:45"},
         1, "ShadowTime", "2020-01-09T22:15:46+06:45"},
    };
    for (const Case& c : cases) {
        Program program = Made();
        ASSERT_FALSE(program.Start(c.arguments).refusal) << c.arguments[0];
        const Json report = program.Report();
        const Json& satellite = report["Sun"]["Satellites"].AsArray()[c.satellite];
        EXPECT_EQ(satellite[c.key].Dump(false), '"' + std::string(c.time) + '"') << c.arguments[0];
    }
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

// The passages' days on the sheet are the site's days at its offset from UTC:
// at -01:31 a passage peaking at 23:42 local time is on that day, although in
// UTC it is already the next.
TEST_F(SunOnTheSheet, ThePassagesDaysAreLocalDays) {
    Program program = Made();
    const StartOutcome outcome = program.Start({"b=14,42", "l=140,10", "s1=156.8", "s2=122.2", "s3=89.8",
                                                "--date=2054-09-20", "--utc-offset=-01:31"});
    ASSERT_FALSE(outcome.refusal.has_value()) << *outcome.refusal;
    const Json text = program.SheetTextJson();
    const Json::Array& rows = text["sun"]["transits"]["rows"].AsArray();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0].AsArray()[1].AsString(), "2054-09-26 – 2054-09-30");
    EXPECT_EQ(rows[1].AsArray()[1].AsString(), "2055-03-12 – 2055-03-15");
    const std::string peak = rows[0].AsArray()[2].AsString();
    EXPECT_EQ(peak.substr(0, 11), peak.substr(0, 10) + " ") << peak;
    EXPECT_NE(peak.find("UTC"), std::string::npos) << peak;
}
