// The desktop's setups: the menu, the title, the question on closing, the
// lists in the user's data folder.
#include "app/setup_menu.h"

#include "app/program_windows.h"
#include "app/window_setup.h"
#include "base/message_hook.h"
#include "base/message_recorder.h"
#include "base/text_catalogue.h"
#include "core/sessions/alignment_session.h"
#include "platform/command_line.h"
#include "platform/file_output.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>

namespace {

// Ties one setup file to the running windows through a button, shortcuts, a title and two stored
// lists. Whether changes are unsaved is judged by comparing the setup text made from the windows
// now with savedText_. Opening goes from OpenFile to ReplaceWindows, which builds new windows,
// swaps them into the program's own pointer and calls Attach again; saving ends in WriteTo. Both
// then renew opened_, fileName_, savedText_ and the recent list, and only after success. The
// constructor keeps the designed title and loads the lists before it changes either.
QString Tr(const char* text) {
    return QCoreApplication::translate("Setup", text);
}

// Only marked for translation here; Tr looks it up each time a dialog opens, so it follows the
// language installed by then.
const char* const FileFilter =
    QT_TRANSLATE_NOOP("Setup", "Установки Helvarin (*.helvarin.json);;JSON (*.json);;"
                               "Все файлы (*)");

// The button's place: free ground at the top left, above the left satellite's
// frame, the size of the window's other buttons.
constexpr int ButtonX = 8, ButtonY = 8, ButtonWidth = 105, ButtonHeight = 25;

QByteArray Utf8(const std::string& text) {
    return QByteArray::fromStdString(text);
}

} // namespace

// The callbacks hold a QPointer, which turns null when the owner is deleted; a dialog then opens
// without a parent instead of using a dead pointer. This matters because ReplaceWindows deletes
// the window they were made for.
SetupDialogs StandardSetupDialogs(QWidget* owner) {
    QPointer<QWidget> parent(owner);
    SetupDialogs dialogs;
    dialogs.openFile = [parent](const QString& suggested) {
        return QFileDialog::getOpenFileName(parent, QCoreApplication::translate("Setup", "Открыть установку"),
                                            suggested, Tr(FileFilter));
    };
    dialogs.saveFile = [parent](const QString& suggested) {
        return QFileDialog::getSaveFileName(
            parent, QCoreApplication::translate("Setup", "Сохранить установку"), suggested, Tr(FileFilter));
    };
    // Trimmed, so a name of blanks only comes back empty and counts as cancelled in SaveSite.
    dialogs.siteName = [parent] {
        return QInputDialog::getText(parent, QCoreApplication::translate("Setup", "Сохранить место"),
                                     QCoreApplication::translate("Setup", "Название места и спутников:"))
            .trimmed();
    };
    dialogs.unsaved = [parent](const QString& name) {
        const QString text =
            name.isEmpty()
                ? QCoreApplication::translate("Setup", "Изменения не сохранены. Сохранить их?")
                : QCoreApplication::translate("Setup", "Установка \"%1\" изменена. Сохранить изменения?")
                      .arg(name);
        switch (QMessageBox::question(parent, QString::fromStdString(ApplicationTitle()), text,
                                      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                      QMessageBox::Save)) {
        case QMessageBox::Save:
            return UnsavedAnswer::Save;
        case QMessageBox::Discard:
            return UnsavedAnswer::Discard;
        // Escape or the box's close button lands here too, so leaving the question unanswered
        // never discards changes.
        default:
            return UnsavedAnswer::Cancel;
        }
    };
    return dialogs;
}

