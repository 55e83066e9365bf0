// The edit's OnKeyUp and the combo box's OnChange, driven as a person would.
#include "platform/combo_events.h"
#include "platform/edit_events.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Each test drives a real edit in a shown window. The handler connected in SetUp appends the
// edit's text to seen on each keyUp signal, so seen holds one entry per reported key, in order,
// and shows whether the text had already changed by then.
class EditKeyUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        // A fatal failure here keeps the test body from running, so no keys go to a window that
        // never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        edit->setFocus();
        // What the edit holds when each key-up arrives.
        QObject::connect(WatchKeyUp(edit), &EditKeyUp::keyUp, &window,
                         [this](int, Qt::KeyboardModifiers) { seen.push_back(edit->text().toStdString()); });
    }

    QWidget window;
    // The window is the parent and deletes the edit, so the fixture must not. It also has to be
    // declared first, because this initializer uses its address.
    QLineEdit* edit = new QLineEdit(&window);
    Texts seen;
};

TEST_F(EditKeyUpTest, EveryKeyReleaseReportsAfterTheTextChanged) {
    // keyClicks sends a press and a release for each character, so these four characters give four
    // entries.
    QTest::keyClicks(edit, "28,2");
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Left); // no text change, still a key-up
    EXPECT_EQ(seen, (Texts{"2", "28", "28,", "28,2", "28,", "28,"}));
}

TEST_F(EditKeyUpTest, AutoRepeatedReleasesAreSkipped) {
    // The last argument is the auto-repeat flag. Only releases are sent, with no press, so the
    // edit's text plays no part and just the number of entries counts.
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a", true);
    QApplication::sendEvent(edit, &repeated);
    QKeyEvent last(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a", false);
    QApplication::sendEvent(edit, &last);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(EditKeyUpTest, CodeChangingTheTextIsNoKeyUp) {
    // setText does raise textChanged, so this fails if key-ups are derived from that signal
    // instead of from key events.
    edit->setText("80");
    EXPECT_TRUE(seen.empty());
}

TEST(EditKeyUpWatch, OneReporterPerEdit) {
    QLineEdit edit;
    // A second reporter on the same edit would report each key release twice to a form that
    // connects to both.
    EXPECT_EQ(WatchKeyUp(&edit), WatchKeyUp(&edit));
}

// An editable list of three rows, as the satellite lists are.
class ComboChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This creates the inner line edit; without it lineEdit() returns null and the typing
        // tests have nothing to type into.
        combo->setEditable(true);
        combo->addItems({"Astra  19.2°E", "Astra 2  28.2°E", "Hispasat  30.0°W"});
        // The connection comes after the rows are added, so nothing raised while filling the list
        // gets into indexes.
        QObject::connect(WatchComboChange(combo), &ComboChange::changed, &window,
                         [this] { indexes.push_back(ComboItemIndex(combo)); });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        combo->setFocus();
    }

    QWidget window;
    QComboBox* combo = new QComboBox(&window);
    std::vector<int> indexes; // the item index seen by each change
};

TEST_F(ComboChangeTest, CodeSettingIndexOrTextRaisesNothing) {
    // These are four ways for code to alter the combo box: picking a row, picking none, and
    // writing the field through the box or through its line edit. Qt's own index and text signals
    // fire here, so they alone cannot stand for a change made by a person.
    combo->setCurrentIndex(2);
    combo->setCurrentIndex(-1);
    combo->setEditText("Astra  19.2°E");
    combo->lineEdit()->setText("x");
    EXPECT_TRUE(indexes.empty());
}

TEST_F(ComboChangeTest, PickingARowWithTheKeyboardChangesWithThatRow) {
    combo->setCurrentIndex(0);
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Down);
    // From row 0 the two Down keys reach rows 1 and 2. The initial setCurrentIndex adds no entry.
    EXPECT_EQ(indexes, (std::vector<int>{1, 2}));
}

