// The whole program without a face: the main window's and the error window's
// sessions, the field sheet, the messages the program raised, and the command
// line's presets and options read by the desktop's rules. The browser's page
// drives this; the desktop hands it the sessions its windows show and drives
// them through it.
//
// The face gives the designed controls of both windows (their texts as the
// form descriptions hold them, see ReadForms) and the language's texts and
// decimal separator (TrText, SetDecimalSeparator) before it makes a Program.
// Every method that changes something runs the windows' own handlers, so the
// state after it is the state the desktop shows after the same event.
#pragma once

#include "core/sessions/alignment_session.h"
#include "core/sessions/error_session.h"
#include "core/engines/field_sheet.h"
#include "core/views/field_sheet_text.h"
#include "core/ground/json.h"
#include "core/startup/link.h"
#include "core/engines/magnetic_declination.h"
#include "core/sessions/main_session.h"
#include "core/startup/program_options.h"
#include "core/ground/recorded_drawing.h"
#include "core/startup/setup_file.h"
#include "core/engines/sun_sheet.h"
#include "core/sessions/site_entry.h"
#include "core/sessions/site_paste.h"
#include "core/views/sun_sheet_text.h"
#include "base/message_recorder.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// What became of the arguments: the notes the desktop writes on standard
// error (a preset ignored or taken otherwise), and the first refusal of those
// that make the desktop end with exit code 2. A face that cannot end keeps
// going without what was refused: a malformed option is left out; when the
// error window refuses a value (or cannot open), none of its options is
// taken, as they go together; everything else is.
struct StartOutcome {
    std::vector<std::string> notes;
    std::optional<std::string> refusal;
};

// The page's events name what they change, in the program's own terms; the
// sessions behind them keep the designed controls' names.
enum class Side { Left, Centre, Right };            // a satellite, a reference satellite
enum class AnglePart { Degrees, Minutes };          // of the site's latitude or longitude
enum class ErrorInput { MastTilt, AxisElevation, AxisAzimuth, Declination };
enum class Zone { Green, Pink };                    // the plot's thresholds
enum class PlotOption { Grid, RotationMarks, ReferenceMarks };
// A setting of the alignment assistant, as the page names it.
enum class AlignmentSetting { Dish, Band, TargetLoss, Rates, Arc, MastTilt };

// The main window's events in the program's terms, each run by the window's
// designed handler on its session. Program sends the page's events through
// it; the desktop's main window, whose designed controls move their own
// models, sends what they did.
class MainWindowEvents {
public:
    explicit MainWindowEvents(MainSession& main) : main_(main) {}

    // A satellite's up-down stepped (+1 or -1 tenths, whatever the delta's
    // size), or stepped already by the face's own control.
    void StepSatellite(Side side, int delta);
    void SatelliteStepped(Side side);
    // A satellite's edit: its text changed (by the user or by code), a key
    // released in it, or both, as the page types a text.
    void EditSatellite(Side side, const std::string& text);
    void SatelliteKeyUp(Side side);
    void TypeSatellite(Side side, const std::string& text);
    // A satellite's list: a row picked, or its row and field as the face's
    // list holds them after the user picked or edited.
    void PickSatellite(Side side, int row);
    void ChangeSatelliteList(Side side, int row, const std::string& text);
    // A satellite's edit or list left (the focus went elsewhere, or Enter in
    // the edit): text it cannot use gives way to the longitude in force.
    void LeaveSatellite(Side side);
    // Enter in a satellite's list: the first satellite its text finds.
    void TakeFoundSatellite(Side side);
    // The site: a step of the degrees' or the minutes' up-down (which writes
    // its edit), then the angle's handler, as the mouse's release over the
    // up-down runs it (EndSiteStep, after a face's own control stepped).
    void StepSite(SiteAngle angle, AnglePart part, int delta);
    void EndSiteStep(SiteAngle angle);
    // A text typed into the degrees' or the minutes' edit.
    void TypeSite(SiteAngle angle, AnglePart part, const std::string& text);

private:
    MainSession& main_;
};

