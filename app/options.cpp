// The program's own command-line options, the usage text and the display test.
#include "app/options.h"

#include <QtGlobal>

namespace {

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

} // namespace

Options ParseOptions(const std::vector<std::string>& arguments) {
    bool help = false;
    bool version = false;
    RunMode report = RunMode::Window;
    for (const std::string& argument : arguments) {
        if (!StartsWith(argument, "--"))
            continue; // a preset or anything else: the windows' business
        if (argument == "--help")
            help = true;
        else if (argument == "--version")
            version = true;
        else if (argument == "--report" || argument == "--report=text")
            report = RunMode::TextReport;
        else if (argument == "--report=json")
            report = RunMode::JsonReport;
        else
            return {RunMode::Error, "unknown option '" + argument + "'"};
    }
    if (help)
        return {RunMode::Help, {}};
    if (version)
        return {RunMode::Version, {}};
    return {report, {}};
}

std::string UsageText() {
    return "Usage: helvarin [--report | --report=json] [s1=LON] [s2=LON] [s3=LON] [b=LAT] [l=LON]\n"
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
           "  --report=json   print the window's model, controls and messages as JSON\n"
           "  --help          show this text and exit\n"
           "  --version       show the version and exit\n"
           "\n"
           "Without a display (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM) the text\n"
           "report is printed. Numbers use the decimal separator of the user's locale.\n";
}

std::string VersionText() {
    return "Helvarin " HELVARIN_VERSION;
}

bool DisplayAvailable() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

std::string NoDisplayHint() {
    return "helvarin: no display (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are unset), so the results\n"
           "are printed as text. To get the window, run Helvarin in a desktop session, or as\n"
           "'xvfb-run helvarin' on a machine without one.\n";
}
