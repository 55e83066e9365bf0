// The program's output: reports, failures and the names of written files.
#include "app/program_output.h"

#include "base/text_catalogue.h"
#include "core/ground/json.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <utility>

namespace {

// The bytes of the UTF-8 character at `at`; 0 for a byte that starts none.
std::size_t Utf8CharacterLength(const std::string& bytes, std::size_t at) {
    // The shortest length that is valid UTF-8 wins, so exactly one character is taken. For the
    // bytes C3 A9, C3 alone fails and both together give 2. A sequence cut off by the end of the
    // string gives 0.
    for (std::size_t length = 1; length <= 4 && at + length <= bytes.size(); ++length) {
        if (IsUtf8(bytes.substr(at, length)))
            return length;
    }
    return 0;
}

// `bytes` as they can be shown: every byte that is no character, and every
// control character, as \xHH.
std::string EscapedBytes(const std::string& bytes) {
    std::string shown;
    for (std::size_t at = 0; at < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        const std::size_t length = Utf8CharacterLength(bytes, at);
        // The bytes 61 FF 0A come out as a\xFF\x0A: the letter is copied, the stray byte and the
        // line break are escaped.
        if (length > 0 && byte >= 0x20 && byte != 0x7F) {
            shown.append(bytes, at, length);
            at += length;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
            // Only one byte is passed over, so a valid character right after a stray byte is still
            // recognised.
            ++at;
        }
    }
    return shown;
}

} // namespace

int Fail(const OptionFailure& failure) {
    std::cerr << "helvarin: " << failure.message << '\n';
    return failure.exitCode;
}

int FinishStandardOutput(const std::string& text) {
    // Cleared so that an error left by some earlier call is not given as the reason.
    errno = 0;
    std::cout << text;
    std::cout.flush();
    const bool written = static_cast<bool>(std::cout);
    // Saved before fclose, which may change errno.
    const int writeError = errno;
    // Closing can reveal a failure the flush did not. Nothing can be printed to standard output
    // afterwards, so this call comes last.
    const bool closed = std::fclose(stdout) == 0;
    if (written && closed)
        return 0;
    const int reason = written ? errno : writeError;
    return Fail({1, FillText(TrText("helvarin", "не удалось вывести отчет: %1"),
                             {reason != 0 ? std::strerror(reason) : std::strerror(EIO)})});
}

std::optional<OptionFailure> CheckFileNames(const Options& options) {
    // The pairs refer to the names inside options without copying them. The first bad name in this
    // order is the one reported.
    const std::pair<const char*, const std::optional<std::string>&> files[] = {
        {"--plot=", options.errorWindow.plotFile}, {"--sheet=", options.sheet.file},
        {"--open=", options.openFile},             {"--save=", options.saveFile}};
    for (const auto& [option, file] : files) {
        if (file && !IsUtf8(*file))
            return OptionFailure{2, FillText(TrText("helvarin", "'%1': имя файла не в кодировке UTF-8"),
                                             {option + EscapedBytes(*file)})};
    }
    return std::nullopt;
}
