// The site inputs: degrees and minutes stepped or typed, the minutes rules at
// zero degrees and at the poles, and the results that depend on the site.
#include "main_window_fixture.h"
#include "platform/input_mark.h"

#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

constexpr const char* LatDeg = "UpDownBreadthPlaceGradus";
constexpr const char* LatMin = "UpDownBreadthPlaceMinut";
constexpr const char* LonDeg = "UpDownLongitudePlaceGradus";
constexpr const char* LonMin = "UpDownLongitudePlaceMinut";

// The whole degrees of an angle text such as 54°57'.
int DegreesOf(const std::string& text) {
    return std::atoi(text.c_str());
}

std::string MemoLineOf(const std::string& memo, int line) {
    std::size_t start = 0;
    for (int i = 0; i < line; ++i)
        start = memo.find('\n', start) + 1;
    return memo.substr(start, memo.find('\n', start) - start);
}

TEST_F(MainWindowTest, MinutesFollowTheDegrees) {
    const struct {
        const char* name;
        const char* degreesEdit; // typed first
        const char* minutesEdit; // then typed, unless empty
        const char* upDown;      // then clicked
        int clicks;              // up when positive
        int degrees;
        int minutes;
        int minutesMin;
        double latitude; // degrees
    } cases[] = {
        {"1 down to 0, minutes stay", "1", "", LatDeg, -1, 0, 6, -59, 0.1},
        {"0, minutes down to -30", "0", "", LatMin, -36, 0, -30, -59, -0.5},
        {"from 0°-30' down to -1", "0", "-30", LatDeg, -1, -1, 0, 0, -1.0},
        {"from 0°-30' up to 1", "0", "-30", LatDeg, 1, 1, 0, 0, 1.0},
        {"up to the pole", "89", "", LatDeg, 1, 90, 0, 0, 90.0},
        {"down to the pole", "-89", "", LatDeg, -1, -90, 0, 0, -90.0},
        {"a step past the pole", "90", "", LatDeg, 1, 90, 0, 0, 90.0},
        {"south", "-33", "55", LatMin, 0, -33, 55, 0, -33.0 - 55.0 / 60},
        {"north", "33", "55", LatMin, 0, 33, 55, 0, 33.0 + 55.0 / 60},
    };
    for (const auto& c : cases) {
        Start();
        TypeInto("EditBreadthPlaceGradus", c.degreesEdit);
        if (*c.minutesEdit)
            TypeInto("EditBreadthPlaceMinut", c.minutesEdit);
        c.clicks > 0 ? ClickUp(c.upDown, c.clicks) : ClickDown(c.upDown, -c.clicks);
        EXPECT_EQ(Position(LatDeg), c.degrees) << c.name;
        EXPECT_EQ(Position(LatMin), c.minutes) << c.name;
        EXPECT_EQ(UpDown(LatMin)->Min(), c.minutesMin) << c.name;
        EXPECT_EQ(EditText("EditBreadthPlaceMinut"), std::to_string(c.minutes)) << c.name;
        EXPECT_NEAR(form->Session().SiteLatitude, DegToRad(c.latitude), 1e-15) << c.name;
        EXPECT_EQ(form->Session().SitePos.z,
                  SitePoint(form->Session().SiteLatitude, form->Session().SiteLongitude).z)
            << c.name;
    }
}

// Typed degrees that zero the minutes: writing the minutes' edit runs the
// site handler again from within itself, and the site that stays must be the
// one of the zeroed minutes, the same as the command line gives.
TEST_F(MainWindowTest, TypedDegreesThatZeroTheMinutesGiveTheSiteOfThoseDegrees) {
    const struct {
        const char* edit;
        const char* typed;
        const char* minutes;
        const char* preset;
    } cases[] = {{"EditBreadthPlaceGradus", "90", "EditBreadthPlaceMinut", "b=90"},
                 {"EditLongitudePlaceGradus", "180", "EditLongitudePlaceMinut", "l=180"}};
    for (const auto& c : cases) {
        Start({c.preset});
        const std::vector<std::string> expected = AllShownTexts(*form);
        const double latitude = form->Session().SiteLatitude;
        const double longitude = form->Session().SiteLongitude;
        Start(); // 52°6' north, 29°21' east
        TypeInto(c.edit, c.typed);
        EXPECT_EQ(EditText(c.minutes), "0") << c.typed;
        EXPECT_EQ(form->Session().SiteLatitude, latitude) << c.typed;
        EXPECT_EQ(form->Session().SiteLongitude, longitude) << c.typed;
        EXPECT_EQ(AllShownTexts(*form), expected) << c.typed;
    }
}

