// The program without a face.
#include "core/program.h"

#include "core/views/alignment_view.h"
#include "core/engines/arc_plot.h"
#include "core/engines/arc_scan.h"
#include "core/engines/catalogue.h"
#include "core/engines/catalogue_search.h"
#include "core/startup/command_line.h"
#include "core/sessions/error_inputs.h"
#include "core/views/field_sheet_source.h"
#include "core/startup/presets.h"
#include "core/views/satellite_table.h"
#include "core/views/report.h"
#include "core/views/roof_view.h"
#include "core/views/sheet_plot_caption.h"
#include "core/engines/sun_sheet.h"
#include "core/views/sun_sheet_text.h"
#include "core/views/text_report.h"
#include "base/number_text.h"
#include "base/text_catalogue.h"
#include "geometry/field_geometry.h"
#include "geometry/vector.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The lists' texts are laid out for their font: a fixed-pitch face of 11
// pixels, every character 7 pixels wide, as the desktop's lists have it (so a
// headless run lays them out as the windows do); the page lists the
// catalogue itself.
constexpr int ListCharacterWidth = 7;

// Searching backwards from position 0 can match only at the very start, so the rest of a long
// argument is not scanned. An empty prefix matches any text.
bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// The notes name arguments as they were given: each value too long to show is
// cut there.
void CutLongValues(std::string& note, const std::vector<std::string>& arguments) {
    // Notes and refusals reach the user through this loop, one argument at a time. An argument
    // without "=" counts as a value as a whole, so an overlong unknown word is cut too.
    for (const std::string& argument : arguments) {
        const std::size_t equals = argument.find('=');
        const std::string value = equals == std::string::npos ? argument : argument.substr(equals + 1);
        const std::string shown = ShownText(value);
        // Equal length is taken to mean that ShownText left the value whole, and the note is then
        // not searched for it.
        if (shown.size() == value.size())
            continue;
        // The search resumes behind the text just put in. Starting again from the same place could
        // find the value inside its own replacement and never finish.
        for (std::size_t at = note.find(value); at != std::string::npos; at = note.find(value, at + shown.size()))
            note.replace(at, value.size(), shown);
    }
}

Json LinesJson(const std::vector<std::string>& lines) {
    return Json::Array(lines.begin(), lines.end());
}

// Columns become one array of texts and each row another, so a cell is found by its place in the
// row and not by a key. The page must keep the same column order.
Json TableJson(const SheetTable& table) {
    Json::Array rows;
    for (const auto& row : table.rows)
        rows.push_back(LinesJson(row));
    return Json::Object{{"columns", LinesJson(table.columns)}, {"rows", std::move(rows)}};
}

// The sun's part of the sheet as the page shows it.
Json SunTextJson(const SunSheetText& sun) {
    return Json::Object{{"title", sun.title},
                        {"lines", LinesJson(sun.lines)},
                        {"moments", TableJson(sun.moments)},
                        {"transitsTitle", sun.transitsTitle},
                        {"transits", TableJson(sun.transits)},
                        {"arc", LinesJson(sun.arcLines)}};
}

// A form's text in the language in use: through the catalogue with the
// form's class as the context, unless the form marks it as not translated.
// (A frame's title is held as "title", marked by "titleTranslate".)
std::string FormText(const Json& control, const char* formClass, const char* textKey = "text",
                     const char* translateKey = "translate") {
    const std::string& text = control[textKey].AsString();
    return control[translateKey].AsBool() ? TrText(formClass, text.c_str()) : text;
}

// The result has at least one line: an empty text gives one empty line, and a closing line break
// gives an empty last line. "a\nb\n" becomes "a", "b" and "".
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (true) {
        const std::size_t end = text.find('\n', from);
        lines.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos)
            return lines;
        from = end + 1;
    }
}

// The designed controls of one form into a session's controls.
template <class Session> void ReadFormControls(const Json& form, const char* formClass, Session& session) {
    // Controls are matched by name. One the form does not hold as an object is passed over and
    // keeps the value its session was made with, so a form may describe only some of the controls.
    for (const auto& [name, label] : session.Labels()) {
        const Json& control = form[name];
        if (control.IsObject()) {
            label->text = FormText(control, formClass);
            // A label is hidden only by an explicit "visible": false. When the key is absent or is
            // no boolean the label shows.
            label->visible = !control["visible"].IsBool() || control["visible"].AsBool();
        }
    }
    for (const auto& [name, edit] : session.Edits()) {
        if (const Json& control = form[name]; control.IsObject())
            edit->SetText(FormText(control, formClass));
    }
    for (const auto& [name, upDown] : session.UpDowns()) {
        const Json& control = form[name];
        if (!control.IsObject())
            continue;
        // The limits go in before the position, so that the designed position is set against the
        // designed range and not against the one the model was made with. Each of the three is
        // optional and is left alone when it is no number.
        if (control["min"].IsNumber())
            upDown->SetMin(static_cast<int>(control["min"].AsNumber()));
        if (control["max"].IsNumber())
            upDown->SetMax(static_cast<int>(control["max"].AsNumber()));
        if (control["position"].IsNumber())
            upDown->SetPosition(static_cast<long long>(control["position"].AsNumber()));
    }
}

} // namespace

// --- the program --------------------------------------------------------------------

Program::Program(Json forms, const std::string& magneticFolder, const CalendarDate& today,
                 DrawingCanvas* plotCanvas)
    : forms_(std::move(forms)), magneticFolder_(magneticFolder), today_(today), date_(today),
      messages_(std::make_unique<RecordingMessageHook>()), plotCanvas_(plotCanvas) {
    // Make reads the forms, today's date and the given canvas, so it runs in the body, when the
    // initialiser list has stored them all.
    Make();
}

// The sessions here belong to the caller and must outlive this program, which keeps only pointers
// to them. No forms, recorded canvas or message recorder are made, so Plot gives an empty value
// and Messages an empty list.
Program::Program(MainSession& main, ErrorSession& errors, AlignmentSession& alignment,
                 const std::string& magneticFolder, const CalendarDate& today)
    : magneticFolder_(magneticFolder), today_(today), date_(today) {
    main_ = &main;
    errors_ = &errors;
    alignment_ = &alignment;
    // The assistant's rounds are measured against the error window's values.
    alignment_->Follow(errors_);
}

Program::~Program() = default;

