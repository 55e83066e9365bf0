// The program for the page: one Program (both windows' sessions and the field
// sheet) driven by the page's events, and everything the page shows as JSON
// texts. The page writes no calculation of its own: every number and every
// text it shows comes from here.
//
//   const link = JSON.parse(core.linkArguments(JSON.stringify([["s1", "13"], ...])));
//   const program = new core.Program(formsJson, catalogueJson, "en", "2026-12-16");
//   program.start(JSON.stringify(link.arguments));   // {"notes": [...], "refusal": "..."|null}
//   program.stepSatellite(0, +1);
//   const state = JSON.parse(program.state());       // report, marks, plot, messages, link
//   program.delete();                                // before another is made
#include "core/program.h"
#include "core/report.h"
#include "base/number_text.h"
#include "base/text_catalogue.h"

#include <emscripten/bind.h>

#include <array>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* MagneticFolder = "/magnetic";

Json ParseOrNull(const std::string& text) {
    return Json::Parse(text).value_or(Json());
}

// The catalogue's texts of `language` behind TrText; Russian is the
// program's own language and needs none.
void UseCatalogue(const std::string& catalogueJson, const std::string& language) {
    if (language == "ru") {
        SetTextTranslator({});
        return;
    }
    auto texts = std::make_shared<Json>(ParseOrNull(catalogueJson)[language]);
    SetTextTranslator([texts](const char* context, const char* source) -> std::string {
        const Json& translated = (*texts)[context][source];
        return translated.IsString() ? translated.AsString() : std::string(source);
    });
}

std::vector<std::string> Strings(const Json& list) {
    std::vector<std::string> out;
    for (const Json& item : list.AsArray())
        out.push_back(item.AsString());
    return out;
}

Json StringsJson(const std::vector<std::string>& list) {
    return Json::Array(list.begin(), list.end());
}

Json QueryJson(const std::vector<std::pair<std::string, std::string>>& query) {
    Json::Array out;
    for (const auto& [key, value] : query)
        out.push_back(Json::Array{key, value});
    return out;
}

