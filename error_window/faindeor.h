// The error window TForm2: four installation errors in, the dish's real sweep
// drawn against the geostationary arc out; or backwards, deviations measured
// at the three reference satellites in, the errors that explain them out.
//
// The window shows an ErrorSession (core/error_session.h), which owns the
// model, every rule and handler and the two drawings of the plot; the widgets
// show its controls' states and hand it the user's events, and the plot is
// painted on the window's canvas. The model's fields are the session's,
// reached here under their designed names.
#pragma once

#include "core/error_session.h"
#include "core/json.h"
#include "geometry/vector.h"
#include "platform/canvas.h"

#include <QWidget>

#include <memory>
#include <string>

class QLabel;
class QWindow;
class QLineEdit;
class TForm1;
class TUpDown;

namespace Ui {
class TForm2;
}

class TForm2 : public QWidget {
    Q_OBJECT
    // First, so that the model's fields below can refer into the session.
    TCanvas canvas_;
    std::unique_ptr<ErrorSession> session_;

public:
    // `main` is the main window: the geometry comes from it at each opening,
    // and its cone angle is read at each recalculation.
    explicit TForm2(TForm1* main, QWidget* parent = nullptr);
    ~TForm2() override;

    ErrorSession& Session() { return *session_; }
    const ErrorSession& Session() const { return *session_; }

    // --- model (the session's fields) ----------------------------------------
    double& MastTilt;
    double& SliderStep;
    double& AxisElevationError;
    double& AxisAzimuthError;
    double& DeclinationError;
    double& GreenZoneCos;
    double& PinkZoneCos;
    double (&ReferenceDeviation)[3];
    bool& PlotFromErrors;
    Vector3& AxisDir;
    Vector3& SitePos;
    double (&SatLongitude)[3];
    Vector3 (&SatDir)[3];

    // --- opening and closing -------------------------------------------------
    // The hand-over of the main window's "Поиск ошибок" button: disables the
    // main window, copies its geometry, shows this window (which activates it).
    void OpenFrom(TForm1& main);
    void FormActivate();
    void FormClose();

    // --- the model's setters (values in degrees) -------------------------------
    void SetSliderStep(double step);
    void SetMastTilt(double value);
    void SetAxisElevationError(double value);
    void SetAxisAzimuthError(double value);
    void SetDeclinationError(double value);
    void SetReferenceDeviation1(double value);
    void SetReferenceDeviation2(double value);
    void SetReferenceDeviation3(double value);

    // --- the two drawings ----------------------------------------------------
    void SimulateInstalledAxis();
    void RecoverAxisFromReference();
    void RedrawCurrentPlot();

    // --- handlers ------------------------------------------------------------
    void UpDown1Click();
    void UpDown2Click();
    void UpDown3Click();
    void UpDown4Click();
    void UpDownReper1Click();
    void UpDownReper2Click();
    void UpDownReper3Click();
    void ComboBoxTochostChange();
    void CheckBox1Click();
    void Edit5KeyUp();
    void Edit6KeyUp();

    // The step box's rules on its current text (ComboBoxTochostChange); a
    // refused text is marked in the box.
    StepInput ApplyStepText();

    // --- for the headless modes and the tests ---------------------------------
    const ArcPlot& Plot() const { return session_->Plot(); }
    const TCanvas& PlotCanvas() const { return canvas_; }
    const QImage& PlotImage() const { return canvas_.Image(); }
    TForm1* MainWindow() const { return main_; }
    // The model fields by their names; vectors as [x, y, z] (core/report.h).
    Json ModelJson() const;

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

    // The rows whose pieces move along when a text outgrows its place.
    void LayOutReferenceRow();
    void LayOutZoneLines();

    // Whether this window is the program's active form: activation runs
    // FormActivate only when it was not (a message box of its own does not
    // count as another form).
    void NoteFocusWindow(QWindow* window);

    std::unique_ptr<Ui::TForm2> ui_;
    TForm1* main_ = nullptr;
    bool activeForm_ = false;
    bool placed_ = false;
};
