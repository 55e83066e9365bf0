// The program's own command-line options, the usage text and the display test.
#include "app/options.h"

#include "base/text_catalogue.h"

#include <QtGlobal>

#include <algorithm>
#include <cctype>


namespace {

// Searching backwards from position 0 leaves position 0 as the one place a match can start, so the
// rest of the text is not scanned. A text shorter than the prefix does not match, while one equal
// to it does: "--open=" with nothing after it passes, and the caller has to deal with the empty
// value.
bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// The callers pass a text that TrText has already looked up, so what the user typed goes into the
// finished sentence and takes no part in the lookup.
std::string WithArgument(const std::string& text, const std::string& argument) {
    return FillText(text, {argument});
}

} // namespace

// Every --lang= overwrites the one before, even when its value names no language: a good value
// followed by a bad one gives nothing, not the good one. The result therefore agrees with
// ParseOptions, which rejects that command line.
std::optional<Language> LanguageOption(const std::vector<std::string>& arguments) {
    std::optional<Language> chosen;
    for (const std::string& argument : arguments) {
        // The 7 in the next line is the length of "--lang=", so an empty value is handed to
        // LanguageNamed as an empty view.
        if (StartsWith(argument, "--lang="))
            chosen = LanguageNamed(std::string_view(argument).substr(7));
    }
    return chosen;
}

// Gives back either the argument unchanged or the same text behind "--open=", so the result can go
// through ParseOptions like a typed option. "/home/u/Roof.HELVARIN.JSON" becomes
// "--open=/home/u/Roof.HELVARIN.JSON": the ending is compared in any ASCII letter case, and the
// name keeps the case it was given in.
std::string AsOpenOption(const std::string& argument) {
    // Must stay in lower case, since the comparison below lowers only the argument's characters.
    static constexpr std::string_view kSuffix = ".helvarin.json";
    // The size test has to come first: std::equal is given no end for the argument and would read
    // before its beginning if it were shorter than the suffix. Being strict, it also leaves a bare
    // ".helvarin.json" with no name before it alone.
    const bool setupName = argument.size() > kSuffix.size() &&
                           std::equal(kSuffix.rbegin(), kSuffix.rend(), argument.rbegin(), [](char a, char b) {
                               // std::tolower is undefined for negative values other than EOF, and
                               // the bytes of a UTF-8 name can be negative as plain char, hence
                               // the cast.
                               return a == std::tolower(static_cast<unsigned char>(b));
                           });
    // A preset's key comes before its '='; a path handed over is absolute or
    // at least names its folder, so "s1=13.helvarin.json" stays a preset.
    const bool preset = argument.find('=') != std::string::npos && argument.find('/') == std::string::npos;
    // The order matters for an empty argument: it is no setup name, so front() is not reached. The
    // dash test is needed besides the preset test, because "--save=/tmp/a.helvarin.json" contains
    // a '/' and so does not count as a preset.
    if (!setupName || preset || argument.front() == '-')
        return argument;
    return "--open=" + argument;
}

