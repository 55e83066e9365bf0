// The main window's events in the program's terms, as both faces send them:
// the page's (a step, a typed text, a row) and the desktop's, whose designed
// controls move their own models first (a step done, a list's field edited),
// each reaching the session's handler of its own satellite.
// The texts are the program's own (Russian); the decimal separator a point.
#include "core/program.h"
#include "program_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using MainWindowEventsTest = ProgramWithForms;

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
TEST_F(MainWindowEventsTest, AListsTypedTextTakesTheSatelliteItFinds) {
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
TEST_F(MainWindowEventsTest, AStepDoneByTheFacesControlIsThePagesStep) {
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

} // namespace
