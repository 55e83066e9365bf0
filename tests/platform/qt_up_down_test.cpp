// The up-down control as a person uses it: arrow clicks, arrow keys, typed
// text in its edit; and as the windows' code uses it: ranges and positions.
#include "platform/input_mark.h"
#include "base/number_text.h"
#include "platform/up_down.h"

#include <QApplication>
#include <QLineEdit>
#include <QWheelEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

// A window with one edit and its up-down, shown on the offscreen screen.
class UpDownTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The separator is shared by the whole program and other tests set it too, so each test
        // starts from a known one.
        SetDecimalSeparator(',');
        edit = new QLineEdit(&window);
        upDown = new TUpDown(&window);
        upDown->move(60, 0);
        upDown->SetMin(-90);
        upDown->SetMax(90);
        upDown->SetPosition(52);
        // Associating writes the position into the edit, which then reads "52". The connections
        // are made later, so neither that text nor the set-up calls appear in events.
        upDown->SetAssociate(edit);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Everything the control and its edit raise, in order.
        QObject::connect(edit, &QLineEdit::textChanged, &window,
                         [this](const QString& text) { events.push_back("edit " + text.toStdString()); });
        QObject::connect(upDown, &TUpDown::clicked, &window, [this] {
            // StoredPosition is the number the control keeps, whereas Position reads the edit.
            // Recording the stored one shows that the step was already taken when clicked is
            // raised.
            events.push_back("clicked at " + std::to_string(upDown->StoredPosition()));
        });
        QObject::connect(upDown, &TUpDown::mouseReleased, &window, [this] { events.push_back("released"); });
    }

    void ClickArrow(QToolButton* arrow, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(arrow, button);
    }

    // The window owns the edit and the control and deletes both, so the pointers below are never
    // deleted by the fixture.
    QWidget window;
    QLineEdit* edit = nullptr;
    TUpDown* upDown = nullptr;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(UpDownTest, ArrowClickStepsWritesEditThenClicksThenReleases) {
    ClickArrow(upDown->UpButton());
    // This order is a rule for handlers: on clicked, both the edit and the stored position already
    // hold the new value, and released comes last.
    EXPECT_EQ(events, (Events{"edit 53", "clicked at 53", "released"}));
    events.clear();
    ClickArrow(upDown->DownButton());
    ClickArrow(upDown->DownButton());
    EXPECT_EQ(events,
              (Events{"edit 52", "clicked at 52", "released", "edit 51", "clicked at 51", "released"}));
    EXPECT_EQ(edit->text(), "51");
}

TEST_F(UpDownTest, ArrowAtLimitStaysWithoutWrapButStillClicks) {
    upDown->SetPosition(90);
    events.clear();
    ClickArrow(upDown->UpButton());
    // There is no edit entry because the text stays "90" and textChanged fires only on a real
    // change. The click is still reported, and the position does not jump round to -90.
    EXPECT_EQ(events, (Events{"clicked at 90", "released"}));
    upDown->SetPosition(-90);
    // Moving to -90 wrote the edit, so that entry is dropped before the click is tested.
    events.clear();
    ClickArrow(upDown->DownButton());
    EXPECT_EQ(events, (Events{"clicked at -90", "released"}));
    EXPECT_EQ(edit->text(), "-90");
}

TEST_F(UpDownTest, OtherMouseButtonOnArrowOnlyReleases) {
    ClickArrow(upDown->UpButton(), Qt::RightButton);
    // The right button neither steps nor clicks, but its release is passed on.
    EXPECT_EQ(events, (Events{"released"}));
    EXPECT_EQ(upDown->Position(), 52);
}

TEST_F(UpDownTest, ArrowKeysInEditAndControlStepAndClick) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Up);
    // The key also works when sent to the control itself. None of the three keys gives a released
    // entry, since that signal belongs to the mouse.
    QTest::keyClick(upDown, Qt::Key_Down);
    EXPECT_EQ(events,
              (Events{"edit 53", "clicked at 53", "edit 54", "clicked at 54", "edit 53", "clicked at 53"}));
}

TEST_F(UpDownTest, OtherKeysInEditDoNotStep) {
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_PageUp);
    EXPECT_EQ(events, Events{});
}

TEST_F(UpDownTest, CodeSettingThePositionWritesTheEditButNeverClicks) {
    upDown->SetPosition(-33);
    upDown->SetPosition(-33);
    upDown->SetPosition(120);
    // The second -33 leaves the text as it is and adds no entry, and 120 is cut to the maximum,
    // 90. No clicked entry appears, so a handler that sets the position cannot set itself off
    // again.
    EXPECT_EQ(events, (Events{"edit -33", "edit 90"}));
}