// Builds a fresh set of sessions and puts back the state that belongs to them: site entry, window
// flags, date and UTC offset. Recorded messages and the count of plot drawings are not touched, so
// StartTaking and ApplySetup clear the messages themselves after calling it.
void Program::Make() {
    // The old error session was given the main session and the canvas, so it goes first. Otherwise
    // it would for a while refer to objects already destroyed by the two assignments below.
    ownErrors_.reset();
    ownMain_ = std::make_unique<MainSession>();
    main_ = ownMain_.get();
    canvas_ = std::make_unique<RecordedDrawing>(ArcPlot::Width, ArcPlot::Height);
    // A canvas given by the caller takes the error session's drawing in place of the recorded one.
    // Both must exist before the session, which is built on a reference to one of them.
    ownErrors_ = std::make_unique<ErrorSession>(main_, plotCanvas_ ? *plotCanvas_ : *canvas_);
    errors_ = ownErrors_.get();
    // Counts every drawing of the plot. TakePageState compares this count with the last one it
    // sent, to tell whether the page needs the plot again.
    errors_->OnPlotDrawn([this] { ++plotDrawings_; });
    ownAlignment_ = std::make_unique<AlignmentSession>();
    alignment_ = ownAlignment_.get();
    alignment_->Follow(errors_);
    siteEntry_ = SiteEntry();
    errorWindowOpen_ = false;
    errorWindowOpened_ = false;
    date_ = today_;
    dateGiven_ = false;
    utcOffsetGiven_.reset();
    // The designed texts and positions go in last, when both sessions exist and the error session
    // is already built on the main one.
    ReadForms();
}

// Both forms go through the same reading of labels, edits and up-downs. Memos exist only in the
// main session and check boxes only in the error session, so each has its own loop beside the
// shared part.
void Program::ReadForms() {
    ReadFormControls(forms_["TForm1"], "TForm1", *main_);
    for (const auto& [name, memo] : main_->Memos()) {
        if (const Json& control = forms_["TForm1"][name]; control.IsObject())
            memo->lines = SplitLines(FormText(control, "TForm1"));
    }
    ReadFormControls(forms_["TForm2"], "TForm2", *errors_);
    for (const auto& [name, box] : errors_->Checks()) {
        if (const Json& control = forms_["TForm2"][name]; control.IsObject())
            box->checked = control["checked"].AsBool();
    }
}

// The start itself is done by StartTaking; here only its wording is finished. Long values are cut
// before InLinkWords rewords the note, while the note still holds them as the arguments gave them,
// since CutLongValues finds a value by its exact text.
StartOutcome Program::Start(const std::vector<std::string>& arguments) {
    StartOutcome outcome = StartTaking(arguments);
    for (std::string& note : outcome.notes) {
        CutLongValues(note, arguments);
        note = InLinkWords(note, arguments);
    }
    if (outcome.refusal) {
        CutLongValues(*outcome.refusal, arguments);
        outcome.refusal = InLinkWords(*outcome.refusal, arguments);
    }
    return outcome;
}

// Start in up to two passes. The first tries everything; if the error window refuses a value, the
// sessions are made anew and the second pass runs without the error window's options, so nothing
// half applied remains from the first.
StartOutcome Program::StartTaking(const std::vector<std::string>& arguments) {
    bool windowRefused = false;
    StartOutcome outcome = StartWith(arguments, true, windowRefused);
    if (!windowRefused)
        return outcome;
    // The error window refused a value: none of its options is taken (they
    // go together, as on the command line), the rest is, from the start.
    Make();
    // Messages of the abandoned pass are dropped. The count of those already taken must return to
    // zero with them, because it is an index into the list just emptied.
    messages_->Clear();
    messagesTaken_ = 0;
    StartOutcome again = StartWith(arguments, false, windowRefused);
    // The second pass does not try the refused options and so cannot report them; the reason is
    // carried over from the first. It also replaces any refusal of a malformed option that the
    // second pass found again.
    again.refusal = outcome.refusal;
    return again;
}

// The order matters: options are only read at first, then the sessions start with the presets,
// then the error window's values go in, since they need the axis the satellites give. Date, offset
// and the assistant's settings follow. An early return on a refused value leaves those last steps
// undone, and StartTaking then begins again.
StartOutcome Program::StartWith(const std::vector<std::string>& arguments, bool withErrorOptions,
                                bool& windowRefused) {
    windowRefused = false;
    StartOutcome outcome;
    ErrorWindowOptions errorOptions;
    SheetOptions sheetOptions;
    AlignmentOptions alignmentOptions;
    // A malformed option is named and left out; the others are taken.
    for (const std::string& argument : arguments) {
        if (!StartsWith(argument, "--"))
            continue; // a preset, or anything else: the main window's business
        // Three readers are asked in turn. A reader sets known when the option is its own, and the
        // next is asked only if the one before neither knew the option nor reported an error. An
        // option that none knows is refused by name.
        bool known = false;
        std::string error = ReadSheetOption(argument, sheetOptions, known);
        if (error.empty() && !known)
            error = ReadErrorWindowOption(argument, errorOptions, known);
        if (error.empty() && !known)
            error = ReadAlignmentOption(argument, alignmentOptions, known);
        if (error.empty() && !known)
            error = FillText(TrText("helvarin", "неизвестный параметр '%1'"), {argument});
        // Only the first refusal is kept, though the loop goes on reading, so the later
        // well-formed options still take effect.
        if (!error.empty() && !outcome.refusal)
            outcome.refusal = error;
    }
    // The list is given the shape of a command line, with the program's name in front of the
    // arguments. The options stay in it beside the presets.
    std::vector<std::string> parameters{"helvarin"};
    parameters.insert(parameters.end(), arguments.begin(), arguments.end());
    outcome.notes = StartSessions(parameters);
    if (withErrorOptions && errorOptions.Any()) {
        errorOptions.plotFile.reset(); // a link writes no file
        // The window is opened by the callback, so ApplyErrorWindowOptions decides when that
        // happens. Its notes are added to those the presets have already given.
        if (const auto failure = ApplyErrorWindowOptions(*errors_, errorOptions, main_->AxisForInputs(),
                                                         [this] { OpenErrorWindowForOptions(); }, &outcome.notes)) {
            // Takes the place of a refusal noted earlier for a malformed option: the window's own
            // reason is the one reported.
            outcome.refusal = failure->message;
            windowRefused = true;
            return outcome;
        }
    }
    if (sheetOptions.date)
        SetDate(*sheetOptions.date);
    if (sheetOptions.utcOffsetMinutes)
        utcOffsetGiven_ = sheetOptions.utcOffsetMinutes;
    // The settings go in before the round is recorded below, so they are already in place when the
    // deviations are assessed.
    ApplyAlignmentOptions(*alignment_, alignmentOptions);
    // Deviations given are a round measured: the assistant's advice on them.
    // Its time is not known: a link's deviations were measured whenever.
    if (withErrorOptions && errorOptions.reference && errorWindowOpened_)
        alignment_->MeasuredAgain(*errors_, "");
    return outcome;
}

// The main session starts and takes the command line before the error session starts. The width
// function counts characters and not bytes: ten Cyrillic letters are 20 bytes in UTF-8 but measure
// 10 * 7 = 70 pixels.
std::vector<std::string> Program::StartSessions(const std::vector<std::string>& parameters) {
    main_->Start([](const std::string& text) {
        return static_cast<int>(Utf8Characters(text)) * ListCharacterWidth;
    });
    std::vector<std::string> notes = ApplyCommandLine(*main_, parameters);
    errors_->Start();
    return notes;
}

void Program::OpenErrorWindowForOptions() {
    OpenErrorWindow();
}

// --- the main window ----------------------------------------------------------------

