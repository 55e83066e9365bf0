// The program without a face.
#include "core/program.h"

#include "core/arc_plot.h"
#include "core/catalogue.h"
#include "core/error_inputs.h"
#include "core/field_sheet_source.h"
#include "core/presets.h"
#include "core/report.h"
#include "base/number_text.h"
#include "base/text_catalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr double DegreesPerRadian = 180.0 / 3.14159265358979323846;

// The lists' texts are laid out for a font the face has; a face without one
// (the page lists the catalogue itself) gives this estimate.
constexpr int ListCharacterWidth = 7;

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// The longest link the program takes, in characters of its keys and values
// with their '=' and '&'. The link of any state is far shorter: eleven keys
// whose values are at most four numbers of at most 22 characters each make
// under 400 characters; a hand-written link with long decimals has ten times
// that. A longer one is no state of the program (and reading and naming its
// faults would only keep the page busy): it is left out as a whole.
constexpr std::size_t LongestLink = 4096;

// A value named in a note is shown up to this many characters, then "…".
constexpr std::size_t ShownCharacters = 40;

std::size_t Utf8Characters(const std::string& text) {
    std::size_t characters = 0;
    for (const unsigned char c : text)
        characters += (c & 0xC0) != 0x80 ? 1 : 0;
    return characters;
}

std::size_t LinkLength(const std::vector<std::pair<std::string, std::string>>& query) {
    std::size_t length = query.empty() ? 0 : query.size() - 1; // the '&'s
    for (const auto& [key, value] : query)
        length += Utf8Characters(key) + 1 + Utf8Characters(value);
    return length;
}

// A text as a note names it: its first ShownCharacters characters and "…"
// when it is longer, so that a long value does not bury the note.
std::string ShownText(const std::string& text) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && characters++ == ShownCharacters)
            return text.substr(0, at) + "…";
    }
    return text;
}

// The notes name arguments as they were given: each value too long to show is
// cut there.
void CutLongValues(std::string& note, const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        const std::size_t equals = argument.find('=');
        const std::string value = equals == std::string::npos ? argument : argument.substr(equals + 1);
        const std::string shown = ShownText(value);
        if (shown.size() == value.size())
            continue;
        for (std::size_t at = note.find(value); at != std::string::npos; at = note.find(value, at + shown.size()))
            note.replace(at, value.size(), shown);
    }
}

// A number for a link: a point whatever the locale, at most 15 significant
// digits (a value that is a whole number of steps, 0.30000000000000004,
// comes out as the 0.3 the user read).
std::string LinkNumber(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", value);
    std::string out = text;
    for (char& c : out) {
        if (c == ',')
            c = '.';
    }
    return out == "-0" ? "0" : out;
}

std::string Joined(const std::vector<double>& values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i)
            out += ',';
        out += LinkNumber(values[i]);
    }
    return out;
}

// A satellite's tenths as the presets write them: 13, 19.2, -0.8.
std::string TenthsText(long long tenths) {
    const long long magnitude = tenths < 0 ? -tenths : tenths;
    std::string out = tenths < 0 ? "-" : "";
    out += std::to_string(magnitude / 10);
    if (magnitude % 10 != 0) {
        out += '.';
        out += std::to_string(magnitude % 10);
    }
    return out;
}

// Degrees and minutes as the presets write them: 52.6 is 52°06', -33.55 is
// 33°55' south, 0.-30 is 30' south of the equator (below one degree the
// minutes carry the sign).
std::string SiteText(int degrees, int minutes) {
    return std::to_string(degrees) + "." + std::to_string(minutes);
}

// A site angle in decimal degrees as the site controls hold it: whole
// degrees and whole minutes, the sign on the degrees, or on the minutes below
// one degree.
std::pair<int, int> DegreesMinutesOf(double degrees) {
    const long long total = std::llround(std::fabs(degrees) * 60.0);
    int d = static_cast<int>(total / 60);
    int m = static_cast<int>(total % 60);
    if (degrees < 0) {
        if (d != 0)
            d = -d;
        else
            m = -m;
    }
    return {d, m};
}

Json LinesJson(const std::vector<std::string>& lines) {
    return Json::Array(lines.begin(), lines.end());
}

Json TableJson(const SheetTable& table) {
    Json::Array rows;
    for (const auto& row : table.rows)
        rows.push_back(LinesJson(row));
    return Json::Object{{"columns", LinesJson(table.columns)}, {"rows", std::move(rows)}};
}

