// The windows' events in the program's terms, as both faces send them: the
// page's (a step, a typed text, a row) and the desktop's, whose designed
// controls move their own models first (a step done, a list's field edited),
// each reaching the session's handler of its own satellite, error or
// deviation.
// The texts are the program's own (Russian); the decimal separator a point.
#include "core/program.h"
#include "program_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using WindowEventsTest = ProgramWithForms;

std::string SatelliteEdit(Program& program, Side side) {
    const EditState* edits[3] = {&program.Main().Edit1, &program.Main().Edit2, &program.Main().Edit3};
    return edits[static_cast<int>(side)]->Text();
}

UpDownModel& SatelliteUpDown(Program& program, Side side) {
    UpDownModel* upDowns[3] = {&program.Main().UpDown1, &program.Main().UpDown2, &program.Main().UpDown3};
    return *upDowns[static_cast<int>(side)];
}

// A list's field typed and Enter: the first satellite its text finds is that
// side's, and the other two keep theirs.
TEST_F(WindowEventsTest, AListsTypedTextTakesTheSatelliteItFinds) {
    for (const Side side : {Side::Left, Side::Centre, Side::Right}) {
        Program program = Made();
        program.Start({"s1=13", "s2=5", "s3=-30"});
        const std::string before[3] = {SatelliteEdit(program, Side::Left), SatelliteEdit(program, Side::Centre),
                                       SatelliteEdit(program, Side::Right)};
        MainWindowEvents events(program.Main());
        events.ChangeSatelliteList(side, -1, "Astra 1H");
        events.TakeFoundSatellite(side);
        for (const Side other : {Side::Left, Side::Centre, Side::Right})
            EXPECT_EQ(SatelliteEdit(program, other),
                      other == side ? std::string("19.2") : before[static_cast<int>(other)])
                << static_cast<int>(side);
    }
}

// A step done by the face's own up-down, then its click, shows what the
// page's step shows.
TEST_F(WindowEventsTest, AStepDoneByTheFacesControlIsThePagesStep) {
    for (const Side side : {Side::Left, Side::Centre, Side::Right}) {
        Program page = Made();
        page.Start({"s1=13", "s2=5", "s3=-30"});
        page.StepSatellite(side, -1);
        Program desktop = Made();
        desktop.Start({"s1=13", "s2=5", "s3=-30"});
        const std::string started = SatelliteEdit(desktop, side);
        SatelliteUpDown(desktop, side).StepBy(-1);
        MainWindowEvents(desktop.Main()).SatelliteStepped(side);
        for (const Side other : {Side::Left, Side::Centre, Side::Right})
            EXPECT_EQ(SatelliteEdit(desktop, other), SatelliteEdit(page, other)) << static_cast<int>(side);
        EXPECT_NE(SatelliteEdit(desktop, side), started);
    }
}

// An error's or a deviation's up-down stepped by the face's own control, then
// its click: of the errors, or of the deviations, that field alone moves by
// the step (the others follow from them).
TEST_F(WindowEventsTest, AnErrorStepDoneByTheFacesControlMovesItsFieldAlone) {
    const struct {
        const char* edit;
        UpDownModel ErrorSession::*upDown;
        void (*stepped)(ErrorWindowEvents&);
    } cases[] = {
        {"Edit1", &ErrorSession::UpDown1, [](ErrorWindowEvents& e) { e.ErrorStepped(ErrorInput::MastTilt); }},
        {"Edit2", &ErrorSession::UpDown2, [](ErrorWindowEvents& e) { e.ErrorStepped(ErrorInput::AxisElevation); }},
        {"Edit3", &ErrorSession::UpDown3, [](ErrorWindowEvents& e) { e.ErrorStepped(ErrorInput::AxisAzimuth); }},
        {"Edit4", &ErrorSession::UpDown4, [](ErrorWindowEvents& e) { e.ErrorStepped(ErrorInput::Declination); }},
        {"EditReper1", &ErrorSession::UpDownReper1,
         [](ErrorWindowEvents& e) { e.ReferenceDeviationStepped(Side::Left); }},
        {"EditReper2", &ErrorSession::UpDownReper2,
         [](ErrorWindowEvents& e) { e.ReferenceDeviationStepped(Side::Centre); }},
        {"EditReper3", &ErrorSession::UpDownReper3,
         [](ErrorWindowEvents& e) { e.ReferenceDeviationStepped(Side::Right); }},
    };
    for (const auto& c : cases) {
        Program program = Made();
        program.Start({});
        ASSERT_TRUE(program.OpenErrorWindow());
        (program.Errors().*c.upDown).StepBy(1);
        ErrorWindowEvents events(program.Errors());
        c.stepped(events);
        const Json report = program.Report();
        const auto deviation = [](const char* edit) { return std::string(edit).rfind("EditReper", 0) == 0; };
        for (const auto& other : cases) {
            if (deviation(other.edit) != deviation(c.edit))
                continue;
            EXPECT_EQ(report["Form2"]["controls"][other.edit]["text"].AsString(),
                      other.edit == c.edit ? "0.1" : "0")
                << c.edit << " " << other.edit;
        }
    }
}

// The step box's field as the face's box holds it after the user typed: the
// steps that follow are of that size.
TEST_F(WindowEventsTest, AStepTypedIntoTheFacesBoxIsTheSteps) {
    Program program = Made();
    program.Start({});
    ASSERT_TRUE(program.OpenErrorWindow());
    ErrorWindowEvents events(program.Errors());
    events.ChangeStep(program.Errors().ComboBoxTochost.current, "0.05");
    program.Errors().UpDown2.StepBy(1);
    events.ErrorStepped(ErrorInput::AxisElevation);
    EXPECT_EQ(program.Report()["Form2"]["controls"]["Edit2"]["text"].AsString(), "0.05");
}

} // namespace