namespace {

// The callers use the result as an index into arrays of three and refuse anything above 2 first. A
// negative enum value turns into a huge unsigned one and is refused by the same test.
std::size_t IndexOf(Side side) {
    return static_cast<std::size_t>(side);
}

// The step of a satellite's up-down, or of the error window's: the notch it
// moves to (+1 or -1, whatever the delta's size).
int Notch(int delta) {
    // A delta of 5 gives 1 and one of -5 gives -1. Zero counts as a step up, so a caller must not
    // pass 0 to mean no movement.
    return delta < 0 ? -1 : 1;
}

} // namespace

// Moves the model by one notch and then runs the click handler, in that order, so the handler
// meets the new position. A caller whose up-down has already moved calls SatelliteStepped alone;
// calling this instead would move it twice.
void MainWindowEvents::StepSatellite(Side side, int delta) {
    const std::size_t index = IndexOf(side);
    if (index > 2)
        return;
    UpDownModel* upDowns[3] = {&main_.UpDown1, &main_.UpDown2, &main_.UpDown3};
    upDowns[index]->StepBy(Notch(delta));
    SatelliteStepped(side);
}

void MainWindowEvents::SatelliteStepped(Side side) {
    const std::size_t index = IndexOf(side);
    if (index > 2)
        return;
    // The table must stand in the order of Side's values, as must the other tables of three in
    // this class. A swapped entry would still compile and run another satellite's handler.
    void (MainSession::*clicks[3])() = {&MainSession::UpDown1Click, &MainSession::UpDown2Click,
                                        &MainSession::UpDown3Click};
    (main_.*clicks[index])();
}

// Changes the text only. The key-up handler is a separate call, so a face that reports the change
// and the key apart can use both, while TypeSatellite does the two together.
void MainWindowEvents::EditSatellite(Side side, const std::string& text) {
    const std::size_t index = IndexOf(side);
    if (index > 2)
        return;
    EditState* edits[3] = {&main_.Edit1, &main_.Edit2, &main_.Edit3};
    edits[index]->SetText(text);
}

void MainWindowEvents::SatelliteKeyUp(Side side) {
    const std::size_t index = IndexOf(side);
    if (index > 2)
        return;
    void (MainSession::*keyUps[3])() = {&MainSession::Edit1KeyUp, &MainSession::Edit2KeyUp,
                                        &MainSession::Edit3KeyUp};
    (main_.*keyUps[index])();
}

// The text goes in first, so that the key-up handler finds what was typed and not the text before
// it.
void MainWindowEvents::TypeSatellite(Side side, const std::string& text) {
    EditSatellite(side, text);
    SatelliteKeyUp(side);
}

// The row is checked here against the list as it stands; a row of -1, or one equal to the number
// of items, changes nothing. ChangeSatelliteList makes no such check and takes the row as given.
void MainWindowEvents::PickSatellite(Side side, int row) {
    const std::size_t index = IndexOf(side);
    if (index > 2)
        return;
    ComboState* combos[3] = {&main_.ComboBox1, &main_.ComboBox2, &main_.ComboBox3};
    if (row < 0 || row >= static_cast<int>(combos[index]->items.size()))
        return;
    ChangeSatelliteList(side, row, combos[index]->items[static_cast<std::size_t>(row)]);
}

void MainWindowEvents::ChangeSatelliteList(Side side, int row, const std::string& text) {
    const std::size_t index = IndexOf(side);
    if (index > 2)
        return;
    ComboState* combos[3] = {&main_.ComboBox1, &main_.ComboBox2, &main_.ComboBox3};
    // Row and text are both set before the handler runs, so it cannot meet a new row with the old
    // text. The text need not be the row's own.
    combos[index]->current = row;
    combos[index]->text = text;
    void (MainSession::*changes[3])() = {&MainSession::ComboBox1Change, &MainSession::ComboBox2Change,
                                         &MainSession::ComboBox3Change};
    (main_.*changes[index])();
}

// An index beyond the three satellites is dropped here, so the session is asked only about 0, 1 or
// 2.
void MainWindowEvents::LeaveSatellite(Side side) {
    const std::size_t index = IndexOf(side);
    if (index <= 2)
        main_.LeaveSatellite(static_cast<int>(index));
}

void MainWindowEvents::TakeFoundSatellite(Side side) {
    const std::size_t index = IndexOf(side);
    if (index <= 2)
        main_.TakeFoundSatellite(static_cast<int>(index));
}

// The step writes the edit (whose change runs the group's handler); the
// mouse's release over the up-down runs it once more.
void MainWindowEvents::StepSite(SiteAngle angle, AnglePart part, int delta) {
    // Two choices pick one of four up-downs: the angle, then degrees or minutes. Anything other
    // than Latitude is treated as longitude, and anything other than Degrees as minutes.
    const bool degrees = part == AnglePart::Degrees;
    UpDownModel& upDown =
        angle == SiteAngle::Latitude
            ? (degrees ? main_.UpDownBreadthPlaceGradus : main_.UpDownBreadthPlaceMinut)
            : (degrees ? main_.UpDownLongitudePlaceGradus : main_.UpDownLongitudePlaceMinut);
    upDown.StepBy(Notch(delta));
    EndSiteStep(angle);
}

// Degrees and minutes of one angle share a handler, so the part stepped is not needed here.
void MainWindowEvents::EndSiteStep(SiteAngle angle) {
    if (angle == SiteAngle::Latitude)
        main_.UpDownBreadthPlaceMouseUp();
    else
        main_.UpDownLongitudePlaceMouseUp();
}

// Only the text is set: no key-up call follows, unlike the typing of a satellite.
void MainWindowEvents::TypeSite(SiteAngle angle, AnglePart part, const std::string& text) {
    const bool degrees = part == AnglePart::Degrees;
    EditState& edit = angle == SiteAngle::Latitude
                          ? (degrees ? main_.EditBreadthPlaceGradus : main_.EditBreadthPlaceMinut)
                          : (degrees ? main_.EditLongitudePlaceGradus : main_.EditLongitudePlaceMinut);
    edit.SetText(text);
}

void Program::StepSatellite(Side side, int delta) {
    MainEvents().StepSatellite(side, delta);
}

void Program::LeaveSatellite(Side side) {
    MainEvents().LeaveSatellite(side);
}

void Program::TypeSatellite(Side side, const std::string& text) {
    MainEvents().TypeSatellite(side, text);
}

void Program::PickSatellite(Side side, int row) {
    MainEvents().PickSatellite(side, row);
}

void Program::StepSiteLatitude(AnglePart part, int delta) {
    MainEvents().StepSite(SiteAngle::Latitude, part, delta);
}

void Program::StepSiteLongitude(AnglePart part, int delta) {
    MainEvents().StepSite(SiteAngle::Longitude, part, delta);
}

void Program::TypeSiteLatitude(AnglePart part, const std::string& text) {
    MainEvents().TypeSite(SiteAngle::Latitude, part, text);
}

void Program::TypeSiteLongitude(AnglePart part, const std::string& text) {
    MainEvents().TypeSite(SiteAngle::Longitude, part, text);
}