SetupMenu::SetupMenu(std::unique_ptr<ProgramWindows>& windows, const CommandLineSetup* opened,
                     bool errorWindowOpened, QString dataFolder)
    : windows_(windows), dataFolder_(std::move(dataFolder)), errorWindowOpened_(errorWindowOpened) {
    if (dataFolder_.isEmpty())
        dataFolder_ = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (opened) {
        opened_ = opened->setup;
        fileName_ = QString::fromStdString(opened->fileName);
    }
    // Taken before the first UpdateTitle, which builds its titles on this one.
    designedTitle_ = windows_->Form1().windowTitle();
    dialogs_ = StandardSetupDialogs(&windows_->Form1());
    // The stored lists must be in memory before the opened file is added below; otherwise
    // StoreRecent would replace the whole recent list with that one entry.
    LoadLists();
    if (opened) {
        // Absolute, so the entry still finds the file when the program is started from another
        // folder.
        recent_ = WithRecentFile(recent_, QFileInfo(fileName_).absoluteFilePath().toStdString());
        StoreRecent();
    }
    Attach();
    // The state as it stands now is the baseline, so a fresh start shows no unsaved mark.
    savedText_ = SetupText(CurrentSetup());
    UpdateTitle();
}

SetupMenu::~SetupMenu() = default;

// Runs in the constructor and again after each ReplaceWindows: the button, its menu and the
// actions are children of the main window and go with it, so new windows need their own. windows_
// must already hold the windows to serve.
void SetupMenu::Attach() {
    TForm1& form = windows_->Form1();
    button_ = new QToolButton(&form);
    button_->setObjectName("ButtonSetup");
    button_->setText(QCoreApplication::translate("Setup", "&Установка"));
    button_->setPopupMode(QToolButton::InstantPopup);
    button_->setGeometry(ButtonX, ButtonY, ButtonWidth, ButtonHeight);
    // In the tab order it heads the column of buttons it tops.
    if (auto* above = form.findChild<QWidget*>("ComboBox3"); above && form.findChild<QWidget*>("ButtonAlignment")) {
        // Two links thread the button between its neighbours: ComboBox3 to the button, then the
        // button to ButtonAlignment. If either neighbour is missing the order is left alone.
        QWidget::setTabOrder(above, button_);
        QWidget::setTabOrder(button_, form.findChild<QWidget*>("ButtonAlignment"));
    }
    menu_ = new QMenu(button_);
    button_->setMenu(menu_);
    // Filled anew at each opening, so the menu shows the lists as they are then and nothing else
    // has to keep it up to date.
    connect(menu_, &QMenu::aboutToShow, this, &SetupMenu::FillMenu);
    button_->show();
    // The shortcuts work in the main window whether the menu is open or not.
    const std::pair<QKeySequence, void (SetupMenu::*)()> shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_O), &SetupMenu::Open},
        {QKeySequence(Qt::CTRL | Qt::Key_S), nullptr},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), nullptr},
    };
    for (int i = 0; i < 3; ++i) {
        auto* action = new QAction(&form);
        // FillMenu finds the actions by these names, so a name changed here must be changed there
        // as well.
        action->setObjectName(i == 0 ? "ActionOpenSetup" : i == 1 ? "ActionSaveSetup" : "ActionSaveSetupAs");
        action->setShortcut(shortcuts[i].first);
        action->setShortcutContext(Qt::WindowShortcut);
        form.addAction(action);
        connect(action, &QAction::triggered, this, [this, i] {
            if (i == 0)
                Open();
            else if (i == 1)
                Save();
            else
                SaveAs();
        });
    }
    // The main window is watched for closing and activation, the error window for its first
    // showing.
    form.installEventFilter(this);
    windows_->Form2().installEventFilter(this);
    connect(&form, &TForm1::Recalculated, this, &SetupMenu::UpdateTitle);
    connect(&windows_->Form2(), &TForm2::PlotDrawn, this, &SetupMenu::UpdateTitle);
}

