// --open and --save.
#include "app/setup_command_line.h"

#include "base/text_catalogue.h"
#include "core/sessions/alignment_session.h"
#include "core/startup/presets.h"
#include "platform/file_output.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// The preset a parameter sets, whichever of its keys names it: s1, s2, s3,
// the latitude (b, lat) or the longitude (l, lon); empty for none.
std::string PresetGroup(const std::string& parameter) {
    if (!BeginsWithPresetKey(parameter))
        return {};
    // Without a '=' the whole parameter is taken as the key. "LAT=48.1" and "b=52,6" both end up
    // as "b", which lets a later preset replace one written with the other key.
    const std::string key = AsciiLower(parameter.substr(0, parameter.find('=')));
    if (key == "lat")
        return "b";
    if (key == "lon")
        return "l";
    return key;
}

std::string NotARegularFile() {
    return TrText("Setup", "это не обычный файл (папка, устройство или именованный канал)");
}

} // namespace

// On false, *reason holds the explanation and *bytes must not be used: it may be partial or over
// the limit. A file that does not exist passes the first checks and fails at open, with Qt's
// reason.
bool ReadKeptFile(const QString& fileName, QByteArray* bytes, std::string* reason) {
    // Asked before opening: opening a named pipe waits for a writer.
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile()) {
        *reason = NotARegularFile();
        return false;
    }
    auto tooLarge = [&] {
        *reason = FillText(TrText("Setup", "файл больше %1 МБ, а установка занимает несколько килобайт"),
                           {std::to_string(LargestSetupFileBytes / (1024 * 1024))});
        return false;
    };
    // Refuses a large file before any of it is read. The size is checked again after reading,
    // because the file can change in between.
    if (info.exists() && static_cast<std::size_t>(info.size()) > LargestSetupFileBytes)
        return tooLarge();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString().toStdString();
        return false;
    }
    // One byte more than allowed tells a file that grew since it was asked.
    *bytes = file.read(static_cast<qint64>(LargestSetupFileBytes) + 1);
    // read() returns only bytes and cannot tell an error from the end of the file, so a partly
    // read file is noticed only here.
    if (file.error() != QFileDevice::NoError) {
        *reason = file.errorString().toStdString();
        return false;
    }
    if (static_cast<std::size_t>(bytes->size()) > LargestSetupFileBytes)
        return tooLarge();
    return true;
}

// A name that does not exist yet is no problem, since saving creates it. An empty result means the
// target may be written.
std::string SaveTargetProblem(const QString& fileName) {
    const QFileInfo info(fileName);
    return info.exists() && !info.isFile() ? NotARegularFile() : std::string();
}

// Reads the setup and works out which parts of it the command line overrides. Arguments before the
// last --open= give way to the file, those after it stay in force: their presets are left out of
// out.presets, and their options are marked in out.after for StartErrorWindowOptions and
// StartSheetDate.
std::optional<CommandLineSetup> ReadCommandLineSetup(const std::vector<std::string>& arguments,
                                                     const std::string& fileName, std::string* error) {
    QByteArray bytes;
    std::string reason;
    if (!ReadKeptFile(QString::fromStdString(fileName), &bytes, &reason)) {
        *error = FillText(TrText("Setup", "%1: файл не прочитать: %2"), {fileName, reason});
        return std::nullopt;
    }
    SetupReading reading =
        ReadSetup(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), fileName);
    if (!reading.setup) {
        *error = reading.error;
        return std::nullopt;
    }
    CommandLineSetup out;
    out.fileName = fileName;
    out.setup = std::move(*reading.setup);
    // What comes after the last --open is in force over the setup.
    std::size_t openAt = 0;
    // The last --open= counts, as in ParseOptions, which keeps the last file name.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (StartsWith(arguments[i], "--open="))
            openAt = i;
    }
    std::vector<std::string> laterGroups;
    for (std::size_t i = openAt + 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An argument that is no preset adds an empty group, which matches none of the preset
        // keys.
        laterGroups.push_back(PresetGroup(argument));
        out.after.step = out.after.step || StartsWith(argument, "--step=");
        out.after.thresholds = out.after.thresholds || StartsWith(argument, "--thresholds=");
        out.after.errors = out.after.errors || StartsWith(argument, "--errors=");
        out.after.mastTilt = out.after.mastTilt || StartsWith(argument, "--mast-tilt=");
        out.after.reference = out.after.reference || StartsWith(argument, "--reference=");
        out.after.date = out.after.date || StartsWith(argument, "--date=");
    }
    // With "--open=f lat=48.1" the later groups contain "b", so the setup's latitude is dropped
    // and its other presets are kept.
    for (const std::string& preset : SetupPresets(out.setup)) {
        if (std::find(laterGroups.begin(), laterGroups.end(), PresetGroup(preset)) == laterGroups.end())
            out.presets.push_back(preset);
    }
    return out;
}

