// Message boxes, the command line, the locale's separator and the mail link.
#include "platform/command_line.h"
#include "platform/locale_setup.h"
#include "platform/mail.h"
#include "platform/message_box.h"
#include "base/message_recorder.h"
#include "base/number_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <vector>

namespace {

// --- message boxes ----------------------------------------------------------

struct ShownBox {
    QString title;
    QString text;
    // The starting values differ from what the test expects (no icon, 0 buttons, not modal), so a
    // box that never appears fails the checks.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool modal = false;
};

// Closes the first modal box once the event loop runs, noting what it showed.
void CloseNextBox(ShownBox& shown) {
    // The zero timer fires only when an event loop runs next, here the one the modal box spins
    // while its caller waits. `shown` is held by reference and must outlive that moment.
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        // Read before the click, because the click closes the box and ends the call that shows it.
        shown = {box->windowTitle(), box->text(), box->icon(), static_cast<int>(box->buttons().size()),
                 box->isModal()};
        box->button(QMessageBox::Ok)->click();
    });
}

TEST(MessageBoxHook, ShowsAModalBoxWithTextCaptionIconAndOneOkButton) {
    // The replaced hook is kept and put back below, so that later tests still run under the hook
    // that was in force before.
    const MessageHook previous = InstallMessageBoxHook();
    ShownBox shown;
    // Has to be queued before the box is shown: ShowMessageBox returns only after the box is
    // closed, so nothing placed after it could close it.
    CloseNextBox(shown);
    ShowMessageBox("Невозможно произвести вычисления", "Ошибка вычислений", MessageIcon::Error);
    SetMessageHook(previous);
    EXPECT_EQ(shown.title, QString::fromUtf8("Ошибка вычислений"));
    EXPECT_EQ(shown.text, QString::fromUtf8("Невозможно произвести вычисления"));
    EXPECT_EQ(shown.icon, QMessageBox::Critical);
    EXPECT_EQ(shown.buttons, 1);
    EXPECT_TRUE(shown.modal);
}

TEST(MessageBoxHook, OwnedByTheWindowTheOwnerNames) {
    QWidget owner;
    const MessageHook previous = InstallMessageBoxHook([&owner] { return &owner; });
    // Stays null both when no box appears and when the box has no parent, so either case fails the
    // comparison below.
    QWidget* parent = nullptr;
    QTimer::singleShot(0, [&parent] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            parent = box->parentWidget();
            box->accept();
        }
    });
    ShowMessage("text");
    SetMessageHook(previous);
    EXPECT_EQ(parent, &owner);
}

TEST(MessageBoxHook, IconsMapOneToOne) {
    EXPECT_EQ(ToQtIcon(MessageIcon::None), QMessageBox::NoIcon);
    EXPECT_EQ(ToQtIcon(MessageIcon::Error), QMessageBox::Critical);
    EXPECT_EQ(ToQtIcon(MessageIcon::Warning), QMessageBox::Warning);
    EXPECT_EQ(ToQtIcon(MessageIcon::Information), QMessageBox::Information);
}

TEST(RecordingMessageHook, RecordsInOrderAndRestoresTheHookItReplaced) {
    RecordingMessageHook outer;
    {
        RecordingMessageHook inner;
        ShowMessageBox("one", "first", MessageIcon::Error);
        ShowMessageBox("two", "second", MessageIcon::None);
        // A record lists the caption first, then the text, while ShowMessageBox takes the text
        // first: ("one", "first") is recorded as {"first", "one"}.
        EXPECT_EQ(inner.Messages(), (std::vector<RecordedMessage>{{"first", "one", MessageIcon::Error},
                                                                  {"second", "two", MessageIcon::None}}));
    }
    ShowMessageBox("three", "third", MessageIcon::Warning);
    // One entry proves two things: the inner hook passed nothing on to the outer one, and its end
    // of scope put the outer one back.
    EXPECT_EQ(outer.Messages(), (std::vector<RecordedMessage>{{"third", "three", MessageIcon::Warning}}));
}

// --- command line ------------------------------------------------------------

TEST(CommandLine, ParamStrZeroIsTheProgramAndTheRestAreTheParameters) {
    SetCommandLine(std::vector<std::string>{"/usr/bin/helvarin", "s1=13", "b=-33,55"});
    EXPECT_EQ(ParamCount(), 2);
    EXPECT_EQ(ParamStr(0), "/usr/bin/helvarin");
    EXPECT_EQ(ParamStr(1), "s1=13");
    EXPECT_EQ(ParamStr(2), "b=-33,55");
    // An index beyond either end gives an empty text instead of an error; with two parameters the
    // last valid index is 2.
    EXPECT_EQ(ParamStr(3), "");
    EXPECT_EQ(ParamStr(-1), "");
}

TEST(CommandLine, FromArgvAndFromQtArgumentsAlikeInUtf8) {
    const char* argv[] = {"helvarin", "l=151,12", "имя"};
    SetCommandLine(3, argv);
    EXPECT_EQ(ParamStr(2), "имя");
    // A second call replaces the first command line entirely: the count falls from 2 parameters to
    // 1.
    SetCommandLine(QStringList{"helvarin", QString::fromUtf8("имя")});
    EXPECT_EQ(ParamCount(), 1);
    EXPECT_EQ(ParamStr(1), "имя");
}

