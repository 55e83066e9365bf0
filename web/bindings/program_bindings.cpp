// The program for the page: one Program (both windows' sessions and the field
// sheet) driven by the page's events, and everything the page shows as JSON
// texts. The page writes no calculation of its own: every number and every
// text it shows comes from here.
//
//   const link = JSON.parse(core.linkArguments(JSON.stringify([["s1", "13"], ...])));
//   const program = new core.Program(formsJson, catalogueJson, "en", "2026-12-16");
//   program.start(JSON.stringify(link.arguments));   // {"notes": [...], "refusal": "..."|null}
//   program.stepSatellite(core.Side.Left, +1);
//   const state = JSON.parse(program.state());       // report, marks, plot, sheet, satelliteAngles, messages, link
//   program.delete();                                // before another is made
#include "core/program.h"
#include "core/startup/setup_file.h"
#include "base/number_text.h"
#include "base/text_catalogue.h"

#include <emscripten/bind.h>

#include <array>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Wraps one Program for JavaScript through embind: arguments arrive as plain values or JSON text,
// and structured results go back as JSON text. Free functions translate between JSON and the C++
// lists, and turn the address's pairs into arguments that the page then hands to start. WebProgram
// forwards events through Guard, which stores the text of an exception, and State() hands that
// text out with the page's state and keeps the report for ReportText(). The translator and the
// decimal separator are set through free functions, not held per object, so one WebProgram should
// be deleted before the next is made.
constexpr const char* MagneticFolder = "/magnetic";

// Malformed text gives the same null value as a literal JSON null, so callers cannot tell the two
// apart and need no error path of their own.
Json ParseOrNull(const std::string& text) {
    return Json::Parse(text).value_or(Json());
}

// The texts of `language` in the catalogue, read once: the page gives the
// same catalogue to every program it makes (one per language switch).
std::shared_ptr<const Json> LanguageTexts(const std::string& catalogueJson, const std::string& language) {
    static std::string readCatalogue;
    static std::map<std::string, std::shared_ptr<const Json>> byLanguage;
    if (catalogueJson != readCatalogue) {
        readCatalogue = catalogueJson;
        byLanguage.clear();
    }
    std::shared_ptr<const Json>& texts = byLanguage[language];
    if (!texts)
        texts = std::make_shared<const Json>(ParseOrNull(catalogueJson)[language]);
    return texts;
}

// The catalogue's texts of `language` behind TrText; Russian is the
// program's own language and needs none.
void UseCatalogue(const std::string& catalogueJson, const std::string& language) {
    if (language == "ru") {
        SetTextTranslator({});
        return;
    }
    std::shared_ptr<const Json> texts = LanguageTexts(catalogueJson, language);
    SetTextTranslator([texts](const char* context, const char* source) -> std::string {
        const Json& translated = (*texts)[context][source];
        return translated.IsString() ? translated.AsString() : std::string(source);
    });
}

// Keeps order and duplicates, since the result serves as an argument list.
std::vector<std::string> Strings(const Json& list) {
    std::vector<std::string> out;
    for (const Json& item : list.AsArray())
        out.push_back(item.AsString());
    return out;
}

Json StringsJson(const std::vector<std::string>& list) {
    // The iterator pair converts each string to a Json element; an empty list becomes an empty
    // array, not null.
    return Json::Array(list.begin(), list.end());
}

// [["key", "value"], ...] of the page's address, as the command line's
// arguments: {"arguments": [...], "language": "en"|null, "notes": [...]}.
std::string LinkArgumentsJson(const std::string& queryJson) {
    LinkQuery query;
    // Held in a named variable because the loop below walks its array by reference; looping
    // straight over a temporary's array could leave the loop with a destroyed value.
    const Json parsed = ParseOrNull(queryJson);
    for (const Json& pair : parsed.AsArray()) {
        // An element that is not a two-item array is skipped without a note: [["s1", "13"], ["x"]]
        // passes on only the first pair. Repeated keys are kept, in their order.
        if (pair.IsArray() && pair.AsArray().size() == 2)
            query.emplace_back(pair.AsArray()[0].AsString(), pair.AsArray()[1].AsString());
    }
    const LinkArguments link = ArgumentsOfLink(query);
    return Json(Json::Object{{"arguments", StringsJson(link.arguments)},
                             {"language", link.language ? Json(*link.language) : Json()},
                             {"notes", StringsJson(link.notes)}})
        .Dump(false);
}