// The error window's events in the program's terms, each run by the window's
// designed handler on its session, as MainWindowEvents are for the main
// window.
class ErrorWindowEvents {
public:
    explicit ErrorWindowEvents(ErrorSession& errors) : errors_(errors) {}

    // An error's up-down stepped (+1 or -1 notches), or stepped already by
    // the face's own control; the same of a reference deviation's.
    void StepError(ErrorInput input, int delta);
    void ErrorStepped(ErrorInput input);
    void StepReferenceDeviation(Side side, int delta);
    void ReferenceDeviationStepped(Side side);
    // The step box: a row picked (0..2), its field's text typed, or its row
    // and field as the face's box holds them after the user picked or edited.
    void PickStep(int row);
    void TypeStep(const std::string& text);
    void ChangeStep(int row, const std::string& text);
    // A threshold's edit: its text changed (by the user or by code), a key
    // released in it, or both, as the page types a text.
    void EditThreshold(Zone zone, const std::string& text);
    void ThresholdKeyUp(Zone zone);
    void TypeThreshold(Zone zone, const std::string& text);
    // One of what the plot shows, switched on or off (nothing when it is so).
    void SetPlotOption(PlotOption option, bool shown);

private:
    ErrorSession& errors_;
};

// What the page shows after an event, as JSON text: {"report", "marks", "plot",
// "sheet", "satelliteAngles", "messages", "link", "failure", "siteEntry",
// "reasons", "alignment"}; the report's own
// text apart, for the page to keep as it is.
struct PageState {
    std::string text;
    std::string report;
};

// What a face whose error window is a window of its own (the desktop) does
// for the program: `open` shows it as the main window's button does (the
// window takes the main window's geometry as it opens), `shown` answers
// whether it shows, `show` brings its widgets up to what the program changed
// in its session.
struct ErrorWindowFace {
    std::function<void()> open;
    std::function<bool()> shown;
    std::function<void()> show;
};

// The field sheet's texts as every face shows them: the sheet's own with the
// assistant's rounds, the sun's, and the two as one plain text.
struct SheetTexts {
    FieldSheetText sheet;
    SunSheetText sun;
    std::string plain;
};

class Program {
public:
    // `forms`: {"TForm1": {...}, "TForm2": {...}}, each control by its
    // designed name: {"text": "...", "translate": true, "visible": false,
    // "min": 0, "max": 100, "position": 0, "lines": [...], "checked": true}
    // (what the form description gives; "translate" when the text goes through
    // the catalogue, with the form's class as the context). `magneticFolder`
    // holds wmm2025.wmm and its .cof; `today` is the sheet's date until another
    // is given. `plotCanvas`, when given, is the canvas the error window's
    // plot is drawn on (a face that shows or saves the picture itself; it
    // outlives the program), and Plot() has no operations then.
    Program(Json forms, const std::string& magneticFolder, const CalendarDate& today,
            DrawingCanvas* plotCanvas = nullptr);
    // A face whose windows own the sessions (the desktop): they have read
    // their designed controls and started, and outlive the program. The
    // program joins them (the assistant follows the error window) and drives
    // them; the face starts and opens setups itself, so Start and OpenSetup
    // are not for such a program.
    Program(MainSession& main, ErrorSession& errors, AlignmentSession& alignment, const std::string& magneticFolder,
            const CalendarDate& today);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The designed start with the command line's presets and options
    // (without the program's path), as a link gives them. Once only. The
    // notes name a value longer than 40 characters by its first 40 and "…",
    // and an option as the link writes it ("errors=…", not "--errors=…").
    StartOutcome Start(const std::vector<std::string>& arguments);

    // The desktop's start without a window: the main window's designed start
    // with its command line (`parameters`: the program's path, then the
    // presets and options as given, a setup's presets put in), the error
    // window's made. The options are the face's to apply, by the command
    // line's rules, on the sessions (Errors(), Alignment(), SetDate ...).
    // The notes on the presets (ApplyCommandLine).
    std::vector<std::string> StartSessions(const std::vector<std::string>& parameters);