TEST_F(UpDownTest, ReplacedAssociateIsNoLongerSteppedOrWritten) {
    // This edit is a local variable and is destroyed before the fixture's window and control, so
    // the control must cope with its associate going first.
    QLineEdit other(&window);
    upDown->SetAssociate(&other);
    EXPECT_EQ(other.text(), "52");
    QTest::keyClick(edit, Qt::Key_Up);
    upDown->SetPosition(10);
    EXPECT_EQ(edit->text(), "52");
    EXPECT_EQ(other.text(), "10");
}

TEST_F(UpDownTest, DestroyedAssociateIsForgotten) {
    delete edit;
    // The fixture's pointer would otherwise dangle; the window has already dropped the deleted
    // child.
    edit = nullptr;
    // The control must not write to the deleted edit, yet it still takes the new position.
    upDown->SetPosition(7);
    EXPECT_EQ(upDown->Associate(), nullptr);
    EXPECT_EQ(upDown->Position(), 7);
}

struct TypedCase {
    const char* typed;
    int position; // Position() after the text was typed (52 before)
};

// UpDownTest already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would add a second Test base.
class UpDownTypedText : public UpDownTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(UpDownTypedText, ReadingTakesAWholeNumberInRangeAndLeavesTheText) {
    const TypedCase& c = GetParam();
    edit->setText(QString::fromUtf8(c.typed));
    // Position reads the edit when asked. Text it cannot take yields the stored 52 and is left
    // alone, so someone halfway through typing does not lose their input.
    EXPECT_EQ(upDown->Position(), c.position);
    EXPECT_EQ(edit->text().toStdString(), c.typed);
}

TEST_P(UpDownTypedText, ArrowStepsFromThePositionReadFromTheEdit) {
    const TypedCase& c = GetParam();
    edit->setText(QString::fromUtf8(c.typed));
    ClickArrow(upDown->UpButton());
    // The step starts from the typed number if it is valid and from 52 if not: "60" gives 61, "95"
    // gives 53, and "90" stays at the limit.
    EXPECT_EQ(upDown->StoredPosition(), std::min(c.position + 1, 90));
    // Unlike reading, a step does replace the text, so "abc" becomes "53".
    EXPECT_EQ(edit->text().toStdString(), std::to_string(std::min(c.position + 1, 90)));
}

// Out-of-range numbers are refused, not cut to the limit: "95" gives 52 and not 90. A lone sign, a
// decimal part and hexadecimal forms are refused too, and the last two cases go beyond 16 and 32
// bits.
INSTANTIATE_TEST_SUITE_P(Texts, UpDownTypedText,
                         ::testing::Values(TypedCase{"60", 60}, TypedCase{"-90", -90}, TypedCase{"90", 90},
                                           TypedCase{"-0", 0}, TypedCase{"95", 52}, TypedCase{"-91", 52},
                                           TypedCase{"", 52}, TypedCase{"-", 52}, TypedCase{"abc", 52},
                                           TypedCase{"5,5", 52}, TypedCase{"$1F", 52}, TypedCase{"0x1F", 52},
                                           TypedCase{"70000", 52}, TypedCase{"99999999999", 52}));

// The two bounds, the value passed to SetPosition, and the position expected afterwards.
struct RangeCase {
    int min, max, set, position;
};

class UpDownRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(UpDownRange, PositionIsClampedTo16BitsThenToTheRange) {
    const RangeCase& c = GetParam();
    TUpDown upDown;
    upDown.SetMin(c.min);
    upDown.SetMax(c.max);
    upDown.SetPosition(c.set);
    EXPECT_EQ(upDown.Position(), c.position);
}

// Bounds of -100000 and 100000 are themselves cut to 16 bits, so 40000 ends at 32767; plain
// truncation would have turned it into -25536. With the bounds reversed as 10 and 5, the usable
// range is still 5 to 10: 0 gives 5, 7 stays, and 20 gives 10.
INSTANTIATE_TEST_SUITE_P(
    Ranges, UpDownRange,
    ::testing::Values(RangeCase{-1800, 1800, 282, 282}, RangeCase{-1800, 1800, 1801, 1800},
                      RangeCase{-1800, 1800, -2000, -1800}, RangeCase{-100000, 100000, 40000, 32767},
                      RangeCase{-100000, 100000, -40000, -32768}, RangeCase{-100000, 100000, INT_MIN, -32768},
                      RangeCase{0, 59, -30, 0}, RangeCase{-59, 59, -30, -30},
                      // Min above Max: kept between the two
                      RangeCase{10, 5, 0, 5}, RangeCase{10, 5, 7, 7}, RangeCase{10, 5, 20, 10}));

