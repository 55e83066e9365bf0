// Setups on the desktop: the main window's "Установка" button in free ground
// above the designed controls (its menu: Open, Save, Save As, the recent
// setups, the named sites), the shortcuts Ctrl+O, Ctrl+S and Ctrl+Shift+S, the
// title with the setup's name and a mark while changes are unsaved, and the
// question when the window is closed with unsaved changes.
//
// Opening a setup makes the windows anew from the designed start with the
// setup applied by the command line's rules (as --open does), so its state is
// exactly what its presets and options give. The recent setups and the named
// sites are kept in the user's data folder (QStandardPaths::AppDataLocation);
// a list found damaged is kept aside under another name, and the user is told
// once.
#pragma once

#include "app/setup_command_line.h"

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QToolButton>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ProgramWindows;
class QAction;

// What the menu asks the user, replaceable for the tests.
enum class UnsavedAnswer { Save, Discard, Cancel };
struct SetupDialogs {
    // A file to open, or to save as (`suggested`: the current one); empty: cancelled.
    std::function<QString(const QString& suggested)> openFile;
    std::function<QString(const QString& suggested)> saveFile;
    // A name for the current site; empty: cancelled.
    std::function<QString()> siteName;
    // Closing, or opening another, with unsaved changes.
    std::function<UnsavedAnswer(const QString& setupName)> unsaved;
};
// Qt's own dialogs, owned by the main window.
SetupDialogs StandardSetupDialogs(QWidget* owner);

class SetupMenu : public QObject {
public:
    // `windows` is the program's: replaced when a setup is opened. `opened` is
    // the setup the command line opened (null for none), `errorWindowOpened`
    // whether the start opened the error window. `dataFolder` empty: the
    // user's data folder.
    SetupMenu(std::unique_ptr<ProgramWindows>& windows, const CommandLineSetup* opened,
              bool errorWindowOpened, QString dataFolder = {});
    ~SetupMenu() override;

    void SetDialogs(SetupDialogs dialogs) { dialogs_ = std::move(dialogs); }

    // --- the menu's commands (also for the tests) -----------------------------------
    void Open();
    bool Save();
    bool SaveAs();
    // Opens `fileName` (after asking about unsaved changes); false when it
    // was not opened (cancelled, or a bad file, which is told).
    bool OpenFile(const QString& fileName);
    void SaveSite();
    void PickSite(int index);

    // --- what it shows --------------------------------------------------------------
    bool Unsaved() const;
    const QString& FileName() const { return fileName_; }
    QString SetupName() const;
    std::vector<std::string> RecentFiles() const { return recent_; }
    const std::vector<NamedSite>& Sites() const { return sites_; }
    QToolButton* Button() const { return button_; }
    QString SitesFile() const;
    QString RecentFile() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Attach();
    void UpdateTitle();
    void FillMenu();
    Setup CurrentSetup() const;
    bool WriteTo(const QString& fileName);
    bool AskUnsaved();
    bool ReplaceWindows(const CommandLineSetup& setup);
    void LoadLists();
    std::optional<std::string> ReadList(const QString& fileName, bool sites);
    void StoreSites();
    void StoreRecent();

    std::unique_ptr<ProgramWindows>& windows_;
    QString dataFolder_;
    SetupDialogs dialogs_;
    std::optional<Setup> opened_; // the setup opened or saved last
    QString fileName_;
    std::string savedText_; // what the file holds (or the start's state without one)
    bool errorWindowOpened_ = false;
    QString designedTitle_;
    std::vector<std::string> recent_;
    std::vector<NamedSite> sites_;
    QPointer<QToolButton> button_;
    QPointer<QMenu> menu_;
};