std::string CatalogueRowsJson() {
    // Called on the class, not an instance, so the page can ask for these rows before it makes a
    // Program.
    return Program::CatalogueJson().Dump(false);
}

std::string Version() {
    return HELVARIN_VERSION;
}

// What the setup reader says of `text` (naming `fileName`), empty when it reads
// it: the page writes no file that it could not open again.
std::string SetupFileError(const std::string& text, const std::string& fileName) {
    return ReadSetup(text, fileName).error;
}

class WebProgram {
public:
    WebProgram(const std::string& formsJson, const std::string& catalogueJson, const std::string& language,
               const std::string& today) {
        // The translator and the separator are set before the Program is built, so whatever text
        // or number its constructor writes already follows the chosen language.
        UseCatalogue(catalogueJson, language);
        // Any language other than "ru" gets the point, including one the catalogue does not have.
        SetDecimalSeparator(language == "ru" ? ',' : '.');
        // Unreadable forms are passed on as null, and an unreadable date as a default
        // CalendarDate, so neither stops the construction here.
        program_ = std::make_unique<Program>(ParseOrNull(formsJson), MagneticFolder,
                                             ParseIsoDate(today).value_or(CalendarDate{}));
    }

    std::string Start(const std::string& argumentsJson) {
        // Declared outside the guarded call so that there is an answer even after an exception:
        // outcome then keeps its default value, and the reason comes with the next State().
        StartOutcome outcome;
        Guard([&] { outcome = program_->Start(Strings(ParseOrNull(argumentsJson))); });
        return Json(Json::Object{{"notes", StringsJson(outcome.notes)},
                                 {"refusal", outcome.refusal ? Json(*outcome.refusal) : Json()}})
            .Dump(false);
    }

    // --- events ------------------------------------------------------------------
    void StepSatellite(Side side, int delta) {
        Guard([&] { program_->StepSatellite(side, delta); });
    }
    void TypeSatellite(Side side, const std::string& text) {
        Guard([&] { program_->TypeSatellite(side, text); });
    }
    void PickSatellite(Side side, int row) {
        Guard([&] { program_->PickSatellite(side, row); });
    }
    void LeaveSatellite(Side side) {
        Guard([&] { program_->LeaveSatellite(side); });
    }
    void StepSiteLatitude(AnglePart part, int delta) {
        Guard([&] { program_->StepSiteLatitude(part, delta); });
    }
    void StepSiteLongitude(AnglePart part, int delta) {
        Guard([&] { program_->StepSiteLongitude(part, delta); });
    }
    void TypeSiteLatitude(AnglePart part, const std::string& text) {
        Guard([&] { program_->TypeSiteLatitude(part, text); });
    }
    void TypeSiteLongitude(AnglePart part, const std::string& text) {
        Guard([&] { program_->TypeSiteLongitude(part, text); });
    }
    bool SetSiteDegrees(double latitudeDeg, double longitudeDeg) {
        return Guard([&] { return program_->SetSiteDegrees(latitudeDeg, longitudeDeg); });
    }
    bool TypeSiteDegrees(const std::string& latitudeText, const std::string& longitudeText) {
        return Guard([&] { return program_->TypeSiteDegrees(latitudeText, longitudeText); });
    }
    bool OpenErrorWindow() {
        return Guard([&] { return program_->OpenErrorWindow(); });
    }
    void CloseErrorWindow() { program_->CloseErrorWindow(); }
    bool StepError(ErrorInput input, int delta) {
        return Guard([&] { return program_->StepError(input, delta); });
    }
    bool StepReferenceDeviation(Side side, int delta) {
        return Guard([&] { return program_->StepReferenceDeviation(side, delta); });
    }
    std::string TypeErrors(const std::string& tilt, const std::string& elevation, const std::string& azimuth,
                           const std::string& declination) {
        return Guard([&] { return program_->TypeErrors({tilt, elevation, azimuth, declination}); });
    }
    std::string TypeReferenceDeviations(const std::string& left, const std::string& centre,
                                        const std::string& right) {
        return Guard([&] { return program_->TypeReferenceDeviations({left, centre, right}); });
    }
    void PickStep(int row) {
        Guard([&] { program_->PickStep(row); });
    }
    void TypeStep(const std::string& text) {
        Guard([&] { program_->TypeStep(text); });
    }
    void TypeThreshold(Zone zone, const std::string& text) {
        Guard([&] { program_->TypeThreshold(zone, text); });
    }
    void SetPlotOption(PlotOption option, bool shown) {
        Guard([&] { program_->SetPlotOption(option, shown); });
    }
    bool SetDate(const std::string& iso) {
        const auto date = ParseIsoDate(iso);
        return date && program_->SetDate(*date);
    }
    std::string Date() const { return IsoDate(program_->Date()); }
    // The browser's time zone on the sheet's date, minutes ahead of UTC.
    void SetLocalUtcOffset(int minutes) { program_->SetLocalUtcOffset(minutes); }

