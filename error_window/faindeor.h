// The error window TForm2: four installation errors in, the dish's real sweep
// drawn against the geostationary arc out; or backwards, deviations measured
// at the three reference satellites in, the errors that explain them out.
//
// The window shows an ErrorSession (core/sessions/error_session.h), which owns the
// model, every rule and handler and the two drawings of the plot; the widgets
// show its controls' states and hand it the user's events, and the plot is
// painted on the window's canvas. The user's events go to the session in the
// program's terms (ErrorWindowEvents, core/program.h). Code that changes the session directly (a
// script, a test) reaches it through Session() and then lets the window show
// it (ShowSession).
#pragma once

#include "core/sessions/error_session.h"
#include "core/program.h"
#include "platform/canvas.h"

#include <QWidget>

#include <memory>
#include <string>

class QLabel;
class QWindow;
class QLineEdit;
class TUpDown;

namespace Ui {
class TForm2;
}

class TForm2 : public QWidget {
    Q_OBJECT
    // First: the session draws on it.
    TCanvas canvas_;
    std::unique_ptr<ErrorSession> session_;
    ErrorWindowEvents events_; // on session_

public:
    // `main` is the main window's session: the geometry comes from it at each
    // opening, and its cone angle is read at each recalculation. `mainWindow`
    // is the window that shows it, disabled while this one is open (either
    // may be null).
    TForm2(MainSession* main, QWidget* mainWindow, QWidget* parent = nullptr);
    ~TForm2() override;

    ErrorSession& Session() { return *session_; }
    const ErrorSession& Session() const { return *session_; }

    // --- opening and closing -------------------------------------------------
    // The hand-over of the main window's "Поиск ошибок" button: disables the
    // main window, copies its geometry, shows this window (which activates it).
    void Open();
    void FormActivate();
    void FormClose();

    // --- handlers ------------------------------------------------------------
    void UpDown1Click();
    void UpDown2Click();
    void UpDown3Click();
    void UpDown4Click();
    void UpDownReper1Click();
    void UpDownReper2Click();
    void UpDownReper3Click();

    // --- for the headless modes and the tests ---------------------------------
    const TCanvas& PlotCanvas() const { return canvas_; }
    const QImage& PlotImage() const { return canvas_.Image(); }

    // Shows the session's controls in the widgets; every handler above ends
    // with it. Code that changes the session directly calls it too.
    void ShowSession();

signals:
    // After every drawing of the plot: an error, a threshold or a check box
    // may have changed.
    void PlotDrawn();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ReadDesignedControls();
    void ConnectHandlers();
    void FitLabelsToTheirTexts();
    void PlaceOnScreen();
    void ShowPlot();
    template <class Step> void Run(Step step);
    // Sends `event` (a call on ErrorWindowEvents), then shows the session.
    template <class Event> void Send(Event event);

    // The rows whose pieces move along when a text outgrows its place.
    void LayOutReferenceRow();
    // Below the designed window: which way the deviations and the mast tilt
    // count as positive, the deviations' with a picture.
    void MakeSignStrip();
    void LayOutSignStrip();
    void LayOutZoneLines();

    // Whether this window is the program's active form: activation runs
    // FormActivate only when it was not (a message box of its own does not
    // count as another form).
    void NoteFocusWindow(QWindow* window);

    // Over the top of the plot while the last simulation could not be made:
    // why, and what to do.
    void MakeSimulationNote();
    void ShowSimulationNote();

    std::unique_ptr<Ui::TForm2> ui_;
    QLabel* simulationNote_ = nullptr;
    QLabel* deviationPicture_ = nullptr;
    QLabel* mastTiltSign_ = nullptr;
    QWidget* mainWindow_ = nullptr;
    bool activeForm_ = false;
    bool placed_ = false;
};
