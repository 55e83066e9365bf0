// The window as it opens without parameters: its settings, the texts of the
// first result, the selected rows and the untouched edits.
#include "main_window_fixture.h"

#include <QFontInfo>
#include <QPushButton>

namespace {

// Pins the opening state to literal values. Each test calls Start() first, then reads the
// fixture's form either through controls found by object name or through Session(), the model
// behind them. GoogleTest builds a new fixture for every test, so nothing carries over from one to
// the next. Shown numbers use a decimal comma; in the session the satellite longitudes are in
// degrees, while the site and cone angles are in radians.
TEST_F(MainWindowTest, OpensWithTheResultForTheDefaultSiteAndSatellites) {
    Start();
    // The two angles in this label are complements: 83°10'52" and 6°49'8" add up to 90°. The
    // surface and plumb-line angles below pair up the same way.
    EXPECT_EQ(Label("LabelUgol"), "Угол конуса: 83°10'52\" (диклинации:6°49'8\")");
    EXPECT_EQ(Label("LabelUgolOS"), "Угол к полярной оси: 0°40'29\"");
    EXPECT_EQ(Label("LabelHorisont"), "Угол с поверхностью земли: 52°46'29\"");
    EXPECT_EQ(Label("LabelVertical"), "(Угол к отвесу: 37°13'31\")");
    // Only the leading digits are compared, so a change in later decimals passes. The prefix
    // agrees with the AxisDir.x of -0.01027 checked at the end.
    EXPECT_EQ(Label("LabelX0").substr(0, 9), "X=-0,0102");
    EXPECT_EQ(Label("LabelY0").substr(0, 10), "Y=-0,00575");
    EXPECT_EQ(Label("LabelZ0").substr(0, 9), "Z=-0,9999");
    // The largest departure from the cone of the arc between the outer
    // satellites; and the angle of the axis from due south, taken between
    // lines: the horizontal parts of the axis and of the polar axis point
    // nearly opposite ways, 179°59'53" apart as directions.
    EXPECT_EQ(Label("LabelMaxDeviationCone"), "Отклонение от конуса: 0°0'9\"");
    EXPECT_EQ(Label("LabelNS"), "Угол от направления на юг: 0°0'7\" В");
    for (const char* warning : {"LabelGorisont1", "LabelGorisont2", "LabelGorisont3"})
        EXPECT_FALSE(Shown(warning)) << warning;
    EXPECT_EQ(MemoText("Memo1"), "Лев.\n54°57'\n14°30'\n57°6'");
    EXPECT_EQ(MemoText("Memo2"), "Цент.\n1°16'\n30°24'\n1°27'");
    EXPECT_EQ(MemoText("Memo3"), "Прав.\n64°4'\n9°41'\n64°56'");
    // In degrees 1.45178 is about 83.181, the 83°10'52" of the first label.
    EXPECT_NEAR(form->Session().ConeAngle, 1.45178, 1e-5);
    EXPECT_NEAR(form->Session().AxisDir.x, -0.01027, 1e-5);
}

TEST_F(MainWindowTest, OpensWithTheMatchingRowsAndTheDesignedEdits) {
    Start();
    // An up-down counts tenths of a degree, so the edit text 28,2 goes with position 282 and -30,0
    // with -300.
    const struct {
        const char* combo;
        int row;
        const char* edit;
        const char* text;
        const char* upDown;
        int position;
    } groups[] = {{"ComboBox1", 45, "Edit1", "80,0", "UpDown1", 800},
                  {"ComboBox2", 80, "Edit2", "28,2", "UpDown2", 282},
                  {"ComboBox3", 116, "Edit3", "-30,0", "UpDown3", -300}};
    for (const auto& group : groups) {
        QComboBox* combo = Combo(group.combo);
        EXPECT_EQ(combo->count(), 176);
        EXPECT_EQ(combo->currentIndex(), group.row) << group.combo;
        // The current text is compared with the row's own text as well, because an index alone
        // would not show that the list displays something else.
        EXPECT_EQ(combo->currentText(), combo->itemText(group.row)) << group.combo;
        EXPECT_EQ(EditText(group.edit), group.text);
        EXPECT_EQ(Position(group.upDown), group.position);
    }
    EXPECT_TRUE(Combo("ComboBox1")->currentText().startsWith("Express AM2,MD1 "));
    EXPECT_TRUE(Combo("ComboBox1")->currentText().endsWith(" 80.0°E"));
    EXPECT_EQ(form->Session().SatLongitude[0], 80.0);
    EXPECT_EQ(form->Session().SatLongitude[1], 28.2);
    EXPECT_EQ(form->Session().SatLongitude[2], -30.0);
    const struct {
        const char* edit;
        const char* text;
    } site[] = {{"EditBreadthPlaceGradus", "52"},
                {"EditBreadthPlaceMinut", "6"},
                {"EditLongitudePlaceGradus", "29"},
                {"EditLongitudePlaceMinut", "21"}};
    for (const auto& field : site)
        EXPECT_EQ(EditText(field.edit), field.text);
    // 52°6' is 52 + 6/60 = 52.1 and 29°21' is 29 + 21/60 = 29.35. The comparison allows a few
    // units in the last place for the rounding of that sum.
    EXPECT_DOUBLE_EQ(form->Session().SiteLatitude, DegToRad(52.1));
    EXPECT_DOUBLE_EQ(form->Session().SiteLongitude, DegToRad(29.35));
}

TEST_F(MainWindowTest, WindowHasItsDesignedFrameAndFonts) {
    Start();
    EXPECT_EQ(form->size(), QSize(688, 453));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(form->windowTitle().toStdString(),
              " Расчет направления оси равноудаленной от направления на 3 геостационарных спутника");
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form->font().pixelSize(), 11);
    // QFontInfo describes the font really matched on this machine, whereas QFont would only repeat
    // what was requested.
    const QFontInfo listFont(Combo("ComboBox1")->font());
    EXPECT_TRUE(listFont.fixedPitch());
    EXPECT_EQ(listFont.pixelSize(), 11);
    // The length counts UTF-8 bytes: 17 Cyrillic letters take 34, the two spaces and the line
    // break 3 more, giving 37.
    EXPECT_EQ(MemoText("Memo4").substr(0, 37), "Координаты вектора \n");
    EXPECT_EQ(Control<QPlainTextEdit>("Memo4")->document()->blockCount(), 12);
}

TEST_F(MainWindowTest, ErrorSearchButtonWaitsForTheErrorWindow) {
    Start();
    auto* button = Control<QPushButton>("Button2");
    // The state before SetErrorWindowOpener has to be read first, since setting the opener is what
    // enables the button.
    EXPECT_FALSE(button->isEnabled());
    int opened = 0;
    form->SetErrorWindowOpener([&opened] { ++opened; });
    EXPECT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(opened, 1);
}

} // namespace
