// Inputs far outside the designed ranges: no hang, no message, no "nan" or
// "inf" on the screen; and a solve that fails keeps the last good axis.
#include "main_window_fixture.h"

#include "core/engines/arc_scan.h"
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
        EXPECT_EQ(form->Session().SatLongitude[0], std::abs(typedValue) <= 180.0 ? typedValue : 80.0)
            << typed;
        EXPECT_LE(std::abs(Position("UpDown1")), 1800) << typed;
        EXPECT_TRUE(std::isfinite(form->Session().ConeAngle)) << typed;
        ExpectOnlyFiniteTexts(*form, typed);
    }
}

TEST_F(MainWindowTest, AFailedSolveShowsOneMessageAndKeepsTheAxis) {
    // Two satellites one unit in the last place apart: their directions differ,
    // but the elimination cancels exactly and the system is singular.
    Start();
    TypeInto("Edit1", "-49,5");
    TypeInto("Edit2", "49,499999999999993");
    const std::string axis = Label("LabelX0") + Label("LabelY0") + Label("LabelZ0") + Label("LabelUgol");
    const double cone = form->Session().ConeAngle;
    const Vector3 before = form->Session().AxisDir;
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
    EXPECT_EQ(form->Session().SatLongitude[1], -49.499999999999993);
    EXPECT_NE(form->Session().SatLongitude[1], form->Session().SatLongitude[0]);
    EXPECT_EQ(form->Session().ConeAngle, cone);
    EXPECT_EQ(form->Session().AxisDir.x, before.x);
    EXPECT_EQ(Label("LabelX0") + Label("LabelY0") + Label("LabelZ0") + Label("LabelUgol"), axis);
    // The per-satellite lines are those of the current satellites.
    EXPECT_NE(MemoText("Memo2"), "Цент.\n\n\n");
}

} // namespace