    // --- the alignment assistant -------------------------------------------------------
    // A setting typed: `textsJson` a JSON array of its texts (one; three for
    // the rates; two for the arc). The refusal's text, empty when taken.
    std::string SetAlignmentSetting(AlignmentSetting setting, const std::string& textsJson) {
        return Guard([&] { return program_->SetAlignmentSetting(setting, Strings(ParseOrNull(textsJson))); });
    }
    // "Measured again" at `timeUtc` (ISO, "…Z"; empty: now). The refusal's text, empty when added.
    std::string AlignmentMeasuredAgain(const std::string& timeUtc) {
        return Guard([&] { return program_->AlignmentMeasuredAgain(timeUtc); });
    }
    void AlignmentNewInstallation() {
        Guard([&] { program_->AlignmentNewInstallation(); });
    }
    // The state's "alignment" alone, as JSON text.
    std::string AlignmentTexts() const { return program_->AlignmentTextsJson().Dump(false); }

    // --- setups and named sites ------------------------------------------------------
    // A setup file's text opened: the error's text naming the file, empty when opened.
    std::string OpenSetup(const std::string& text, const std::string& fileName) {
        return Guard([&] { return program_->OpenSetup(text, fileName); });
    }
    // The setup file of the current state.
    std::string SetupFileText(const std::string& name, const std::string& notes) const {
        return program_->SetupFileText(name, notes);
    }
    std::string SetupSaveNote() const { return program_->SetupSaveNote(); }
    // {"name", "notes"} of the setup opened last, or null, as JSON text.
    std::string OpenedSetup() const { return program_->OpenedSetup().Dump(false); }
    std::string NamedSiteText(const std::string& name) const { return program_->NamedSiteText(name); }
    bool PickNamedSite(const std::string& text) {
        return Guard([&] { return program_->PickNamedSite(text); });
    }
    // The assistant's rounds as `earlier` assessed them, for the next setup
    // opened here (Program::TakeAssessedRounds): a language switch makes the
    // program anew and opens the state's setup in it.
    void TakeAssessedRounds(WebProgram& earlier) { program_->TakeAssessedRounds(*earlier.program_); }
    // The working state carried into a program made anew without its file
    // (Program::HoldWorkingSetup, OpenSetupOf).
    void HoldWorkingSetup(const std::string& name, const std::string& notes) {
        Guard([&] { program_->HoldWorkingSetup(name, notes); });
    }
    std::string OpenSetupOf(WebProgram& earlier, const std::string& fileName) {
        return Guard([&] { return program_->OpenSetupOf(*earlier.program_, fileName); });
    }

