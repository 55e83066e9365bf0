// The error window without its user interface: its model (the four
// installation errors, the step of its up-downs, the zone thresholds, the
// reference deviations, and the geometry copied from the main window at each
// opening), its designed controls as data, its handlers with their checks and
// messages, and the two drawings of its plot (on a canvas the face gives).
//
// Every input ends in one of two operations that redraw the whole plot:
// SimulateInstalledAxis after a change of an error, RecoverAxisFromReference
// after a change of a reference deviation. Check boxes and thresholds redraw
// through whichever ran last (PlotFromErrors). The errors, step, thresholds
// and reference deviations live as long as the window and survive closing it.
#pragma once

#include "core/engines/arc_plot.h"
#include "geometry/vector.h"
#include "base/control_model.h"
#include "base/drawing.h"

#include <functional>
#include <map>
#include <string>

class MainSession;

// What became of a step typed into the step box.
enum class StepInput { Accepted, NotANumber, OutOfRange };

// Why the last simulation drew the arc alone: the errors gave no installed axis.
enum class SimulationProblem {
    None,           // the sweep was drawn (by the simulation or a recovery)
    AxisPlumb,      // at a pole the axis stands plumb: no south for the errors to turn from
    ErrorsTooLarge, // the mount cannot be formed with these errors
};

class ErrorSession {
public:
    // `main`: the main window's session (the geometry comes from it at each
    // opening, its cone angle at each recalculation). The plot is drawn on
    // `canvas` (ArcPlot::Width x Height); both outlive the session.
    ErrorSession(MainSession* main, DrawingCanvas& canvas);
    ErrorSession(const ErrorSession&) = delete;
    ErrorSession& operator=(const ErrorSession&) = delete;

    // A typed 0 selects this step, so that 0,05 can be typed digit by digit.
    static constexpr double SmallestStep = 1e-7;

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
    // The deviations typed last could not be fitted (at the equator, say):
    // they, not the errors the plot came from, are what the user entered.
    bool ReferenceUnfitted = false;
    Vector3 AxisDir;                   // copy of the main window's equal-angle axis
    Vector3 SitePos;                   // copy of the main window's site, km
    double SatLongitude[3] = {};       // copy, degrees east: left, centre, right
    Vector3 SatDir[3];                 // copies, normalised: site -> left, centre, right

    // --- controls (their designed names) -------------------------------------
    LabelState Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11,
        LabelReper1, LabelReper2, LabelReper3;
    EditState Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, EditReper1, EditReper2, EditReper3;
    UpDownModel UpDown1, UpDown2, UpDown3, UpDown4, UpDownReper1, UpDownReper2, UpDownReper3;
    ComboState ComboBoxTochost;
    CheckState CheckBox1, CheckBox2, CheckBox3;

    const std::map<std::string, LabelState*>& Labels() const { return labels_; }
    const std::map<std::string, EditState*>& Edits() const { return edits_; }
    const std::map<std::string, UpDownModel*>& UpDowns() const { return upDowns_; }
    const std::map<std::string, ComboState*>& Combos() const { return combos_; }
    const std::map<std::string, CheckState*>& Checks() const { return checks_; }

    // The designed start, once the controls have their designed texts: the
    // numbers among them in the user's separator, the step 0.1 and the
    // thresholds 0.3 and 1 degrees.
    void Start();

    // --- opening and closing -------------------------------------------------
    // The hand-over of the main window's "Поиск ошибок" button: copies the
    // main window's geometry (the face disables the main window and shows
    // this one, whose activation is FormActivate).
    void TakeGeometry();
    void FormActivate();
    MainSession* MainWindow() const { return main_; }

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
    void DrawSweptArc(const PlotFrame& frame, const Vector3& A, double K, const Vector3& e1, const Vector3& e2,
                      int LabelOffset);
    const ArcPlot& Plot() const { return plot_; }
    // Runs after every drawing of the plot (the face shows the canvas).
    void OnPlotDrawn(std::function<void()> handler) { onPlotDrawn_ = std::move(handler); }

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

    // The step box's rules on its current text (ComboBoxTochostChange). The
    // last refusal stays known until a step is taken, for the face to mark.
    StepInput ApplyStepText();
    StepInput LastStepInput() const { return lastStepInput_; }
    // The message a refused step was answered with (empty when accepted).
    std::string StepRefusal() const;
    // Whether a threshold edit's text is a number (what the threshold uses).
    static bool IsNumber(const EditState& edit);
    // What the window says of a number it cannot read.
    static std::string NotANumberMessage();
    // An error or a deviation typed in degrees, in radians as the window's
    // setters convert it.
    static double SetterRadians(double degrees);

    // Which way the signs go, in the user's words, the same on every face: a
    // reference deviation is positive when the signal peaks with the dish
    // tilted toward the axis (the satellite lies inside the swept cone), the
    // Label11 caption beside the deviations; a positive mast tilt leans the
    // mast's top east or west, as this site's axis makes it (the main
    // window's geometry until the window has taken its own; empty without
    // an axis).
    static std::string DeviationSignRule();
    std::string MastTiltSignRule() const;

    // Why the last simulation made no sweep (None once one is drawn), and the
    // same in the user's words (empty for None): what happened and what to do.
    SimulationProblem LastSimulationProblem() const { return simulationProblem_; }
    std::string SimulationNote() const;

    // The thresholds in force, in degrees, as their edits hold them.
    double GreenThreshold() const;
    double PinkThreshold() const;

private:
    using Setter = void (ErrorSession::*)(double);

    void Register();
    void WriteDesignedNumbers();
    double MainConeAngle() const;
    PlotInputs Inputs() const;
    void PlotDrawn();

    // The shared steps of the error and reference up-downs.
    void ErrorStepped(UpDownModel& upDown, EditState& edit, Setter setter);
    void ReferenceStepped(UpDownModel& upDown, EditState& edit, Setter setter);
    // The stored radians into an up-down's position, truncated to notches.
    void PlaceUpDown(UpDownModel& upDown, double radians);
    void SetUpDownRange(UpDownModel& upDown, double notches);

    // Steps of the two drawings.
    void ShowReferenceDeviations();
    void RewriteErrorEditsFromPositions();
    void ShowDerivedError(EditState& edit, UpDownModel& upDown, double radians);
    bool ReadReferenceDeviations(float (&d)[3]);

    // The threshold edits' rules; the threshold in degrees as accepted.
    double AcceptGreenThreshold();
    double AcceptPinkThreshold();
    static double ThresholdOf(const EditState& edit, double zoneCos);
    using ZoneCaption = std::string (*)(double degrees);
    void ShowZoneCaption(LabelState& label, const EditState& edit, double fallback, ZoneCaption caption);

    MainSession* main_;
    ArcPlot plot_;
    StepInput lastStepInput_ = StepInput::Accepted;
    SimulationProblem simulationProblem_ = SimulationProblem::None;
    std::function<void()> onPlotDrawn_;
    std::map<std::string, LabelState*> labels_;
    std::map<std::string, EditState*> edits_;
    std::map<std::string, UpDownModel*> upDowns_;
    std::map<std::string, ComboState*> combos_;
    std::map<std::string, CheckState*> checks_;
};