// A form's text in the language in use: through the catalogue with the
// form's class as the context, unless the form marks it as not translated.
std::string FormText(const Json& control, const char* formClass) {
    const std::string& text = control["text"].AsString();
    return control["translate"].AsBool() ? TrText(formClass, text.c_str()) : text;
}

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
    for (const auto& [name, label] : session.Labels()) {
        const Json& control = form[name];
        if (control.IsObject()) {
            label->text = FormText(control, formClass);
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
        if (control["min"].IsNumber())
            upDown->SetMin(static_cast<int>(control["min"].AsNumber()));
        if (control["max"].IsNumber())
            upDown->SetMax(static_cast<int>(control["max"].AsNumber()));
        if (control["position"].IsNumber())
            upDown->SetPosition(static_cast<long long>(control["position"].AsNumber()));
    }
}

} // namespace

// --- the link ---------------------------------------------------------------------

LinkArguments ArgumentsOfLink(const std::vector<std::pair<std::string, std::string>>& query) {
    LinkArguments out;
    if (const std::size_t length = LinkLength(query); length > LongestLink) {
        out.notes.push_back(FillText(TrText("helvarin", "ссылка длиннее любого состояния программы (%1 знаков, "
                                                        "не более %2): она пропущена целиком"),
                                     {std::to_string(length), std::to_string(LongestLink)}));
        return out;
    }
    std::string languageGiven;
    for (const auto& [key, value] : query) {
        const std::string name = AsciiLower(key);
        if (name.empty() && value.empty())
            continue; // "?&": nothing written
        if (name == "s1" || name == "s2" || name == "s3" || name == "b" || name == "l")
            out.arguments.push_back(key + "=" + value);
        else if (name == "errors" || name == "reference" || name == "step" || name == "thresholds" ||
                 name == "date")
            out.arguments.push_back("--" + name + "=" + value);
        else if (name == "lang") {
            // As --lang=EN is taken: the letter case aside, the last one given.
            const std::string parameter = key + "=" + value;
            if (!IsLanguageCode(value)) {
                out.notes.push_back(FillText(TrText("helvarin", "'%1': язык — ru или en"), {ShownText(parameter)}));
                continue;
            }
            if (!languageGiven.empty())
                out.notes.push_back(RepeatNote(languageGiven, parameter));
            languageGiven = parameter;
            out.language = AsciiLower(value);
        } else {
            out.notes.push_back(FillText(TrText("helvarin", "'%1' пропущен: ссылка знает s1, s2, s3, b, l, errors, "
                                                            "reference, step, thresholds, date и lang"),
                                         {ShownText(value.empty() ? key : key + "=" + value)}));
        }
    }
    return out;
}

// --- the program --------------------------------------------------------------------

Program::Program(Json forms, const std::string& magneticFolder, const CalendarDate& today)
    : forms_(std::move(forms)), magnetic_(magneticFolder), today_(today), date_(today) {
    Make();
}

Program::~Program() = default;

void Program::Make() {
    errors_.reset();
    main_ = std::make_unique<MainSession>();
    canvas_ = std::make_unique<RecordedDrawing>(ArcPlot::Width, ArcPlot::Height);
    errors_ = std::make_unique<ErrorSession>(main_.get(), *canvas_);
    errors_->OnPlotDrawn([this] { ++plotDrawings_; });
    errorWindowOpen_ = false;
    errorWindowOpened_ = false;
    date_ = today_;
    dateGiven_ = false;
    ReadForms();
}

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

StartOutcome Program::Start(const std::vector<std::string>& arguments) {
    StartOutcome outcome = StartTaking(arguments);
    for (std::string& note : outcome.notes)
        CutLongValues(note, arguments);
    if (outcome.refusal)
        CutLongValues(*outcome.refusal, arguments);
    return outcome;
}

StartOutcome Program::StartTaking(const std::vector<std::string>& arguments) {
    bool windowRefused = false;
    StartOutcome outcome = StartWith(arguments, true, windowRefused);
    if (!windowRefused)
        return outcome;
    // The error window refused a value: none of its options is taken (they
    // go together, as on the command line), the rest is, from the start.
    Make();
    messages_.Clear();
    messagesTaken_ = 0;
    StartOutcome again = StartWith(arguments, false, windowRefused);
    again.refusal = outcome.refusal;
    return again;
}

