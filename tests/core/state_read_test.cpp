// What the page reads after an event is made again only for what changed (the
// sun's part of the sheet, the rounds' rows, the rounds' assessments carried
// into a program made anew): after every change of every input the state read
// shows what a program that never kept anything shows for the same inputs.
#include "base/number_text.h"
#include "base/text_catalogue.h"
#include "core/sessions/alignment_session.h"
#include "core/startup/link.h"
#include "core/program.h"
#include "core/engines/sun_sheet.h"
#include "core/startup/setup_file.h"
#include "program_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using StateRead = ProgramWithForms;

Json StateOf(Program& program) {
    return Json::Parse(program.TakePageState("").text).value_or(Json());
}

// The page's typical link: three satellites and a site.
const std::vector<std::string> TypicalLink{"s1=13", "s2=28,2", "s3=-30,0", "b=52,6", "l=29,21"};

// The sheet a program started afresh from `program`'s link (and the same
// local offset) shows: made with nothing kept from before.
std::string FreshSheet(const Program& program, const std::function<Program()>& made, int localOffset) {
    Program fresh = made();
    fresh.SetLocalUtcOffset(localOffset);
    EXPECT_FALSE(fresh.Start(ArgumentsOfLink(program.Link()).arguments).refusal);
    return StateOf(fresh)["sheet"].Dump();
}

// Every input of the sun's part of the sheet, changed one after another on a
// program that keeps what it made: each change shows on the sheet (the sun's
// moments or passages differ from before) and the whole sheet is the one a
// fresh program shows. Back to an earlier value too (a satellite's moments
// kept from an earlier sheet).
TEST_F(StateRead, EverySunInputShowsOnTheSheet) {
    const auto made = [this] { return Made(); };
    Program program = Made();
    int localOffset = 120;
    program.SetLocalUtcOffset(localOffset);
    ASSERT_FALSE(program.Start(TypicalLink).refusal);
    StateOf(program);
    struct Change {
        const char* input;
        std::function<void()> event;
    } changes[] = {
        {"left satellite", [&] { program.StepSatellite(Side::Left, +1); }},
        {"centre satellite", [&] { program.StepSatellite(Side::Centre, -1); }},
        {"right satellite", [&] { program.StepSatellite(Side::Right, +1); }},
        {"left satellite back", [&] { program.StepSatellite(Side::Left, -1); }},
        {"latitude", [&] { program.StepSiteLatitude(AnglePart::Degrees, +1); }},
        {"longitude", [&] { program.StepSiteLongitude(AnglePart::Minutes, +1); }},
        {"date", [&] { ASSERT_TRUE(program.SetDate({2027, 3, 20})); }},
        {"date's day", [&] { ASSERT_TRUE(program.SetDate({2027, 3, 21})); }},
        {"date's month", [&] { ASSERT_TRUE(program.SetDate({2027, 4, 21})); }},
        {"date's year", [&] { ASSERT_TRUE(program.SetDate({2028, 4, 21})); }},
        {"local offset", [&] { program.SetLocalUtcOffset(localOffset = -600); }},
        {"dish", [&] { ASSERT_EQ(program.SetAlignmentSetting(AlignmentSetting::Dish, {"1.8"}), ""); }},
        {"band", [&] { ASSERT_EQ(program.SetAlignmentSetting(AlignmentSetting::Band, {"C"}), ""); }},
        {"right satellite below the horizon",
         [&] { program.TypeSatellite(Side::Right, "-120"); }},
    };
    for (const Change& change : changes) {
        const std::string before = StateOf(program)["sheet"]["sun"].Dump();
        change.event();
        const Json sheet = StateOf(program)["sheet"];
        EXPECT_NE(sheet["sun"].Dump(), before) << change.input;
        EXPECT_EQ(sheet.Dump(), FreshSheet(program, made, localOffset)) << change.input;
    }
}

