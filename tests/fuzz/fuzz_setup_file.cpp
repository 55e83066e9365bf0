// Fuzz target: arbitrary bytes as a setup file (.helvarin.json).
//
// For every input:
//  - reading it never crashes, and a refusal says why (a message that names
//    the file);
//  - what is taken is written as a text that the reader takes again, and that
//    text is a fixed point: read and written once more it gives the same
//    bytes (the program never writes a file it would then refuse, and never
//    loses or changes a value on the second save);
//  - opened in a program made as the page makes it, saved, and opened again in
//    a fresh one, it gives the same report (open, save, open: the same state).
#include "fuzz_support.h"

#include "base/number_text.h"
#include "core/program.h"
#include "core/startup/setup_file.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace {

const std::string FileName = "fuzz.helvarin.json";

const Json& Forms() {
    static const Json forms = [] {
        std::ifstream file(HELVARIN_FORMS_JSON, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::optional<Json> parsed = Json::Parse(text);
        Require(parsed && (*parsed)["TForm1"].IsObject(), "the forms' JSON " HELVARIN_FORMS_JSON " is readable");
        return *parsed;
    }();
    return forms;
}

Program Made() {
    return Program(Forms(), HELVARIN_MAGNETIC_DATA_DIR, CalendarDate{2026, 12, 16});
}

// The state a program shows, less the messages its start raised: a value
// the first file held in a form read otherwise ("taken as ...") is noted on
// the first opening only, as the saved file holds it as it was taken.
std::string StateOf(const Program& program) {
    Json::Object report = program.Report().AsObject();
    report.erase("messages");
    return Json(std::move(report)).Dump();
}

// The text written of a text that was taken, which must itself be taken.
std::string Rewritten(const std::string& text, const char* what) {
    const SetupReading reading = ReadSetup(text, FileName);
    Require(reading.setup.has_value(), std::string(what) + " is refused: " + reading.error);
    return SetupText(*reading.setup);
}

} // namespace

// The program's own language (Russian texts) with a decimal point, as the
// page makes programs; the forms are read once.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetDecimalSeparator('.');
    Forms();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const SetupReading reading = ReadSetup(text, FileName);
    if (!reading.setup) {
        Require(reading.error.find(FileName) != std::string::npos, "a refusal names the file: " + reading.error);
        return 0;
    }
    const std::string written = SetupText(*reading.setup);
    const std::string again = Rewritten(written, "the written setup");
    Require(again == written, "writing is a fixed point:\n" + written + "\nagainst\n" + again);

    Program opened = Made();
    const std::string openError = opened.OpenSetup(text, FileName);
    if (!openError.empty()) {
        Require(openError.find(FileName) != std::string::npos, "a refusal names the file: " + openError);
        return 0;
    }
    const std::string saved = opened.SetupFileText(reading.setup->name, reading.setup->notes);
    Rewritten(saved, "the saved setup");
    Program reopened = Made();
    const std::string reopenError = reopened.OpenSetup(saved, FileName);
    Require(reopenError.empty(), "the saved setup opens again: " + reopenError + "\n" + saved);
    const std::string first = StateOf(opened);
    const std::string second = StateOf(reopened);
    Require(first == second, "open, save, open gives the same report; the saved file:\n" + saved);
    Require(reopened.SetupFileText(reading.setup->name, reading.setup->notes) == saved,
            "saving the reopened setup gives the same file");
    return 0;
}
