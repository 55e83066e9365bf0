// The program's own command-line options, the usage text and the display test.
#include "app/options.h"

#include "platform/text_catalogue.h"

#include <QString>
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

// What a malformed value of an error-window option is told; `several` when it
// takes more than one number.
std::string BadValue(const std::string& argument, const std::string& expected, bool several) {
    const QString text = QString::fromStdString(
        several ? TrText("helvarin", "'%1': ожидаются %2, записанные с точкой и через запятую")
                : TrText("helvarin", "'%1': ожидается %2, записанное с точкой"));
    return text.arg(QString::fromStdString(argument), QString::fromStdString(expected)).toStdString();
}

// The option's numbers into `slot`; the error text when they are malformed.
template <std::size_t N, class Slot>
std::string Store(const std::string& argument, std::string_view value, const std::string& expected, Slot& slot) {
    const auto numbers = ParseNumbers<N>(value);
    if (!numbers)
        return BadValue(argument, expected, N > 1);
    if constexpr (N == 1)
        slot = (*numbers)[0];
    else
        slot = *numbers;
    return {};
}

std::string WithArgument(const std::string& text, const std::string& argument) {
    return QString::fromStdString(text).arg(QString::fromStdString(argument)).toStdString();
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
        return QString::fromStdString(TrText("helvarin", "'%1' требует значения: %2"))
            .arg(QString::fromStdString(name), QString::fromLatin1(form))
            .toStdString();
    if (name == "--errors")
        return Store<4>(argument, value, TrText("helvarin", "4 числа T,E,A,D"), out.errors);
    if (name == "--reference")
        return Store<3>(argument, value, TrText("helvarin", "3 числа D1,D2,D3"), out.reference);
    if (name == "--step")
        return Store<1>(argument, value, TrText("helvarin", "одно число S"), out.step);
    if (name == "--thresholds")
        return Store<2>(argument, value, TrText("helvarin", "2 числа G,P"), out.thresholds);
    if (value.empty())
        return WithArgument(TrText("helvarin", "'%1': ожидается имя файла"), argument);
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

std::optional<Language> LanguageOption(const std::vector<std::string>& arguments) {
    std::optional<Language> chosen;
    for (const std::string& argument : arguments) {
        if (StartsWith(argument, "--lang="))
            chosen = LanguageNamed(std::string_view(argument).substr(7));
    }
    return chosen;
}

// A field-sheet option: `known` tells whether it is one; the error text for a
// malformed one, empty when it was taken.
std::string ReadSheetOption(const std::string& argument, SheetOptions& out, bool& known) {
    known = true;
    if (StartsWith(argument, "--sheet=")) {
        if (argument.size() == 8)
            return WithArgument(TrText("helvarin", "'%1': ожидается имя файла"), argument);
        out.file = argument.substr(8);
        return {};
    }
    if (StartsWith(argument, "--date=")) {
        out.date = ParseIsoDate(std::string_view(argument).substr(7));
        if (!out.date)
            return WithArgument(TrText("helvarin", "'%1': ожидается существующая дата ГГГГ-ММ-ДД"), argument);
        return {};
    }
    known = argument == "--sheet" || argument == "--date";
    if (known)
        return WithArgument(TrText("helvarin", "'%1' требует значения"), argument);
    return {};
}

Options ParseOptions(const std::vector<std::string>& arguments) {
    bool help = false;
    bool version = false;
    Options options;
    RunMode report = RunMode::Window;
    auto failure = [](std::string error) {
        Options failed;
        failed.mode = RunMode::Error;
        failed.error = std::move(error);
        return failed;
    };
    for (const std::string& argument : arguments) {
        if (!StartsWith(argument, "--"))
            continue; // a preset or anything else: the windows' business
        bool known = false;
        bool sheetOption = false;
        if (argument == "--help")
            help = true;
        else if (argument == "--version")
            version = true;
        else if (argument == "--report" || argument == "--report=text")
            report = RunMode::TextReport;
        else if (argument == "--report=json")
            report = RunMode::JsonReport;
        else if (StartsWith(argument, "--lang=")) {
            options.language = LanguageNamed(std::string_view(argument).substr(7));
            if (!options.language)
                return failure(WithArgument(TrText("helvarin", "'%1': язык — ru или en"), argument));
        } else if (std::string error = ReadSheetOption(argument, options.sheet, sheetOption); !error.empty())
            return failure(error);
        else if (sheetOption)
            continue;
        else if (std::string error = ReadErrorWindowOption(argument, options.errorWindow, known); !error.empty())
            return failure(error);
        else if (!known)
            return failure(WithArgument(TrText("helvarin", "неизвестный параметр '%1'"), argument));
    }
    if (help || version) {
        Options answered;
        answered.mode = help ? RunMode::Help : RunMode::Version;
        answered.language = options.language;
        return answered;
    }
    if (report == RunMode::Window && (options.errorWindow.plotFile || options.sheet.file))
        report = RunMode::FilesOnly;
    options.mode = report;
    return options;
}

std::string UsageText() {
    return TrText("helvarin",
                  "Запуск: helvarin [--report | --report=json] [--lang=ru|en] [s1=ДОЛГОТА] [s2=ДОЛГОТА] [s3=ДОЛГОТА]\n"
                  "                [b=ШИРОТА] [l=ДОЛГОТА] [--step=S] [--thresholds=G,P] [--errors=T,E,A,D]\n"
                  "                [--reference=D1,D2,D3] [--plot=ФАЙЛ.png] [--sheet=ФАЙЛ.pdf]\n"
                  "                [--date=ГГГГ-ММ-ДД]\n"
                  "\n"
                  "Helvarin рассчитывает ось полярного подвеса спутниковой антенны, которая следит\n"
                  "за тремя геостационарными спутниками, и все углы для установки подвеса.\n"
                  "\n"
                  "Предустановки (буква ключа в любом регистре; неверная пропускается с сообщением):\n"
                  "  s1=, s2=, s3=   долгота левого, центрального и правого спутника в градусах,\n"
                  "                  восточная положительная, одна десятая после запятой или точки\n"
                  "                  (s3=-30,0)\n"
                  "  b=              широта места: градусы, затем минуты после запятой или точки\n"
                  "                  (b=52,6 - это 52 град. 06 мин.; южная отрицательная)\n"
                  "  l=              долгота места так же (l=29,21; западная отрицательная)\n"
                  "\n"
                  "Параметры:\n"
                  "  --report        вывести результаты текстом вместо окна\n"
                  "  --report=json   вывести модели, элементы и сообщения обоих окон в JSON\n"
                  "                  (окно поиска ошибок в его текущем виде, открыто оно или нет)\n"
                  "  --lang=ru|en    язык текстов: русский или английский (по умолчанию - язык\n"
                  "                  интерфейса системы: русский для русского, иначе английский)\n"
                  "  --help          показать этот текст и выйти\n"
                  "  --version       показать версию и выйти\n"
                  "\n"
                  "Окно \"Поиск ошибок\". Любой из этих параметров открывает его из главного окна,\n"
                  "как его кнопка, и применяет их в таком порядке, в каком бы они ни были даны:\n"
                  "  --step=S             градусов на щелчок движков, 0 < S <= 10 (0 - наименьший\n"
                  "                       шаг 1e-7; иное отклоняется с кодом выхода 2)\n"
                  "  --thresholds=G,P     границы зеленой и розовой зон в градусах, по правилам окна\n"
                  "                       (зеленая <= розовой; то, что окно исправило бы, - ошибка)\n"
                  "  --errors=T,E,A,D     ошибки установки в градусах: наклон стакана, угол места\n"
                  "                       оси, азимут оси, угол наклонения - в пределах хода движков\n"
                  "  --reference=D1,D2,D3 отклонения, измеренные на левом, центральном и правом\n"
                  "                       спутнике, в градусах; по ним рассчитываются ошибки\n"
                  "  --plot=ФАЙЛ.png      затем сохранить график в PNG (код выхода 1, если файл не\n"
                  "                       записать); без --report больше ничего не делается: окно\n"
                  "                       не открывается и ничего не выводится\n"
                  "Их числа пишутся с точкой при любом языке; несколько чисел - через запятую.\n"
                  "Неверное значение - ошибка (код выхода 2). Без --report и --plot программа\n"
                  "открывается с окном поиска ошибок.\n"
                  "\n"
                  "Лист установщика (углы для компаса, угломера, конвертора и мотора USALS):\n"
                  "  --sheet=ФАЙЛ.pdf     записать лист в PDF, одна страница A4 (код выхода 1,\n"
                  "                       если файл не записать); без --report больше ничего\n"
                  "  --date=ГГГГ-ММ-ДД    дата для магнитного поля (по умолчанию сегодня); с ней\n"
                  "                       и текстовый отчет содержит лист\n"
                  "Отчет --report=json всегда содержит лист (\"Sheet\").\n"
                  "\n"
                  "Без дисплея (нет DISPLAY, WAYLAND_DISPLAY и QT_QPA_PLATFORM) выводится текстовый\n"
                  "отчет. Числа в окнах и в текстовом отчете пишутся с десятичным разделителем\n"
                  "региональных настроек пользователя.\n");
}

std::string VersionText() {
    return "Helvarin " HELVARIN_VERSION;
}

std::string NoDisplayHint() {
    return TrText("helvarin",
                  "helvarin: дисплея нет (DISPLAY, WAYLAND_DISPLAY и QT_QPA_PLATFORM не заданы), поэтому\n"
                  "результаты выводятся текстом. Чтобы получить окно, запустите Helvarin в сеансе\n"
                  "рабочего стола или как 'xvfb-run helvarin' на машине без него.\n");
}

std::string UnreachableDisplayMessage(const std::string& display) {
    return WithArgument(TrText("helvarin", "helvarin: дисплей '%1' не отвечает (закрытый виртуальный дисплей или "
                                           "завершенный удаленный сеанс?); запустите Helvarin в сеансе рабочего "
                                           "стола, как 'xvfb-run helvarin' или как 'helvarin --report', чтобы "
                                           "получить результаты текстом.\n"),
                        display);
}
