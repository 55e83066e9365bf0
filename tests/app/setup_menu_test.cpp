// The desktop's setups as the installer uses them: Save As names the setup
// in the title, a change marks it, Save clears the mark; Open makes the
// windows anew with the file's state and lists it among the recent setups; a
// bad file is told and changes nothing; closing with unsaved changes asks;
// named sites come back; a damaged list is kept aside and told once; the
// button sits in free ground and the shortcuts are the usual ones.
#include "app/program_windows.h"
#include "app/setup_menu.h"
#include "base/message_recorder.h"
#include "core/startup/setup_file.h"
#include "tests/support/comma_locale.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <unistd.h>

namespace {

// A file that cannot be opened reads as empty bytes, the same as an empty file, so a missing file
// shows up in the caller's parsing or comparison and not here.
QByteArray Bytes(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole file and is true only when every byte was accepted. QFile does not create
// folders, so a test writing below the temporary folder has to make the subfolder first.
bool Write(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Each test gets its own folder and windows. The menu is not made in SetUp: a test can first put
// files into the data folder, or build its own SetupMenu over the same windows.
class SetupMenuTest : public ::testing::Test {
protected:
    // A fatal assertion here keeps the test body from running. The title is read before a menu
    // exists, so it is the bare prefix to which the tests add the setup's name and mark.
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        windows_ = std::make_unique<ProgramWindows>();
        windows_->Form1().show();
        // Shortcuts reach the active window only.
        windows_->Form1().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&windows_->Form1()));
        designedTitle_ = windows_->Form1().windowTitle();
    }
    // The menu is built over windows_ and goes first, so that it is not left with windows already
    // destroyed.
    void TearDown() override {
        menu_.reset();
        windows_.reset();
        // processEvents alone leaves deferred deletions waiting when no event loop runs, so they
        // are sent by name before the other events.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(); // the windows an opening replaced
    }
    // The menu over the windows, its dialogs answering from the fields below.
    SetupMenu& Menu() {
        if (!menu_) {
            // A unique_ptr cannot be copied, so the menu works on the fixture's own windows_. When
            // a setup is opened, the new windows appear in that same pointer.
            menu_ = std::make_unique<SetupMenu>(windows_, nullptr, false, Path("data"));
            SetupDialogs dialogs;
            // The lambdas read the fixture's fields when the dialog is asked for, not when the
            // menu is made, so a test can change an answer between two calls.
            dialogs.openFile = [this](const QString&) { return openAnswer_; };
            dialogs.saveFile = [this](const QString&) { return saveAnswer_; };
            dialogs.siteName = [this] { return siteAnswer_; };
            // Keeps the name the question was asked about, in order, so a test can check both that
            // it was asked and for which setup.
            dialogs.unsaved = [this](const QString& name) {
                asked_ << name;
                return unsavedAnswer_;
            };
            menu_->SetDialogs(dialogs);
        }
        return *menu_;
    }
    QString Path(const QString& name) const { return folder_.filePath(name); }
    // Fetched anew at each call because opening a setup replaces the windows; a reference kept
    // across a successful OpenFile would point to a destroyed window.
    TForm1& Main() { return windows_->Form1(); }
    // Types a satellite's longitude into its edit, as the user does.
    void TypeLeftSatellite(const QString& text) {
        auto* edit = Main().findChild<QLineEdit*>("Edit1");
        // In a helper, a fatal assertion leaves the helper and not the test: the test is marked
        // failed but its next lines still run.
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        // With the old text selected the keys replace it: typing 13 over 80 gives 13, not a
        // mixture of both.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    QTemporaryDir folder_;
    std::unique_ptr<ProgramWindows> windows_;
    // Declared after windows_, so that even without TearDown the menu would be destroyed before
    // the windows it works on.
    std::unique_ptr<SetupMenu> menu_;
    QString designedTitle_;
    QString openAnswer_, saveAnswer_, siteAnswer_;
    UnsavedAnswer unsavedAnswer_ = UnsavedAnswer::Cancel;
    QStringList asked_;
};

TEST_F(SetupMenuTest, SaveAsNamesTheSetupAChangeMarksItAndSaveClearsTheMark) {
    EXPECT_EQ(Main().windowTitle(), designedTitle_);
    EXPECT_FALSE(Menu().Unsaved());
    // Given without the suffix: SaveAs adds it, so the file is roof.helvarin.json while the title
    // shows plain roof. A name that already carries the suffix is kept as it is.
    saveAnswer_ = Path("roof");
    ASSERT_TRUE(Menu().SaveAs());
    const QString file = Path("roof.helvarin.json");
    EXPECT_EQ(Menu().FileName(), file);
    EXPECT_EQ(Main().windowTitle(), designedTitle_ + QString::fromUtf8(" — roof"));
    const SetupReading saved = ReadSetup(Bytes(file).toStdString(), "roof");
    ASSERT_TRUE(saved.setup) << saved.error;
    EXPECT_EQ(saved.setup->name, "roof");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. The three values are those the main window starts with.
    EXPECT_EQ(saved.setup->satellitesDeg, (std::array<double, 3>{80, 28.2, -30}));

    TypeLeftSatellite("13");
    EXPECT_EQ(Main().Session().SatLongitude[0], 13.0);
    EXPECT_TRUE(Menu().Unsaved());
    EXPECT_EQ(Main().windowTitle(), designedTitle_ + QString::fromUtf8(" — roof *"));
    // Ctrl+S in the main window saves to the same file.
    QTest::keyClick(&Main(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Menu().Unsaved());
    EXPECT_EQ(Main().windowTitle(), designedTitle_ + QString::fromUtf8(" — roof"));
    EXPECT_EQ(ReadSetup(Bytes(file).toStdString(), "roof").setup->satellitesDeg[0], 13.0);
    // The file was saved twice by now, with SaveAs and with Ctrl+S, yet it stands in the recent
    // list once.
    EXPECT_EQ(Menu().RecentFiles(), std::vector<std::string>{file.toStdString()});
}

TEST_F(SetupMenuTest, OpeningTheErrorWindowLeavesASavedSetupSavedAndAChangeThereMarksIt) {
    saveAnswer_ = Path("roof");
    ASSERT_TRUE(Menu().SaveAs());
    auto* search = Main().findChild<QPushButton*>("Button2");
    ASSERT_NE(search, nullptr);
    QTest::mouseClick(search, Qt::LeftButton);
    QCoreApplication::processEvents(); // the opening is over
    ASSERT_TRUE(windows_->Form2().isVisible());
    // Opening the error window fills its controls by program; that must not count as a change by
    // the user, unlike the arrow key pressed below.
    EXPECT_FALSE(Menu().Unsaved());
    EXPECT_EQ(Main().windowTitle(), designedTitle_ + QString::fromUtf8(" — roof"));
    auto* elevation = windows_->Form2().findChild<QLineEdit*>("Edit2");
    ASSERT_NE(elevation, nullptr);
    elevation->setFocus();
    QTest::keyClick(elevation, Qt::Key_Up);
    EXPECT_TRUE(Menu().Unsaved());
    // Closed and opened again, the change it made still counts.
    windows_->Form2().close();
    QTest::mouseClick(search, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Menu().Unsaved());
}

// Saving over a file that has another name (a hard link) breaks the link:
// the window says so, and the other name keeps the old setup.
TEST_F(SetupMenuTest, SavingOverAHardLinkSaysSo) {
    saveAnswer_ = Path("roof.helvarin.json");
    ASSERT_TRUE(Menu().SaveAs());
    // Both names now lead to one file. Writing in place would alter copy.json too; replacing the
    // file leaves copy.json with the bytes read before the change to 13.
    ASSERT_EQ(link(QFile::encodeName(saveAnswer_).constData(), QFile::encodeName(Path("copy.json")).constData()),
              0);
    const QByteArray before = Bytes(Path("copy.json"));
    TypeLeftSatellite("13");
    RecordingMessageHook messages;
    ASSERT_TRUE(Menu().Save());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text,
              "у файла '" + saveAnswer_.toStdString() +
                  "' были и другие имена (жесткие ссылки): сохранение заменило файл, а под другими именами "
                  "осталась прежняя установка");
    EXPECT_EQ(Bytes(Path("copy.json")), before);
    RecordingMessageHook again;
    // The first save left the file with a single name, so the second one has nothing to tell.
    ASSERT_TRUE(Menu().Save());
    EXPECT_TRUE(again.Messages().empty()) << "the link is broken now";
}

TEST_F(SetupMenuTest, OpenMakesTheWindowsAnewWithTheFilesState) {
    const QString file = Path("paris.helvarin.json");
    ::Setup setup;
    // The name differs in case from the file's paris, so the title checked below shows that the
    // name comes from the file's contents and not from its file name.
    setup.name = "Paris";
    setup.satellitesDeg = {13, 19.2, -0.8};
    setup.latitude = {48, 53};
    setup.longitude = {2, 21};
    setup.date = {2026, 12, 16};
    ASSERT_TRUE(Write(file, QByteArray::fromStdString(SetupText(setup))));
    // Makes the menu before the typing, so that the 10 is a change from the state the menu started
    // with and the opening has something to ask about.
    Menu();
    TypeLeftSatellite("10");
    unsavedAnswer_ = UnsavedAnswer::Discard;
    ASSERT_TRUE(Menu().OpenFile(file));
    EXPECT_EQ(asked_, QStringList{""}); // the changes made were not saved
    EXPECT_EQ(Main().Session().SatLongitude[1], 19.2);
    // Degrees are checked for the latitude and minutes for the longitude: 48 and 21 occur once
    // each in the setup, so a swapped field would show.
    EXPECT_EQ(Main().Session().UpDownBreadthPlaceGradus.StoredPosition(), 48);
    EXPECT_EQ(Main().Session().UpDownLongitudePlaceMinut.StoredPosition(), 21);
    EXPECT_EQ(IsoDate(windows_->Sheet().Date()), "2026-12-16");
    EXPECT_TRUE(Main().isVisible());
    EXPECT_EQ(Main().windowTitle(), designedTitle_ + QString::fromUtf8(" — Paris"));
    EXPECT_FALSE(Menu().Unsaved());
    EXPECT_EQ(Menu().RecentFiles(), std::vector<std::string>{file.toStdString()});
    ASSERT_NE(Menu().Button(), nullptr);
    EXPECT_EQ(Menu().Button()->parent(), &Main()); // on the new window
}

TEST_F(SetupMenuTest, ABadFileIsToldAndChangesNothing) {
    const QString file = Path("damaged.helvarin.json");
    ASSERT_TRUE(Write(file, "{\"format\": \"helvarin-setup\", \"version\": 1, \"satellites\": ["));
    Menu();
    // Compared by address later: the same object means that a refused file did not cause the
    // windows to be made anew.
    ProgramWindows* before = windows_.get();
    RecordingMessageHook messages;
    EXPECT_FALSE(Menu().OpenFile(file));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text,
              file.toStdString() + ": это не текст JSON (файл поврежден или обрезан)");
    EXPECT_EQ(windows_.get(), before);
    EXPECT_TRUE(Menu().RecentFiles().empty());