void SetupMenu::FillMenu() {
    // The three window actions belong to the form, not to the menu, so clear() takes them out
    // without deleting them and they can be added again.
    menu_->clear();
    TForm1& form = windows_->Form1();
    const char* captions[] = {QT_TRANSLATE_NOOP("Setup", "Открыть…"), QT_TRANSLATE_NOOP("Setup", "Сохранить"),
                              QT_TRANSLATE_NOOP("Setup", "Сохранить как…")};
    const char* names[] = {"ActionOpenSetup", "ActionSaveSetup", "ActionSaveSetupAs"};
    for (int i = 0; i < 3; ++i) {
        // The window's own actions, so that the menu shows their shortcuts.
        if (auto* action = form.findChild<QAction*>(names[i])) {
            action->setText(Tr(captions[i]));
            menu_->addAction(action);
        }
    }
    QMenu* recent = menu_->addMenu(QCoreApplication::translate("Setup", "Недавние установки"));
    for (const std::string& file : recent_) {
        const QString path = QString::fromStdString(file);
        // The path is captured by value because OpenFile rewrites recent_ while this action is
        // still running.
        QAction* item = recent->addAction(QFileInfo(path).fileName(), this, [this, path] { OpenFile(path); });
        item->setToolTip(path);
    }
    recent->setEnabled(!recent_.empty());
    menu_->addSeparator();
    menu_->addAction(QCoreApplication::translate("Setup", "Сохранить место…"), this, &SetupMenu::SaveSite);
    QMenu* sites = menu_->addMenu(QCoreApplication::translate("Setup", "Места"));
    // The entries hold an index into sites_, which stays right because the menu is filled again
    // before each showing; PickSite checks the range all the same.
    for (std::size_t i = 0; i < sites_.size(); ++i)
        sites->addAction(QString::fromStdString(sites_[i].name), this,
                         [this, i] { PickSite(static_cast<int>(i)); });
    sites->setEnabled(!sites_.empty());
}

// The opened setup's own name comes first, then the one derived from the file's name. Empty when
// there is neither, and the unsaved question then uses its wording without a name.
QString SetupMenu::SetupName() const {
    if (opened_ && !opened_->name.empty())
        return QString::fromStdString(opened_->name);
    return fileName_.isEmpty() ? QString() : QString::fromStdString(SetupNameOfFile(fileName_.toStdString()));
}

// Reads the values live from the windows, so windows_ must not be null. The error window's session
// is passed only once that window has been opened; until then null keeps its values out of the
// setup.
Setup SetupMenu::CurrentSetup() const {
    Setup setup =
        SetupOf({windows_->Form1().Session(), errorWindowOpened_ ? &windows_->Form2().Session() : nullptr,
                 windows_->Sheet().Date(), opened_ ? &*opened_ : nullptr, &windows_->Alignment()});
    setup.name = SetupName().toStdString();
    return setup;
}

// Compares whole texts instead of keeping a changed flag: a value changed and then put back counts
// as saved again. The comparison is with the text remembered in memory; the file itself is not
// read.
bool SetupMenu::Unsaved() const {
    return SetupText(CurrentSetup()) != savedText_;
}

// Starts from the designed title each time, so names and marks do not pile up. With the designed
// title T, an opened setup named Base and a change, the result is "T — Base *"; without a file a
// change gives "T *".
void SetupMenu::UpdateTitle() {
    QString title = designedTitle_;
    if (!fileName_.isEmpty())
        title += QString::fromUtf8(" — ") + SetupName();
    if (Unsaved())
        title += " *";
    if (windows_->Form1().windowTitle() != title)
        windows_->Form1().setWindowTitle(title);
}

// --- opening and saving -------------------------------------------------------------------

void SetupMenu::Open() {
    const QString file =
        dialogs_.openFile(fileName_.isEmpty() ? QDir::homePath() : QFileInfo(fileName_).path());
    if (!file.isEmpty())
        OpenFile(file);
}

bool SetupMenu::OpenFile(const QString& fileName) {
    // AskUnsaved is false on Cancel and also when the chosen save failed, so in both cases nothing
    // is opened and the changes stay in the windows.
    if (Unsaved() && !AskUnsaved())
        return false;
    std::string error;
    const std::string name = fileName.toStdString();
    // The argument list holds nothing but --open, so no preset or option follows it that could
    // override the setup's values.
    const std::optional<CommandLineSetup> setup = ReadCommandLineSetup({"--open=" + name}, name, &error);
    if (!setup) {
        ShowMessageBox(error, ApplicationTitle(), MessageIcon::Error);
        return false;
    }
    return ReplaceWindows(*setup);
}