// Reads the arguments once from left to right and stops at the first error. The mode is settled
// only after the loop, because it depends on the whole command line: an error comes before help,
// help before version, and version before a report. For value options read here, such as --lang=
// and --open=, a later one replaces an earlier one.
Options ParseOptions(const std::vector<std::string>& arguments) {
    bool help = false;
    bool version = false;
    Options options;
    // Kept apart from options.mode until the end, where a Window left here may still turn into
    // FilesOnly. Repeated report options overwrite it, so "--report=json --report" ends as the
    // text report.
    RunMode report = RunMode::Window;
    // Starts from fresh Options, so nothing read before the error reaches the caller: neither
    // files to write nor the language, which the caller can get from LanguageOption.
    auto failure = [](std::string error) {
        Options failed;
        failed.mode = RunMode::Error;
        failed.error = std::move(error);
        return failed;
    };
    for (const std::string& argument : arguments) {
        // Has to be tested before the "--" filter below, which would pass over it as an argument
        // for the windows.
        if (argument == "-h") {
            help = true;
            continue;
        }
        if (!StartsWith(argument, "--"))
            continue; // a preset or anything else: the windows' business
        // Both flags start false for each argument, so that one recognised option cannot make the
        // next one look recognised. The readers at the end of the chain are tried in turn: sheet,
        // error window, alignment. Each returns an error text, or an empty one with its flag
        // telling whether the option was its own. An option that the last reader does not claim
        // either is reported as unknown, so a new reader must be placed before that final test.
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
            // A bad value is stored for a moment, but it goes no further because failure() returns
            // other Options.
            options.language = LanguageNamed(std::string_view(argument).substr(7));
            if (!options.language)
                return failure(WithArgument(TrText("helvarin", "'%1': язык — ru или en"), argument));
        } else if (StartsWith(argument, "--open=") || StartsWith(argument, "--save=")) {
            // "--open=" and "--save=" are both 7 characters long, so one size test finds an empty
            // value for either and one substr(7) cuts off either prefix. An option with a prefix
            // of another length could not share this branch.
            if (argument.size() == 7)
                return failure(WithArgument(TrText("helvarin", "'%1': ожидается имя файла"), argument));
            (StartsWith(argument, "--open=") ? options.openFile : options.saveFile) = argument.substr(7);
        } else if (argument == "--open" || argument == "--save")
            return failure(WithArgument(TrText("helvarin", "'%1' требует значения"), argument));
        else if (std::string error = ReadSheetOption(argument, options.sheet, sheetOption); !error.empty())
            return failure(error);
        else if (sheetOption)
            continue;
        else if (std::string error = ReadErrorWindowOption(argument, options.errorWindow, known); !error.empty())
            return failure(error);
        else if (known)
            continue;
        else if (std::string error = ReadAlignmentOption(argument, options.alignment, known); !error.empty())
            return failure(error);
        else if (!known)
            return failure(WithArgument(TrText("helvarin", "неизвестный параметр '%1'"), argument));
    }
    // Looked at only after the loop, so a malformed option is reported even beside --help: "--help
    // --open=" ends in RunMode::Error, whichever of the two comes first.
    if (help || version) {
        // Only the language is carried over. With "--help --save=a.helvarin.json" the result names
        // no file, so help and version write none.
        Options answered;
        answered.mode = help ? RunMode::Help : RunMode::Version;
        answered.language = options.language;
        return answered;
    }
    // Only a run that would open the window is changed. With --report the mode stays a report, and
    // the file names stay in the options beside it. The file to open is left out of the test on
    // purpose of use: "--open=a" alone still opens the window, while "--open=a --save=b" becomes
    // FilesOnly.
    if (report == RunMode::Window && (options.errorWindow.plotFile || options.sheet.file || options.saveFile))
        report = RunMode::FilesOnly;
    options.mode = report;
    return options;
}