    // A value the error window refuses: named with its field (no option was
    // typed), the windows kept.
    ::Setup setup;
    setup.satellitesDeg = {13, 19.2, -0.8};
    setup.date = {2026, 12, 16};
    setup.errorWindow = SetupErrorWindow{20, {0.3, 1}, {0, 0, 0, 0.5}, {0, 0, 0}, true};
    const QString refused = Path("refused.helvarin.json");
    ASSERT_TRUE(Write(refused, QByteArray::fromStdString(SetupText(setup))));
    EXPECT_FALSE(Menu().OpenFile(refused));
    ASSERT_EQ(messages.Messages().size(), 2u);
    // rfind with position 0 gives 0 only when the message begins with this text; whatever follows
    // the prefix is left free.
    EXPECT_EQ(messages.Messages()[1].text.rfind(
                  refused.toStdString() + ": поле \"errorWindow.step\": Число должно быть больше 0", 0),
              0u)
        << messages.Messages()[1].text;
    EXPECT_EQ(windows_.get(), before);
    EXPECT_EQ(Main().Session().SatLongitude[0], 80.0);
    EXPECT_TRUE(Main().isVisible());
}

TEST_F(SetupMenuTest, ClosingWithUnsavedChangesAsks) {
    saveAnswer_ = Path("roof.helvarin.json");
    ASSERT_TRUE(Menu().SaveAs());
    Main().close(); // nothing changed: no question
    EXPECT_TRUE(asked_.isEmpty());
    // Closing hides the window without destroying it, so the same window is shown again for the
    // next case.
    Main().show();
    TypeLeftSatellite("13");
    unsavedAnswer_ = UnsavedAnswer::Cancel;
    // Cancel refuses the close, so close() returns false and the window stays. The next answers
    // let it close: Save writes the 13 first, while Discard drops the 15 and leaves 13 in the
    // file.
    EXPECT_FALSE(Main().close());
    EXPECT_TRUE(Main().isVisible());
    EXPECT_EQ(asked_, QStringList{"roof"});
    unsavedAnswer_ = UnsavedAnswer::Save;
    EXPECT_TRUE(Main().close());
    EXPECT_EQ(ReadSetup(Bytes(Path("roof.helvarin.json")).toStdString(), "roof").setup->satellitesDeg[0],
              13.0);
    Main().show();
    TypeLeftSatellite("15");
    unsavedAnswer_ = UnsavedAnswer::Discard;
    EXPECT_TRUE(Main().close());
    EXPECT_EQ(ReadSetup(Bytes(Path("roof.helvarin.json")).toStdString(), "roof").setup->satellitesDeg[0],
              13.0);
}