// New windows from the designed start with the setup applied as --open
// applies it; the old ones go once the event that asked for it is over. A
// refused value leaves the old ones as they were.
bool SetupMenu::ReplaceWindows(const CommandLineSetup& setup) {
    // The program's path takes place 0, as on a real command line; the presets follow from 1.
    QStringList commandLine{QCoreApplication::applicationFilePath()};
    for (const std::string& preset : setup.presets)
        commandLine << QString::fromStdString(preset);
    // The windows read their presets from the command line as they are made;
    // the program's own is given back after.
    std::vector<std::string> given;
    // The bound is inclusive because place 0 is the program's path: with two arguments the loop
    // copies places 0, 1 and 2.
    for (int i = 0; i <= ParamCount(); ++i)
        given.push_back(ParamStr(i));
    SetCommandLine(commandLine);
    std::unique_ptr<ProgramWindows> fresh;
    std::vector<RecordedMessage> raised;
    std::optional<OptionFailure> failure;
    // The command line's side is empty, so the options are the setup's alone. Their Any() later
    // tells whether the error window counts as opened.
    const SourcedErrorWindowOptions options = StartErrorWindowOptions({}, &setup);
    {
        // Messages raised while the new windows are made are gathered here and shown at the very
        // end, when those windows are in place. After a refusal they are dropped and only the
        // failure is told.
        RecordingMessageHook messages;
        fresh = std::make_unique<ProgramWindows>();
        SetCommandLine(given);
        // Set before showing, so the new window appears where the old one stood.
        fresh->Form1().setGeometry(windows_->Form1().geometry());
        fresh->Form1().show();
        std::vector<std::string> notes;
        failure = ApplyErrorWindowOptions(fresh->Form2(), options, &notes);
        // The alignment is tried only when the options were accepted, so the first failure is the
        // one reported.
        if (!failure)
            failure = ApplySetupAlignment(*fresh, options.options.Any(), setup);
        fresh->Sheet().SetDate(setup.setup.date);
        raised = messages.Messages();
    }
    if (failure) {
        fresh->Form2().hide();
        fresh->Form1().hide();
        ShowMessageBox(failure->message, ApplicationTitle(), MessageIcon::Error);
        // release() keeps the pointer from deleting the windows on return; the event loop deletes
        // them once the current event is done.
        QTimer::singleShot(0, [gone = fresh.release()] { delete gone; });
        return false;
    }
    windows_->Form2().hide();
    // The old window lives on until the event loop runs again; without the filter its remaining
    // events no longer reach this menu.
    windows_->Form1().removeEventFilter(this);
    windows_->Form1().hide();
    // The call may come from an action of the old window's own menu, so deleting it here would
    // destroy the sender while its signal is still being handled. release() also leaves windows_
    // null until the next line, a state eventFilter checks for.
    QTimer::singleShot(0, [gone = windows_.release()] { delete gone; });
    windows_ = std::move(fresh);
    opened_ = setup.setup;
    fileName_ = QFileInfo(QString::fromStdString(setup.fileName)).absoluteFilePath();
    // This, opened_ and fileName_ must be set before savedText_ is taken below, because
    // CurrentSetup reads all three.
    errorWindowOpened_ = options.options.Any();
    Attach();
    savedText_ = SetupText(CurrentSetup());
    recent_ = WithRecentFile(recent_, fileName_.toStdString());
    StoreRecent();
    UpdateTitle();
    for (const RecordedMessage& message : raised)
        ShowMessageBox(message.text, message.caption, message.icon);
    return true;
}

// Without a file yet this becomes SaveAs, so false can mean a cancelled dialog as well as a failed
// write.
bool SetupMenu::Save() {
    return fileName_.isEmpty() ? SaveAs() : WriteTo(fileName_);
}

bool SetupMenu::SaveAs() {
    const QString suggested =
        fileName_.isEmpty()
            ? QDir::home().filePath(QCoreApplication::translate("Setup", "установка") + SetupFileSuffix)
            : fileName_;
    QString file = dialogs_.saveFile(suggested);
    if (file.isEmpty())
        return false;
    // "base.json" is kept as chosen, while "base" gets SetupFileSuffix added.
    if (!file.endsWith(".json"))
        file += SetupFileSuffix;
    // A name that was the old file's follows the file.
    if (opened_ && !fileName_.isEmpty() && opened_->name == SetupNameOfFile(fileName_.toStdString()))
        opened_->name.clear();
    return WriteTo(file);
}