    MainSession& Main() { return *main_; }
    const MainSession& Main() const { return *main_; }
    ErrorSession& Errors() { return *errors_; }
    const ErrorSession& Errors() const { return *errors_; }

    // --- the main window ----------------------------------------------------------
    // A satellite: a step of its up-down (+1 or -1 tenths), a typed longitude
    // (the edit's text, the key's release), a row picked in its list.
    void StepSatellite(Side side, int delta);
    void TypeSatellite(Side side, const std::string& text);
    void PickSatellite(Side side, int row);
    // A satellite's edit left (the focus went elsewhere, or Enter): text it
    // cannot use gives way to the longitude in force, as on the desktop
    // (MainSession::LeaveSatellite).
    void LeaveSatellite(Side side);
    // The site: a step of the degrees' or the minutes' up-down, a text typed
    // into their edit.
    void StepSiteLatitude(AnglePart part, int delta);
    void StepSiteLongitude(AnglePart part, int delta);
    void TypeSiteLatitude(AnglePart part, const std::string& text);
    void TypeSiteLongitude(AnglePart part, const std::string& text);
    // The site as the page enters it (core/sessions/site_entry.h): a hemisphere and
    // unsigned degrees and minutes typed, a step of the unsigned part, and
    // both angles as the page shows them.
    // A whole site pasted into the degrees (a pair, a link: IsPastedSite) is
    // taken as pasted into the site's own field, and its outcome returned.
    std::optional<SitePasteOutcome> TypeSiteAngle(SiteAngle angle, bool negative, const std::string& degreesText,
                                                  const std::string& minutesText);
    void StepSiteAngle(SiteAngle angle, AnglePart part, int delta);
    Json SiteEntryJson() const;
    // Why a number field's text is not used, as the desktop tells it (empty
    // where it is): {"satellites": [3 texts], "step", "simulation" (why the
    // error window's last simulation was not made)}. (A threshold's edit
    // goes back to the threshold in force by itself.)
    Json ReasonsJson() const;
    // The site in decimal degrees (a position from the device): to the
    // nearest minute, through the presets' rules; false when a value is not a
    // finite angle within its range (nothing changes then).
    bool SetSiteDegrees(double latitudeDeg, double longitudeDeg);
    // The same typed as texts, each read by ReadTypedNumber; false (nothing
    // changes) when one is no number or out of its range.
    bool TypeSiteDegrees(const std::string& latitudeText, const std::string& longitudeText);

    // A site pasted from a map or a phone (core/sessions/site_paste.h) into the site's
    // own field: taken to the nearest minute, the reading or the refusal said.
    SitePasteOutcome PasteSite(const std::string& text);
    // The decimal latitude and longitude typed, each read as pasted into its
    // own field (a lone number is that field's angle; a whole site in either
    // is taken whole): {"taken", "text" (the reading), "latitude",
    // "longitude" (why a field's text is not used, or empty)}. Nothing
    // changes while a field is refused.
    Json TypeSiteDecimal(const std::string& latitudeText, const std::string& longitudeText);

    // The catalogue rows a picker's search finds (SearchCatalogue), with
    // `aboveHorizonOnly` only the satellites above the site's horizon.
    std::vector<int> SearchCatalogue(const std::string& query, bool aboveHorizonOnly) const;