TEST_F(MainWindowTest, LongitudeMinutesVanishAtTheDateLine) {
    for (const char* degrees : {"179", "-179"}) {
        Start();
        TypeInto("EditLongitudePlaceGradus", degrees);
        degrees[0] == '-' ? ClickDown(LonDeg) : ClickUp(LonDeg);
        EXPECT_EQ(std::abs(Position(LonDeg)), 180);
        EXPECT_EQ(Position(LonMin), 0);
        EXPECT_NEAR(std::fabs(form->Session().SiteLongitude), DegToRad(180.0), 1e-15);
    }
}

// A minus before zero degrees is the west (or the south): London's 0°07' W
// typed as "-0" and "7", in either order, stays west, and the edits show
// what is computed (the minutes carry the sign below one degree).
TEST_F(MainWindowTest, AMinusBeforeZeroDegreesKeepsTheHemisphere) {
    const struct {
        const char* name;
        const char* degreesEdit;
        const char* minutesEdit;
        bool minutesFirst;
        double latitude, longitude; // degrees
    } cases[] = {
        {"London, degrees first", "EditLongitudePlaceGradus", "EditLongitudePlaceMinut", false, 52.1, -7.0 / 60},
        {"London, minutes first", "EditLongitudePlaceGradus", "EditLongitudePlaceMinut", true, 52.1, -7.0 / 60},
        {"south of the equator", "EditBreadthPlaceGradus", "EditBreadthPlaceMinut", false, -7.0 / 60, 29.35},
    };
    for (const auto& c : cases) {
        Start();
        if (c.minutesFirst) {
            TypeInto(c.degreesEdit, "0");
            TypeInto(c.minutesEdit, "7");
        }
        TypeInto(c.degreesEdit, "-0");
        TypeInto(c.minutesEdit, "7");
        EXPECT_EQ(EditText(c.degreesEdit), "-0") << c.name;
        EXPECT_EQ(EditText(c.minutesEdit), "-7") << c.name;
        EXPECT_NEAR(form->Session().SiteLatitude, DegToRad(c.latitude), 1e-15) << c.name;
        EXPECT_NEAR(form->Session().SiteLongitude, DegToRad(c.longitude), 1e-15) << c.name;
    }
    // Stepped east across zero, the site is east and the minus goes.
    Start();
    TypeInto("EditLongitudePlaceGradus", "-0");
    TypeInto("EditLongitudePlaceMinut", "1");
    ClickUp(LonMin, 2);
    EXPECT_EQ(EditText("EditLongitudePlaceGradus"), "0");
    EXPECT_EQ(EditText("EditLongitudePlaceMinut"), "1");
    EXPECT_NEAR(form->Session().SiteLongitude, DegToRad(1.0 / 60), 1e-15);
}

TEST_F(MainWindowTest, OutOfRangeDegreesKeepThePreviousSite) {
    Start();
    const std::string before = Label("LabelUgol");
    // Pasted in one go (typed, its first digit alone would be a valid 9).
    PasteInto("EditBreadthPlaceGradus", "95");
    EXPECT_EQ(EditText("EditBreadthPlaceGradus"), "95");
    EXPECT_EQ(Position(LatDeg), 52);
    EXPECT_DOUBLE_EQ(form->Session().SiteLatitude, DegToRad(52.1));
    EXPECT_EQ(Label("LabelUgol"), before);
    // Negative minutes away from zero degrees are out of range as well.
    PasteInto("EditLongitudePlaceMinut", "-5");
    EXPECT_EQ(Position(LonMin), 21);
    EXPECT_DOUBLE_EQ(form->Session().SiteLongitude, DegToRad(29.35));
}

TEST_F(MainWindowTest, OnTheEquatorTheAxisIsThePolarAxis) {
    Start({"b=0"});
    EXPECT_EQ(Label("LabelX0"), "X=0");
    EXPECT_EQ(Label("LabelY0"), "Y=0");
    EXPECT_EQ(Label("LabelZ0"), "Z=1");
    EXPECT_EQ(Label("LabelUgol"), "Угол конуса: 90°0'0\" (диклинации:0°0'0\")");
    EXPECT_EQ(Label("LabelUgolOS"), "Угол к полярной оси: 0°0'0\"");
    EXPECT_EQ(Label("LabelHorisont"), "Угол с поверхностью земли: 0°0'0\"");
    EXPECT_EQ(Label("LabelVertical"), "(Угол к отвесу: 90°0'0\")");
    EXPECT_EQ(Label("LabelNS"), "Угол от направления на юг: 0°0'0\"");
    EXPECT_EQ(form->Session().ConeAngle, HalfPiApprox);
}