// [["key", "value"], ...] of the page's address, as the command line's
// arguments: {"arguments": [...], "language": "en"|null, "notes": [...]}.
std::string LinkArgumentsJson(const std::string& queryJson) {
    std::vector<std::pair<std::string, std::string>> query;
    const Json parsed = ParseOrNull(queryJson);
    for (const Json& pair : parsed.AsArray()) {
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
    return Program::CatalogueJson().Dump(false);
}

std::string Version() {
    return HELVARIN_VERSION;
}

class WebProgram {
public:
    WebProgram(const std::string& formsJson, const std::string& catalogueJson, const std::string& language,
               const std::string& today) {
        UseCatalogue(catalogueJson, language);
        SetDecimalSeparator(language == "ru" ? ',' : '.');
        program_ = std::make_unique<Program>(ParseOrNull(formsJson), MagneticFolder,
                                             ParseIsoDate(today).value_or(CalendarDate{}));
    }

    std::string Start(const std::string& argumentsJson) {
        StartOutcome outcome;
        Guard([&] { outcome = program_->Start(Strings(ParseOrNull(argumentsJson))); });
        return Json(Json::Object{{"notes", StringsJson(outcome.notes)},
                                 {"refusal", outcome.refusal ? Json(*outcome.refusal) : Json()}})
            .Dump(false);
    }

    // --- events ------------------------------------------------------------------
    void StepSatellite(int index, int delta) {
        Guard([&] { program_->StepSatellite(index, delta); });
    }
    void TypeSatellite(int index, const std::string& text) {
        Guard([&] { program_->TypeSatellite(index, text); });
    }
    void PickSatellite(int index, int row) {
        Guard([&] { program_->PickSatellite(index, row); });
    }
    bool StepSite(const std::string& upDown, int delta) {
        return Guard([&] { return program_->StepSite(upDown, delta); });
    }
    bool TypeSite(const std::string& edit, const std::string& text) {
        return Guard([&] { return program_->TypeSite(edit, text); });
    }
    bool SetSiteDegrees(double latitude, double longitude) {
        return Guard([&] { return program_->SetSiteDegrees(latitude, longitude); });
    }
    bool OpenErrorWindow() {
        return Guard([&] { return program_->OpenErrorWindow(); });
    }
    void CloseErrorWindow() { program_->CloseErrorWindow(); }
    bool StepError(const std::string& upDown, int delta) {
        return Guard([&] { return program_->StepError(upDown, delta); });
    }
    std::string SetErrors(double tilt, double elevation, double azimuth, double declination) {
        return Guard([&] { return program_->SetErrors({tilt, elevation, azimuth, declination}); });
    }
    std::string SetReference(double left, double centre, double right) {
        return Guard([&] { return program_->SetReferenceDeviations({left, centre, right}); });
    }
    void PickStep(int row) {
        Guard([&] { program_->PickStep(row); });
    }
    void TypeStep(const std::string& text) {
        Guard([&] { program_->TypeStep(text); });
    }
    void TypeThreshold(int which, const std::string& text) {
        Guard([&] { program_->TypeThreshold(which, text); });
    }
    void SetCheck(int index, bool checked) {
        Guard([&] { program_->SetCheck(index, checked); });
    }
    bool SetDate(const std::string& iso) {
        const auto date = ParseIsoDate(iso);
        return date && program_->SetDate(*date);
    }

    // --- what the page shows -------------------------------------------------------
    // The desktop's --report=json.
    std::string Report() const { return program_->Report().Dump(); }

    // After every event: {"report", "marks", "plot", "sheet", "messages", "link",
    // "failure"} (failure: the text of an exception the event ended in, else
    // null). The plot is there while the error window is open and has been
    // drawn anew since the last state, null otherwise (the page keeps the one
    // it shows). The report's own text stays at hand (ReportText) for the page
    // to keep as it is.
    std::string State() {
        Json messages = MessagesJson(program_->TakeMessages());
        Json plot;
        if (program_->ErrorWindowOpen() && program_->PlotDrawings() != plotSent_) {
            plot = program_->Plot();
            plotSent_ = program_->PlotDrawings();
        }
        const FieldSheet sheet = program_->Sheet(); // once for the report and the sheet's texts
        reportText_ = program_->Report(sheet).Dump(false);
        // Moved in one by one: a braced list would copy them.
        Json::Object state;
        state.emplace("marks", program_->Marks());
        state.emplace("plot", std::move(plot));
        state.emplace("sheet", program_->SheetTextJson(sheet));
        state.emplace("messages", std::move(messages));
        state.emplace("link", QueryJson(program_->LinkQuery()));
        state.emplace("failure", failure_.empty() ? Json() : Json(failure_));
        failure_.clear();
        // The report goes in as the text already made: {"report":...,<the rest>}.
        const std::string rest = Json(std::move(state)).Dump(false);
        return "{\"report\":" + reportText_ + "," + rest.substr(1);
    }

    // The report of the last State(), as text.
    std::string ReportText() const { return reportText_; }

    std::string SheetPlot() const { return program_->SheetPlot().Dump(false); }

private:
    // An event that ends in an exception leaves the program as the handler
    // left it, as the desktop's event loop does; the page shows the reason.
    // What the event returns, or (after an exception) the type's empty value.
    template <class Event> auto Guard(Event event) -> decltype(event()) {
        using Result = decltype(event());
        try {
            return event();
        } catch (const std::exception& error) {
            failure_ = error.what();
        } catch (...) {
            failure_ = "unknown error";
        }
        return Result();
    }

    std::unique_ptr<Program> program_;
    std::string failure_;
    std::string reportText_;
    unsigned long plotSent_ = ~0UL;
};

} // namespace

EMSCRIPTEN_BINDINGS(helvarin_program) {
    emscripten::function("linkArguments", &LinkArgumentsJson);
    emscripten::function("catalogue", &CatalogueRowsJson);
    emscripten::function("programVersion", &Version);
    emscripten::class_<WebProgram>("Program")
        .constructor<std::string, std::string, std::string, std::string>()
        .function("start", &WebProgram::Start)
        .function("stepSatellite", &WebProgram::StepSatellite)
        .function("typeSatellite", &WebProgram::TypeSatellite)
        .function("pickSatellite", &WebProgram::PickSatellite)
        .function("stepSite", &WebProgram::StepSite)
        .function("typeSite", &WebProgram::TypeSite)
        .function("setSiteDegrees", &WebProgram::SetSiteDegrees)
        .function("openErrorWindow", &WebProgram::OpenErrorWindow)
        .function("closeErrorWindow", &WebProgram::CloseErrorWindow)
        .function("stepError", &WebProgram::StepError)
        .function("setErrors", &WebProgram::SetErrors)
        .function("setReference", &WebProgram::SetReference)
        .function("pickStep", &WebProgram::PickStep)
        .function("typeStep", &WebProgram::TypeStep)
        .function("typeThreshold", &WebProgram::TypeThreshold)
        .function("setCheck", &WebProgram::SetCheck)
        .function("setDate", &WebProgram::SetDate)
        .function("report", &WebProgram::Report)
        .function("state", &WebProgram::State)
        .function("reportText", &WebProgram::ReportText)
        .function("sheetPlot", &WebProgram::SheetPlot);
}
