// The alignment assistant's chart for the page: the session's "chart" (the
// page state's alignment.chart) laid out on its decades by the core, so that
// the page draws the desktop's chart (core/views/alignment_view.h).
#include "core/views/alignment_view.h"
#include "core/ground/json.h"

#include <emscripten/bind.h>

#include <string>

namespace {

// `sessionChartJson`: {"caption", "target", "points"}; the answer is
// LossChartJson's text ({} for a text that is no JSON).
std::string LossChartText(const std::string& sessionChartJson) {
    const std::optional<Json> chart = Json::Parse(sessionChartJson);
    if (!chart || !chart->IsObject())
        return "{}";
    return LossChartJson(LossChartOf(*chart)).Dump(false);
}

} // namespace

EMSCRIPTEN_BINDINGS(helvarin_alignment_view) {
    emscripten::function("lossChart", &LossChartText);
}