TEST_F(MainWindowTest, JustNorthOfTheEquatorTheSolveRuns) {
    Start({"b=0,1"});
    EXPECT_EQ(Label("LabelUgol").rfind("Угол конуса: 89°", 0), 0u);
    // A tiny axis component is written in scientific notation.
    const std::string axis = Label("LabelX0") + Label("LabelY0");
    EXPECT_NE(axis.find('E'), std::string::npos) << axis;
}

TEST_F(MainWindowTest, UpToOneMinuteNorthTheAnglesCountFromNorth) {
    // Lines 1 and 3 of the southern form are the supplements of the northern
    // ones; between neighbouring sites the lines move far less than that.
    const auto minusHalfDegree = [this] {
        Start({"b=0,30"});
        ClickDown(LatMin, 60);
        EXPECT_EQ(Position(LatMin), -30);
    };
    const struct {
        std::function<void()> first;
        std::function<void()> second;
        bool supplements;
        std::vector<int> lines; // near the equator the azimuth of the centre
                                // satellite swings fast: compared only 1' apart
    } pairs[] = {
        {[this] { Start({"b=0,1"}); }, [this] { Start({"b=0,2"}); }, true, {1, 3}},
        {[this] { Start({"b=0,2"}); }, [this] { Start({"b=0,3"}); }, false, {1, 3}},
        {minusHalfDegree, [this] { Start({"b=-1"}); }, false, {1}},
    };
    for (const auto& pair : pairs) {
        pair.first();
        const std::string first = MemoText("Memo2");
        pair.second();
        const std::string second = MemoText("Memo2");
        for (int line : pair.lines) {
            const int a = DegreesOf(MemoLineOf(first, line));
            const int b = DegreesOf(MemoLineOf(second, line));
            if (pair.supplements)
                EXPECT_NEAR(a + b, 180, 2) << first << " / " << second;
            else
                EXPECT_NEAR(a, b, 2) << first << " / " << second;
        }
    }
}

// Far east of the centre and right satellites, which stand close together:
// the arc between the outer satellites leaves the cone by more than a minute
// (its smallest departure there is 0°0'0"), and the axis turns from due south
// by almost two minutes (179°58'12" between the horizontal directions).
// Worked out from the definitions apart from the program.
TEST_F(MainWindowTest, AwayFromTheSatellitesTheArcLeavesTheConeAndTheAxisTurnsFromSouth) {
    Start({"b=30", "l=60", "s2=-25"});
    EXPECT_EQ(Label("LabelUgol"), "Угол конуса: 85°36'48\" (диклинации:4°23'12\")");
    EXPECT_EQ(Label("LabelMaxDeviationCone"), "Отклонение от конуса: 0°1'13\"");
    EXPECT_EQ(Label("LabelNS"), "Угол от направления на юг: 0°1'48\" З");
}

TEST_F(MainWindowTest, FarNorthTheRightSatelliteSetsBelowTheHorizon) {
    Start({"b=75", "l=29"});
    EXPECT_FALSE(Shown("LabelGorisont1"));
    EXPECT_FALSE(Shown("LabelGorisont2"));
    EXPECT_TRUE(Shown("LabelGorisont3"));
    EXPECT_EQ(MemoLineOf(MemoText("Memo3"), 2).front(), '-');
    EXPECT_NE(MemoLineOf(MemoText("Memo1"), 2).front(), '-');
}

// 95 typed into the latitude degrees: the calculation keeps the previous
// degrees, and the edit says so until its text is valid again.
TEST_F(MainWindowTest, TextTheSiteCannotTakeIsMarked) {
    Start();
    TypeInto("EditBreadthPlaceGradus", "95");
    QLineEdit* degrees = Control<QLineEdit>("EditBreadthPlaceGradus");
    EXPECT_EQ(form->Session().SiteLatitude, DegToRad(9.1)); // "9" was taken on the way
    EXPECT_TRUE(IsMarkedInvalid(*degrees));
    EXPECT_EQ(degrees->toolTip(), "Целое число от -90 до 90");
    TypeInto("EditBreadthPlaceGradus", "45");
    EXPECT_FALSE(IsMarkedInvalid(*degrees));
    EXPECT_EQ(form->Session().SiteLatitude, DegToRad(45.1));

    // A satellite edit left empty keeps its longitude, marked too.
    ClearEdit("Edit2");
    EXPECT_TRUE(IsMarkedInvalid(*Control<QLineEdit>("Edit2")));
    EXPECT_EQ(form->Session().SatLongitude[1], 28.2);
}

