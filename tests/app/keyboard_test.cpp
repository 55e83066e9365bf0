// The program's windows from the keyboard alone: Tab stops only where the
// focus shows and runs forward through the buttons, Escape closes every
// window but the main one, F1 helps and Ctrl+Q ends the program from every
// window, the field sheet and the assistant open from every window, and the
// setup menu has its mnemonic.
#include "app/program_windows.h"
#include "app/setup_menu.h"
#include "base/message_recorder.h"
#include "platform/language.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        Make();
    }
    // The windows and the setup menu, as the program makes them; a question
    // about unsaved changes is answered "discard".
    void Make() {
        menu_.reset();
        windows_ = std::make_unique<ProgramWindows>();
        windows_->Form1().show();
        menu_ = std::make_unique<SetupMenu>(windows_, nullptr, false, folder_.filePath("data"));
        SetupDialogs dialogs;
        dialogs.unsaved = [](const QString&) { return UnsavedAnswer::Discard; };
        menu_->SetDialogs(dialogs);
    }
    void TearDown() override {
        menu_.reset();
        windows_.reset();
        UseLanguage(Language::Russian);
    }

    // The program's windows, each as its opener shows it.
    struct Window {
        const char* name;
        std::function<QWidget&(ProgramWindows&)> open;
    };
    static std::vector<Window> Windows() {
        return {{"main", [](ProgramWindows& w) -> QWidget& { return w.Form1(); }},
                {"errors",
                 [](ProgramWindows& w) -> QWidget& {
                     w.Form2().Open();
                     return w.Form2();
                 }},
                {"sheet",
                 [](ProgramWindows& w) -> QWidget& {
                     w.Sheet().Open();
                     return w.Sheet();
                 }},
                {"assistant", [](ProgramWindows& w) -> QWidget& {
                     w.Assistant().Open();
                     return w.Assistant();
                 }}};
    }

    // Shortcuts reach the active window only.
    static void Activate(QWidget& window) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The controls that Tab stops on, from the first on, once round the
    // window; a control that takes several Tabs for its parts (a date's
    // fields) is named once.
    static std::vector<QWidget*> TabRun(QWidget& window) {
        QWidget* first = window.nextInFocusChain();
        while (first != &window && !(first->focusPolicy() & Qt::TabFocus && first->isVisible() &&
                                     first->isEnabled() && !first->focusProxy()))
            first = first->nextInFocusChain();
        first->setFocus(Qt::TabFocusReason);
        std::vector<QWidget*> run;
        for (int i = 0; i < 200; ++i) {
            QWidget* focused = QApplication::focusWidget();
            if (!focused)
                break;
            if (!run.empty() && focused == run.front() && i > 0 && run.back() != focused)
                break;
            if (run.empty() || run.back() != focused)
                run.push_back(focused);
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        return run;
    }

    QTemporaryDir folder_;
    std::unique_ptr<ProgramWindows> windows_;
    std::unique_ptr<SetupMenu> menu_;
};

std::vector<std::string> Names(const std::vector<QWidget*>& widgets) {
    std::vector<std::string> names;
    for (const QWidget* widget : widgets)
        names.push_back(widget->objectName().toStdString());
    return names;
}

// Whether `wanted` appear in `run` in this order (other stops may lie between).
bool InOrder(const std::vector<std::string>& run, const std::vector<std::string>& wanted) {
    std::size_t next = 0;
    for (const std::string& name : run) {
        if (next < wanted.size() && name == wanted[next])
            ++next;
    }
    return next == wanted.size();
}

std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names)
        joined += name + ' ';
    return joined;
}

// Every stop of every window is a control that shows its focus (an edit, a
// list, a button, a box, a table, a date), on the screen.
TEST_F(KeyboardTest, TabStopsOnlyWhereTheFocusShows) {
    for (const Window& w : Windows()) {
        QWidget& window = w.open(*windows_);
        Activate(window);
        const std::vector<QWidget*> run = TabRun(window);
        EXPECT_GE(run.size(), 3u) << w.name;
        for (QWidget* stop : run) {
            const bool showsFocus = qobject_cast<QLineEdit*>(stop) || qobject_cast<QComboBox*>(stop) ||
                                    qobject_cast<QAbstractButton*>(stop) || qobject_cast<QAbstractItemView*>(stop) ||
                                    qobject_cast<QDateEdit*>(stop);
            EXPECT_TRUE(showsFocus) << w.name << ": " << stop->metaObject()->className() << " "
                                    << stop->objectName().toStdString();
            EXPECT_TRUE(stop->isVisible()) << w.name << ": " << stop->objectName().toStdString();
            EXPECT_EQ(stop->window(), &window) << w.name << ": " << stop->objectName().toStdString();
        }
    }
}