TEST(CommandLine, EmptyHasNoParameters) {
    SetCommandLine(std::vector<std::string>{});
    EXPECT_EQ(ParamCount(), 0);
    // With no strings at all even the program's name is missing, and index 0 must still be
    // answered with an empty text.
    EXPECT_EQ(ParamStr(0), "");
}

// --- locale ---------------------------------------------------------------------

TEST(LocaleSeparator, CommaOrPointOfTheLocaleAndAPointForAnyOtherMark) {
    EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::Russian, QLocale::Russia)), ',');
    EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::German, QLocale::Germany)), ',');
    EXPECT_EQ(DecimalSeparatorOf(QLocale::c()), '.');
    EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::English, QLocale::UnitedStates)), '.');
    // This locale's decimal mark is neither comma nor point, so it takes the fallback.
    EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::Arabic, QLocale::Egypt)), '.');
}

// Run in a child process whose environment names the locale: prints the
// separator that start-up would take.
TEST(LocaleSeparator, DISABLED_PrintSystemSeparator) {
    const char separator = UseSystemDecimalSeparator();
    EXPECT_EQ(DecimalSeparator(), separator);
    // SeparatorInChildWith searches the child's output for this exact marker; change the two
    // together.
    std::printf("separator=[%c]\n", separator);
}

QString SeparatorInChildWith(const QString& lcAll) {
    QProcess child;
    // setProcessEnvironment replaces the child's whole environment, so it starts from a copy of
    // ours; otherwise settings such as QT_QPA_PLATFORM would be lost.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides LANG and the other LC_ variables, so whatever the machine sets there does
    // not matter.
    environment.insert("LC_ALL", lcAll);
    child.setProcessEnvironment(environment);
    // The child is this same test executable. The filter limits it to the one printing test, so it
    // cannot start children of its own; without the first flag the disabled test would be skipped.
    child.start(
        QCoreApplication::applicationFilePath(),
        {"--gtest_also_run_disabled_tests", "--gtest_filter=LocaleSeparator.DISABLED_PrintSystemSeparator"});
    // A failed expectation in the child makes its exit code nonzero, so it is caught here too.
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return "failed";
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    const int at = output.indexOf("separator=[");
    // The marker is 11 characters long, so for "separator=[,]" found at 0 the character at 11 is
    // the comma. The words returned on failure can never equal a one-character separator.
    return at < 0 ? "missing" : output.mid(at + 11, 1);
}

TEST(LocaleSeparator, StartUpTakesItFromTheEnvironmentsLocale) {
    EXPECT_EQ(SeparatorInChildWith("ru_RU.UTF-8"), ",");
    EXPECT_EQ(SeparatorInChildWith("C"), ".");
}

// --- mail ---------------------------------------------------------------------------

const char* const kBody = "Здравствуйте.    Могу дать совет...      Хочу спросить...";

TEST(MailLink, EveryTextIsPercentEncodedAsUtf8WithBlanksKept) {
    // The body holds runs of four and six blanks; each blank must come out as its own %20.
    const QUrl url = BuildMailtoUrl("author@example.org", "Helvarin 3.0", QString::fromUtf8(kBody));
    EXPECT_EQ(url.toEncoded().toStdString(),
              "mailto:author@example.org?subject=Helvarin%203.0&body="
              "%D0%97%D0%B4%D1%80%D0%B0%D0%B2%D1%81%D1%82%D0%B2%D1%83%D0%B9%D1%82%D0%B5.%20%20%20%20"
              "%D0%9C%D0%BE%D0%B3%D1%83%20%D0%B4%D0%B0%D1%82%D1%8C%20"
              "%D1%81%D0%BE%D0%B2%D0%B5%D1%82...%20%20%20%20%20%20"
              "%D0%A5%D0%BE%D1%87%D1%83%20%D1%81%D0%BF%D1%80%D0%BE%D1%81%D0%B8%D1%82%D1%8C...");
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), "author@example.org");
}

TEST(MailLink, QueryDelimitersInsideTheTextsCannotSplitThem) {
    // Unencoded, & would start a new query item, # would start the fragment, and + is read as a
    // blank by some mail programs.
    const QString body = "a&b=c+d #e?f";
    const QUrl url = BuildMailtoUrl("x@y.z", "s&t", body);
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "s&t");
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), body);
    EXPECT_FALSE(url.toEncoded().contains('+'));
    EXPECT_FALSE(url.toEncoded().contains('#'));
}

TEST(MailLink, OpenHandsTheLinkToTheInstalledOpener) {
    std::vector<QUrl> opened;
    const UrlOpener previous = SetMailOpener([&opened](const QUrl& url, const MailFailure&) { opened.push_back(url); });
    const QUrl url = BuildMailtoUrl("x@y.z", "s", "b");
    OpenMailto(url);
    // Put back before the assertion, which leaves the test at once when it fails and would
    // otherwise keep an opener that refers to a dead local.
    SetMailOpener(previous);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front(), url);
}

} // namespace