TEST_F(ComboChangeTest, PickingARowInTheDroppedListChangesWithThatRow) {
    combo->setCurrentIndex(0);
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    // visualRect is in viewport coordinates, which is why the click below goes to the viewport and
    // not to the view.
    const QRect row = list->visualRect(list->model()->index(2, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    // One pick gives exactly one change, and the new row can already be read when it arrives.
    EXPECT_EQ(indexes, (std::vector<int>{2}));
    EXPECT_EQ(combo->currentText(), "Hispasat  30.0°W");
}

TEST_F(ComboChangeTest, TypingChangesOnEveryEditWithTheExactlyMatchingRowOrNone) {
    combo->setCurrentIndex(0);
    // With everything selected, the first typed character replaces the row's text instead of being
    // added to it.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), "Astra");
    // No completion: the typed text stays as typed, and no row matches it yet.
    EXPECT_EQ(combo->currentText(), "Astra");
    QTest::keyClicks(combo->lineEdit(), "  19.2°E");
    // "Astra" has 5 characters and the rest 8, so there are 13 edits. The twelfth, "Astra  19.2°",
    // still matches no row; the thirteenth completes row 0.
    ASSERT_EQ(indexes.size(), 13u);
    EXPECT_EQ(indexes.front(), -1);
    EXPECT_EQ(indexes[11], -1);
    EXPECT_EQ(indexes.back(), 0);
}

TEST_F(ComboChangeTest, ClearingTheFieldChangesWithNoRow) {
    combo->setCurrentIndex(1);
    combo->lineEdit()->selectAll();
    QTest::keyClick(combo->lineEdit(), Qt::Key_Delete);
    // Deleting the whole selection is a single edit, hence one entry, and the empty field matches
    // no row.
    EXPECT_EQ(indexes, (std::vector<int>{-1}));
}

TEST_F(ComboChangeTest, TypedTextIsNeverInsertedAsARow) {
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), "Thor  0.8°W");
    // By default an editable QComboBox adds unknown text as a new row on Return, which would make
    // the count 4.
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(combo->count(), 3);
}

TEST_F(ComboChangeTest, LeavingTheFieldWithExactlyARowsTextPicksThatRowAgain) {
    combo->setCurrentIndex(0);
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), "hispasat  30.0°w");
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(indexes.back(), -1); // another letter case is another text
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), "Hispasat  30.0°W");
    // This drops the changes raised by typing, so what remains below comes from Return alone.
    indexes.clear();
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(indexes, (std::vector<int>{2}));
}

// The row made current first, the UTF-8 text then put in the field, and the expected index, -1 for
// no match.
struct ItemIndexCase {
    int current;
    const char* field;
    int itemIndex;
};

class ComboItemIndexTest : public ::testing::TestWithParam<ItemIndexCase> {};

TEST_P(ComboItemIndexTest, RowWhoseTextEqualsTheField) {
    const ItemIndexCase& c = GetParam();
    QComboBox combo;
    combo.setEditable(true);
    combo.addItems({"A  1.0°E", "B  2.0°E", "a  1.0°E"});
    // The order matters: setCurrentIndex writes the row's text into the field, and setEditText
    // then replaces it while the current index stays.
    combo.setCurrentIndex(c.current);
    combo.setEditText(QString::fromUtf8(c.field));
    EXPECT_EQ(ComboItemIndex(&combo), c.itemIndex);
}

// The field decides, not the current row: with row 0 current, the text of row 1 gives 1. The match
// is exact, so "a  1.0°E" finds row 2 and not row 0, while a bare "A", a trailing blank or an
// empty field gives -1.
INSTANTIATE_TEST_SUITE_P(Fields, ComboItemIndexTest,
                         ::testing::Values(ItemIndexCase{0, "A  1.0°E", 0}, ItemIndexCase{0, "B  2.0°E", 1},
                                           ItemIndexCase{1, "a  1.0°E", 2}, ItemIndexCase{1, "A", -1},
                                           ItemIndexCase{1, "B  2.0°E ", -1}, ItemIndexCase{2, "", -1},
                                           ItemIndexCase{-1, "", -1}));

} // namespace