std::optional<SitePasteOutcome> Program::TypeSiteAngle(SiteAngle angle, bool negative, const std::string& degreesText,
                                                       const std::string& minutesText) {
    // A whole site pasted into the degrees field is recognised first; the sign and the minutes
    // passed with it are then ignored. The outcome is returned only in that case, and an empty
    // result means ordinary typing, which went to the site entry.
    if (IsPastedSite(degreesText))
        return PasteSite(degreesText);
    siteEntry_.Type(*main_, angle, negative, degreesText, minutesText);
    return std::nullopt;
}

SitePasteOutcome Program::PasteSite(const std::string& text) {
    // The leading :: is needed: inside the class the plain name finds this method, which takes one
    // argument, and hides the free function.
    return ::PasteSite(*main_, text);
}

Json Program::TypeSiteDecimal(const std::string& latitudeText, const std::string& longitudeText) {
    // Each field is read with its own angle as the default for a lone number. Nothing is placed
    // until both readings have been examined, so a refusal leaves the site as it was.
    const PastedSite latitude = ReadPastedSite(latitudeText, LoneAngle::Latitude);
    const PastedSite longitude = ReadPastedSite(longitudeText, LoneAngle::Longitude);
    const auto outcome = [](const SitePasteOutcome& taken, std::string latitudeReason, std::string longitudeReason) {
        return Json(Json::Object{{"taken", taken.taken},
                                 {"text", taken.taken ? taken.text : std::string()},
                                 {"latitude", std::move(latitudeReason)},
                                 {"longitude", std::move(longitudeReason)}});
    };
    // A whole site pasted into one of the fields.
    for (const PastedSite* whole : {&latitude, &longitude}) {
        // A field holding both angles decides alone, and the other field is ignored even if it is
        // malformed. The latitude field is looked at first when both hold a whole site.
        if (whole->latitudeDeg && whole->longitudeDeg)
            return outcome(PlacePastedSite(*main_, *whole), {}, {});
    }
    std::string latitudeReason = latitude.refusal;
    std::string longitudeReason = longitude.refusal;
    // The reader accepted the text but found no latitude in it, so the text named the other angle:
    // a longitude marked E or W typed into the latitude field, for example. The reader's own
    // refusal takes precedence.
    if (latitudeReason.empty() && !latitude.latitudeDeg)
        latitudeReason = TrText("SitePaste", "Здесь широта, а это долгота (E или W).");
    if (longitudeReason.empty() && !longitude.longitudeDeg)
        longitudeReason = TrText("SitePaste", "Здесь долгота, а это широта (N или S).");
    // Both reasons are returned together, each for its field, so the user sees two mistakes at
    // once. One bad field is enough to keep the other from being placed.
    if (!latitudeReason.empty() || !longitudeReason.empty())
        return outcome({}, latitudeReason, longitudeReason);
    return outcome(PlacePastedSite(*main_, PastedSite{latitude.latitudeDeg, longitude.longitudeDeg, {}}), {}, {});
}

void Program::StepSiteAngle(SiteAngle angle, AnglePart part, int delta) {
    // The delta goes on at its full size, not cut to one notch as in StepSite.
    siteEntry_.Step(*main_, angle, part == AnglePart::Minutes, delta);
}

Json Program::SiteEntryJson() const {
    return siteEntry_.ToJson(*main_);
}

Json Program::ReasonsJson() const {
    return Json::Object{{"satellites", Json::Array{main_->SatelliteEditMark(0), main_->SatelliteEditMark(1),
                                                   main_->SatelliteEditMark(2)}},
                        {"step", errors_->StepRefusal()},
                        {"simulation", errors_->SimulationNote()}};
}

bool Program::SetSiteDegrees(double latitudeDeg, double longitudeDeg) {
    // The finite test is needed beside the range test: every comparison with NaN is false, so NaN
    // would pass for a value within 90 degrees. The limits themselves are allowed: a latitude of
    // 90 is taken, 90.1 is not.
    if (!std::isfinite(latitudeDeg) || !std::isfinite(longitudeDeg) || std::fabs(latitudeDeg) > 90.0 ||
        std::fabs(longitudeDeg) > 180.0)
        return false;
    PlaceSiteDegrees(*main_, latitudeDeg, longitudeDeg);
    return true;
}

bool Program::TypeSiteDegrees(const std::string& latitudeText, const std::string& longitudeText) {
    const std::optional<double> latitudeDeg = ReadTypedNumber(latitudeText);
    const std::optional<double> longitudeDeg = ReadLongitudeDegrees(longitudeText);
    // Evaluation stops at the first failure, so the site is set only when both texts are numbers.
    // False covers an unreadable text and a value out of range alike.
    return latitudeDeg && longitudeDeg && SetSiteDegrees(*latitudeDeg, *longitudeDeg);
}

std::vector<int> Program::SearchCatalogue(const std::string& query, bool aboveHorizonOnly) const {
    if (!aboveHorizonOnly)
        return ::SearchCatalogue(query);
    // The site is copied once and captured by value, so the filter tests every catalogue row
    // against the same position. Each row's longitude is turned into a point on the orbit and kept
    // if it stands above this site's horizon.
    const Vector3 site = main_->SitePos;
    return ::SearchCatalogue(query, [site](double longitudeDeg) { return AboveHorizon(site, OrbitPoint(longitudeDeg)); });
}

// --- the error window -----------------------------------------------------------------

bool Program::OpenErrorWindow() {
    // Without an axis from the satellites there is nothing to measure errors against, so the
    // window stays shut and no flag changes.
    if (!main_->AxisForInputs())
        return false;
    // With a face attached the window is the face's own: it is asked to open only when not already
    // shown, and the answer is read back from it, since the request alone does not prove that it
    // opened.
    if (errorWindowFace_.open) {
        errorWindowOpened_ = true;
        if (!ErrorWindowOpen())
            errorWindowFace_.open();
        return ErrorWindowOpen();
    }
    // Without a face, the geometry is taken only on the change from closed to open, and before
    // FormActivate. Calling again while the window is open changes nothing.
    if (!errorWindowOpen_) {
        errorWindowOpen_ = true;
        errorWindowOpened_ = true;
        errors_->TakeGeometry();
        errors_->FormActivate();
    }
    return true;
}

void Program::CloseErrorWindow() {
    // Only the open state ends. errorWindowOpened_ stays true, so the reports, links and setups
    // made later still include the error window's values.
    errorWindowOpen_ = false;
}

bool Program::ErrorWindowOpen() const {
    // A face that can tell whether its window is shown overrides the program's own flag, which the
    // path through a face in OpenErrorWindow does not set.
    return errorWindowFace_.shown ? errorWindowFace_.shown() : errorWindowOpen_;
}

void Program::SetErrorWindowFace(ErrorWindowFace face) {
    errorWindowFace_ = std::move(face);
}

bool Program::OpenErrorWindowForRound() {
    // The axis is checked even when the window is already open, because the satellites may have
    // been changed since and no longer give one.
    if (!main_->AxisForInputs())
        return false;
    return ErrorWindowOpen() || OpenErrorWindow();
}

void Program::ShowErrorWindow() {
    if (errorWindowFace_.show)
        errorWindowFace_.show();
}