// A site pasted from a map or a phone into the window's field for it: the
// site's edits and results take it to the nearest minute, the reading is
// named beside the field; a text that is no site is refused there, the field
// marked, and the site in force stays.
TEST_F(MainWindowTest, APastedSiteIsTakenAndNamedOrRefusedWithTheReason) {
    const struct {
        const char* field; // where it is pasted
        const char* text;
        const char* note;  // what the note beside the field begins with
        bool marked;
        const char* site[4]; // the degrees and minutes edits afterwards
    } cases[] = {
        {"EditPasteSite", "52°06'N 29°21'E", "Взято: 52°06′ с.ш. 29°21′ в.д.", false, {"52", "6", "29", "21"}},
        {"EditPasteSite", "-33.92 151.2", "Взято: 33°55′ ю.ш. 151°12′ в.д.", false, {"-33", "55", "151", "12"}},
        {"EditPasteSite", "geo:51.4779,-0.0015", "Взято: 51°29′ с.ш. 0°00′ в.д.", false, {"51", "29", "0", "0"}},
        {"EditPasteSite", "https://www.openstreetmap.org/?mlat=40.4&mlon=-3.7#map=12/40.4/-3.7",
         "Взято: 40°24′ с.ш. 3°42′ з.д.", false, {"40", "24", "-3", "42"}},
        {"EditPasteSite", "33.92S", "Взято: 33°55′ ю.ш.", false, {"-33", "55", "10", "0"}},
        {"EditPasteSite", "Минск", "Не координаты: «Минск»", true, {"10", "0", "10", "0"}},
        {"EditPasteSite", "151.2 -33.92", "Широта «151.2» больше 90°", true, {"10", "0", "10", "0"}},
        // A pair pasted into the latitude's degrees is the whole site.
        {"EditBreadthPlaceGradus", "52.1, 29.35", "Взято: 52°06′ с.ш. 29°21′ в.д.", false, {"52", "6", "29", "21"}},
        {"EditLongitudePlaceMinut", "N52.1 E29.35", "Взято: 52°06′ с.ш. 29°21′ в.д.", false, {"52", "6", "29", "21"}},
    };
    for (const auto& c : cases) {
        Start({"b=10,0", "l=10,0"});
        const std::string axisBefore = Label("LabelUgol");
        PasteInto(c.field, c.text);
        const std::string note = Control<QLabel>("LabelPasteSiteNote")->text().toStdString();
        EXPECT_EQ(note.substr(0, std::string(c.note).size()), c.note) << c.text << ": " << note;
        EXPECT_EQ(IsMarkedInvalid(*Control<QLineEdit>("EditPasteSite")), c.marked) << c.text;
        const char* edits[] = {"EditBreadthPlaceGradus", "EditBreadthPlaceMinut", "EditLongitudePlaceGradus",
                               "EditLongitudePlaceMinut"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(EditText(edits[i]), c.site[i]) << c.text << " " << edits[i];
        EXPECT_EQ(Label("LabelUgol") == axisBefore, c.marked) << c.text;
    }
}

// Typed a key at a time, the field waits for the whole site before it says
// anything; then Enter on what is no site refuses it.
TEST_F(MainWindowTest, APasteFieldTypedIntoWaitsForTheWholeSite) {
    Start({"b=10,0", "l=10,0"});
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QLineEdit* field = Control<QLineEdit>("EditPasteSite");
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("52.1"));
    EXPECT_FALSE(IsMarkedInvalid(*field));
    EXPECT_EQ(Control<QLabel>("LabelPasteSiteNote")->text(), "");
    EXPECT_EQ(EditText("EditBreadthPlaceGradus"), "10");
    QTest::keyClicks(field, QStringLiteral(", 29.35"));
    EXPECT_EQ(EditText("EditBreadthPlaceGradus"), "52");
    EXPECT_EQ(EditText("EditLongitudePlaceMinut"), "21");
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, QStringLiteral("52.1"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(IsMarkedInvalid(*field));
    EXPECT_EQ(Control<QLabel>("LabelPasteSiteNote")->text().toStdString().rfind("Одно число: широта или долгота?", 0), 0u);
    EXPECT_EQ(EditText("EditBreadthPlaceGradus"), "52");
}

} // namespace