// The same text is written and then kept as savedText_, so the baseline is exactly what went into
// the file. A failed write returns before any member changes: the old file name stays and the
// changes still count as unsaved.
bool SetupMenu::WriteTo(const QString& fileName) {
    Setup setup = CurrentSetup();
    // Empty only when the opened setup has no name and no file is known, as on a first save. The
    // name also goes into opened_, so CurrentSetup gives the same one afterwards.
    if (setup.name.empty())
        setup.name = SetupNameOfFile(fileName.toStdString());
    const std::string text = SetupText(setup);
    QString reason = QString::fromStdString(SaveTargetProblem(fileName));
    bool hardLink = false;
    // A target problem found beforehand ends the test here, so the write is not even tried and
    // that reason is shown; otherwise the write fills in its own.
    if (!reason.isEmpty() || !WriteWholeFileTellingLinks(fileName, Utf8(text), &reason, &hardLink)) {
        ShowMessageBox(FillText(TrText("Setup", "не удалось записать установку в '%1': %2"),
                                {fileName.toStdString(), reason.toStdString()}),
                       ApplicationTitle(), MessageIcon::Error);
        return false;
    }
    // The file is already written here; this note and the next only inform and do not change the
    // result.
    if (const std::string unfitted =
            SetupSaveNote(errorWindowOpened_ ? &windows_->Form2().Session() : nullptr);
        !unfitted.empty())
        ShowMessageBox(unfitted, ApplicationTitle(), MessageIcon::Information);
    if (hardLink)
        ShowMessageBox(HardLinkNote(fileName.toStdString()), ApplicationTitle(), MessageIcon::Information);
    opened_ = setup;
    fileName_ = QFileInfo(fileName).absoluteFilePath();
    savedText_ = text;
    recent_ = WithRecentFile(recent_, fileName_.toStdString());
    StoreRecent();
    UpdateTitle();
    return true;
}

// True means the caller may go on: the changes were saved or given up. A save that fails, or whose
// file dialog is cancelled, gives false like Cancel, so neither closing nor opening loses the
// changes.
bool SetupMenu::AskUnsaved() {
    switch (dialogs_.unsaved(SetupName())) {
    case UnsavedAnswer::Save:
        return Save();
    case UnsavedAnswer::Discard:
        return true;
    default:
        return false;
    }
}

bool SetupMenu::eventFilter(QObject* watched, QEvent* event) {
    if (windows_ && watched == &windows_->Form1()) {
        if (event->type() == QEvent::Close && Unsaved() && !AskUnsaved()) {
            // Both steps are needed: a close event starts out accepted, so without ignore() the
            // window would close anyway, and true keeps the form from handling the event itself.
            event->ignore();
            return true;
        }
        // The signals joined in Attach come from the main and error windows, while CurrentSetup
        // also reads the sheet's date and the alignment. Coming back to the main window checks the
        // mark again.
        if (event->type() == QEvent::WindowActivate)
            UpdateTitle();
    }
    if (windows_ && watched == &windows_->Form2() && event->type() == QEvent::Show && !errorWindowOpened_) {
        // From its first opening the setup holds the error window's values.
        // Opening it changes none of the user's (it fills itself in from the
        // main window once shown), so a setup that was saved stays saved: its
        // text is taken again once the opening is over.
        const bool saved = !Unsaved();
        errorWindowOpened_ = true;
        if (saved)
            QTimer::singleShot(0, this, [this] {
                savedText_ = SetupText(CurrentSetup());
                UpdateTitle();
            });
        UpdateTitle();
    }
    // The showing itself is not held back; the filter only takes note of it.
    return QObject::eventFilter(watched, event);
}

// --- the named sites --------------------------------------------------------------------