void ErrorWindowEvents::StepError(ErrorInput input, int delta) {
    const auto index = static_cast<std::size_t>(input);
    if (index > 3)
        return;
    // The up-downs must stand in the order of ErrorInput's values, as must the handlers in
    // ErrorStepped. The model moves first and its handler runs after it.
    UpDownModel* upDowns[4] = {&errors_.UpDown1, &errors_.UpDown2, &errors_.UpDown3, &errors_.UpDown4};
    upDowns[index]->StepBy(Notch(delta));
    ErrorStepped(input);
}

void ErrorWindowEvents::ErrorStepped(ErrorInput input) {
    const auto index = static_cast<std::size_t>(input);
    if (index > 3)
        return;
    void (ErrorSession::*clicks[4])() = {&ErrorSession::UpDown1Click, &ErrorSession::UpDown2Click,
                                         &ErrorSession::UpDown3Click, &ErrorSession::UpDown4Click};
    (errors_.*clicks[index])();
}

void ErrorWindowEvents::StepReferenceDeviation(Side side, int delta) {
    const std::size_t index = IndexOf(side);
    if (index > 2)
        return;
    UpDownModel* upDowns[3] = {&errors_.UpDownReper1, &errors_.UpDownReper2, &errors_.UpDownReper3};
    upDowns[index]->StepBy(Notch(delta));
    ReferenceDeviationStepped(side);
}

void ErrorWindowEvents::ReferenceDeviationStepped(Side side) {
    const std::size_t index = IndexOf(side);
    if (index > 2)
        return;
    void (ErrorSession::*clicks[3])() = {&ErrorSession::UpDownReper1Click, &ErrorSession::UpDownReper2Click,
                                         &ErrorSession::UpDownReper3Click};
    (errors_.*clicks[index])();
}

void ErrorWindowEvents::PickStep(int row) {
    if (row >= 0 && row < static_cast<int>(errors_.ComboBoxTochost.items.size()))
        ChangeStep(row, errors_.ComboBoxTochost.items[static_cast<std::size_t>(row)]);
}

void ErrorWindowEvents::TypeStep(const std::string& text) {
    // The current row is passed back unchanged, so typing replaces the text without moving the
    // list's selection.
    ChangeStep(errors_.ComboBoxTochost.current, text);
}

void ErrorWindowEvents::ChangeStep(int row, const std::string& text) {
    errors_.ComboBoxTochost.current = row;
    errors_.ComboBoxTochost.text = text;
    errors_.ComboBoxTochostChange();
}

void ErrorWindowEvents::EditThreshold(Zone zone, const std::string& text) {
    // A zone other than green or pink has no threshold field and is ignored, here and in
    // ThresholdKeyUp.
    if (zone == Zone::Green)
        errors_.Edit5.SetText(text);
    else if (zone == Zone::Pink)
        errors_.Edit6.SetText(text);
}

void ErrorWindowEvents::ThresholdKeyUp(Zone zone) {
    if (zone == Zone::Green)
        errors_.Edit5KeyUp();
    else if (zone == Zone::Pink)
        errors_.Edit6KeyUp();
}

void ErrorWindowEvents::TypeThreshold(Zone zone, const std::string& text) {
    EditThreshold(zone, text);
    ThresholdKeyUp(zone);
}

void ErrorWindowEvents::SetPlotOption(PlotOption option, bool shown) {
    const auto index = static_cast<std::size_t>(option);
    CheckState* boxes[3] = {&errors_.CheckBox1, &errors_.CheckBox2, &errors_.CheckBox3};
    // The index is tested first, since boxes[index] would otherwise be read past its end. A box
    // already in the wanted state returns without running the handler.
    if (index > 2 || boxes[index]->checked == shown)
        return;
    boxes[index]->checked = shown;
    // One handler serves all three boxes, so it runs whichever of them changed.
    errors_.CheckBox1Click();
}

bool Program::StepError(ErrorInput input, int delta) {
    // The range is tested here as well as in ErrorWindowEvents, whose methods return nothing:
    // without it an input out of range would be reported as stepped.
    if (!ErrorWindowOpen() || static_cast<std::size_t>(input) > 3)
        return false;
    ErrorEvents().StepError(input, delta);
    return true;
}

bool Program::StepReferenceDeviation(Side side, int delta) {
    if (!ErrorWindowOpen() || IndexOf(side) > 2)
        return false;
    ErrorEvents().StepReferenceDeviation(side, delta);
    return true;
}

// Values typed into the error window's fields, read as one reader reads every
// typed number and taken as the command line takes them; one that is no
// number is the window's own message, one beyond the reach is named by its
// field (the command line's wording names its option, which the page has not).
template <std::size_t N>
std::string Program::TypeErrorWindowValues(const std::array<std::string, N>& texts,
                                           std::optional<std::array<double, N>> ErrorWindowOptions::*slot) {
    // Every text is read and checked before any value is applied, so one bad field leaves the
    // window as it was. N tells the two uses apart: four values for the errors, three for the
    // reference deviations. The slot names the member of the options they go into.
    std::array<double, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::optional<double> value = ReadTypedNumber(texts[i]);
        if (!value)
            return ErrorSession::NotANumberMessage();
        // The field's name is chosen from the count and the index together, as index 1 is a
        // different field in a row of four than in a row of three.
        if (!WithinUpDownReach(*errors_, *value))
            return BeyondReachMessage(*errors_, ErrorFieldName(N, i), *value);
        values[i] = *value;
    }
    ErrorWindowOptions options;
    // Only this one member is filled; the other options stay empty and so are not given.
    options.*slot = values;
    std::vector<std::string> notes;
    const auto failure = ApplyErrorWindowOptions(*errors_, options, main_->AxisForInputs(),
                                                 [this] { OpenErrorWindow(); }, &notes);
    // An empty text means that the values were taken. The notes gathered on the way are not passed
    // on.
    return failure ? failure->message : std::string();
}

std::string Program::TypeErrors(const std::array<std::string, 4>& texts) {
    return TypeErrorWindowValues(texts, &ErrorWindowOptions::errors);
}

std::string Program::TypeReferenceDeviations(const std::array<std::string, 3>& texts) {
    return TypeErrorWindowValues(texts, &ErrorWindowOptions::reference);
}

namespace {

// A number typed with the other decimal separator than the language's (a
// point in Russian, a comma in English), written with the language's, which
// the window's own reading takes; any other text as typed.
std::string WithDecimalSeparator(const std::string& text) {
    // In Russian "0.5" becomes "0,5"; in English "0,5" becomes "0.5". The text is changed only if
    // it reads as a number, so words or a half-typed entry reach the window unaltered and get the
    // window's own answer.
    const char other = DecimalSeparator() == ',' ? '.' : ',';
    const std::size_t at = text.find(other);
    if (at == std::string::npos || !ReadTypedNumber(text))
        return text;
    std::string out = text;
    out[at] = DecimalSeparator();
    return out;
}

} // namespace

void Program::PickStep(int row) {
    ErrorEvents().PickStep(row);
}

void Program::TypeStep(const std::string& text) {
    // Only typed text is converted. A picked row goes through PickStep with the text of the list
    // itself.
    ErrorEvents().TypeStep(WithDecimalSeparator(text));
}