TEST_F(SetupMenuTest, ANamedSiteComesBackAndIsKeptInTheDataFolder) {
    TypeLeftSatellite("13");
    siteAnswer_ = QString::fromUtf8("Дача");
    Menu().SaveSite();
    TypeLeftSatellite("20");
    EXPECT_EQ(Main().Session().SatLongitude[0], 20.0);
    Menu().PickSite(0);
    EXPECT_EQ(Main().Session().SatLongitude[0], 13.0);
    // The session's value and the text in the edit are checked apart, since setting one does not
    // prove that the other followed.
    EXPECT_EQ(Main().findChild<QLineEdit*>("Edit1")->text(), "13");
    const auto kept = ReadNamedSites(Bytes(Menu().SitesFile()).toStdString());
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->size(), 1u);
    EXPECT_EQ((*kept)[0].name, "Дача");
    // Another start finds it.
    SetupMenu again(windows_, nullptr, false, Path("data"));
    ASSERT_EQ(again.Sites().size(), 1u);
    EXPECT_EQ(again.Sites()[0].satellitesDeg[0], 13.0);
    // Both coordinates, each in its own place.
    const MainSession& session = Main().Session();
    const std::array<int, 4> site{session.UpDownBreadthPlaceGradus.StoredPosition(),
                                  session.UpDownBreadthPlaceMinut.StoredPosition(),
                                  session.UpDownLongitudePlaceGradus.StoredPosition(),
                                  session.UpDownLongitudePlaceMinut.StoredPosition()};
    const NamedSite& back = again.Sites()[0];
    EXPECT_EQ((std::array<int, 4>{back.latitude.degrees, back.latitude.minutes, back.longitude.degrees,
                                  back.longitude.minutes}),
              site);
    // Guards the comparison above: with equal degrees, a latitude and longitude exchanged on the
    // way could pass unnoticed.
    EXPECT_NE(back.latitude.degrees, back.longitude.degrees);
}

