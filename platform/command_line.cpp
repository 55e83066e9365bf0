// The program's command line, stored once and read by ParamCount/ParamStr.
#include "platform/command_line.h"

#include <QStringList>

#include <utility>

namespace {

// The one store behind every function here, built on first use, so it exists even if called during
// static initialisation.
std::vector<std::string>& Arguments() {
    static std::vector<std::string> arguments;
    return arguments;
}

} // namespace

void SetCommandLine(std::vector<std::string> arguments) {
    Arguments() = std::move(arguments);
}

void SetCommandLine(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    // A null entry becomes an empty text, since a string cannot be built from null and skipping it
    // would shift later indexes.
    for (int i = 0; i < argc; ++i)
        arguments.emplace_back(argv[i] ? argv[i] : "");
    SetCommandLine(std::move(arguments));
}

void SetCommandLine(const QStringList& arguments) {
    std::vector<std::string> converted;
    for (const QString& argument : arguments)
        converted.push_back(argument.toStdString());
    SetCommandLine(std::move(converted));
}

int ParamCount() {
    // Three stored arguments count as 2 parameters; an empty store gives 0, not -1.
    const auto count = static_cast<int>(Arguments().size());
    return count > 0 ? count - 1 : 0;
}

std::string ParamStr(int index) {
    // The negative test must precede the conversion to an unsigned index.
    if (index < 0 || index >= static_cast<int>(Arguments().size()))
        return {};
    return Arguments()[static_cast<std::size_t>(index)];
}