void Program::TypeThreshold(Zone zone, const std::string& text) {
    ErrorEvents().TypeThreshold(zone, WithDecimalSeparator(text));
}

void Program::SetPlotOption(PlotOption option, bool shown) {
    ErrorEvents().SetPlotOption(option, shown);
}

// --- the alignment assistant ------------------------------------------------------------

std::string Program::SetAlignmentSetting(AlignmentSetting setting, const std::vector<std::string>& texts) {
    // The count is settled before the switch, which then indexes texts without further checks:
    // three for the rates, two for the arc, one for each of the others.
    const std::size_t needed = setting == AlignmentSetting::Rates ? 3 : setting == AlignmentSetting::Arc ? 2 : 1;
    if (texts.size() != needed)
        return TrText("Alignment", "Не то число значений.");
    switch (setting) {
    case AlignmentSetting::Dish:
        return alignment_->SetDish(texts[0]);
    case AlignmentSetting::Band:
        return alignment_->SetBand(texts[0]);
    case AlignmentSetting::TargetLoss:
        return alignment_->SetTargetLoss(texts[0]);
    case AlignmentSetting::Rates:
        return alignment_->SetRates({texts[0], texts[1], texts[2]});
    case AlignmentSetting::Arc:
        return alignment_->SetArc(texts[0], texts[1]);
    case AlignmentSetting::MastTilt:
        break;
    }
    // The error window's first error, the others as they stand; the measured
    // deviations kept while the plot comes from them.
    if (!ReadTypedNumber(texts[0]))
        return ErrorSession::NotANumberMessage();
    // The number has already been checked, so a text that is no number does not open the window.
    if (!OpenErrorWindowForRound())
        return NoAxisMessage();
    std::string refusal;
    // An empty result comes with its reason in refusal, and nothing has been applied by then.
    const std::optional<ErrorWindowOptions> options = MastTiltOptions(*errors_, texts[0], refusal);
    if (!options)
        return refusal;
    return ApplyForAssistant(*options);
}

std::string Program::ApplyForAssistant(const ErrorWindowOptions& options) {
    // The window's field is named, not the option it is applied as.
    if (std::string beyond = FieldReachRefusal(*errors_, options); !beyond.empty())
        return beyond;
    std::vector<std::string> notes;
    const auto failure =
        ApplyErrorWindowOptions(*errors_, options, main_->AxisForInputs(), [this] { OpenErrorWindow(); }, &notes);
    // The window is brought forward after a failure as well as after a success; only the reach
    // check above returns without showing it.
    ShowErrorWindow();
    return failure ? failure->message : std::string();
}

std::string Program::AlignmentMeasuredAgain(const std::string& timeUtc) {
    if (!OpenErrorWindowForRound())
        return NoAxisMessage();
    // An empty time means now. StartWith passes an empty time straight to the session instead,
    // where it stands for a time not known.
    alignment_->MeasuredAgain(*errors_, timeUtc.empty() ? CurrentUtcTime() : timeUtc);
    return {};
}

std::string Program::ShowRoundOnPlot(std::size_t round) {
    const auto& rounds = alignment_->Rounds();
    // A round number past the end returns the same empty text as a success, and nothing is
    // changed. So does a round that gives no errors to plot, below.
    if (round >= rounds.size())
        return {};
    const std::optional<std::array<double, 4>> errors = RoundErrorsForPlot(rounds[round].assessed);
    if (!errors)
        return {};
    if (!main_->AxisForInputs())
        return NoAxisMessage();
    ErrorWindowOptions options;
    options.errors = *errors;
    return ApplyForAssistant(options);
}

std::string Program::NoAxisMessage() {
    return TrText("Alignment", "Спутники не дают оси подвеса: сначала выберите три спутника на разных долготах.");
}

void Program::AlignmentNewInstallation() {
    alignment_->Clear();
}

Json Program::AlignmentTextsJson() const {
    return alignment_->TextsJson();
}

// --- the field sheet --------------------------------------------------------------------

bool Program::SetDate(const CalendarDate& date) {
    // A date out of range leaves both the date and its flag alone. The flag separates a chosen
    // date from today's default: Link names the date only when it was given.
    if (!WithinDateRange(date))
        return false;
    date_ = date;
    dateGiven_ = true;
    return true;
}

void Program::SetLocalUtcOffset(int minutes) {
    localUtcOffset_ = std::clamp(minutes, -LargestUtcOffsetMinutes, LargestUtcOffsetMinutes);
}

FieldSheet Program::Sheet() const {
    // Each call runs the computation again on the main session's present values. A caller that
    // needs several results should take one sheet and pass it on, as TakePageState does.
    return ComputeFieldSheet(FieldSheetInputOf(*main_), date_, Magnetic(), UtcOffset(),
                             alignment_->Settings().dish, &sunSheets_);
}

const MagneticDeclinationModel& Program::Magnetic() const {
    // The model is fetched at the first need and then held, so a program that makes no sheet does
    // not load it. The reference returned stays good because the program keeps hold of the model.
    if (!magnetic_)
        magnetic_ = SharedMagneticDeclinationModel(magneticFolder_);
    return *magnetic_;
}

// --- what the face shows --------------------------------------------------------------

Json Program::Report() const {
    return Report(Sheet());
}

Json Program::Report(const FieldSheet& sheet) const {
    return ProgramReport(*main_, *errors_, sheet, Messages(), alignment_);
}

std::string Program::TextReport() const {
    // What is tested is whether an offset was given, not its size: an offset of 0 minutes still
    // brings the sheet's section into the report.
    return TextReport(errorWindowOpened_, dateGiven_ || utcOffsetGiven_);
}

std::string Program::TextReport(bool errorWindowSection, bool sheetSection) const {
    TextReportParts parts;
    if (errorWindowSection) {
        const Json& form = forms_["TForm2"];
        parts.errors = errors_;
        parts.errorCaptions = {FormText(form["windowTitle"], "TForm2"),
                               FormText(form["GroupBox2"], "TForm2", "title", "titleTranslate")};
    }
    // Declared outside the if because parts keeps a pointer to it, which must hold until
    // TextReport has returned.
    std::optional<FieldSheet> sheet;
    if (sheetSection) {
        sheet = Sheet();
        parts.sheet = &*sheet;
    }
    return ::TextReport(*main_, *alignment_, parts, Messages());
}

Json Program::Plot() const {
    return canvas_ ? canvas_->ToJson() : Json();
}

Json Program::SheetPlot() const {
    // Drawn on a canvas of its own at each call, so the error window's recorded plot is not
    // disturbed.
    RecordedDrawing canvas(ArcPlot::Width, ArcPlot::Height);
    DrawSheetPlot(canvas);
    return canvas.ToJson();
}

void Program::DrawSheetPlot(DrawingCanvas& canvas) const {
    ::DrawSheetPlot(canvas, *main_, errors_);
}

Json Program::SheetTextJson() const {
    return SheetTextJson(Sheet());
}