// A Russian or German user's locale, as the application takes it from the
// environment: the setup it saved opens, and the named sites are found again
// at the next start, not declared damaged.
TEST_F(SetupMenuTest, UnderADecimalCommaLocaleASavedSetupOpensAndTheSitesStay) {
    for (const char* name : CommaLocaleNames) {
        CommaLocale locale(name, true);
        ASSERT_TRUE(locale.Set()) << name << " is not installed (tools/install-deps test installs it)";
        // Typed with a comma, as such a user would; 19.2 has a fraction, so a separator misread in
        // the setup or the site list changes the value or fails the reading.
        TypeLeftSatellite("19,2");
        saveAnswer_ = Path(QString("roof-") + name);
        ASSERT_TRUE(Menu().SaveAs()) << name;
        siteAnswer_ = QString::fromUtf8("Дача");
        Menu().SaveSite();
        TypeLeftSatellite("13");
        unsavedAnswer_ = UnsavedAnswer::Discard;
        RecordingMessageHook messages;
        // SaveAs was given the name without its suffix and added it, so the suffix is added here
        // to reach the same file.
        ASSERT_TRUE(Menu().OpenFile(saveAnswer_ + SetupFileSuffix)) << name;
        EXPECT_EQ(Main().Session().SatLongitude[0], 19.2) << name;
        SetupMenu again(windows_, nullptr, false, Path("data"));
        // Every round saves a site under the same name in the same folder, and the list must still
        // hold one: a repeated name replaces the earlier site.
        ASSERT_EQ(again.Sites().size(), 1u) << name;
        EXPECT_EQ(again.Sites()[0].satellitesDeg[0], 19.2) << name;
        EXPECT_TRUE(messages.Messages().empty()) << name << ": " << messages.Messages()[0].text;
        EXPECT_TRUE(QDir(Path("data")).entryList({"*.damaged-*"}, QDir::Files).isEmpty()) << name;
    }
}