StartOutcome Program::StartWith(const std::vector<std::string>& arguments, bool withErrorOptions,
                                bool& windowRefused) {
    windowRefused = false;
    StartOutcome outcome;
    ErrorWindowOptions errorOptions;
    SheetOptions sheetOptions;
    // A malformed option is named and left out; the others are taken.
    for (const std::string& argument : arguments) {
        if (!StartsWith(argument, "--"))
            continue; // a preset, or anything else: the main window's business
        bool known = false;
        std::string error = ReadSheetOption(argument, sheetOptions, known);
        if (error.empty() && !known)
            error = ReadErrorWindowOption(argument, errorOptions, known);
        if (error.empty() && !known)
            error = FillText(TrText("helvarin", "неизвестный параметр '%1'"), {argument});
        if (!error.empty() && !outcome.refusal)
            outcome.refusal = error;
    }
    std::vector<std::string> parameters{"helvarin"};
    parameters.insert(parameters.end(), arguments.begin(), arguments.end());
    main_->Start(parameters, [](const std::string& text) {
        return static_cast<int>(Utf8Characters(text)) * ListCharacterWidth;
    });
    errors_->Start();
    outcome.notes = main_->CommandLineNotes();
    if (withErrorOptions && errorOptions.Any()) {
        errorOptions.plotFile.reset(); // a link writes no file
        if (const auto failure = ApplyErrorWindowOptions(*errors_, errorOptions, main_->AxisForInputs(),
                                                         [this] { OpenErrorWindowForOptions(); }, &outcome.notes)) {
            outcome.refusal = failure->message;
            windowRefused = true;
            return outcome;
        }
    }
    if (sheetOptions.date)
        SetDate(*sheetOptions.date);
    return outcome;
}

void Program::OpenErrorWindowForOptions() {
    OpenErrorWindow();
}

// --- the main window ----------------------------------------------------------------

void Program::StepSatellite(int index, int delta) {
    if (index < 0 || index > 2)
        return;
    UpDownModel* upDowns[3] = {&main_->UpDown1, &main_->UpDown2, &main_->UpDown3};
    upDowns[index]->StepBy(delta < 0 ? -1 : 1);
    void (MainSession::*clicks[3])() = {&MainSession::UpDown1Click, &MainSession::UpDown2Click,
                                        &MainSession::UpDown3Click};
    (main_.get()->*clicks[index])();
}

void Program::TypeSatellite(int index, const std::string& text) {
    if (index < 0 || index > 2)
        return;
    EditState* edits[3] = {&main_->Edit1, &main_->Edit2, &main_->Edit3};
    edits[index]->SetText(text);
    void (MainSession::*keyUps[3])() = {&MainSession::Edit1KeyUp, &MainSession::Edit2KeyUp,
                                        &MainSession::Edit3KeyUp};
    (main_.get()->*keyUps[index])();
}

void Program::PickSatellite(int index, int row) {
    if (index < 0 || index > 2)
        return;
    ComboState* combos[3] = {&main_->ComboBox1, &main_->ComboBox2, &main_->ComboBox3};
    if (row < 0 || row >= static_cast<int>(combos[index]->items.size()))
        return;
    combos[index]->Select(row);
    void (MainSession::*changes[3])() = {&MainSession::ComboBox1Change, &MainSession::ComboBox2Change,
                                         &MainSession::ComboBox3Change};
    (main_.get()->*changes[index])();
}

bool Program::StepSite(const std::string& upDown, int delta) {
    const bool latitude = upDown == "UpDownBreadthPlaceGradus" || upDown == "UpDownBreadthPlaceMinut";
    const bool longitude = upDown == "UpDownLongitudePlaceGradus" || upDown == "UpDownLongitudePlaceMinut";
    if (!latitude && !longitude)
        return false;
    // The step writes the edit (whose change runs the group's handler); the
    // mouse's release over the up-down runs it once more.
    main_->UpDowns().at(upDown)->StepBy(delta < 0 ? -1 : 1);
    if (latitude)
        main_->UpDownBreadthPlaceMouseUp();
    else
        main_->UpDownLongitudePlaceMouseUp();
    return true;
}

bool Program::TypeSite(const std::string& edit, const std::string& text) {
    if (edit != "EditBreadthPlaceGradus" && edit != "EditBreadthPlaceMinut" && edit != "EditLongitudePlaceGradus" &&
        edit != "EditLongitudePlaceMinut")
        return false;
    main_->Edits().at(edit)->SetText(text);
    return true;
}