// The sun's moments and passages of a sheet, as numbers.
std::string Summary(const SunSheet& sun) {
    std::string out = std::to_string(sun.beamwidthDeg) + " " + std::to_string(sun.arcDays.size());
    for (const SunSatellite& satellite : sun.satellites) {
        for (const SunMoments* moments : {&satellite.shadow, &satellite.over})
            for (const SunMoment& moment : *moments) {
                // Appended piece by piece: GCC 12's optimiser takes " " + a
                // temporary string for overlapping copies (a false -Wrestrict).
                out += ' ';
                out += std::to_string(moment.unixSeconds);
            }
        for (const SunTransit& transit : satellite.transits) {
            out += ' ';
            out += std::to_string(transit.peakUnixSeconds);
        }
        out += ";";
    }
    return out;
}

// The sun sheet's maker, one input changed at a time (each satellite's
// bearing, elevation and horizon apart, as no face changes them): every sheet
// is the one made afresh.
TEST(SunSheetMaking, EachInputChangedAloneGivesTheFreshSheet) {
    struct Inputs {
        double latitudeRad = 0.9;
        double longitudeRad = 0.5;
        std::array<SunSatelliteInput, 3> satellites{
            SunSatelliteInput{2.9, 0.5, true}, SunSatelliteInput{3.2, 0.52, true}, SunSatelliteInput{3.6, 0.4, true}};
        CalendarDate date{2026, 12, 16};
        int offset = 120;
        Dish dish;
    } in;
    const std::function<void()> changes[] = {
        [&] { in.satellites[0].trueAzimuthRad = 2.5; },
        [&] { in.satellites[1].elevationRad = 0.2; },
        [&] { in.satellites[2].aboveHorizon = false; },
        [&] { in.satellites[2].aboveHorizon = true; },
        [&] { in.dish.diameterM = 2.4; },
        [&] { in.dish.frequencyGHz = 4.0; },
        [&] { in.latitudeRad = 0.7; },
        [&] { in.longitudeRad = 0.2; },
        [&] { in.date.day = 17; },
        [&] { in.offset = -600; },
    };
    SunSheetMaker maker;
    std::string before = Summary(maker.Make(in.latitudeRad, in.longitudeRad, in.satellites, in.date, in.offset, in.dish));
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        const std::string made =
            Summary(maker.Make(in.latitudeRad, in.longitudeRad, in.satellites, in.date, in.offset, in.dish));
        EXPECT_EQ(made, Summary(ComputeSunSheet(in.latitudeRad, in.longitudeRad, in.satellites, in.date, in.offset,
                                                in.dish)))
            << "change " << i;
        EXPECT_NE(made, before) << "change " << i;
        before = made;
    }
}

// The arc's sweep keeps the directions to its samples for the last site and
// arc: each sweep is the same whatever sweep came before it (another site,
// another west or east end).
TEST(ArcSweep, EachSweepIsTheSameWhateverCameBefore) {
    const AlignmentGeometry north = *GeometryFor(52.1, 29.35, {13.0, 28.2, -30.0});
    const AlignmentGeometry south = *GeometryFor(-33.9, 18.4, {13.0, 28.2, -30.0});
    const ErrorsDeg errors{0.2, 0.5, -0.3, 0.4};
    const struct {
        const AlignmentGeometry* geometry;
        ArcInUse arc;
    } sweeps[] = {
        {&north, {false, -30.0, 28.2}},
        {&south, {false, -30.0, 28.2}},
        {&south, {false, -20.0, 28.2}},
        {&south, {false, -20.0, 40.0}},
    };
    const auto text = [&](std::size_t i) {
        const ArcDeviation d = ArcDeviationFor(*sweeps[i].geometry, sweeps[i].arc, errors);
        std::string out = std::to_string(d.worstDeg);
        for (const auto& [longitude, deviation] : d.samples) {
            out += ' ';
            out += std::to_string(longitude);
            out += ':';
            out += std::to_string(deviation);
        }
        return out;
    };
    // Each sweep after one of another site and both ends other, and then
    // after each of the others.
    const AlignmentGeometry elsewhere = *GeometryFor(10.0, -60.0, {-50.0, -60.0, -70.0});
    std::vector<std::string> alone;
    for (std::size_t i = 0; i < std::size(sweeps); ++i) {
        ArcDeviationFor(elsewhere, {false, -75.0, -45.0}, errors);
        alone.push_back(text(i));
    }
    for (std::size_t i = 0; i < std::size(sweeps); ++i) {
        for (std::size_t j = 0; j < std::size(sweeps); ++j) {
            if (j == i)
                continue;
            ArcDeviationFor(elsewhere, {false, -75.0, -45.0}, errors);
            text(j);
            EXPECT_EQ(text(i), alone[i]) << "sweep " << i << " after " << j;
            EXPECT_NE(alone[i], alone[j]) << "sweeps " << i << " and " << j;
        }
    }
}