TEST_F(SetupMenuTest, ADamagedListIsKeptAsideAndToldOnce) {
    ASSERT_TRUE(QDir().mkpath(Path("data")));
    ASSERT_TRUE(
        Write(Path("data/sites.json"), "{\"format\": \"helvarin-sites\", \"version\": 1, \"sites\": [{"));
    ASSERT_TRUE(Write(Path("data/recent.json"), "not json"));
    {
        RecordingMessageHook messages;
        SetupMenu menu(windows_, nullptr, false, Path("data"));
        // The lists are read when the menu is constructed, one message for each damaged file. The
        // fatal check also guards the indexing below.
        ASSERT_EQ(messages.Messages().size(), 2u);
        EXPECT_EQ(messages.Messages()[0].text.rfind("Список мест " + Path("data/sites.json").toStdString() +
                                                        " поврежден; он сохранен как ",
                                                    0),
                  0u)
            << messages.Messages()[0].text;
        EXPECT_TRUE(menu.Sites().empty());
    }
    const QStringList aside = QDir(Path("data")).entryList({"*.damaged-*"}, QDir::Files);
    EXPECT_EQ(aside.size(), 2);
    // The copies must hold the original bytes, so that a user can still recover something from
    // them.
    for (const QString& file : aside) {
        const QByteArray bytes = Bytes(Path("data/" + file));
        EXPECT_TRUE(bytes == "not json" || bytes.startsWith("{\"format\": \"helvarin-sites\""))
            << bytes.data();
    }
    RecordingMessageHook messages;
    // The damaged files were moved out of the way by the first menu, so a second start finds
    // nothing to complain of.
    SetupMenu again(windows_, nullptr, false, Path("data"));
    EXPECT_TRUE(messages.Messages().empty()) << "told twice";
}

TEST_F(SetupMenuTest, TheButtonSitsInFreeGroundAndTheShortcutsAreTheUsualOnes) {
    QToolButton* button = Menu().Button();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->text(), "&Установка");
    // Direct children only: geometry() is relative to the parent, so rectangles can be compared
    // only between siblings of the button.
    for (QWidget* control : Main().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control == button || !control->isVisible() || control->geometry().contains(Main().rect()))
            continue; // the window's background picture spans it all
        EXPECT_FALSE(control->geometry().intersects(button->geometry()))
            << control->objectName().toStdString();
    }
    const std::pair<const char*, QKeySequence> shortcuts[] = {
        {"ActionOpenSetup", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"ActionSaveSetup", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"ActionSaveSetupAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
    };
    for (const auto& [name, keys] : shortcuts) {
        auto* action = Main().findChild<QAction*>(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->shortcut(), keys) << name;
    }
    saveAnswer_ = Path("keys.helvarin.json");
    // The keys go to the main window and not to the menu's method, so the new file proves the
    // whole way from shortcut through the dialog's answer to the disk.
    QTest::keyClick(&Main(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QFile::exists(Path("keys.helvarin.json")));
}

} // namespace