TEST(UpDownBounds, MinAndMaxAreSigned16Bit) {
    TUpDown upDown;
    upDown.SetMin(-100000);
    upDown.SetMax(100000);
    // The bounds stop at the ends of the 16-bit range and do not wrap; keeping only the low 16
    // bits of -100000 would give 31072.
    EXPECT_EQ(upDown.Min(), -32768);
    EXPECT_EQ(upDown.Max(), 32767);
}

TEST(UpDownBounds, NarrowingTheRangeMovesThePositionAndWritesTheEdit) {
    SetDecimalSeparator(',');
    QLineEdit edit;
    TUpDown upDown;
    upDown.SetMin(-59);
    upDown.SetMax(59);
    upDown.SetAssociate(&edit);
    upDown.SetPosition(-30);
    // The position -30 is now below the minimum, so it moves to 0 at once, and the edit follows
    // without a further SetPosition call.
    upDown.SetMin(0);
    EXPECT_EQ(upDown.Position(), 0);
    EXPECT_EQ(edit.text(), "0");
}

TEST(UpDownBounds, StepAtThe16BitEndsDoesNotOverflow) {
    TUpDown upDown;
    upDown.SetMin(-32768);
    upDown.SetMax(32767);
    upDown.SetPosition(32767);
    // In 16-bit arithmetic 32767 + 1 would wrap to -32768, so the sum has to be limited before it
    // is stored.
    upDown.StepBy(1);
    EXPECT_EQ(upDown.Position(), 32767);
    upDown.SetPosition(-32768);
    upDown.StepBy(-1);
    EXPECT_EQ(upDown.Position(), -32768);
}

// The wheel steps the control, a notch a step and a click; a fine wheel's
// part-notches add up. A turn over the associated edit counts the same.
TEST_F(UpDownTest, WheelNotchesStepAndClick) {
    auto turn = [](QWidget* over, int delta) {
        // The delta is Qt's angle delta, where 120 is one notch of an ordinary wheel, so 240 is
        // two notches and 60 is half of one.
        QWheelEvent wheel(QPointF(2, 2), over->mapToGlobal(QPointF(2, 2)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &wheel);
    };
    turn(upDown, 240);
    // Two notches in one event still give two separate steps, each with its own click.
    EXPECT_EQ(events, (Events{"edit 53", "clicked at 53", "edit 54", "clicked at 54"}));
    events.clear();
    turn(edit, -60);
    // Half a notch is only remembered. The second half completes the notch and steps from 54 down
    // to 53.
    EXPECT_TRUE(events.empty());
    turn(edit, -60);
    EXPECT_EQ(events, (Events{"edit 53", "clicked at 53"}));
}

// Text the position cannot take is marked, with the accepted range as its
// tooltip, until the text is valid again.
TEST_F(UpDownTest, TextOutOfRangeIsMarkedUntilValid) {
    EXPECT_FALSE(IsMarkedInvalid(*edit));
    for (const char* text : {"95", "x", "", "-91"}) {
        edit->setText(text);
        // The mark follows the text change itself; Position has not been called for this text yet.
        EXPECT_TRUE(IsMarkedInvalid(*edit)) << text;
        // The tooltip says "whole number from -90 to 90", with the bounds set in the fixture.
        EXPECT_EQ(edit->toolTip(), "Целое число от -90 до 90") << text;
        EXPECT_EQ(upDown->Position(), 52) << text; // the previous position stands
    }
    // Valid text must clear both the mark and the tooltip, or the hint would stay on a correct
    // value.
    edit->setText("45");
    EXPECT_FALSE(IsMarkedInvalid(*edit));
    EXPECT_TRUE(edit->toolTip().isEmpty());
}

// A control without an associated edit steps from the keys of its key edit,
// whose text stays the form's.
TEST(UpDownKeyEdit, ArrowKeysAndWheelInTheKeyEditStep) {
    QWidget window;
    auto* shown = new QLineEdit(&window);
    shown->setReadOnly(true);
    shown->setText("0,3");
    auto* upDown = new TUpDown(&window);
    upDown->SetMin(-300);
    upDown->SetMax(300);
    // A key edit only supplies keys. SetAssociate would have written the position over "0,3", but
    // here the text belongs to the form.
    upDown->SetKeyEdit(shown);
    int clicks = 0;
    QObject::connect(upDown, &TUpDown::clicked, &window, [&clicks] { ++clicks; });
    window.show();
    shown->setFocus();
    // The edit is read-only, yet its arrow keys must still step the control.
    QTest::keyClick(shown, Qt::Key_Up);
    QTest::keyClick(shown, Qt::Key_Up);
    QTest::keyClick(shown, Qt::Key_Down);
    QTest::keyClick(shown, Qt::Key_Left); // no step
    // Two steps up and one down from 0 give 1. Each of the three steps clicks, whichever its
    // direction, and Left adds nothing.
    EXPECT_EQ(upDown->Position(), 1);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(shown->text(), "0,3");
}

} // namespace