    // --- the site by hemisphere, and the catalogue's search -------------------------
    // A whole site pasted into the degrees gives its outcome (PasteSite's
    // JSON); a number typed there gives an empty text.
    std::string TypeSiteAngle(SiteAngle angle, bool negative, const std::string& degreesText,
                              const std::string& minutesText) {
        return Guard([&] {
            const auto pasted = program_->TypeSiteAngle(angle, negative, degreesText, minutesText);
            return pasted ? PasteOutcomeJson(*pasted) : std::string();
        });
    }
    // {"taken", "text"}: the reading, or why nothing was taken.
    std::string PasteSite(const std::string& text) {
        return Guard([&] { return PasteOutcomeJson(program_->PasteSite(text)); });
    }
    std::string TypeSiteDecimal(const std::string& latitudeText, const std::string& longitudeText) {
        return Guard([&] { return program_->TypeSiteDecimal(latitudeText, longitudeText).Dump(false); });
    }
    void StepSiteAngle(SiteAngle angle, AnglePart part, int delta) {
        Guard([&] { program_->StepSiteAngle(angle, part, delta); });
    }
    // The rows the query finds, as a JSON array of row indexes.
    std::string SearchCatalogue(const std::string& query, bool aboveHorizonOnly) const {
        const std::vector<int> rows = program_->SearchCatalogue(query, aboveHorizonOnly);
        return Json(Json::Array(rows.begin(), rows.end())).Dump(false);
    }

    // --- what the page shows -------------------------------------------------------
    // The desktop's --report=json.
    std::string Report() const { return program_->Report().Dump(); }

    // After every event: Program::TakePageState, with the text of an exception
    // the last event ended in. The report's own text stays at hand
    // (ReportText) for the page to keep as it is.
    std::string State() {
        // Guard never clears failure_, so a failure waits here through later successful events,
        // and a newer one replaces it. Clearing it after this call means each is reported once.
        PageState state = program_->TakePageState(failure_);
        failure_.clear();
        reportText_ = std::move(state.report);
        // A member of a local object is not moved implicitly on return, so std::move spares a copy
        // of the whole state text.
        return std::move(state.text);
    }

    // The report of the last State(), as text.
    std::string ReportText() const { return reportText_; }

    // The desktop's --report (plain text) for the state: Program::TextReport.
    std::string TextReport() const { return program_->TextReport(); }

    std::string SheetPlot() const { return program_->SheetPlot().Dump(false); }

private:
    // An event that ends in an exception leaves the program as the handler
    // left it, as the desktop's event loop does; the page shows the reason.
    // What the event returns, or (after an exception) the type's empty value.
    static std::string PasteOutcomeJson(const SitePasteOutcome& outcome) {
        return Json(Json::Object{{"taken", outcome.taken}, {"text", outcome.text}}).Dump(false);
    }

    // An event that ends in an exception leaves the program as the handler
    // left it, as the desktop's event loop does; the page shows the reason.
    // What the event returns, or (after an exception) the type's empty value.
    template <class Event> auto Guard(Event event) -> decltype(event()) {
        using Result = decltype(event());
        try {
            return event();
        } catch (const std::exception& error) {
            // Copied into a string, because the exception and its text are gone once the handler
            // ends.
            failure_ = error.what();
        } catch (...) {
            // Catches what does not derive from std::exception, so that it too reaches the page as
            // a message instead of leaving the event.
            failure_ = "unknown error";
        }
        // Gives false for bool and an empty string for std::string; for void events it is the
        // valid expression void(), so one template serves them all.
        return Result();
    }

    // A pointer rather than a direct member, because a member would be constructed before the
    // constructor's body had set the translator and the separator.
    std::unique_ptr<Program> program_;
    std::string failure_;
    std::string reportText_;
};

} // namespace

