// Inputs far outside the designed ranges: no hang, no message, no "nan" or
// "inf" on the screen; and a solve that fails keeps the last good axis.
#include "main_window_fixture.h"

#include "core/arc_scan.h"
#include "base/message_recorder.h"

#include <QRegularExpression>

namespace {

void ExpectOnlyFiniteTexts(const TForm1& form, const std::string& context) {
    const QRegularExpression notFinite(QStringLiteral("nan|inf"), QRegularExpression::CaseInsensitiveOption);
    for (const std::string& text : AllShownTexts(form))
        EXPECT_FALSE(QString::fromStdString(text).contains(notFinite)) << context << ": " << text;
}

TEST_F(MainWindowTest, HugeLongitudesShowOnlyNumbers) {
    for (const char* typed : {"1e308", "-1,7e308", "1e17", "123456789", "1e-300"}) {
        Start();
        PasteInto("Edit1", typed);
        // A number beyond the orbit's longitudes is not taken.
        const double typedValue = StrToFloat(typed);
        EXPECT_EQ(form->SatLongitude[0], std::abs(typedValue) <= 180.0 ? typedValue : 80.0) << typed;
        EXPECT_LE(std::abs(Position("UpDown1")), 1800) << typed;
        EXPECT_TRUE(std::isfinite(form->ConeAngle)) << typed;
        ExpectOnlyFiniteTexts(*form, typed);
    }
}

TEST(ArcScan, EveryStretchEnds) {
    const Vector3 site = SitePoint(DegToRad(52.1), DegToRad(29.35));
    const Vector3 axis{-0.01027, -0.005755, -0.99993};
    const struct {
        double left, centre, right;
        int evaluations;
    } cases[] = {
        {80.0, 28.2, -30.0, 1101}, // -29.9 up to about 80.1
        {170.0, 180.0, -170.0, 0}, // through 180°: both stretches, counted below
        {1e17, 0.0, -30.0, 3601},  // adding 0.1 no longer moves the longitude
        {-1e6, 0.0, 10.0, 3601},   // a stretch of many turns is cut at one
        {1e300, 5e299, -1e300, 3601},
    };
    for (const auto& c : cases) {
        const double longitudes[3] = {c.left, c.centre, c.right};
        const ArcScan scan = ScanConeDeviation(longitudes, 1.45178, axis, site);
        EXPECT_TRUE(scan.determinable);
        EXPECT_TRUE(std::isfinite(scan.maxDeviation));
        if (c.evaluations > 0) {
            EXPECT_EQ(scan.evaluations, c.evaluations) << c.left;
        } else { // -179.9..-170 and 170.1..180, each perhaps one step past its end
            EXPECT_NEAR(scan.evaluations, 201, 1);
        }
        EXPECT_LE(scan.evaluations, 2 * MaxStretchSamples);
    }
}

TEST(ArcScan, OrbitPointsStayOnTheOrbit) {
    for (double longitude : {1e308, -1.7976931348623157e308, 5.7e307, 80.0}) {
        const Vector3 p = OrbitPoint(longitude);
        EXPECT_NEAR(std::hypot(p.x, p.y), OrbitRadius, 1e-6) << longitude;
        EXPECT_EQ(p.z, 0.0);
    }
    EXPECT_EQ(OrbitPoint(80.0).x, SatellitePoint(80.0).x);
}

TEST_F(MainWindowTest, AFailedSolveShowsOneMessageAndKeepsTheAxis) {
    // Two satellites one unit in the last place apart: their directions differ,
    // but the elimination cancels exactly and the system is singular.
    Start();
    TypeInto("Edit1", "-49,5");
    TypeInto("Edit2", "49,499999999999993");
    const std::string axis = Label("LabelX0") + Label("LabelY0") + Label("LabelZ0") + Label("LabelUgol");
    const double cone = form->ConeAngle;
    const Vector3 before = form->AxisDir;
    {
        RecordingMessageHook messages;
        // The minus, typed last at the front, makes them neighbours.
        QLineEdit* edit = Control<QLineEdit>("Edit2");
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClicks(edit, QStringLiteral("-"));
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages()[0].caption, "Ошибка вычислений");
        EXPECT_EQ(messages.Messages()[0].text,
                  "Невозможно произвести вычисления матрицы - указаны калинеарные вектора");
    }
    EXPECT_EQ(form->SatLongitude[1], -49.499999999999993);
    EXPECT_NE(form->SatLongitude[1], form->SatLongitude[0]);
    EXPECT_EQ(form->ConeAngle, cone);
    EXPECT_EQ(form->AxisDir.x, before.x);
    EXPECT_EQ(Label("LabelX0") + Label("LabelY0") + Label("LabelZ0") + Label("LabelUgol"), axis);
    // The per-satellite lines are those of the current satellites.
    EXPECT_NE(MemoText("Memo2"), "Цент.\n\n\n");
}

} // namespace