// A program with two rounds measured at the typical site.
void MeasureTwoRounds(Program& program) {
    ASSERT_FALSE(program.Start(TypicalLink).refusal);
    ASSERT_EQ(program.TypeReferenceDeviations({"0.3", "-0.2", "0.5"}), "");
    ASSERT_EQ(program.AlignmentMeasuredAgain("2027-01-01T10:00:00Z"), "");
    ASSERT_EQ(program.TypeReferenceDeviations({"0.1", "-0.1", "0.2"}), "");
    ASSERT_EQ(program.AlignmentMeasuredAgain("2027-01-01T10:20:00Z"), "");
}

// The rounds' rows of the page's state: sent when they changed (null while
// they are as the last state had them), and then as they are now, in the
// language now in use.
TEST_F(StateRead, TheRoundsRowsFollowTheRoundsTheSettingsAndTheLanguage) {
    Program program = Made();
    MeasureTwoRounds(program);
    const Json first = StateOf(program)["alignment"];
    ASSERT_EQ(first["rounds"]["rows"].AsArray().size(), 2u);
    EXPECT_EQ(first["rounds"]["rows"].AsArray()[1].AsArray()[2].AsString(), "0.10 / -0.10 / 0.20");
    EXPECT_EQ(first["chart"]["points"].AsArray().size(), 2u);

    // Nothing changed: neither is sent again; a tap elsewhere changes neither.
    Json same = StateOf(program)["alignment"];
    EXPECT_TRUE(same["rounds"].IsNull());
    EXPECT_TRUE(same["chart"].IsNull());
    program.StepSatellite(Side::Left, +1);
    program.StepSatellite(Side::Left, -1);
    same = StateOf(program)["alignment"];
    EXPECT_TRUE(same["rounds"].IsNull());
    EXPECT_EQ(same["headline"].AsString(), first["headline"].AsString());

    // A setting: every round assessed again (the turns now known).
    ASSERT_EQ(program.SetAlignmentSetting(AlignmentSetting::Rates, {"0.5", "0.5", "2"}), "");
    const Json rates = StateOf(program)["alignment"];
    ASSERT_EQ(rates["rounds"]["rows"].AsArray().size(), 2u);
    EXPECT_NE(rates["rounds"]["rows"].AsArray()[0].AsArray()[6].AsString().find(" об.)"), std::string::npos)
        << rates["rounds"].Dump();

    // The tolerance: the chart's target.
    ASSERT_EQ(program.SetAlignmentSetting(AlignmentSetting::TargetLoss, {"1"}), "");
    EXPECT_EQ(StateOf(program)["alignment"]["chart"]["target"].AsNumber(), 1.0);

    // Another round.
    ASSERT_EQ(program.TypeReferenceDeviations({"0.05", "0", "0.1"}), "");
    ASSERT_EQ(program.AlignmentMeasuredAgain("2027-01-01T10:40:00Z"), "");
    const Json third = StateOf(program);
    ASSERT_EQ(third["alignment"]["rounds"]["rows"].AsArray().size(), 3u);
    EXPECT_EQ(third["alignment"]["rounds"]["count"].AsNumber(), 3.0);
    EXPECT_EQ(third["alignment"]["rounds"]["rows"].AsArray()[2].AsArray()[1].AsString(), "10:40");
    EXPECT_EQ(third["sheet"]["alignment"]["rounds"]["rows"].AsArray().size(), 3u);

    // The language: other words.
    const TextTranslator before = SetTextTranslator([](const char*, const char* source) -> std::string {
        return std::strcmp(source, "Круг") == 0 ? "Round" : std::strcmp(source, "Готово") == 0 ? "Done" : source;
    });
    const Json english = StateOf(program);
    SetTextTranslator(before);
    ASSERT_TRUE(english["alignment"]["rounds"].IsObject());
    EXPECT_EQ(english["alignment"]["rounds"]["columns"].AsArray()[0].AsString(), "Round");
    EXPECT_EQ(english["alignment"]["rounds"]["rows"].AsArray()[1].AsArray()[6].AsString(), "Done");
    EXPECT_EQ(english["sheet"]["alignment"]["rounds"]["columns"].AsArray()[0].AsString(), "Round");
    EXPECT_EQ(english["sheet"]["alignment"]["rounds"]["rows"].AsArray()[1].AsArray()[6].AsString(), "Done");
    EXPECT_EQ(StateOf(program)["alignment"]["rounds"]["columns"].AsArray()[0].AsString(), "Круг");

    // A new installation: no rounds.
    program.AlignmentNewInstallation();
    const Json none = StateOf(program);
    ASSERT_TRUE(none["alignment"]["rounds"].IsObject());
    EXPECT_EQ(none["alignment"]["rounds"]["rows"].AsArray().size(), 0u);
    EXPECT_EQ(none["sheet"]["alignment"]["rounds"]["rows"].AsArray().size(), 0u);
}