// Forward: the site, the satellites, then the column of buttons top to
// bottom; the error window's errors left to right, then down to its
// references; the sheet's and the assistant's inputs before their buttons.
TEST_F(KeyboardTest, TabRunsForwardThroughEachWindow) {
    const std::vector<std::vector<std::string>> orders = {
        {"EditBreadthPlaceGradus", "EditBreadthPlaceMinut", "EditLongitudePlaceGradus", "EditLongitudePlaceMinut",
         "Edit1", "ComboBox1", "Edit2", "ComboBox2", "Edit3", "ComboBox3", "ButtonSetup", "ButtonAlignment",
         "ButtonFieldSheet", "Button2", "Button1"},
        {"Edit2", "Edit3", "Edit4", "Edit1", "ComboBoxTochost", "Edit5", "Edit6", "CheckBox1", "EditReper1",
         "EditReper2", "EditReper3"},
        {"SheetDate", "SheetMount", "SheetSatellites", "SheetPrint", "SheetSavePdf", "SheetCopy", "SheetClose"},
        {"AlignmentDish", "AlignmentBand", "AlignmentMastTilt", "AlignmentRounds", "AlignmentMeasuredAgain",
         "AlignmentClose"},
    };
    const std::vector<Window> windows = Windows();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        QWidget& window = windows[i].open(*windows_);
        Activate(window);
        const std::vector<std::string> run = Names(TabRun(window));
        EXPECT_TRUE(InOrder(run, orders[i])) << windows[i].name << ": " << Joined(run);
    }
}

TEST_F(KeyboardTest, EscapeClosesEveryWindowButTheMainOne) {
    for (const Window& w : Windows()) {
        QWidget& window = w.open(*windows_);
        Activate(window);
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_EQ(window.isVisible(), &window == &windows_->Form1()) << w.name;
    }
    // The error window closed by its key gives the main window back.
    EXPECT_TRUE(windows_->Form1().isEnabled());
}

TEST_F(KeyboardTest, F1ShowsTheKeysInEveryWindow) {
    for (const Window& w : Windows()) {
        QWidget& window = w.open(*windows_);
        Activate(window);
        RecordingMessageHook messages;
        QTest::keyClick(&window, Qt::Key_F1);
        ASSERT_EQ(messages.Messages().size(), 1u) << w.name;
        const std::string& help = messages.Messages()[0].text;
        for (const char* key : {"Ctrl+L — лист установщика", "Ctrl+J — юстировка", "Esc — закрыть окно",
                                "Ctrl+Q — выйти из программы", "Alt+У — меню «Установка»"})
            EXPECT_NE(help.find(key), std::string::npos) << w.name << ": " << key;
    }
}

TEST_F(KeyboardTest, CtrlQEndsTheProgramFromEveryWindow) {
    for (const Window& w : Windows()) {
        windows_->Form1().show();
        QWidget& window = w.open(*windows_);
        Activate(window);
        QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_FALSE(windows_->Form1().isVisible()) << w.name;
        windows_->Form2().close();
    }
}

// Most of all while the error window is open, which disables the main window.
TEST_F(KeyboardTest, TheSheetAndTheAssistantOpenFromEveryWindow) {
    for (const Window& w : Windows()) {
        for (const auto& [key, opened] :
             {std::pair<Qt::Key, QWidget*>{Qt::Key_L, &windows_->Sheet()}, {Qt::Key_J, &windows_->Assistant()}}) {
            opened->close();
            QWidget& window = w.open(*windows_);
            if (&window == opened)
                continue;
            Activate(window);
            QTest::keyClick(&window, key, Qt::ControlModifier);
            EXPECT_TRUE(opened->isVisible()) << w.name << " Ctrl+" << char(key);
        }
    }
}

// Alt and the underlined letter open the setup menu, in either language.
TEST_F(KeyboardTest, TheSetupMenuOpensWithItsMnemonic) {
    const struct {
        Language language;
        const char* text;
        Qt::Key key;
    } cases[] = {{Language::Russian, "&Установка", Qt::Key(0x0423)}, {Language::English, "&Setup", Qt::Key_S}};
    for (const auto& c : cases) {
        ASSERT_TRUE(UseLanguage(c.language));
        Make();
        QToolButton* button = menu_->Button();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text().toStdString(), c.text);
        Activate(windows_->Form1());
        bool shown = false;
        QObject::connect(button->menu(), &QMenu::aboutToShow, button, [&shown, button] {
            shown = true;
            QTimer::singleShot(0, button->menu(), &QMenu::close);
        });
        // The key with its letter, as a Russian keyboard sends it.
        const QString letter = QString(QChar(c.key)).toLower();
        QTest::sendKeyEvent(QTest::Press, &windows_->Form1(), c.key, letter, Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Release, &windows_->Form1(), c.key, letter, Qt::AltModifier);
        EXPECT_TRUE(shown) << c.text;
    }
}

} // namespace