// The help's own context: only the desktop's command line shows it, and the
// page's catalogue leaves it out.
std::string UsageText() {
    // Two lookups in two contexts joined into one text. The first part ends with a line break and
    // the second begins with one, which makes the blank line between them. The ranges, defaults
    // and exit codes are written out here as plain text and not taken from the code that reads the
    // options, so a limit changed there has to be changed here and in the translations too.
    return TrText("Usage",
                  "Запуск: helvarin [--report | --report=json] [--lang=ru|en] [s1=ДОЛГОТА] [s2=ДОЛГОТА] [s3=ДОЛГОТА]\n"
                  "                [b=ШИРОТА] [l=ДОЛГОТА] [--step=S] [--thresholds=G,P] [--errors=T,E,A,D]\n"
                  "                [--reference=D1,D2,D3] [--mast-tilt=ГРАДУСЫ] [--plot=ФАЙЛ.png]\n"
                  "                [--sheet=ФАЙЛ.pdf] [--date=ГГГГ-ММ-ДД] [--dish=МЕТРЫ] [--band=C|Ku|Ka|ГГЦ]\n"
                  "                [--loss=ДБ] [--rates=E,A,D] [--arc=ЗАПАД,ВОСТОК]\n"
                  "                [--open=ФАЙЛ.helvarin.json] [--save=ФАЙЛ.helvarin.json]\n"
                  "                [--utc-offset=±ЧЧ:ММ]\n"
                  "\n"
                  "Helvarin рассчитывает ось полярного подвеса спутниковой антенны, которая следит\n"
                  "за тремя геостационарными спутниками, и все углы для установки подвеса.\n"
                  "\n"
                  "Предустановки (буква ключа в любом регистре; неверная пропускается с сообщением):\n"
                  "  s1=, s2=, s3=   долгота левого, центрального и правого спутника в градусах,\n"
                  "                  восточная положительная, одна десятая после запятой или точки\n"
                  "                  (s3=-30,0; или с буквой полушария: s3=30W, s3=\"0,8 з\")\n"
                  "  sat1=, sat2=, sat3=  то же, как его берет поле спутника, все цифры (sat1=13.99)\n"
                  "  b=              широта места: градусы, затем минуты после запятой или точки\n"
                  "                  (b=52,6 - это 52 град. 06 мин.; южная отрицательная)\n"
                  "  l=              долгота места так же (l=29,21; западная отрицательная или с\n"
                  "                  буквой З или W; l=-0,7 - это 0 град. 07 мин. западной)\n"
                  "  lat=, lon=      широта и долгота места в десятичных градусах, как на карте,\n"
                  "                  с точкой или запятой, до минуты (lat=48.1374 lon=-0.8;\n"
                  "                  южная и западная отрицательные); последний из b= и lat=\n"
                  "                  (l= и lon=) действует\n"
                  "\n"
                  "Параметры:\n"
                  "  --report        вывести результаты текстом вместо окна\n"
                  "  --report=json   вывести модели, элементы и сообщения обоих окон в JSON\n"
                  "                  (окно поиска ошибок в его текущем виде, открыто оно или нет)\n"
                  "  --lang=ru|en    язык текстов: русский или английский (по умолчанию - язык\n"
                  "                  интерфейса системы: русский для русского, иначе английский)\n"
                  "  -h, --help      показать этот текст и выйти\n"
                  "  --version       показать версию и выйти\n"
                  "\n"
                  "Окно \"Поиск ошибок\". Любой из этих параметров открывает его из главного окна,\n"
                  "как его кнопка, и применяет их в таком порядке, в каком бы они ни были даны:\n"
                  "  --step=S             градусов на щелчок движков, 1e-7 <= S <= 10 (0 - тоже\n"
                  "                       наименьший шаг 1e-7; иное отклоняется с кодом выхода 2)\n"
                  "  --thresholds=G,P     границы зеленой и розовой зон в градусах, по правилам окна\n"
                  "                       (зеленая <= розовой; то, что окно исправило бы, - ошибка)\n"
                  "  --errors=T,E,A,D     ошибки установки в градусах: наклон стакана, угол места\n"
                  "                       оси, азимут оси, угол наклонения - в пределах хода движков\n"
                  "  --reference=D1,D2,D3 отклонения, измеренные на левом, центральном и правом\n"
                  "                       спутнике, в градусах; по ним рассчитываются ошибки\n"
                  "  --mast-tilt=ГРАДУСЫ  наклон стакана, измеренный уровнем (как первое из\n"
                  "                       --errors, остальные ошибки не меняются; 0 по умолчанию)\n"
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
                  "  --date=ГГГГ-ММ-ДД    дата для магнитного поля, 1900-01-01..2100-12-31 (по\n"
                  "                       умолчанию сегодня); с ней и текстовый отчет содержит лист\n"
                  "Отчет --report=json всегда содержит лист (\"Sheet\").\n"
                  "\n"
                  "Юстировка (с --reference: какую регулировку крутить, куда и насколько):\n"
                  "  --dish=МЕТРЫ         диаметр зеркала в метрах, 0.2..20 (по умолчанию 0.9)\n"
                  "  --band=C|Ku|Ka|ГГЦ   диапазон: C = 4.0, Ku = 11.7 (по умолчанию), Ka = 20.0 ГГц\n"
                  "                       или частота 2..50 ГГц\n"
                  "  --loss=ДБ            допустимые потери наведения, 0.1..3 дБ (по умолчанию 0.5)\n"
                  "  --rates=E,A,D        градусов на оборот винта угла места оси, азимута оси и\n"
                  "                       наклонения, не меньше 0 (0 - не известно)\n"
                  "  --arc=ЗАПАД,ВОСТОК   используемая дуга: долготы западного и восточного концов,\n"
                  "                       -180..180, восточный восточнее западного менее чем на 180°\n"
                  "                       (по умолчанию от западного до восточного реперного спутника)\n"
                  "С --reference отчет --report=json содержит \"Alignment\", текстовый - указания.\n"
                  "\n"
                  "Установки (место, спутники, окно поиска ошибок, дата листа, юстировка, заметки):\n"
                  "  --open=ФАЙЛ          сначала применить установку из файла, по правилам этих же\n"
                  "                       предустановок и параметров; данные после него ее меняют,\n"
                  "                       данные до него она заменяет. Файл поврежден, не установка\n"
                  "                       или более новой версии - ошибка (код выхода 2)\n"
                  "  --save=ФАЙЛ          затем записать установку итогового состояния (целиком или\n"
                  "                       никак: код выхода 1, прежний файл цел); без --report\n"
                  "                       больше ничего не делается\n"
                  "\n"
                  "Без дисплея (нет DISPLAY, WAYLAND_DISPLAY и QT_QPA_PLATFORM) выводится текстовый\n"
                  "отчет. Числа в окнах и в текстовом отчете пишутся с десятичным разделителем\n"
                  "региональных настроек пользователя.\n") +
           TrText("Sun", "\n"
                         "Солнце на листе (тень отвеса, солнце в луче антенны, дни вдоль дуги):\n"
                         "  --utc-offset=±ЧЧ:ММ  смещение местного времени от UTC, от -14:00 до +14:00\n"
                         "                       (по умолчанию - часовой пояс системы в дату листа)\n");
}

