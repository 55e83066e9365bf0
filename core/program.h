// The whole program without a face: the main window's and the error window's
// sessions, the field sheet, the messages the program raised, and the command
// line's presets and options read by the desktop's rules. The browser's page
// drives this; the desktop drives the same sessions through its windows.
//
// The face gives the designed controls of both windows (their texts as the
// form descriptions hold them, see ReadForms) and the language's texts and
// decimal separator (TrText, SetDecimalSeparator) before it makes a Program.
// Every method that changes something runs the windows' own handlers, so the
// state after it is the state the desktop shows after the same event.
#pragma once

#include "core/error_session.h"
#include "core/field_sheet.h"
#include "core/field_sheet_text.h"
#include "core/json.h"
#include "core/magnetic_declination.h"
#include "core/main_session.h"
#include "core/program_options.h"
#include "core/recorded_drawing.h"
#include "base/message_recorder.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A link's query string as the program's arguments: s1 s2 s3 b l (any letter
// case) are presets as on the command line ("s1=13"); errors, reference,
// step, thresholds and date are the options of the same names ("--errors=...");
// lang is the face's (the language is chosen before the program is made):
// ru or en in any letter case, as --lang= takes them, the last one given.
// Any other key is left out with a note (a link cannot write files). A link
// longer than any state's (over 4096 characters) is left out as a whole, with
// one note.
struct LinkArguments {
    std::vector<std::string> arguments;
    std::optional<std::string> language; // "ru" or "en"
    std::vector<std::string> notes;
};
LinkArguments ArgumentsOfLink(const std::vector<std::pair<std::string, std::string>>& query);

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

class Program {
public:
    // `forms`: {"TForm1": {...}, "TForm2": {...}}, each control by its
    // designed name: {"text": "...", "translate": true, "visible": false,
    // "min": 0, "max": 100, "position": 0, "lines": [...], "checked": true}
    // (what the form description gives; "translate" when the text goes through
    // the catalogue, with the form's class as the context). `magneticFolder`
    // holds wmm2025.wmm and its .cof; `today` is the sheet's date until another
    // is given.
    Program(Json forms, const std::string& magneticFolder, const CalendarDate& today);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The designed start with the command line's presets and options
    // (without the program's path). Once only. The notes name a value longer
    // than 40 characters by its first 40 and "…".
    StartOutcome Start(const std::vector<std::string>& arguments);

    MainSession& Main() { return *main_; }
    ErrorSession& Errors() { return *errors_; }

    // --- the main window ----------------------------------------------------------
    // Satellite `index` (0..2): a step of its up-down (+1 or -1 tenths), a typed
    // longitude (the edit's text, the key's release), a row picked in its list.
    void StepSatellite(int index, int delta);
    void TypeSatellite(int index, const std::string& text);
    void PickSatellite(int index, int row);
    // The site: a step of one of the four up-downs (by its designed name), a
    // text typed into one of the four edits (by its designed name).
    bool StepSite(const std::string& upDown, int delta);
    bool TypeSite(const std::string& edit, const std::string& text);
    // The site in decimal degrees (a position from the device, or typed so):
    // to the nearest minute, through the presets' rules; false when a value is
    // not a finite angle within its range (nothing changes then).
    bool SetSiteDegrees(double latitude, double longitude);

    // --- the error window ---------------------------------------------------------
    // The main window's button: refused (false) while the main window has no
    // axis, as the button is disabled then.
    bool OpenErrorWindow();
    void CloseErrorWindow();
    bool ErrorWindowOpen() const { return errorWindowOpen_; }
    // A step of one of its up-downs (UpDown1..4, UpDownReper1..3).
    bool StepError(const std::string& upDown, int delta);
    // Errors or reference deviations typed as values (degrees), by the
    // error-window options' rules; the refusal's text, empty when taken (a
    // value that is no number is the window's "not a number").
    std::string SetErrors(const std::array<double, 4>& errors);
    std::string SetReferenceDeviations(const std::array<double, 3>& deviations);
    // The step box: a row picked (0..2), or a text typed.
    void PickStep(int row);
    void TypeStep(const std::string& text);
    // A threshold edit (0 green, 1 pink) typed.
    void TypeThreshold(int which, const std::string& text);
    void SetCheck(int index, bool checked);

    // --- the field sheet ----------------------------------------------------------
    // False, and nothing changes, for a date outside EarliestDate..LatestDate.
    bool SetDate(const CalendarDate& date);
    const CalendarDate& Date() const { return date_; }
    FieldSheet Sheet() const;

    // --- what the face shows ------------------------------------------------------
    // The desktop's --report=json: Form1, Form2, Sheet and messages (with
    // `sheet`, the sheet as Sheet() made it, when the face has it already).
    Json Report() const;
    Json Report(const FieldSheet& sheet) const;
    // The error window's plot as drawn (RecordedDrawing::ToJson), and how
    // many times it has been drawn (a face redraws only a new drawing).
    Json Plot() const;
    unsigned long PlotDrawings() const { return plotDrawings_; }
    // The field sheet's plot: the error window's drawing for the current
    // errors, made silently.
    Json SheetPlot() const;
    // The sheet's texts: {"title", "lines", "mount": {"columns", "rows"},
    // "satellites": {...}, "warnings", "plain"}.
    Json SheetTextJson() const;
    Json SheetTextJson(const FieldSheet& sheet) const;
    // The state a face marks: which edits hold text their control cannot use,
    // whether the error window can open and is open; the step box's rows, the
    // site in decimal degrees (texts), the sheet's date.
    Json Marks() const;
    // The messages raised since the last call, for the face to show.
    std::vector<RecordedMessage> TakeMessages();
    // The link's query of the current state (without lang): presets for the
    // satellites (but those still at their designed start) and the site; the
    // error window's step, thresholds and errors
    // (or reference deviations, when the plot came from them) once it has been
    // opened; the date when one was given.
    std::vector<std::pair<std::string, std::string>> LinkQuery() const;

    // The catalogue as the face lists it: [{"text", "longitude"}].
    static Json CatalogueJson();

private:
    void Make();
    void ReadForms();
    void OpenErrorWindowForOptions();
    StartOutcome StartTaking(const std::vector<std::string>& arguments);
    StartOutcome StartWith(const std::vector<std::string>& arguments, bool withErrorOptions, bool& windowRefused);
    std::string ApplyTypedValues(const double* values, std::size_t count, const ErrorWindowOptions& options);

    Json forms_;
    MagneticDeclinationModel magnetic_;
    CalendarDate today_;
    CalendarDate date_;
    bool dateGiven_ = false;
    RecordingMessageHook messages_;
    std::size_t messagesTaken_ = 0;
    std::unique_ptr<MainSession> main_;
    std::unique_ptr<RecordedDrawing> canvas_;
    std::unique_ptr<ErrorSession> errors_;
    bool errorWindowOpen_ = false;
    bool errorWindowOpened_ = false;
    unsigned long plotDrawings_ = 0;
};
