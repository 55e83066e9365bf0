// The error window TForm2: four installation errors in, the dish's real sweep
// drawn against the geostationary arc out; or backwards, deviations measured
// at the three reference satellites in, the errors that explain them out.
//
// Every input ends in one of two operations that redraw the whole plot:
// SimulateInstalledAxis after a change of an error, RecoverAxisFromReference
// after a change of a reference deviation. Check boxes and thresholds redraw
// through whichever ran last (PlotFromErrors). The geometry is copied from the
// main window at each opening; the errors, step, thresholds and reference
// deviations live as long as the window and survive closing it.
#pragma once

#include "error_window/arc_plot.h"
#include "geometry/vector.h"

#include <QJsonObject>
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

// What became of a step typed into the step box.
enum class StepInput { Accepted, NotANumber, OutOfRange };

class TForm2 : public QWidget {
    Q_OBJECT
public:
    // `main` is the main window: the geometry comes from it at each opening,
    // and its cone angle is read at each recalculation.
    explicit TForm2(TForm1* main, QWidget* parent = nullptr);
    ~TForm2() override;

    // --- model -------------------------------------------------------------
    double MastTilt = 0.0;             // radians; error 1, lean of the mast east-west
    double SliderStep = 0.0;           // degrees per click of every up-down
    double AxisElevationError = 0.0;   // radians; error 2
    double AxisAzimuthError = 0.0;     // radians; error 3, positive toward AxisPlaneNormal
    double DeclinationError = 0.0;     // radians; error 4, positive widens the cone
    double GreenZoneCos = 0.0;         // cosine of the green-zone threshold
    double PinkZoneCos = 0.0;          // cosine of the pink-zone threshold
    double ReferenceDeviation[3] = {}; // radians; positive: satellite inside the cone
    bool PlotFromErrors = false;       // the last complete plot came from the errors
    Vector3 AxisDir;                   // copy of the main window's equal-angle axis
    Vector3 SitePos;                   // copy of the main window's site, km
    double SatLongitude[3] = {};       // copy, degrees east: left, centre, right
    Vector3 SatDir[3];                 // copies, normalised: site -> left, centre, right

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
    PlotFrame DrawGeoArc();
    void DrawSweptArc(const PlotFrame& frame, const Vector3& A, double K, const Vector3& e1,
                      const Vector3& e2, int LabelOffset);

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
    const ArcPlot& Plot() const { return plot_; }
    const QImage& PlotImage() const { return plot_.Image(); }
    TForm1* MainWindow() const { return main_; }
    // The model fields by their names; vectors as [x, y, z].
    QJsonObject ModelJson() const;

signals:
    // After every drawing of the plot: an error, a threshold or a check box
    // may have changed.
    void PlotDrawn();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    using Setter = void (TForm2::*)(double);

    void ConnectHandlers();
    StepInput TakeStepText();
    void FitLabelsToTheirTexts();
    void WriteDesignedNumbers();
    void PlaceOnScreen();
    double MainConeAngle() const;
    PlotInputs Inputs() const;
    void ShowPlot();

    // The shared steps of the error and reference up-downs.
    void ErrorStepped(TUpDown* upDown, QLineEdit* edit, Setter setter);
    void ReferenceStepped(TUpDown* upDown, QLineEdit* edit, Setter setter);
    // The stored radians into an up-down's position, truncated to notches.
    void PlaceUpDown(TUpDown* upDown, double radians);
    void SetUpDownRange(TUpDown* upDown, double notches);

    // Steps of the two drawings.
    void ShowReferenceDeviations();
    void RewriteErrorEditsFromPositions();
    void ShowDerivedError(QLineEdit* edit, TUpDown* upDown, double radians);
    bool ReadReferenceDeviations(float (&d)[3]);

    // The threshold edits' rules; the threshold in degrees as accepted.
    double AcceptGreenThreshold();
    double AcceptPinkThreshold();
    using ZoneCaption = QString (*)(double degrees);
    void ShowZoneCaption(QLabel* label, QLineEdit* edit, double fallback, ZoneCaption caption);

    static void SetText(QLineEdit* edit, const std::string& text);
    static std::string Text(const QLineEdit* edit);
    static void SetCaption(QLabel* label, const QString& text);
    // The rows whose pieces move along when a text outgrows its place.
    void LayOutReferenceRow();
    void LayOutZoneLines();

    // Whether this window is the program's active form: activation runs
    // FormActivate only when it was not (a message box of its own does not
    // count as another form).
    void NoteFocusWindow(QWindow* window);

    std::unique_ptr<Ui::TForm2> ui_;
    TForm1* main_ = nullptr;
    ArcPlot plot_;
    bool activeForm_ = false;
    bool placed_ = false;
};