    // --- the error window ---------------------------------------------------------
    // The main window's button: refused (false) while the main window has no
    // axis, as the button is disabled then.
    bool OpenErrorWindow();
    void CloseErrorWindow();
    bool ErrorWindowOpen() const;
    // How a face with an error window of its own opens and shows it.
    void SetErrorWindowFace(ErrorWindowFace face);
    // A step of an error's up-down, or of a reference deviation's; false
    // while the window is closed.
    bool StepError(ErrorInput input, int delta);
    bool StepReferenceDeviation(Side side, int delta);
    // Errors or reference deviations typed as texts (degrees), each read by
    // ReadTypedNumber and taken by the error-window options' rules; the
    // refusal's text, empty when taken (a text that is no number gives the
    // window's "not a number").
    std::string TypeErrors(const std::array<std::string, 4>& texts);
    std::string TypeReferenceDeviations(const std::array<std::string, 3>& texts);
    // The step box: a row picked (0..2), or a text typed. Typed numbers (the
    // step, a threshold) are taken with either decimal separator.
    void PickStep(int row);
    void TypeStep(const std::string& text);
    // A threshold's edit typed.
    void TypeThreshold(Zone zone, const std::string& text);
    // One of what the plot shows, switched on or off.
    void SetPlotOption(PlotOption option, bool shown);

    // --- the alignment assistant --------------------------------------------------
    // Its session: settings and rounds (core/sessions/alignment_session.h).
    AlignmentSession& Alignment() { return *alignment_; }
    const AlignmentSession& Alignment() const { return *alignment_; }
    // A setting typed: `texts` holds one text (Dish: metres; Band: "C", "Ku",
    // "Ka" or GHz; TargetLoss: dB; MastTilt: degrees, as the level reads it),
    // three (Rates: degrees per turn of axis elevation, axis azimuth,
    // declination; empty or 0 = not known) or two (Arc: west and east
    // longitudes; both empty = the reference satellites' arc). The refusal's
    // text, empty when taken; nothing changes when refused. The mast tilt is
    // the error window's (its first error), taken by its rules; while its plot
    // comes from the reference deviations, they are kept and fitted again
    // with the new tilt.
    std::string SetAlignmentSetting(AlignmentSetting setting, const std::vector<std::string>& texts);
    // "Measured again": a new round from the error window's reference
    // deviations and mast tilt as they stand, at `timeUtc`
    // ("YYYY-MM-DDTHH:MM:SSZ"; empty: now). Opens the error window when it
    // has not been opened (its geometry is the one measured against). The
    // refusal's text (no axis), empty when the round was added.
    std::string AlignmentMeasuredAgain(const std::string& timeUtc);
    // A new installation: the rounds forgotten, the settings kept.
    void AlignmentNewInstallation();
    // What the faces show of it: AlignmentSession::TextsJson.
    Json AlignmentTextsJson() const;
    // A round's fitted errors (the `round`th, from 0) simulated on the error
    // window's plot, as its table shows them. The refusal's text (no axis, a
    // value beyond the error window's reach), empty when shown or when the
    // round has no fit.
    std::string ShowRoundOnPlot(std::size_t round);
    // Why no round can be measured, nor a mast tilt set: the main window has
    // no axis.
    static std::string NoAxisMessage();

    // --- the field sheet ----------------------------------------------------------
    // False, and nothing changes, for a date outside EarliestDate..LatestDate.
    bool SetDate(const CalendarDate& date);
    const CalendarDate& Date() const { return date_; }
    // The face's time zone on the sheet's date, minutes ahead of UTC: the
    // sun's moments are told in it unless --utc-offset= chose another.
    void SetLocalUtcOffset(int minutes);
    int UtcOffset() const { return utcOffsetGiven_.value_or(localUtcOffset_); }
    // The offset chosen for the sun's moments (--utc-offset=), or none: the
    // face's time zone again.
    void ChooseUtcOffset(std::optional<int> minutes) { utcOffsetGiven_ = minutes; }
    FieldSheet Sheet() const;
    // The sheet's texts for `sheet` (as Sheet() made it), with the
    // assistant's rounds.
    SheetTexts SheetTextsOf(const FieldSheet& sheet) const;
    // The sheet's plot (the error window's drawing for the current errors,
    // made silently) on a face's canvas of ArcPlot's size.
    void DrawSheetPlot(DrawingCanvas& canvas) const;