// The rows of a session's rounds in the decimal separator in use, and again
// in another one.
TEST_F(StateRead, TheRoundsRowsFollowTheDecimalSeparator) {
    const AlignmentGeometry g = *GeometryFor(52.1, 29.35, {13.0, 28.2, -30.0});
    AlignmentSession session;
    session.Measure(g, {0.3, -0.2, 0.5}, 0.0, "2027-01-01T10:00:00Z");
    ASSERT_EQ(session.RoundRows().size(), 1u);
    EXPECT_EQ(session.RoundRows()[0][2], "0.30 / -0.20 / 0.50");
    SetDecimalSeparator(',');
    EXPECT_EQ(session.RoundRows()[0][2], "0,30 / -0,20 / 0,50");
    session.Measure(g, {0.1, 0.0, 0.2}, 0.0, "2027-01-01T10:05:00Z");
    SetDecimalSeparator('.');
    ASSERT_EQ(session.RoundRows().size(), 2u);
    EXPECT_EQ(session.RoundRows()[0][2], "0.30 / -0.20 / 0.50");
    EXPECT_EQ(session.RoundRows()[1][2], "0.10 / 0.00 / 0.20");
}

// What a program shows of its rounds: the report's advice and the rounds'
// texts.
std::string RoundsShown(Program& program) {
    return program.Report()["Alignment"].Dump() + program.AlignmentTextsJson()["rounds"].Dump() +
           program.AlignmentTextsJson()["chart"].Dump();
}

// A language switch makes the program anew and opens the state's setup in
// it, the rounds assessed as the earlier program assessed them: the same
// advice and rounds as a program that assessed them itself, also for a setup
// whose rounds, settings or satellites are not those the earlier program
// assessed (what was carried is then not taken for them).
TEST_F(StateRead, CarriedRoundsAreTakenOnlyForTheSameRounds) {
    Program earlier = Made();
    MeasureTwoRounds(earlier);
    const std::string setup = earlier.SetupFileText("roof", "");
    const auto replaced = [&setup](const std::string& from, const std::string& to) {
        std::string text = setup;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
        return text;
    };
    struct Case {
        const char* name;
        std::string setup;
    } cases[] = {
        {"the same rounds", setup},
        {"the first round otherwise", replaced("0.3,", "0.35,")},
        {"the second round otherwise", replaced("0.1,", "0.15,")},
        {"another dish", replaced("\"dishDiameterM\": 0.9", "\"dishDiameterM\": 1.2")},
        {"another tolerance", replaced("\"targetLossDb\": 0.5", "\"targetLossDb\": 1")},
        {"another satellite", replaced("\"satellites\": [13,", "\"satellites\": [13.5,")},
    };
    for (const Case& c : cases) {
        Program source = Made();
        MeasureTwoRounds(source);
        Program carried = Made();
        ASSERT_FALSE(carried.Start(ArgumentsOfLink(source.Link()).arguments).refusal);
        carried.TakeAssessedRounds(source);
        ASSERT_EQ(carried.OpenSetup(c.setup, "roof.helvarin.json"), "") << c.name;
        Program assessing = Made();
        ASSERT_FALSE(assessing.Start(ArgumentsOfLink(source.Link()).arguments).refusal);
        ASSERT_EQ(assessing.OpenSetup(c.setup, "roof.helvarin.json"), "") << c.name;
        EXPECT_EQ(RoundsShown(carried), RoundsShown(assessing)) << c.name;
        EXPECT_EQ(carried.Alignment().Rounds().size(), 2u) << c.name;
    }
}

} // namespace