SheetTexts Program::SheetTextsOf(const FieldSheet& sheet) const {
    SheetTexts texts{MakeFieldSheetText(sheet, SatelliteNamesOf(*main_)),
                     MakeSunSheetText(*sheet.sun, sheet.date, SatelliteNamesOf(*main_)), {}};
    // The assistant's part is added before the plain text is made; the other way round, the plain
    // text would lack it.
    AddAlignmentToSheet(*alignment_, texts.sheet);
    texts.plain = FieldSheetPlainText(texts.sheet) + "\n" + SunSheetPlainText(texts.sun);
    return texts;
}

Json Program::SheetTextJson(const FieldSheet& sheet) const {
    // The texts are a local copy, so the plain text can be moved out at the end. The reference
    // below points to another member and is not affected by that move.
    SheetTexts texts = SheetTextsOf(sheet);
    const FieldSheetText& text = texts.sheet;
    return Json::Object{{"title", text.title},
                        {"lines", LinesJson(text.lines)},
                        {"mount", TableJson(text.mount)},
                        {"satellites", TableJson(text.satellites)},
                        {"warnings", LinesJson(text.warnings)},
                        {"sun", SunTextJson(texts.sun)},
                        {"alignment", Json::Object{{"lines", LinesJson(text.alignmentLines)},
                                                   {"rounds", TableJson(text.alignmentRounds)}}},
                        {"plain", std::move(texts.plain)}};
}

Json Program::Marks() const {
    Json::Object site;
    // These names must match the session's up-downs exactly: at() throws for a name it does not
    // hold.
    for (const char* name : {"UpDownBreadthPlaceGradus", "UpDownBreadthPlaceMinut", "UpDownLongitudePlaceGradus",
                             "UpDownLongitudePlaceMinut"})
        site[name] = main_->UpDowns().at(name)->AssociateValid();
    return Json::Object{
        {"satellites", Json::Array{main_->SatelliteEditValid(0), main_->SatelliteEditValid(1),
                                   main_->SatelliteEditValid(2)}},
        {"site", std::move(site)},
        {"thresholds", Json::Array{ErrorSession::IsNumber(errors_->Edit5), ErrorSession::IsNumber(errors_->Edit6)}},
        {"step", errors_->LastStepInput() == StepInput::Accepted},
        {"stepRefusal", errors_->StepRefusal()},
        {"stepItems", LinesJson(errors_->ComboBoxTochost.items)},
        // The site in decimal degrees, as a face offers it for editing.
        {"siteDegrees", Json::Array{FloatToStrF(main_->SiteLatitude * DegreesPerRadian, ffFixed, 15, 4),
                                    FloatToStrF(main_->SiteLongitude * DegreesPerRadian, ffFixed, 15, 4)}},
        {"axis", main_->AxisForInputs()},
        {"errorWindowOpen", ErrorWindowOpen()},
        {"date", IsoDate(date_)},
    };
}

const std::vector<RecordedMessage>& Program::Messages() const {
    // The method returns a reference, so the case without a recorder needs a list that outlives
    // the call.
    static const std::vector<RecordedMessage> none;
    return messages_ ? messages_->Messages() : none;
}

std::vector<RecordedMessage> Program::TakeMessages() {
    const auto& all = Messages();
    // Gives the messages added since the last call and leaves the full list for the report. With 5
    // recorded and 3 taken it returns the last 2, and a second call returns none. The minimum
    // keeps the start within the list if it has become shorter than the count.
    std::vector<RecordedMessage> fresh(all.begin() + static_cast<std::ptrdiff_t>(std::min(messagesTaken_, all.size())),
                                       all.end());
    messagesTaken_ = all.size();
    return fresh;
}

LinkQuery Program::Link() const {
    // Only what was set goes into the state: the error session once its window has been opened,
    // even if it is closed now, and the date and offset if they were given.
    LinkState state{*main_, {}, errorWindowOpened_ ? errors_ : nullptr,
                    dateGiven_ ? std::optional<CalendarDate>(date_) : std::nullopt, utcOffsetGiven_,
                    alignment_};
    const char* names[3] = {"Edit1", "Edit2", "Edit3"};
    for (std::size_t i = 0; i < 3; ++i) {
        // A form without this control leaves the designed text empty.
        if (const Json& designed = forms_["TForm1"][names[i]]; designed.IsObject())
            state.designedSatelliteTexts[i] = FormText(designed, "TForm1");
    }
    return LinkQueryOf(state);
}

namespace {

// Pairs in an array, not an object's members, so the order of the query and any repeated key are
// kept.
Json QueryJson(const LinkQuery& query) {
    Json::Array out;
    for (const auto& [key, value] : query)
        out.push_back(Json::Array{key, value});
    return out;
}

Json SatelliteAnglesJson(const SatelliteAnglesTable& table) {
    Json::Array rows;
    for (const auto& row : table.rows)
        rows.push_back(LinesJson(row));
    Json::Array sides;
    for (const auto& row : table.sides)
        sides.push_back(LinesJson(row));
    return Json::Object{{"title", table.title}, {"rows", std::move(rows)}, {"sides", std::move(sides)}};
}

} // namespace

PageState Program::TakePageState(const std::string& failure) {
    // Taking the page state uses things up: the messages, a new plot and changed rounds go out
    // once, and a second call straight after sends none of them. The result must therefore reach
    // the page.
    Json messages = MessagesJson(TakeMessages());
    Json plot;
    // The plot stays null when nothing was drawn since the last state. While the window is closed
    // the count sent is not advanced either, so a drawing made meanwhile goes out with the first
    // state after it opens.
    if (ErrorWindowOpen() && plotDrawings_ != plotDrawingsShown_) {
        plot = Plot();
        plotDrawingsShown_ = plotDrawings_;
    }
    const FieldSheet sheet = Sheet(); // once for the report and the sheet's texts
    PageState out;
    out.report = Report(sheet).Dump(false);
    // Moved in one by one: a braced list would copy them.
    Json::Object state;
    state.emplace("marks", Marks());
    state.emplace("plot", std::move(plot));
    state.emplace("sheet", SheetTextJson(sheet));
    // What is set on the mount, for the top of the page on the roof.
    state.emplace("roof", RoofViewJson(MakeRoofView(sheet, SatelliteNamesOf(*main_))));
    state.emplace("sheetPlotCaption", SheetPlotCaption({errors_->MastTilt, errors_->AxisElevationError,
                                                        errors_->AxisAzimuthError, errors_->DeclinationError}));
    state.emplace("satelliteAngles", SatelliteAnglesJson(SatelliteAngles(*main_)));
    state.emplace("messages", std::move(messages));
    state.emplace("link", QueryJson(Link()));
    // Null, not an empty text, when there was no failure.
    state.emplace("failure", failure.empty() ? Json() : Json(failure));
    state.emplace("siteEntry", SiteEntryJson());
    state.emplace("reasons", ReasonsJson());
    // The rounds' table and chart only when they changed since the last page
    // state (or the language did): a long record is most of the state.
    const std::tuple<unsigned long, unsigned long, char> rounds{alignment_->RoundsVersion(),
                                                                TextTranslatorGeneration(), DecimalSeparator()};
    // The flag asks for the rounds when any of the three has changed: the rounds' version, the
    // translation or the decimal separator. The last two matter because the table holds finished
    // texts. The triple is stored only after the comparison.
    state.emplace("alignment", alignment_->TextsJson(rounds != roundsShown_, PageRounds));
    roundsShown_ = rounds;
    // The report goes in as the text already made: {"report":...,<the rest>}.
    const std::string rest = Json(std::move(state)).Dump(false);
    // Joins two JSON texts without parsing the report again: substr(1) drops the opening brace of
    // the rest. From {"marks":1} and a report R comes {"report":R,"marks":1}. The comma is right
    // only because the rest is never an empty object.
    out.text = "{\"report\":" + out.report + "," + rest.substr(1);
    return out;
}