    // --- what the face shows ------------------------------------------------------
    // The desktop's --report=json: Form1, Form2, Sheet and messages (with
    // `sheet`, the sheet as Sheet() made it, when the face has it already).
    Json Report() const;
    Json Report(const FieldSheet& sheet) const;
    // The desktop's --report for the page's link (Link()): the error window's
    // section once the window has been opened, the field sheet's once a date
    // or an offset from UTC was given, the assistant's advice when there is
    // some, and the messages raised (core/views/text_report.h).
    std::string TextReport() const;
    // The same with the sections the face asks for: the desktop's --report
    // has the error window's only when an error-window option was given, the
    // sheet's only when a sheet option was.
    std::string TextReport(bool errorWindowSection, bool sheetSection) const;
    // The error window's plot as drawn (RecordedDrawing::ToJson), and how
    // many times it has been drawn (a face redraws only a new drawing).
    Json Plot() const;
    unsigned long PlotDrawings() const { return plotDrawings_; }
    // The field sheet's plot: the error window's drawing for the current
    // errors, made silently.
    Json SheetPlot() const;
    // The sheet's texts: {"title", "lines", "mount": {"columns", "rows"},
    // "satellites": {...}, "warnings", "alignment": {"lines", "rounds":
    // {"columns", "rows"}} (the assistant's rounds, empty until one), "plain"}.
    Json SheetTextJson() const;
    Json SheetTextJson(const FieldSheet& sheet) const;
    // The state a face marks: which edits hold text their control cannot use,
    // whether the error window can open and is open; the step box's rows, the
    // site in decimal degrees (texts), the sheet's date.
    Json Marks() const;
    // The messages raised since the last call, for the face to show.
    std::vector<RecordedMessage> TakeMessages();
    // The link's query of the current state (without lang): see LinkQueryOf.
    LinkQuery Link() const;
    // What the page shows after an event: the report, the marks, the plot
    // while the error window is open and drawn anew since the last page state
    // (null otherwise: the page keeps the one it shows), the sheet's texts,
    // the per-satellite angles (SatelliteAngles), the messages raised since,
    // the link and `failure` (the text of an exception the event ended in).
    // The alignment's "rounds" and "chart" are null when they are as the
    // last page state had them (the page keeps the ones it shows), and hold
    // the latest PageRounds rounds' rows and points otherwise (the count of
    // all beside them): the page shows no more of a long record.
    PageState TakePageState(const std::string& failure);
    static constexpr std::size_t PageRounds = 100;

    // The catalogue as the face lists it: [{"text", "longitude"}].
    static Json CatalogueJson();

    // --- setups ---------------------------------------------------------------------
    // Opens a setup file's text (core/startup/setup_file.h): the designed start, then
    // the setup applied by the command line's rules. The error names the file
    // and what is wrong (empty when opened); nothing changes on an error.
    std::string OpenSetup(const std::string& text, const std::string& fileName);
    // The setup file of the current state under `name` with `notes`; the
    // alignment and the unknown fields of the setup opened last are kept.
    std::string SetupFileText(const std::string& name, const std::string& notes) const;
    // What a save of the current state must tell (reference deviations that
    // could not be fitted are written as typed), empty when nothing.
    std::string SetupSaveNote() const;
    // The setup opened last, or null: {"name", "notes"}.
    Json OpenedSetup() const;
    // The current site and satellites as a named site (a list of one, as the
    // program keeps its named sites: NamedSitesText), and such a site picked
    // again: its satellites typed and its site set; false (nothing changes)
    // for a text that is no such list.
    std::string NamedSiteText(const std::string& name) const;
    bool PickNamedSite(const std::string& text);
    // The assistant's rounds as `earlier` assessed them, taken from it (it is
    // left without rounds) for the next setup opened here: its rounds that
    // were measured alike keep those assessments (AlignmentSession::Offer).
    // A face that makes its program anew in another language and opens the
    // state's setup in it so spares a long record its assessment.
    void TakeAssessedRounds(Program& earlier);
    // A face that makes its program anew in another language carries its
    // working state over without writing and reading its file: the earlier
    // program holds its state's setup as SetupFileText(name, notes) would
    // write it (HoldWorkingSetup, while its language, texts and decimal
    // separator are still in force: its fields are read in them), and the new
    // one opens it as OpenSetup would open that text, with the rounds'
    // assessments (TakeAssessedRounds). The error as OpenSetup's (empty when
    // opened, or when `earlier` holds none); the held setup is let go.
    void HoldWorkingSetup(const std::string& name, const std::string& notes);
    std::string OpenSetupOf(Program& earlier, const std::string& fileName);

private:
    void Make();
    std::string OpenReading(SetupReading reading, const std::string& fileName);
    std::optional<Json> heldSetup_;
    Setup SetupWith(const std::string& name, const std::string& notes) const;
    MainWindowEvents MainEvents() { return MainWindowEvents(*main_); }
    ErrorWindowEvents ErrorEvents() { return ErrorWindowEvents(*errors_); }
    void ReadForms();
    void OpenErrorWindowForOptions();
    // `trial`: only to learn whether the setup is refused, so its rounds are
    // checked but not measured (measuring refuses nothing).
    std::optional<std::string> ApplySetup(const Setup& setup, const std::string& fileName, bool trial = false);
    StartOutcome StartTaking(const std::vector<std::string>& arguments);
    StartOutcome StartWith(const std::vector<std::string>& arguments, bool withErrorOptions, bool& windowRefused);
    template <std::size_t N>
    std::string TypeErrorWindowValues(const std::array<std::string, N>& texts,
                                      std::optional<std::array<double, N>> ErrorWindowOptions::*slot);

