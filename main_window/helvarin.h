// The main window TForm1: three satellites and the site in, the mount axis and
// every angle needed to set it up out.
//
// The window shows a MainSession (core/sessions/main_session.h), which owns the model
// and every rule and handler of the window; the widgets show its controls'
// states and send the user's events in the program's terms
// (MainWindowEvents, core/program.h), which run the session's handlers. Code that changes the session
// directly (a script, a test) reaches it through Session() and then lets the
// window show it (ShowSession).
#pragma once

#include "core/sessions/main_session.h"
#include "core/program.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class TUpDown;
struct SitePasteOutcome;

namespace Ui {
class TForm1;
}

class TForm1 : public QWidget {
    Q_OBJECT
    std::unique_ptr<MainSession> session_;
    MainWindowEvents events_; // on session_

public:
    // Builds the controls and the model, then applies the command line.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The window's model and rules.
    MainSession& Session() { return *session_; }
    const MainSession& Session() const { return *session_; }

    // --- satellites: a step of an up-down done --------------------------------
    void UpDown1Click();
    void UpDown2Click();
    void UpDown3Click();

    // --- site --------------------------------------------------------------
    void UpDownBreadthPlaceMouseUp();
    void EditBreadthPlace();
    void UpDownLongitudePlaceMouseUp();
    void EditLongitudePlace();
    // A site pasted from a map or a phone into the window's field for it (or
    // a whole site into a degrees or minutes edit): taken when it reads, the
    // reading or the refusal said beside the field. While the field is typed
    // into a key at a time, a text that does not read yet is not refused
    // until Enter or leaving the field (`finished`); a paste is refused at once.
    void PasteSite(const QString& text, bool finished);

    // --- the rest ----------------------------------------------------------
    // What became of the command line's parameters that the presets did not
    // take as written, one line each for the user.
    QStringList CommandLineNotes() const;
    void Button1Click();
    void Button2Click();
    // The error window is opened through this; Button2 stays disabled until
    // an opener is set, and while the current inputs give no axis.
    void SetErrorWindowOpener(std::function<void()> open);
    // The field sheet is opened through this (its button, Ctrl+L); the
    // button stays disabled until an opener is set.
    void SetFieldSheetOpener(std::function<void()> open);
    void ButtonFieldSheetClick();
    // The alignment assistant is opened through this (its button, Ctrl+J);
    // the button stays disabled until an opener is set.
    void SetAlignmentOpener(std::function<void()> open);
    void ButtonAlignmentClick();

    // The window picture after the start-up dissolve (white is transparent).
    const QImage& Image1Bitmap() const { return image1Bitmap_; }

    // Shows the session's controls in the widgets; every handler above ends
    // with it. Code that changes the session directly calls it too.
    void ShowSession();

signals:
    // After every recalculation, whatever it found: the model has changed.
    void Recalculated();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ApplyDesignedLook();
    void ReadDesignedControls();
    void ConnectHandlers();
    void ShowPicture();
    void EnableButtons();
    void ShowPasteOutcome(const SitePasteOutcome& outcome);
    // A text's width in the lists' font, as the session lays out their rows.
    TextWidth ListTextWidth() const;
    // Sends `event` (a call on MainWindowEvents), then shows the session.
    template <class Event> void Send(Event event);

    std::unique_ptr<Ui::TForm1> ui_;
    std::function<void()> openErrorWindow_;
    std::function<void()> openFieldSheet_;
    std::function<void()> openAlignment_;
    QImage image1Bitmap_;
    bool centred_ = false;
    qsizetype pasteLength_ = 0; // of the pasted site's text, as last edited
    std::vector<std::string> commandLineNotes_; // what became of the command line's presets
};