Json Program::CatalogueJson() {
    Json::Array rows;
    for (const CatalogueRow& row : SatelliteCatalogue())
        rows.push_back(Json::Object{{"text", row.text}, {"longitude", row.longitude}});
    return rows;
}

// --- setups -----------------------------------------------------------------------------

std::optional<std::string> Program::ApplySetup(const Setup& setup, const std::string& fileName, bool trial) {
    // The rounds assessed so far (or those another program left, see
    // TakeAssessedRounds) are offered to the setup's rounds: a setup opened
    // again measures its rounds alike, and they keep their assessments.
    AlignmentSession::Assessed earlier =
        offered_ ? std::move(*offered_) : alignment_ ? alignment_->TakeAssessed() : AlignmentSession::Assessed{};
    // A moved-from optional still counts as holding a value. Without the reset, the next setup
    // would be offered that leftover and not the rounds assessed here.
    offered_.reset();
    // The assessments had to be taken out before this call, which replaces the alignment session
    // that held them.
    Make();
    if (!trial)
        alignment_->Offer(std::move(earlier));
    messages_->Clear();
    messagesTaken_ = 0;
    // Make does not reset the drawing count, so the count last sent is set to a value it will not
    // reach in practice. The next state with the window open then sends the plot even if nothing
    // is drawn again.
    plotDrawingsShown_ = ~0UL;
    // The emptied triple holds a null character as the separator, which no language uses, so the
    // rounds compare as changed and are sent again.
    roundsShown_ = {};
    bool windowRefused = false;
    // The setup's satellites, site and date go in as if typed on a command line, so they pass the
    // same checks. The error window's values are left out of that pass and come through the merged
    // options below.
    std::vector<std::string> arguments = SetupPresets(setup);
    arguments.push_back("--date=" + IsoDate(setup.date));
    if (StartOutcome started = StartWith(arguments, false, windowRefused); started.refusal)
        return FillText(TrText("Setup", "%1: %2"), {fileName, *started.refusal});
    std::vector<std::string> notes;
    const auto failure = ApplySourcedOptions(
        MergeSetupOptions({}, {}, setup, fileName), [&](const ErrorWindowOptions& options) {
            return ApplyErrorWindowOptions(*errors_, options, main_->AxisForInputs(), [this] { OpenErrorWindow(); },
                                           &notes);
        });
    if (failure)
        return failure->message;
    // The rounds are set against the error window's geometry if the setup's values opened it,
    // otherwise against the main window's. The last argument is false for a trial.
    const auto refusal =
        ApplySetupAlignment(*alignment_, setup,
                            errorWindowOpened_ ? GeometryOfErrorWindow(*errors_) : GeometryOf(*main_), *errors_,
                            fileName, !trial);
    // The offer ends here whether or not the rounds were refused, so it does not last beyond this
    // setup.
    alignment_->EndOffer();
    return refusal;
}

void Program::TakeAssessedRounds(Program& earlier) {
    // The rounds leave the earlier program and wait here for the next ApplySetup. The trial in
    // OpenReading does not use them up, as it runs on a different program.
    offered_ = earlier.alignment_->TakeAssessed();
}

std::string Program::OpenSetup(const std::string& text, const std::string& fileName) {
    return OpenReading(ReadSetup(text, fileName), fileName);
}

void Program::HoldWorkingSetup(const std::string& name, const std::string& notes) {
    // The setup is held as a finished copy, so later changes to the sessions do not reach it.
    // Another call replaces it.
    heldSetup_ = SetupJson(SetupWith(name, notes));
}

std::string Program::OpenSetupOf(Program& earlier, const std::string& fileName) {
    // Nothing held returns the same empty text as a success, and this program is left as it was.
    if (!earlier.heldSetup_)
        return {};
    // The file's JSON as SetupFileText wrote it, read with every check the
    // text's reading makes: only the writing of the text and its parsing are
    // spared (most of a long record's cost).
    SetupReading reading = ReadSetupJson(*earlier.heldSetup_, fileName);
    // A held setup serves one opening only, even if reading it failed. The rounds, in contrast,
    // are taken from the earlier program only after a good reading.
    earlier.heldSetup_.reset();
    if (reading.setup)
        TakeAssessedRounds(earlier);
    return OpenReading(std::move(reading), fileName);
}

std::string Program::OpenReading(SetupReading reading, const std::string& fileName) {
    if (!reading.setup)
        return reading.error;
    // Tried on a program of its own first, so that a refused value leaves
    // this one as it was.
    {
        // The trial is given no canvas, so its drawing goes to a recording of its own and not to
        // the caller's plot. It has no face either, so no window opens on the screen.
        Program trial(forms_, magneticFolder_, today_);
        if (const auto refusal = trial.ApplySetup(*reading.setup, fileName, true))
            return *refusal;
    }
    ApplySetup(*reading.setup, fileName);
    // Moved only after it has been applied, since ApplySetup reads it. The kept setup is what
    // OpenedSetup names and what SetupWith passes on at the next saving.
    setup_ = std::move(reading.setup);
    return {};
}

std::string Program::SetupFileText(const std::string& name, const std::string& notes) const {
    return SetupText(SetupWith(name, notes));
}

Setup Program::SetupWith(const std::string& name, const std::string& notes) const {
    // Starts from the sessions as they stand, together with the setup opened last, if any. The
    // error session takes part only if its window was ever opened. The name and notes given here
    // replace whatever SetupOf put there.
    Setup setup = SetupOf({*main_, errorWindowOpened_ ? errors_ : nullptr, date_, setup_ ? &*setup_ : nullptr,
                           alignment_});
    setup.name = name;
    setup.notes = notes;
    return setup;
}

std::string Program::SetupSaveNote() const {
    return ::SetupSaveNote(errorWindowOpened_ ? errors_ : nullptr);
}

Json Program::OpenedSetup() const {
    if (!setup_)
        return {};
    return Json::Object{{"name", setup_->name}, {"notes", setup_->notes}};
}

std::string Program::NamedSiteText(const std::string& name) const {
    return NamedSitesText({NamedSiteOf(*main_, name)});
}

bool Program::PickNamedSite(const std::string& text) {
    const std::optional<std::vector<NamedSite>> sites = ReadNamedSites(text);
    // Exactly one site is accepted: an unreadable text, an empty list and a list of several all
    // return false without moving the site.
    if (!sites || sites->size() != 1)
        return false;
    PlaceNamedSite(*main_, sites->front());
    return true;
}