    const std::vector<RecordedMessage>& Messages() const;
    // The error window's hand-over for the assistant: opened unless it is
    // open (its geometry is the one a round measures against); false while
    // the main window has no axis.
    bool OpenErrorWindowForRound();
    // What the program changed in the error window, shown by its face.
    void ShowErrorWindow();
    // Error-window options the assistant hands over (a mast tilt, a round's
    // errors): a value beyond the window's reach named by its field; the
    // refusal's text, empty when taken.
    std::string ApplyForAssistant(const ErrorWindowOptions& options);

    // The magnetic model, read when the sheet first needs it and shared by
    // every program of the same folder.
    const MagneticDeclinationModel& Magnetic() const;

    Json forms_;
    std::string magneticFolder_;
    mutable std::shared_ptr<const MagneticDeclinationModel> magnetic_;
    // The sheet's sun, made again only for what changed since the last sheet.
    mutable SunSheetMaker sunSheets_;
    // Rounds taken from another program for the next setup opened.
    std::optional<AlignmentSession::Assessed> offered_;
    CalendarDate today_;
    CalendarDate date_;
    bool dateGiven_ = false;
    int localUtcOffset_ = 0;
    std::optional<int> utcOffsetGiven_;
    // The messages raised, recorded for the face to show; none for a face
    // whose windows show their own.
    std::unique_ptr<RecordingMessageHook> messages_;
    std::size_t messagesTaken_ = 0;
    // The sessions, the program's own (ownMain_ …) unless a face handed its
    // windows' sessions over.
    std::unique_ptr<MainSession> ownMain_;
    std::unique_ptr<RecordedDrawing> canvas_;
    DrawingCanvas* plotCanvas_ = nullptr;
    std::unique_ptr<ErrorSession> ownErrors_;
    std::unique_ptr<AlignmentSession> ownAlignment_;
    MainSession* main_ = nullptr;
    ErrorSession* errors_ = nullptr;
    AlignmentSession* alignment_ = nullptr;
    ErrorWindowFace errorWindowFace_; // empty: the program's own error window
    SiteEntry siteEntry_;
    bool errorWindowOpen_ = false;
    bool errorWindowOpened_ = false;
    unsigned long plotDrawings_ = 0;
    unsigned long plotDrawingsShown_ = ~0UL; // by the last page state
    // The rounds' version, translator generation and decimal separator of the
    // rounds the last page state carried.
    std::tuple<unsigned long, unsigned long, char> roundsShown_{};
    std::optional<Setup> setup_;              // opened last
};