// The working state carried into a program made anew without its file: the
// same setup (unknown fields of the setup opened before it, the error window,
// the settings, the rounds, the name and notes), the same page and report as
// the file's text written and opened there, the rounds taken from the earlier
// program with their assessments, also when the new program's language reads
// numbers with another decimal separator; and a state its file would refuse
// refused alike, the program left as started and the rounds where they were.
TEST_F(StateRead, AWorkingStateCarriedWithoutItsFileIsTheOneItsFileOpens) {
    const auto source = [this](Program& program) {
        MeasureTwoRounds(program);
        ASSERT_EQ(program.SetAlignmentSetting(AlignmentSetting::Dish, {"1,2"}), "");
        // A setup opened before, with fields this version does not know.
        std::string text = program.SetupFileText("roof", "north wall");
        text.insert(text.find('{') + 1, "\"laterField\": [1, 2],");
        text.insert(text.find("\"latitude\""), "\"laterSiteField\": \"kept\",");
        ASSERT_EQ(program.OpenSetup(text, "roof.helvarin.json"), "");
        ASSERT_EQ(program.TypeReferenceDeviations({"0.2", "-0.1", "0.1"}), "");
        ASSERT_EQ(program.AlignmentMeasuredAgain("2027-01-01T10:40:00Z"), "");
    };
    for (const char separator : {'.', ','}) {
        Program earlier = Made();
        source(earlier);
        const std::string file = earlier.SetupFileText("roof", "north wall");
        ASSERT_NE(file.find("laterSiteField"), std::string::npos);
        // All that is read of the earlier program is read before the switch.
        const std::vector<std::string> link = ArgumentsOfLink(earlier.Link()).arguments;
        earlier.HoldWorkingSetup("roof", "north wall");
        SetDecimalSeparator(separator);
        Program opened = Made();
        ASSERT_FALSE(opened.Start(link).refusal);
        ASSERT_EQ(opened.OpenSetup(file, "roof.helvarin.json"), "");
        Program carried = Made();
        ASSERT_FALSE(carried.Start(link).refusal);
        ASSERT_EQ(carried.OpenSetupOf(earlier, "roof.helvarin.json"), "") << separator;
        EXPECT_EQ(carried.SetupFileText("roof", "north wall"), file);
        EXPECT_EQ(carried.Alignment().Rounds().size(), 3u);
        EXPECT_EQ(earlier.Alignment().Rounds().size(), 0u);
        EXPECT_EQ(carried.OpenedSetup().Dump(), opened.OpenedSetup().Dump());
        EXPECT_EQ(RoundsShown(carried), RoundsShown(opened));
        EXPECT_EQ(carried.TakePageState("").text, opened.TakePageState("").text) << separator;
        SetDecimalSeparator('.');
    }

    // A name longer than a file may hold: refused as its file is.
    Program long_ = Made();
    source(long_);
    const std::string name(LargestSetupNameCharacters + 1, 'n');
    Program fromText = Made();
    ASSERT_FALSE(fromText.Start(ArgumentsOfLink(long_.Link()).arguments).refusal);
    const std::string refusal = fromText.OpenSetup(long_.SetupFileText(name, ""), "n.helvarin.json");
    ASSERT_NE(refusal, "");
    long_.HoldWorkingSetup(name, "");
    Program refused = Made();
    ASSERT_FALSE(refused.Start(ArgumentsOfLink(long_.Link()).arguments).refusal);
    EXPECT_EQ(refused.OpenSetupOf(long_, "n.helvarin.json"), refusal);
    EXPECT_EQ(long_.Alignment().Rounds().size(), 3u);
    EXPECT_EQ(refused.TakePageState("").text, fromText.TakePageState("").text);
}