bool Program::SetSiteDegrees(double latitude, double longitude) {
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || std::fabs(latitude) > 90.0 ||
        std::fabs(longitude) > 180.0)
        return false;
    const auto [latDegrees, latMinutes] = DegreesMinutesOf(latitude);
    const auto [lonDegrees, lonMinutes] = DegreesMinutesOf(longitude);
    main_->PlaceSite(true, latDegrees, latMinutes);
    main_->PlaceSite(false, lonDegrees, lonMinutes);
    return true;
}

// --- the error window -----------------------------------------------------------------

bool Program::OpenErrorWindow() {
    if (!main_->AxisForInputs())
        return false;
    if (!errorWindowOpen_) {
        errorWindowOpen_ = true;
        errorWindowOpened_ = true;
        errors_->TakeGeometry();
        errors_->FormActivate();
    }
    return true;
}

void Program::CloseErrorWindow() {
    errorWindowOpen_ = false;
}

bool Program::StepError(const std::string& upDown, int delta) {
    using Click = void (ErrorSession::*)();
    static const std::pair<const char*, Click> handlers[] = {
        {"UpDown1", &ErrorSession::UpDown1Click},           {"UpDown2", &ErrorSession::UpDown2Click},
        {"UpDown3", &ErrorSession::UpDown3Click},           {"UpDown4", &ErrorSession::UpDown4Click},
        {"UpDownReper1", &ErrorSession::UpDownReper1Click}, {"UpDownReper2", &ErrorSession::UpDownReper2Click},
        {"UpDownReper3", &ErrorSession::UpDownReper3Click}};
    if (!errorWindowOpen_)
        return false;
    for (const auto& [name, click] : handlers) {
        if (upDown == name) {
            errors_->UpDowns().at(name)->StepBy(delta < 0 ? -1 : 1);
            (errors_.get()->*click)();
            return true;
        }
    }
    return false;
}

// Values typed into the error window's fields, taken as the command line
// takes them; one that is no number is the window's own message.
std::string Program::ApplyTypedValues(const double* values, std::size_t count, const ErrorWindowOptions& options) {
    if (!std::all_of(values, values + count, [](double v) { return std::isfinite(v); }))
        return ErrorSession::NotANumberMessage();
    std::vector<std::string> notes;
    const auto failure = ApplyErrorWindowOptions(*errors_, options, main_->AxisForInputs(),
                                                 [this] { OpenErrorWindow(); }, &notes);
    return failure ? failure->message : std::string();
}

std::string Program::SetErrors(const std::array<double, 4>& errors) {
    ErrorWindowOptions options;
    options.errors = errors;
    return ApplyTypedValues(errors.data(), errors.size(), options);
}

std::string Program::SetReferenceDeviations(const std::array<double, 3>& deviations) {
    ErrorWindowOptions options;
    options.reference = deviations;
    return ApplyTypedValues(deviations.data(), deviations.size(), options);
}

void Program::PickStep(int row) {
    if (row < 0 || row >= static_cast<int>(errors_->ComboBoxTochost.items.size()))
        return;
    errors_->ComboBoxTochost.Select(row);
    errors_->ComboBoxTochostChange();
}

void Program::TypeStep(const std::string& text) {
    errors_->ComboBoxTochost.text = text;
    errors_->ComboBoxTochostChange();
}

void Program::TypeThreshold(int which, const std::string& text) {
    if (which == 0) {
        errors_->Edit5.SetText(text);
        errors_->Edit5KeyUp();
    } else if (which == 1) {
        errors_->Edit6.SetText(text);
        errors_->Edit6KeyUp();
    }
}

void Program::SetCheck(int index, bool checked) {
    CheckState* boxes[3] = {&errors_->CheckBox1, &errors_->CheckBox2, &errors_->CheckBox3};
    if (index < 0 || index > 2 || boxes[index]->checked == checked)
        return;
    boxes[index]->checked = checked;
    errors_->CheckBox1Click();
}

// --- the field sheet --------------------------------------------------------------------

bool Program::SetDate(const CalendarDate& date) {
    if (!WithinDateRange(date))
        return false;
    date_ = date;
    dateGiven_ = true;
    return true;
}

FieldSheet Program::Sheet() const {
    return ComputeFieldSheet(FieldSheetInputOf(*main_), date_, magnetic_);
}

// --- what the face shows --------------------------------------------------------------

