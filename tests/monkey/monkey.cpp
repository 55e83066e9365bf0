// The monkey's actions, each done the way a person does it: through mouse
// clicks and key strokes sent to the controls (QTest), rows picked from the
// lists, the clipboard pasted; never by calling a handler directly.
#include "monkey.h"

#include "platform/command_line.h"
#include "base/number_text.h"
#include "platform/up_down.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <cstdlib>

namespace {

// Run drops the oldest entry beyond this number. The start entry counts too, so a long session
// loses it from the list, but the parameters remain in the report's commandLine.
constexpr std::size_t LoggedActions = 12;

// The order matters: MainUpDownEdits is read with the same index, and there the first three
// entries are null. ActOnMainWindow draws the index with Below(7), so a name added here needs that
// number changed and a matching entry in the other table.
const char* const MainUpDowns[] = {"UpDown1",
                                   "UpDown2",
                                   "UpDown3",
                                   "UpDownBreadthPlaceGradus",
                                   "UpDownBreadthPlaceMinut",
                                   "UpDownLongitudePlaceGradus",
                                   "UpDownLongitudePlaceMinut"};
// The edit each main up-down writes (none for the satellites' up-downs).
const char* const MainUpDownEdits[] = {nullptr,
                                       nullptr,
                                       nullptr,
                                       "EditBreadthPlaceGradus",
                                       "EditBreadthPlaceMinut",
                                       "EditLongitudePlaceGradus",
                                       "EditLongitudePlaceMinut"};
// Satellite edits come first and site edits start at index 3, which the test i >= 3 in
// ActOnMainWindow depends on.
const char* const MainEdits[] = {"Edit1",
                                 "Edit2",
                                 "Edit3",
                                 "EditBreadthPlaceGradus",
                                 "EditBreadthPlaceMinut",
                                 "EditLongitudePlaceGradus",
                                 "EditLongitudePlaceMinut"};
// Some of these names also occur in the main window, so a name finds the right control only
// together with the window passed to ClickArrow.
const char* const ErrorUpDowns[] = {"UpDown1",      "UpDown2",      "UpDown3",     "UpDown4",
                                    "UpDownReper1", "UpDownReper2", "UpDownReper3"};
const char* const CheckBoxes[] = {"CheckBox1", "CheckBox2", "CheckBox3"};

// Groups count from 0 and the controls' names from 1: group 0 is "ComboBox1".
std::string ListName(int group) {
    return "ComboBox" + std::to_string(group + 1);
}

// Types `text` key by key. QTest knows the keys of ASCII characters only; any
// other character comes as a key press and release that carry its text, as a
// keyboard layout that has it sends them.
void TypeKeys(QWidget* widget, const std::string& text) {
    // Converting from UTF-8 first makes "б" or "°" one character here, though each takes two bytes
    // in the std::string.
    for (const QChar c : QString::fromStdString(text)) {
        if (c.unicode() < 128) {
            QTest::keyClick(widget, static_cast<char>(c.unicode()));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        // sendEvent delivers the event before it returns, so the events can live on the stack.
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

} // namespace

// The random choices below all draw on random_, so one seed repeats a session as long as the draws
// keep their order and number. An added or removed draw changes everything that follows it. The
// standard leaves the distributions' algorithms open, so another standard library may give a
// different session for the same seed.
Monkey::Monkey(std::uint64_t seed) : seed_(seed), random_(seed) {}

// ---------------------------------------------------------------------------
// Random choices

int Monkey::Below(int n) {
    // The result lies between 0 and n - 1, so n must be at least 1. Callers that pass a list's
    // count() therefore need a list that has rows.
    return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(random_));
}

bool Monkey::Chance(double p) {
    return std::bernoulli_distribution(p)(random_);
}

// A number as a person might type it: sign, digits, the separator (now and
// then the wrong one), decimals, rarely an exponent.
std::string Monkey::NumberText() {
    std::string s;
    if (Chance(0.25))
        s += '-';
    // Zero to three digits. With none, the text can still be a bare "-" or start with the
    // separator, as in ",5".
    const int whole = Below(4);
    // The first of several digits is never 0, while a single digit may be: "0" and "105" can come
    // out, "05" cannot.
    for (int i = 0; i < whole; ++i)
        s += static_cast<char>('0' + (i == 0 && whole > 1 ? 1 + Below(9) : Below(10)));
    if (Chance(0.5)) {
        s += Chance(0.9) ? separator_ : (separator_ == ',' ? '.' : ',');
        // No decimals is a possible draw too, which leaves a trailing separator such as "12,".
        const int decimals = Below(4);
        for (int i = 0; i < decimals; ++i)
            s += static_cast<char>('0' + Below(10));
    }
    if (Chance(0.05)) {
        s += 'e';
        // The exponent runs from -3 to 3.
        s += std::to_string(Below(7) - 3);
    }
    // Only a text with no part at all becomes "0", so the result is never empty.
    return s.empty() ? "0" : s;
}

// Anything else a keyboard gives. The letters of "nan" and "inf" are left
// out, so that those words in a text can only come from the program.
std::string Monkey::JunkText() {
    static const char* const pieces[] = {"0", "1", "5", "9", ",", ".", "-", "+",
                                         "e", "E", " ", "x", "$", "б", "°"};
    // One to five pieces are joined. They are strings rather than characters because "б" and "°"
    // take more than one byte.
    std::string s;
    const int length = 1 + Below(5);
    for (int i = 0; i < length; ++i)
        s += pieces[Below(static_cast<int>(std::size(pieces)))];
    return s;
}

std::string Monkey::AnyText() {
    return Chance(0.7) ? NumberText() : JunkText();
}

std::vector<std::string> Monkey::RandomCommandLine() {
    static const char* const keys[] = {"s1=", "S2=", "s3=", "b=", "l=", "B=", "L=", "x="};
    // The first element stands for the program's name, as in argv, and Run leaves it out of the
    // reported parameters. Keys are drawn independently, so one key may occur twice with different
    // values.
    std::vector<std::string> parameters{"helvarin"};
    const int count = Below(6);
    for (int i = 0; i < count; ++i) {
        // Whole values run from -200 to 200, beyond the poles and the date line, so out-of-range
        // parameters are part of the mix.
        std::string value = std::to_string(Below(401) - 200);
        // The part after the separator runs from 0 to 69. For the latitude it is read as minutes
        // (b=-0,30 is 30'), so more than 59 minutes occurs as well. The separator is drawn apart
        // from the session's own.
        if (Chance(0.5))
            value += std::string(1, Chance(0.5) ? ',' : '.') + std::to_string(Below(70));
        if (Chance(0.1))
            value = JunkText();
        parameters.push_back(keys[Below(static_cast<int>(std::size(keys)))] + value);
    }
    return parameters;
}

// ---------------------------------------------------------------------------
// Actions

Monkey::Action Monkey::Act() {
    // While the error window is visible the actions go to it alone, since the main window is
    // disabled behind it. Otherwise about one action in 25 opens it.
    TForm2& errorWindow = windows_->form2;
    if (!errorWindow.isVisible())
        return Chance(0.04) ? OpenErrorWindow() : ActOnMainWindow();
    return ActOnErrorWindow();
}

Monkey::Action Monkey::ActOnMainWindow() {
    TForm1& form = windows_->form1;
    // One draw from 0 to 99 picks the action, and the limits below are cumulative: 30% arrow
    // clicks, 8% arrow keys, 25% typing, 5% pasting, 14% picked rows, 8% keys in a list and 10%
    // typing in a list. Changing one limit also changes the share of the next branch.
    const int choice = Below(100);
    if (choice < 30) {
        const int i = Below(7);
        return ClickArrow(form, MainUpDowns[i]);
    }
    if (choice < 38) {
        const int i = Below(7);
        return KeyArrow(form, MainUpDowns[i], MainUpDownEdits[i]);
    }
    if (choice < 63) {
        // The whole numbers run from -100 to 99, so some lie outside the latitude's -90 to 90.
        const int i = Below(7);
        // A site edit is mostly given a whole number, the form it takes.
        const std::string text = i >= 3 && Chance(0.6) ? std::to_string(Below(200) - 100) : AnyText();
        return TypeInto(form, MainEdits[i], text, Chance(0.8));
    }
    if (choice < 68) {
        const int i = Below(7);
        return PasteInto(ControlOf<QLineEdit>(form, MainEdits[i]), AnyText(),
                         std::string("paste into ") + MainEdits[i]);
    }
    const int group = Below(3);
    auto* list = ControlOf<QComboBox>(form, ListName(group).c_str());
    if (choice < 82) {
        // Picking a row replaces the typed text, so the flag is cleared. CheckMainWindow is given
        // these flags with the window.
        typedInList_[group] = false;
        return PickRow(list, Below(list->count()), ListName(group));
    }
    if (choice < 90) {
        // A key that picks no other row leaves typed text in the field.
        QSignalSpy picked(list, &QComboBox::activated);
        // The spy has to exist before the key is sent in order to see its signal. If no row is
        // activated, the flag keeps its earlier value instead of being set.
        Action a = KeyInList(list, ListName(group));
        if (!picked.isEmpty())
            typedInList_[group] = false;
        return a;
    }
    return TypeInList(group);
}

Monkey::Action Monkey::ActOnErrorWindow() {
    TForm2& form = windows_->form2;
    // Again cumulative limits: 45% arrows, 10% the step box, 15% the two edits, 12% check boxes,
    // 8% switching windows and 10% closing.
    const int choice = Below(100);
    if (choice < 45)
        return ClickArrow(form, ErrorUpDowns[Below(7)]);
    if (choice < 55)
        return ActOnStepBox();
    if (choice < 70) {
        Action a = TypeInto(form, Chance(0.5) ? "Edit5" : "Edit6", AnyText(), Chance(0.8));
        // TypeInto labels its action as one of the main window, so the source is replaced here;
        // CheckMessages judges the messages by it.
        a.source = MessageSource::Thresholds;
        return a;
    }
    if (choice < 82) {
        const char* name = CheckBoxes[Below(3)];
        QTest::mouseClick(ControlOf<QCheckBox>(form, name), Qt::LeftButton);
        return {std::string("click ") + name, MessageSource::ErrorRedraw};
    }
    if (choice < 90) {
        // The person clicks the (disabled) main window, then this one again:
        // it becomes the active form anew.
        windows_->form1.activateWindow();
        // Running the event loop between the two calls lets the first activation take effect
        // before the second is asked for.
        QApplication::processEvents();
        form.activateWindow();
        QApplication::processEvents();
        return {"activate the main window, then the error window", MessageSource::ErrorRedraw};
    }
    // Once the window is hidden, the next Act goes back to the main window.
    form.close();
    return {"close the error window", MessageSource::Quiet};
}

Monkey::Action Monkey::ClickArrow(QWidget& window, const char* upDown) {
    auto* control = ControlOf<TUpDown>(window, upDown);
    const bool up = Chance(0.5);
    // One to four clicks in the same direction count as a single action, so the checks run only
    // after the last of them.
    const int times = 1 + Below(4);
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(up ? control->UpButton() : control->DownButton(), Qt::LeftButton);
    // Both windows use this method, and the address of the one passed in decides the source.
    const MessageSource source =
        &window == &windows_->form1 ? MessageSource::MainWindow : MessageSource::ErrorRedraw;
    return {std::string(up ? "up" : "down") + " x" + std::to_string(times) + " on " + upDown, source};
}

Monkey::Action Monkey::KeyArrow(QWidget& window, const char* upDown, const char* edit) {
    // A null edit, as for the satellites, sends the key to the up-down itself. With an edit, the
    // key goes to either of the two with equal chance.
    QWidget* target = edit && Chance(0.5) ? Control(window, edit) : Control(window, upDown);
    const bool up = Chance(0.5);
    target->setFocus();
    QTest::keyClick(target, up ? Qt::Key_Up : Qt::Key_Down);
    return {std::string(up ? "key up in " : "key down in ") + target->objectName().toStdString(),
            MessageSource::MainWindow};
}

Monkey::Action Monkey::TypeInto(QWidget& window, const char* name, const std::string& text, bool clear) {
    auto* edit = ControlOf<QLineEdit>(window, name);
    edit->setFocus();
    // Either the whole text is selected and deleted, or the old text stays, half the time after
    // one Backspace, and the new keys are mixed into it.
    if (clear) {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Chance(0.5) ? Qt::Key_Delete : Qt::Key_Backspace);
    } else if (Chance(0.5)) {
        QTest::keyClick(edit, Qt::Key_Backspace);
    }
    TypeKeys(edit, text);
    return {std::string(clear ? "type over " : "type into ") + name + " \"" + text + "\"",
            MessageSource::MainWindow};
}

Monkey::Action Monkey::PasteInto(QLineEdit* edit, const std::string& text, const std::string& what) {
    edit->setFocus();
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    // With everything selected, the paste replaces the text in one change. Typed keys instead pass
    // through each shorter text: 95 typed into the latitude is first a valid 9.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    return {what + " \"" + text + "\"", MessageSource::MainWindow};
}

Monkey::Action Monkey::PickRow(QComboBox* list, int row, const std::string& what) {
    list->setCurrentIndex(row);
    // setCurrentIndex alone does not emit activated, which Qt keeps for a choice made by the user,
    // so the signal is sent by hand after the row is set.
    emit list->activated(row);
    return {"pick row " + std::to_string(row) + " of " + what, MessageSource::MainWindow};
}

Monkey::Action Monkey::KeyInList(QComboBox* list, const std::string& what) {
    static const Qt::Key keys[] = {Qt::Key_Down,   Qt::Key_Up,   Qt::Key_PageDown,
                                   Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End};
    const Qt::Key key = keys[Below(static_cast<int>(std::size(keys)))];
    list->setFocus();
    QTest::keyClick(list, key);
    // QTest::toString returns an array the caller owns, so it is copied into a string and then
    // released. A null result is shown as "?", and delete[] accepts null.
    char* name = QTest::toString(key);
    const std::string keyName = name ? name : "?";
    delete[] name;
    return {"key " + keyName + " in " + what, MessageSource::MainWindow};
}

// Text in a list's field: a row's whole text pasted (then Return, as the
// person leaves the field), or a few typed characters.
Monkey::Action Monkey::TypeInList(int group) {
    auto* list = ControlOf<QComboBox>(windows_->form1, ListName(group).c_str());
    QLineEdit* field = list->lineEdit();
    // The flag is set even when a row's exact text is pasted and confirmed with Return. It stays
    // set until PickRow or a key that activates a row clears it in ActOnMainWindow.
    typedInList_[group] = true;
    if (Chance(0.4)) {
        const int row = Below(list->count());
        Action a = PasteInto(field, list->itemText(row).toStdString(),
                             "paste row " + std::to_string(row) + "'s text into " + ListName(group));
        if (Chance(0.5)) {
            QTest::keyClick(field, Qt::Key_Return);
            a.what += ", Return";
        }
        return a;
    }
    const std::string text = AnyText();
    field->setFocus();
    // The selection makes the first typed character replace the old text.
    field->selectAll();
    TypeKeys(field, text);
    return {"type \"" + text + "\" in " + ListName(group), MessageSource::MainWindow};
}

Monkey::Action Monkey::ActOnStepBox() {
    auto* box = ControlOf<QComboBox>(windows_->form2, "ComboBoxTochost");
    // Only the description is taken from PickRow, because its source would name the main window.
    if (Chance(0.4))
        return {PickRow(box, Below(box->count()), "ComboBoxTochost").what, MessageSource::StepBox};
    const std::string text = Chance(0.7) ? NumberText() : JunkText();
    box->lineEdit()->setFocus();
    box->lineEdit()->selectAll();
    TypeKeys(box->lineEdit(), text);
    return {"type \"" + text + "\" in ComboBoxTochost", MessageSource::StepBox};
}

Monkey::Action Monkey::OpenErrorWindow() {
    // The click works only when the button is enabled, which it becomes once the main window has
    // been given an opener for the error window.
    QTest::mouseClick(ControlOf<QPushButton>(windows_->form1, "Button2"), Qt::LeftButton);
    return {"open the error window", MessageSource::ErrorRedraw};
}

// ---------------------------------------------------------------------------
// The run

Violations Monkey::CheckAll(const std::vector<RecordedMessage>& messages, MessageSource source) const {
    // The messages are judged by the source of the last action, while the checks below look at the
    // state of both windows, whichever was acted on. All findings are gathered, so one failure
    // does not hide another.
    Violations all = CheckMessages(messages, source);
    // The casts give both entries one type, without which the braced list could not be deduced.
    for (const QWidget* window :
         {static_cast<const QWidget*>(&windows_->form1), static_cast<const QWidget*>(&windows_->form2)}) {
        for (const Violations& v : {CheckShownTexts(*window), CheckUpDownRanges(*window)})
            all.insert(all.end(), v.begin(), v.end());
    }
    for (const Violations& v :
         {CheckMainWindow(windows_->form1, typedInList_), CheckErrorWindow(windows_->form2, windows_->form1)})
        all.insert(all.end(), v.begin(), v.end());
    return all;
}

// Plays one session: random settings, new windows, then up to count actions, each followed by
// every check in CheckAll. It stops at the first violation, so the last entry in lastActions is
// the step that led to it. The start is checked as well, and a violation there ends the session
// with no actions.
MonkeyReport Monkey::Run(int count) {
    MonkeyReport report;
    separator_ = Chance(0.8) ? ',' : '.';
    // The separator and the command line are set before the windows are created, so that the
    // windows start up with them. NumberText uses the same separator for most of its numbers.
    SetDecimalSeparator(separator_);
    const std::vector<std::string> commandLine = RandomCommandLine();
    for (std::size_t i = 1; i < commandLine.size(); ++i)
        report.commandLine += (i > 1 ? " " : "") + commandLine[i];
    SetCommandLine(commandLine);

    // The hook is installed before the windows exist, so messages shown during their construction
    // are recorded too.
    RecordingMessageHook messages;
    windows_ = std::make_unique<MonkeyWindows>();
    report.violations = CheckAll(messages.Messages(), MessageSource::MainWindow);
    report.lastActions.push_back("start: helvarin " + report.commandLine + " (separator '" +
                                 std::string(1, separator_) + "')");
    while (report.violations.empty() && report.actions < count) {
        // Clearing first ties the recorded messages to this action alone; older ones would be
        // judged by the wrong source and counted twice.
        messages.Clear();
        const Action action = Act();
        ++report.actions;
        report.lastActions.push_back(action.what);
        if (report.lastActions.size() > LoggedActions)
            report.lastActions.pop_front();
        for (const RecordedMessage& m : messages.Messages())
            ++report.messages[m.text.substr(0, m.text.find('\n'))];
        report.violations = CheckAll(messages.Messages(), action.source);
    }
    // The windows go while the message hook is still in place. Act and the checks use windows_, so
    // they can run only inside a session.
    windows_.reset();
    return report;
}

MonkeyPlan PlanFromEnvironment(const std::vector<std::uint64_t>& defaultSeeds, int defaultActions) {
    MonkeyPlan plan{defaultSeeds, defaultActions};
    // A seed from the environment replaces the whole default list, which allows a single session
    // to be repeated.
    if (const char* seed = std::getenv("HELVARIN_MONKEY_SEED"))
        plan.seeds = {std::strtoull(seed, nullptr, 10)};
    if (const char* sessions = std::getenv("HELVARIN_MONKEY_SESSIONS")) {
        // This must come after the seed is read, because the sessions count up from the first seed
        // of the plan: seed 7 with 3 sessions gives 7, 8 and 9. A count of 0, or text that is no
        // number, leaves no seeds.
        const std::uint64_t first = plan.seeds.empty() ? 1 : plan.seeds.front();
        plan.seeds.clear();
        for (unsigned long long i = 0; i < std::strtoull(sessions, nullptr, 10); ++i)
            plan.seeds.push_back(first + i);
    }
    if (const char* actions = std::getenv("HELVARIN_MONKEY_ACTIONS"))
        plan.actions = std::atoi(actions);
    return plan;
}