// This list begins with the program's path, so the search starts at 1. In "helvarin s1=13 --open=f
// b=52,6" the presets go in at index 3, after s1= and before b=, so that reading from left to
// right gives the right precedence. Without an --open= they go to the end.
QStringList WithSetupPresets(QStringList commandLine, const CommandLineSetup& setup) {
    qsizetype at = commandLine.size();
    for (qsizetype i = 1; i < commandLine.size(); ++i) {
        if (commandLine[i].startsWith(QStringLiteral("--open=")))
            at = i + 1;
    }
    for (const std::string& preset : setup.presets)
        commandLine.insert(at++, QString::fromStdString(preset));
    // The position moves on with each insertion, which keeps the presets in their own order.
    return commandLine;
}

// A null setup means that no file was opened; the command line's options are then used unmerged.
SourcedErrorWindowOptions StartErrorWindowOptions(const ErrorWindowOptions& commandLine,
                                                  const CommandLineSetup* setup) {
    if (!setup) {
        SourcedErrorWindowOptions out;
        out.options = commandLine;
        return out;
    }
    return MergeSetupOptions(commandLine, setup->after, setup->setup, setup->fileName);
}

std::optional<CalendarDate> StartSheetDate(const std::optional<CalendarDate>& commandLine,
                                           const CommandLineSetup* setup) {
    // A --date before --open= gives way to the setup's date, whatever that holds; one after it
    // wins.
    if (setup && !setup->after.date)
        return setup->setup.date;
    return commandLine;
}

// Returns nothing on success. The notes are added only after the file has been written, so a
// failed save leaves them untouched, and a note does not change the exit code.
std::optional<OptionFailure> SaveCommandLineSetup(const SetupState& state, const CommandLineSetup* opened,
                                                  const std::string& fileName, std::vector<std::string>* notes) {
    Setup setup = SetupOf(state);
    // Without an opened setup the name is taken from the file being written; otherwise the one
    // from SetupOf stays.
    if (!opened)
        setup.name = SetupNameOfFile(fileName);
    const std::string text = SetupText(setup);
    // Filled either here or by the writer. A target that is no regular file ends the condition
    // early, so no write is attempted.
    QString reason = QString::fromStdString(SaveTargetProblem(QString::fromStdString(fileName)));
    bool hardLink = false;
    if (!reason.isEmpty() ||
        !WriteWholeFileTellingLinks(QString::fromStdString(fileName), QByteArray::fromStdString(text), &reason,
                                    &hardLink))
        return OptionFailure{1, FillText(TrText("Setup", "не удалось записать установку в '%1': %2"),
                                         {fileName, reason.toStdString()})};
    if (const std::string unfitted = SetupSaveNote(state.errors); !unfitted.empty())
        notes->push_back(unfitted);
    if (hardLink)
        notes->push_back(HardLinkNote(fileName));
    return std::nullopt;
}

std::string HardLinkNote(const std::string& fileName) {
    return FillText(TrText("Setup", "у файла '%1' были и другие имена (жесткие ссылки): сохранение заменило "
                                    "файл, а под другими именами осталась прежняя установка"),
                    {fileName});
}
