// The program's own command-line options, the usage text and the display test.
#include "app/options.h"

#include <QtGlobal>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

namespace {

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// Exactly N numbers separated by commas, or nothing.
template <std::size_t N> std::optional<std::array<double, N>> ParseNumbers(std::string_view text) {
    std::array<double, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t comma = text.find(',');
        if ((comma == std::string_view::npos) != (i + 1 == N))
            return std::nullopt; // too few or too many
        const std::optional<double> value = ParseOptionNumber(text.substr(0, comma));
        if (!value)
            return std::nullopt;
        values[i] = *value;
        if (comma != std::string_view::npos)
            text.remove_prefix(comma + 1);
    }
    return values;
}

// What a malformed value of an error-window option is told.
std::string BadValue(const std::string& argument, const char* expected) {
    return "'" + argument + "': expected " + expected + ", written with a point" +
           (std::string_view(expected).find(',') == std::string_view::npos ? "" : " and separated by commas");
}

// The option's numbers into `slot`; the error text when they are malformed.
template <std::size_t N, class Slot>
std::string Store(const std::string& argument, std::string_view value, const char* expected, Slot& slot) {
    const auto numbers = ParseNumbers<N>(value);
    if (!numbers)
        return BadValue(argument, expected);
    if constexpr (N == 1)
        slot = (*numbers)[0];
    else
        slot = *numbers;
    return {};
}

// An error-window option: `known` tells whether `name` is one; the result is
// the error text for a malformed one, empty when it was taken.
std::string ReadErrorWindowOption(const std::string& argument, ErrorWindowOptions& out, bool& known) {
    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    const std::string_view value =
        equals == std::string::npos ? std::string_view() : std::string_view(argument).substr(equals + 1);
    known = true;
    const char* form = name == "--errors"       ? "--errors=T,E,A,D"
                       : name == "--reference"  ? "--reference=D1,D2,D3"
                       : name == "--step"       ? "--step=S"
                       : name == "--thresholds" ? "--thresholds=G,P"
                       : name == "--plot"       ? "--plot=FILE.png"
                                                : nullptr;
    if (form == nullptr) {
        known = false;
        return {};
    }
    if (equals == std::string::npos)
        return "'" + name + "' needs a value: " + form;
    if (name == "--errors")
        return Store<4>(argument, value, "4 numbers T,E,A,D", out.errors);
    if (name == "--reference")
        return Store<3>(argument, value, "3 numbers D1,D2,D3", out.reference);
    if (name == "--step")
        return Store<1>(argument, value, "one number S", out.step);
    if (name == "--thresholds")
        return Store<2>(argument, value, "2 numbers G,P", out.thresholds);
    if (value.empty())
        return "'" + argument + "': expected a file name";
    out.plotFile = std::string(value);
    return {};
}

} // namespace

bool ErrorWindowOptions::Any() const {
    return step || thresholds || errors || reference || plotFile;
}

std::optional<double> ParseOptionNumber(std::string_view text) {
    // from_chars takes a minus but no plus; a plus is as good a sign here.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

Options ParseOptions(const std::vector<std::string>& arguments) {
    bool help = false;
    bool version = false;
    RunMode report = RunMode::Window;
    ErrorWindowOptions errorWindow;
    for (const std::string& argument : arguments) {
        if (!StartsWith(argument, "--"))
            continue; // a preset or anything else: the windows' business
        bool known = false;
        if (argument == "--help")
            help = true;
        else if (argument == "--version")
            version = true;
        else if (argument == "--report" || argument == "--report=text")
            report = RunMode::TextReport;
        else if (argument == "--report=json")
            report = RunMode::JsonReport;
        else if (std::string error = ReadErrorWindowOption(argument, errorWindow, known); !error.empty())
            return {RunMode::Error, error, {}};
        else if (!known)
            return {RunMode::Error, "unknown option '" + argument + "'", {}};
    }
    if (help)
        return {RunMode::Help, {}, {}};
    if (version)
        return {RunMode::Version, {}, {}};
    if (report == RunMode::Window && errorWindow.plotFile)
        report = RunMode::PlotOnly;
    return {report, {}, errorWindow};
}

std::string UsageText() {
    return "Usage: helvarin [--report | --report=json] [s1=LON] [s2=LON] [s3=LON] [b=LAT] [l=LON]\n"
           "                [--step=S] [--thresholds=G,P] [--errors=T,E,A,D] [--reference=D1,D2,D3]\n"
           "                [--plot=FILE.png]\n"
           "\n"
           "Helvarin computes the axis of a polar-mount satellite dish that follows three\n"
           "geostationary satellites, and every angle needed to set the mount up.\n"
           "\n"
           "Presets (the letter in either case; a malformed one is ignored):\n"
           "  s1=, s2=, s3=   longitude of the left, centre and right satellite in degrees,\n"
           "                  east positive, one decimal after a comma or point (s3=-30,0)\n"
           "  b=              site latitude: degrees, then minutes after a comma or point\n"
           "                  (b=52,6 is 52 deg 06 min; south negative)\n"
           "  l=              site longitude, the same way (l=29,21; west negative)\n"
           "\n"
           "Options:\n"
           "  --report        print the results as text instead of opening the window\n"
           "  --report=json   print both windows' models, controls and messages as JSON\n"
           "                  (the error window's as it stands, opened or not)\n"
           "  --help          show this text and exit\n"
           "  --version       show the version and exit\n"
           "\n"
           "Error window (\"Поиск ошибок\"). Any of these opens it from the main window,\n"
           "as its button does, and applies, in this order, whatever the order given:\n"
           "  --step=S             degrees per notch of its up-downs, 0 < S <= 10\n"
           "                       (0 gives 1e-7; anything else is refused, exit code 2)\n"
           "  --thresholds=G,P     green and pink zone thresholds in degrees, by the\n"
           "                       window's rules (green <= pink)\n"
           "  --errors=T,E,A,D     installation errors in degrees: mast tilt, axis\n"
           "                       elevation, axis azimuth, declination\n"
           "  --reference=D1,D2,D3 deviations measured at the left, centre and right\n"
           "                       satellite in degrees; the errors are recovered from them\n"
           "  --plot=FILE.png      then save the plot as PNG (exit code 1 if it cannot be\n"
           "                       written); without --report nothing else is done: no\n"
           "                       window opens and nothing is printed\n"
           "Their numbers are written with a point, whatever the locale; several are\n"
           "separated by commas. A malformed value is an error (exit code 2). Without a\n"
           "report or --plot the program opens with the error window showing.\n"
           "\n"
           "Without a display (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM) the text\n"
           "report is printed. Numbers in the windows and the text report use the decimal\n"
           "separator of the user's locale.\n";
}

std::string VersionText() {
    return "Helvarin " HELVARIN_VERSION;
}

std::string NoDisplayHint() {
    return "helvarin: no display (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are unset), so the results\n"
           "are printed as text. To get the window, run Helvarin in a desktop session, or as\n"
           "'xvfb-run helvarin' on a machine without one.\n";
}

std::string UnreachableDisplayMessage(const std::string& display) {
    return "helvarin: the display '" + display +
           "' does not answer (a closed virtual display or an ended remote session?); run Helvarin in a "
           "desktop session, as 'xvfb-run helvarin', or as 'helvarin --report' for the results as text.\n";
}