EMSCRIPTEN_BINDINGS(helvarin_program) {
    emscripten::enum_<Side>("Side").value("Left", Side::Left).value("Centre", Side::Centre).value("Right", Side::Right);
    emscripten::enum_<AnglePart>("AnglePart")
        .value("Degrees", AnglePart::Degrees)
        .value("Minutes", AnglePart::Minutes);
    emscripten::enum_<ErrorInput>("ErrorInput")
        .value("MastTilt", ErrorInput::MastTilt)
        .value("AxisElevation", ErrorInput::AxisElevation)
        .value("AxisAzimuth", ErrorInput::AxisAzimuth)
        .value("Declination", ErrorInput::Declination);
    emscripten::enum_<Zone>("Zone").value("Green", Zone::Green).value("Pink", Zone::Pink);
    emscripten::enum_<PlotOption>("PlotOption")
        .value("Grid", PlotOption::Grid)
        .value("RotationMarks", PlotOption::RotationMarks)
        .value("ReferenceMarks", PlotOption::ReferenceMarks);
    emscripten::enum_<AlignmentSetting>("AlignmentSetting")
        .value("Dish", AlignmentSetting::Dish)
        .value("Band", AlignmentSetting::Band)
        .value("TargetLoss", AlignmentSetting::TargetLoss)
        .value("Rates", AlignmentSetting::Rates)
        .value("Arc", AlignmentSetting::Arc)
        .value("MastTilt", AlignmentSetting::MastTilt);
    emscripten::enum_<SiteAngle>("SiteAngle")
        .value("Latitude", SiteAngle::Latitude)
        .value("Longitude", SiteAngle::Longitude);
    emscripten::function("linkArguments", &LinkArgumentsJson);
    emscripten::function("catalogue", &CatalogueRowsJson);
    emscripten::function("programVersion", &Version);
    emscripten::function("setupFileError", &SetupFileError);
    emscripten::class_<WebProgram>("Program")
        .constructor<std::string, std::string, std::string, std::string>()
        .function("start", &WebProgram::Start)
        .function("stepSatellite", &WebProgram::StepSatellite)
        .function("typeSatellite", &WebProgram::TypeSatellite)
        .function("pickSatellite", &WebProgram::PickSatellite)
        .function("leaveSatellite", &WebProgram::LeaveSatellite)
        .function("stepSiteLatitude", &WebProgram::StepSiteLatitude)
        .function("stepSiteLongitude", &WebProgram::StepSiteLongitude)
        .function("typeSiteLatitude", &WebProgram::TypeSiteLatitude)
        .function("typeSiteLongitude", &WebProgram::TypeSiteLongitude)
        .function("setSiteDegrees", &WebProgram::SetSiteDegrees)
        .function("typeSiteDegrees", &WebProgram::TypeSiteDegrees)
        .function("typeSiteDecimal", &WebProgram::TypeSiteDecimal)
        .function("pasteSite", &WebProgram::PasteSite)
        .function("openErrorWindow", &WebProgram::OpenErrorWindow)
        .function("closeErrorWindow", &WebProgram::CloseErrorWindow)
        .function("stepError", &WebProgram::StepError)
        .function("stepReferenceDeviation", &WebProgram::StepReferenceDeviation)
        .function("typeErrors", &WebProgram::TypeErrors)
        .function("typeReferenceDeviations", &WebProgram::TypeReferenceDeviations)
        .function("pickStep", &WebProgram::PickStep)
        .function("typeStep", &WebProgram::TypeStep)
        .function("typeThreshold", &WebProgram::TypeThreshold)
        .function("setPlotOption", &WebProgram::SetPlotOption)
        .function("setDate", &WebProgram::SetDate)
        .function("date", &WebProgram::Date)
        .function("setLocalUtcOffset", &WebProgram::SetLocalUtcOffset)
        .function("report", &WebProgram::Report)
        .function("state", &WebProgram::State)
        .function("reportText", &WebProgram::ReportText)
        .function("textReport", &WebProgram::TextReport)
        .function("sheetPlot", &WebProgram::SheetPlot)
        .function("typeSiteAngle", &WebProgram::TypeSiteAngle)
        .function("stepSiteAngle", &WebProgram::StepSiteAngle)
        .function("searchCatalogue", &WebProgram::SearchCatalogue)
        .function("setAlignmentSetting", &WebProgram::SetAlignmentSetting)
        .function("alignmentMeasuredAgain", &WebProgram::AlignmentMeasuredAgain)
        .function("alignmentNewInstallation", &WebProgram::AlignmentNewInstallation)
        .function("alignmentTexts", &WebProgram::AlignmentTexts)
        .function("openSetup", &WebProgram::OpenSetup)
        .function("setupFileText", &WebProgram::SetupFileText)
        .function("setupSaveNote", &WebProgram::SetupSaveNote)
        .function("openedSetup", &WebProgram::OpenedSetup)
        .function("namedSiteText", &WebProgram::NamedSiteText)
        .function("pickNamedSite", &WebProgram::PickNamedSite)
        .function("takeAssessedRounds", &WebProgram::TakeAssessedRounds)
        .function("holdWorkingSetup", &WebProgram::HoldWorkingSetup)
        .function("openSetupOf", &WebProgram::OpenSetupOf);
}