void SetupMenu::SaveSite() {
    const QString name = dialogs_.siteName();
    if (name.isEmpty())
        return;
    const NamedSite site = NamedSiteOf(windows_->Form1().Session(), name.toStdString());
    auto same =
        std::find_if(sites_.begin(), sites_.end(), [&](const NamedSite& s) { return s.name == site.name; });
    // A site of the same name is replaced in its place, so saving adds no second entry with that
    // name and the menu's order stays. Names are compared exactly, case included.
    if (same != sites_.end())
        *same = site;
    else
        sites_.push_back(site);
    StoreSites();
}

void SetupMenu::PickSite(int index) {
    if (index < 0 || index >= static_cast<int>(sites_.size()))
        return;
    PlaceNamedSite(windows_->Form1().Session(), sites_[static_cast<std::size_t>(index)]);
    // The site was written straight into the session, so the window has to show the session again
    // before the title is checked.
    windows_->Form1().ShowSession();
    UpdateTitle();
}

// --- the lists in the user's data folder ------------------------------------------------

QString SetupMenu::SitesFile() const {
    return QDir(dataFolder_).filePath("sites.json");
}

QString SetupMenu::RecentFile() const {
    return QDir(dataFolder_).filePath("recent.json");
}

void SetupMenu::LoadLists() {
    std::vector<std::string> told;
    for (const bool sites : {true, false}) {
        if (auto damaged = ReadList(sites ? SitesFile() : RecentFile(), sites))
            told.push_back(*damaged);
    }
    // Shown only after both lists are read, so no message box stands between the two readings.
    for (const std::string& message : told)
        ShowMessageBox(message, ApplicationTitle(), MessageIcon::Warning);
}

// Reads one list; a damaged one is renamed aside (the next start finds none)
// and the message telling it is the result.
std::optional<std::string> SetupMenu::ReadList(const QString& fileName, bool sites) {
    // No file is the normal case of a first start, not damage; the list stays empty and nothing is
    // told.
    if (!QFile::exists(fileName))
        return std::nullopt;
    QByteArray bytes;
    std::string reason;
    if (!ReadKeptFile(fileName, &bytes, &reason)) {
        // One that cannot be read, or is no regular file, is left alone; one
        // far too large for a list is damaged.
        const QFileInfo info(fileName);
        if (!info.isFile() || static_cast<std::size_t>(info.size()) <= LargestSetupFileBytes)
            return std::nullopt;
    }
    // A view into bytes, not a copy, so bytes must live until the list is read.
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (sites) {
        if (auto list = ReadNamedSites(text)) {
            sites_ = std::move(*list);
            return std::nullopt;
        }
    } else if (auto list = ReadRecentFiles(text)) {
        recent_ = std::move(*list);
        return std::nullopt;
    }
    // The time, down to the second, keeps a later damaged list from taking the name of an earlier
    // one.
    const QString aside =
        fileName + ".damaged-" + QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss");
    QFile::rename(fileName, aside);
    return FillText(
        sites ? TrText("Setup", "Список мест %1 поврежден; он сохранен как %2, список начат заново.")
              : TrText("Setup", "Список недавних установок %1 поврежден; он сохранен как %2, список "
                                "начат заново."),
        {fileName.toStdString(), aside.toStdString()});
}

void SetupMenu::StoreSites() {
    // The folder may not exist before the first store; mkpath makes it with its parents and
    // accepts one that is already there.
    QDir().mkpath(dataFolder_);
    QString reason;
    if (!WriteWholeFile(SitesFile(), Utf8(NamedSitesText(sites_)), &reason))
        ShowMessageBox(FillText(TrText("Setup", "не удалось записать список мест в '%1': %2"),
                                {SitesFile().toStdString(), reason.toStdString()}),
                       ApplicationTitle(), MessageIcon::Error);
}

void SetupMenu::StoreRecent() {
    QDir().mkpath(dataFolder_);
    // The recent list is a convenience: a folder that cannot keep it is no
    // reason to trouble the user.
    WriteWholeFile(RecentFile(), Utf8(RecentFilesText(recent_)));
}