Json Program::Report() const {
    return Report(Sheet());
}

Json Program::Report(const FieldSheet& sheet) const {
    return ProgramReport(*main_, *errors_, sheet, messages_.Messages());
}

Json Program::Plot() const {
    return canvas_->ToJson();
}

Json Program::SheetPlot() const {
    RecordedDrawing canvas(ArcPlot::Width, ArcPlot::Height);
    DrawSheetPlot(canvas, *main_, errors_.get());
    return canvas.ToJson();
}

Json Program::SheetTextJson() const {
    return SheetTextJson(Sheet());
}

Json Program::SheetTextJson(const FieldSheet& sheet) const {
    const FieldSheetText text = MakeFieldSheetText(sheet, SatelliteNamesOf(*main_));
    return Json::Object{{"title", text.title},
                        {"lines", LinesJson(text.lines)},
                        {"mount", TableJson(text.mount)},
                        {"satellites", TableJson(text.satellites)},
                        {"warnings", LinesJson(text.warnings)},
                        {"plain", FieldSheetPlainText(text)}};
}

Json Program::Marks() const {
    Json::Object site;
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
        {"errorWindowOpen", errorWindowOpen_},
        {"date", IsoDate(date_)},
    };
}

std::vector<RecordedMessage> Program::TakeMessages() {
    const auto& all = messages_.Messages();
    std::vector<RecordedMessage> fresh(all.begin() + static_cast<std::ptrdiff_t>(std::min(messagesTaken_, all.size())),
                                       all.end());
    messagesTaken_ = all.size();
    return fresh;
}

std::vector<std::pair<std::string, std::string>> Program::LinkQuery() const {
    std::vector<std::pair<std::string, std::string>> query;
    // A satellite edit that still shows its designed start is left out: the
    // start's text ("80,0") is kept only without a preset, which would write
    // the number anew ("80"). Separators are compared as one: the start is
    // written with the user's.
    const auto sameNumberText = [](std::string a, std::string b) {
        std::replace(a.begin(), a.end(), ',', '.');
        std::replace(b.begin(), b.end(), ',', '.');
        return a == b;
    };
    const EditState* edits[3] = {&main_->Edit1, &main_->Edit2, &main_->Edit3};
    const char* names[3] = {"Edit1", "Edit2", "Edit3"};
    for (int i = 0; i < 3; ++i) {
        const Json& designed = forms_["TForm1"][names[i]];
        if (designed.IsObject() && sameNumberText(edits[i]->Text(), FormText(designed, "TForm1")))
            continue;
        std::string key = "s"; // appended, not prefixed: GCC 12 takes the latter for an overlapping copy
        key += std::to_string(i + 1);
        query.emplace_back(key, TenthsText(std::llround(main_->SatLongitude[i] * 10.0)));
    }
    query.emplace_back("b", SiteText(main_->UpDownBreadthPlaceGradus.StoredPosition(),
                                     main_->UpDownBreadthPlaceMinut.StoredPosition()));
    query.emplace_back("l", SiteText(main_->UpDownLongitudePlaceGradus.StoredPosition(),
                                     main_->UpDownLongitudePlaceMinut.StoredPosition()));
    if (errorWindowOpened_) {
        const ErrorSession& e = *errors_;
        query.emplace_back("step", LinkNumber(e.SliderStep));
        const ZoneThresholds thresholds = TakenThresholds(e);
        query.emplace_back("thresholds", Joined({thresholds.green, thresholds.pink}));
        if (e.PlotFromErrors)
            query.emplace_back("errors", Joined({e.MastTilt * DegreesPerRadian, e.AxisElevationError * DegreesPerRadian,
                                                 e.AxisAzimuthError * DegreesPerRadian,
                                                 e.DeclinationError * DegreesPerRadian}));
        else
            query.emplace_back("reference", Joined({e.ReferenceDeviation[0] * DegreesPerRadian,
                                                    e.ReferenceDeviation[1] * DegreesPerRadian,
                                                    e.ReferenceDeviation[2] * DegreesPerRadian}));
    }
    if (dateGiven_)
        query.emplace_back("date", IsoDate(date_));
    return query;
}

Json Program::CatalogueJson() {
    Json::Array rows;
    for (const CatalogueRow& row : SatelliteCatalogue())
        rows.push_back(Json::Object{{"text", row.text}, {"longitude", row.longitude}});
    return rows;
}