// HELVARIN_VERSION has to be a string literal, since it is joined to its neighbours before the +
// is applied. The first line stays outside TrText and so is the same in every language. Unlike the
// other texts here, this one does not end with a line break.
std::string VersionText() {
    return "Helvarin " HELVARIN_VERSION "\n" +
           TrText("helvarin", "Лицензия GPL-3.0-or-later: GNU GPL версии 3 или более поздней\n"
                              "<https://www.gnu.org/licenses/gpl.html>. Это свободная программа: ее можно\n"
                              "изменять и распространять. Гарантий нет, насколько это допускает закон.");
}

// Carries its own "helvarin: " and final line break, so it is to be printed as it is; Fail would
// add both a second time.
std::string NoDisplayHint() {
    return TrText("helvarin",
                  "helvarin: дисплея нет (DISPLAY, WAYLAND_DISPLAY и QT_QPA_PLATFORM не заданы), поэтому\n"
                  "результаты выводятся текстом. Чтобы получить окно, запустите Helvarin в сеансе\n"
                  "рабочего стола или как 'xvfb-run helvarin' на машине без него.\n");
}

// Like the hint above, complete with program name and line break. The display's name is put in as
// it was given, without the escaping that file names get in CheckFileNames.
std::string UnreachableDisplayMessage(const std::string& display) {
    return WithArgument(TrText("helvarin", "helvarin: дисплей '%1' не отвечает (закрытый виртуальный дисплей или "
                                           "завершенный удаленный сеанс?); запустите Helvarin в сеансе рабочего "
                                           "стола, как 'xvfb-run helvarin' или как 'helvarin --report', чтобы "
                                           "получить результаты текстом.\n"),
                        display);
}
