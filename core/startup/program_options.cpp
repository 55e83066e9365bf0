// Reading and applying the options that reach the windows.
#include "core/startup/program_options.h"

#include "core/sessions/alignment_session.h"
#include "core/sessions/error_inputs.h"
#include "core/sessions/error_session.h"
#include "core/engines/sun_sheet.h"
#include "base/hemisphere_letter.h"
#include "base/message_recorder.h"
#include "base/number_text.h"
#include "base/text_catalogue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

namespace {

// Looking backwards from index 0 can only match at the very start, so a long argument is not
// searched through. The comparison is case-sensitive, unlike that of the preset keys.
bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// Exactly N numbers separated by commas, or nothing.
using NumberReader = std::optional<double> (*)(std::string_view);

// A longitude as an option writes it: a number with a point, signed or with
// its hemisphere's letter ("30W" is -30).
std::optional<double> ParseOptionLongitude(std::string_view text) {
    // The option's own number reader is handed on, so the number beside a letter follows the same
    // rules as one without a letter.
    return LongitudeByLetter(text, ParseOptionNumber);
}

// Works on a view that is shortened from the front after each number, so the text behind it must
// outlive the call. The reader is a parameter so that --arc can take longitudes with letters
// through the same splitting.
template <std::size_t N>
std::optional<std::array<double, N>> ParseNumbers(std::string_view text, NumberReader read = ParseOptionNumber) {
    std::array<double, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t comma = text.find(',');
        // A comma must follow every number but the last. With N = 2, "1" fails in the first pass,
        // where a comma is due, and "1,2,3" fails in the second, where one is still found.
        if ((comma == std::string_view::npos) != (i + 1 == N))
            return std::nullopt; // too few or too many
        // Without a comma the position is npos, and substr then takes all that is left. An empty
        // piece, as after the comma in "1,", goes to the reader like any other.
        const std::optional<double> value = read(text.substr(0, comma));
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
    return FillText(several ? TrText("helvarin", "'%1': ожидаются %2, записанные с точкой и через запятую")
                            : TrText("helvarin", "'%1': ожидается %2, записанное с точкой"),
                    {argument, expected});
}

// The option's numbers into `slot`; the error text when they are malformed.
template <std::size_t N, class Slot>
std::string Store(const std::string& argument, std::string_view value, const std::string& expected, Slot& slot,
                  NumberReader read = ParseOptionNumber) {
    // The slot is written only once all N numbers have been read, so a malformed option leaves it
    // as it was. An empty result means success, here and in the option readers built on this.
    const auto numbers = ParseNumbers<N>(value, read);
    if (!numbers)
        return BadValue(argument, expected, N > 1);
    // The slot of a single number holds the bare number, not an array of one, so the two
    // assignments must be chosen at compile time: the unused one need not compile.
    if constexpr (N == 1)
        slot = (*numbers)[0];
    else
        slot = *numbers;
    return {};
}

// The option as given, rebuilt from its numbers: "--errors=0,0,5,0".
template <std::size_t N> std::string OptionText(const char* name, const std::array<double, N>& values) {
    // The text comes from the values and not from the argument, so its numbers are spelled as
    // OptionNumber writes them, which may differ from what was typed.
    std::string text = std::string("--") + name + "=";
    for (std::size_t i = 0; i < N; ++i) {
        if (i)
            text += ',';
        text += OptionNumber(values[i]);
    }
    return text;
}

// Why a value lies beyond the up-downs' reach, the reach and the step.
std::string BeyondReachReason(const ErrorSession& session, double degrees) {
    // The reach is read from the session at the moment of the call, so the text is right only
    // while the step that caused the refusal is still set.
    return FillText(TrText("helvarin", "%1 лежит за пределами хода движков, +-%2 градуса при шаге %3"),
                    {OptionNumber(degrees), OptionNumber(UpDownReach(session)), OptionNumber(session.SliderStep)});
}

// A value the window refuses (exit code 2): the option as written, then why.
OptionFailure Refused(const std::string& option, const std::string& reason) {
    // The reason is kept twice: behind the option's text for a message that must name the option,
    // and alone for a caller that names the field in its own way.
    return OptionFailure{2, option + ": " + reason, reason};
}

// A null `notes` means that the caller does not want them; the note is then dropped.
void Note(std::vector<std::string>* notes, std::string note) {
    if (notes)
        notes->push_back(std::move(note));
}

// Has three outcomes: a refusal, a step taken as given, and a step taken in another form, which
// succeeds but leaves a note. A step of 0 passes the first test on purpose, and a negative one is
// left for ApplySliderStep to judge.
std::optional<OptionFailure> ApplyStep(ErrorSession& session, double step, std::vector<std::string>* notes) {
    const std::string option = OptionText<1>("step", {step});
    // The box takes a typed 1e-8 as it comes; an option promises no step
    // below the one a 0 gives (the up-downs would reach next to nothing).
    if (step > 0.0 && step < ErrorSession::SmallestStep)
        return Refused(option, FillText(TrText("helvarin", "наименьший шаг - %1 (его же дает 0)"),
                                        {OptionNumber(ErrorSession::SmallestStep)}));
    // The window's messages are caught: a refused step is told once, as the
    // program's error, and not also as a box.
    std::string refusal;
    {
        // The recorder lives only in this block. The message is copied into `refusal` before the
        // block ends, because the recorder and its list are gone afterwards.
        RecordingMessageHook messages;
        // The test after the block tells failure by a non-empty text alone, so a refusal that came
        // without a message needs a word of its own.
        if (!ApplySliderStep(session, step))
            refusal = messages.Messages().empty() ? std::string("refused") : messages.Messages().back().text;
    }
    if (!refusal.empty())
        return Refused(option, refusal);
    // The box takes 0 as the smallest step, and writes any other step as its
    // edit shows it (0.1000000000000001 is 0.1): only the first is the
    // smallest.
    if (session.SliderStep != step)
        Note(notes, FillText(session.SliderStep == ErrorSession::SmallestStep
                                 ? TrText("helvarin", "%1: принят как %2, наименьший шаг")
                                 : TrText("helvarin", "%1: принят как %2"),
                             {option, OptionNumber(session.SliderStep)}));
    return std::nullopt;
}

// Two signs are read: a recorded message means that the pair was refused, while a false result
// without a message means that it was taken, but not exactly as given. The second is a success
// with a note.
std::optional<OptionFailure> ApplyThresholdPair(ErrorSession& session, const std::array<double, 2>& thresholds,
                                                std::vector<std::string>* notes) {
    const std::string option = OptionText("thresholds", thresholds);
    RecordingMessageHook messages;
    const bool asGiven = ApplyThresholds(session, thresholds[0], thresholds[1]);
    // Tested before `asGiven`: in the other order a refused pair could be noted as taken.
    if (!messages.Messages().empty())
        return Refused(option, messages.Messages().back().text);
    if (!asGiven) {
        // Read back from the session after applying, so the note shows the values now in force.
        const ZoneThresholds taken = TakenThresholds(session);
        Note(notes, FillText(TrText("helvarin", "%1: принят как %2"),
                             {option, OptionNumber(taken.green) + "," + OptionNumber(taken.pink)}));
    }
    return std::nullopt;
}

// Every value must lie within the reach of the up-downs at the current step.
template <std::size_t N>
std::optional<OptionFailure> CheckReach(const ErrorSession& session, const char* name,
                                        const std::array<double, N>& values) {
    // Stops at the first value out of reach and changes nothing. The refusal shows the whole
    // option but gives the reason for that one value. The reach follows the session's step, so a
    // new step has to be applied before this check.
    for (double value : values) {
        if (!WithinUpDownReach(session, value))
            return Refused(OptionText(name, values), BeyondReachReason(session, value));
    }
    return std::nullopt;
}

} // namespace

// An empty result means that the value is within reach. The caller chooses the name put before the
// reason, where CheckReach uses the option's text.
std::string ReachRefusal(const ErrorSession& session, const std::string& named, double degrees) {
    if (WithinUpDownReach(session, degrees))
        return {};
    return named + ": " + BeyondReachReason(session, degrees);
}

// A field of the error window by the name the page gives it: one of the four
// installation errors, or the deviation at one of the three reference
// satellites.
std::string ErrorFieldName(std::size_t fields, std::size_t index) {
    // The number of fields picks the set of names: 4 stands for the installation errors in the
    // order T,E,A,D, the order in which ApplyInstallationErrors takes them. Changing one order
    // without the other would put the wrong name in a message.
    if (fields == 4) {
        switch (index) {
        case 0:
            return TrText("Program", "Наклон стакана");
        case 1:
            return TrText("Program", "Угол места оси");
        case 2:
            return TrText("Program", "Азимут оси");
        default:
            return TrText("Program", "Угол наклонения");
        }
    }
    // Every count other than 4 lands here, and an index past the second gives the last name, so
    // the caller must keep the index within its set.
    switch (index) {
    case 0:
        return TrText("Program", "Отклонение на левом реперном спутнике");
    case 1:
        return TrText("Program", "Отклонение на центральном реперном спутнике");
    default:
        return TrText("Program", "Отклонение на правом реперном спутнике");
    }
}

// Tells the same refusal as BeyondReachReason, but names the field instead of the option, spells
// out both ends of the range and writes its numbers with FloatToStr. The range is symmetric, so
// one reach gives both ends.
std::string BeyondReachMessage(const ErrorSession& session, const std::string& field, double value) {
    const double reach = UpDownReach(session);
    return FillText(TrText("Program", "%1: %2 - за пределами хода движков. Можно от %3 до %4 градусов "
                                      "(при шаге движков %5)."),
                    {field, FloatToStr(value), FloatToStr(-reach), FloatToStr(reach), FloatToStr(session.SliderStep)});
}

// Reports only the first value out of reach, looking at the errors, then the mast tilt, then the
// reference deviations. It measures against the step the session has now: a step in `options`
// counts only if it has been applied beforehand.
std::string FieldReachRefusal(const ErrorSession& session, const ErrorWindowOptions& options) {
    const auto first = [&session](const double* values, std::size_t count, std::size_t fields) -> std::string {
        // `count` is how many values to test and `fields` which set of names they belong to. They
        // differ for the mast tilt, which is one value (count 1) named as the first of the four
        // installation errors.
        for (std::size_t i = 0; i < count; ++i) {
            if (!WithinUpDownReach(session, values[i]))
                return BeyondReachMessage(session, ErrorFieldName(fields, i), values[i]);
        }
        return {};
    };
    std::string refusal;
    if (options.errors)
        refusal = first(options.errors->data(), 4, 4);
    // The address of the optional's number serves as an array of one. It is taken only after the
    // optional is known to hold a value.
    if (refusal.empty() && options.mastTilt)
        refusal = first(&*options.mastTilt, 1, 4);
    if (refusal.empty() && options.reference)
        refusal = first(options.reference->data(), 3, 3);
    return refusal;
}

// A plot file counts even when it stands alone: ApplyErrorWindowOptions then still demands an axis
// and opens the window, though no value is to be set.
bool ErrorWindowOptions::Any() const {
    return step || thresholds || errors || reference || mastTilt || plotFile;
}

namespace {

// An option split at its "=": "--step=0.1" is "--step" and "0.1"; without
// "=" it has no value.
struct OptionParts {
    // An owned copy, unlike the value below.
    std::string name;
    // A view into the argument that was split, so it must not be used after that string is gone.
    std::string_view value;
    // Tells "--step" from "--step=". Both have an empty value, but the first is told which form it
    // takes, and the second goes on to be read and judged as a value.
    bool hasValue = false;
};

// Only the first "=" splits, so a value may hold more of them: "--plot=a=b.png" has the value
// "a=b.png".
OptionParts SplitOption(const std::string& argument) {
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos)
        return {argument, {}, false};
    return {argument.substr(0, equals), std::string_view(argument).substr(equals + 1), true};
}

// An option named without its value: which form it takes.
std::string MissingValueText(const std::string& name, const std::string& form) {
    return FillText(TrText("helvarin", "'%1' требует значения: %2"), {name, form});
}

} // namespace

// The result and `known` are read together. Not known with an empty text is an option for some
// other reader; known with a text is a malformed one; known with an empty text has been stored in
// `out`.
std::string ReadErrorWindowOption(const std::string& argument, ErrorWindowOptions& out, bool& known) {
    const auto [name, value, hasValue] = SplitOption(argument);
    known = true;
    // The value's form as the usage text writes it, its words in the language in use.
    const std::string form = name == "--errors"       ? "--errors=T,E,A,D"
                             : name == "--reference"  ? "--reference=D1,D2,D3"
                             : name == "--step"       ? "--step=S"
                             : name == "--thresholds" ? "--thresholds=G,P"
                             : name == "--plot"       ? TrText("helvarin", "--plot=ФАЙЛ.png")
                             : name == "--mast-tilt"  ? TrText("helvarin", "--mast-tilt=ГРАДУСЫ")
                                                      : std::string();
    // The form doubles as the list of known names. A new option needs its entry above as well as
    // its branch below: with an entry alone it would fall through to the end and be stored as the
    // plot file.
    if (form.empty()) {
        known = false;
        return {};
    }
    if (!hasValue)
        return MissingValueText(name, form);
    if (name == "--errors")
        return Store<4>(argument, value, TrText("helvarin", "4 числа T,E,A,D"), out.errors);
    if (name == "--reference")
        return Store<3>(argument, value, TrText("helvarin", "3 числа D1,D2,D3"), out.reference);
    if (name == "--step")
        return Store<1>(argument, value, TrText("helvarin", "одно число S"), out.step);
    if (name == "--thresholds")
        return Store<2>(argument, value, TrText("helvarin", "2 числа G,P"), out.thresholds);
    if (name == "--mast-tilt")
        return Store<1>(argument, value, TrText("helvarin", "одно число ГРАДУСЫ"), out.mastTilt);
    // Every other known name has returned by now, so only --plot gets here.
    if (value.empty())
        return FillText(TrText("helvarin", "'%1': ожидается имя файла"), {argument});
    // Copied, because the view is tied to the argument and the options outlive this call.
    out.plotFile = std::string(value);
    return {};
}

// Answers in the same way as ReadErrorWindowOption, but also checks each value's range, so that
// ApplyAlignmentOptions can hand the values on without a test.
std::string ReadAlignmentOption(const std::string& argument, AlignmentOptions& out, bool& known) {
    const auto [name, value, hasValue] = SplitOption(argument);
    known = true;
    const std::string form = name == "--dish"    ? TrText("helvarin", "--dish=МЕТРЫ")
                             : name == "--band"  ? TrText("helvarin", "--band=C|Ku|Ka|ГГЦ")
                             : name == "--loss"  ? TrText("helvarin", "--loss=ДБ")
                             : name == "--rates" ? "--rates=E,A,D"
                             : name == "--arc"   ? TrText("helvarin", "--arc=ЗАПАД,ВОСТОК")
                                                 : std::string();
    if (form.empty()) {
        known = false;
        return {};
    }
    if (!hasValue)
        return MissingValueText(name, form);
    // Each read into a copy first: a refused value leaves the option as it was.
    AlignmentOptions read = out;
    std::string error;
    if (name == "--dish") {
        // Store fills the slot only on success, so the error must be tested before the number is
        // dereferenced. The same order is kept for --loss, --rates and --arc.
        error = Store<1>(argument, value, TrText("helvarin", "одно число МЕТРЫ"), read.dishM);
        if (error.empty() && CheckDish(Dish{*read.dishM}) != SettingsProblem::None)
            error = FillText(TrText("helvarin", "'%1': диаметр зеркала - число метров от %2 до %3"),
                             {argument, OptionNumber(SmallestDishM), OptionNumber(LargestDishM)});
    } else if (name == "--band") {
        // Needed only for the call: the option keeps the text, and just the verdict of
        // ReadFrequency is used.
        double frequencyGHz = 0.0;
        // A number of GHz is written as the options write theirs.
        const bool taken = ReadFrequency(std::string(value), frequencyGHz) == SettingsProblem::None;
        // A band's name is a text that ReadFrequency takes though it is no option number. The test
        // for blanks and commas keeps a number in another spelling, such as "11,7", from passing
        // as a name.
        const bool named = taken && !ParseOptionNumber(value) && value.find_first_of(" \t,") == std::string_view::npos;
        const std::optional<double> ghz = ParseOptionNumber(value);
        // A name or an accepted number is stored as text. A number in the right form that was not
        // accepted is told the range, and anything else is told the form.
        if (named || (ghz && taken))
            read.band = std::string(value);
        else if (ghz)
            error = FillText(TrText("helvarin", "'%1': частота - число ГГц от %2 до %3"),
                             {argument, OptionNumber(LowestFrequencyGHz), OptionNumber(HighestFrequencyGHz)});
        else
            error = FillText(TrText("helvarin", "'%1': диапазон - C, Ku, Ka или число ГГц, записанное с точкой"),
                             {argument});
    } else if (name == "--loss") {
        error = Store<1>(argument, value, TrText("helvarin", "одно число ДБ"), read.lossDb);
        if (error.empty() && CheckTargetLoss(*read.lossDb) != SettingsProblem::None)
            error = FillText(TrText("helvarin", "'%1': допустимые потери - от %2 до %3 дБ"),
                             {argument, OptionNumber(SmallestTargetLossDb), OptionNumber(LargestTargetLossDb)});
    } else if (name == "--rates") {
        error = Store<3>(argument, value, TrText("helvarin", "3 числа E,A,D"), read.rates);
        if (error.empty() && CheckRates(*read.rates) != SettingsProblem::None)
            error = FillText(TrText("helvarin", "'%1': градусы на оборот - не меньше 0 (0 - не известно)"),
                             {argument});
    } else {
        // Only --arc is left here. Each end is read as a longitude, so "30W,10" gives -30 and 10.
        error = Store<2>(argument, value, TrText("helvarin", "2 долготы ЗАПАД,ВОСТОК"), read.arc, ParseOptionLongitude);
        // The ends are checked as a pair, since the second problem lies in their order and
        // distance and not in either number alone.
        const SettingsProblem problem = error.empty()
                                            ? CheckArcEnds(std::make_pair((*read.arc)[0], (*read.arc)[1]))
                                            : SettingsProblem::None;
        if (problem == SettingsProblem::ArcEndNotLongitude)
            error = FillText(TrText("helvarin", "'%1': концы дуги - долготы от -180 до 180 градусов"), {argument});
        else if (problem == SettingsProblem::ArcNotEastward)
            error = FillText(TrText("helvarin", "'%1': восточный конец дуги - восточнее западного, меньше чем "
                                                "в 180° от него"),
                             {argument});
    }
    // The whole copy replaces `out` only when nothing was refused. Earlier options are kept, as
    // the copy started from them, and a repeated option takes its last good value.
    if (error.empty())
        out = read;
    return error;
}

// The setters take text, so the numbers are turned back into it with FloatToStr. An option that
// was not given leaves the session's own setting alone.
void ApplyAlignmentOptions(AlignmentSession& session, const AlignmentOptions& options) {
    // Every value was checked as it was read: each is taken.
    if (options.dishM)
        session.SetDish(FloatToStr(*options.dishM));
    // The stored text is either a number in the options' form, which is rewritten by FloatToStr,
    // or a band's name such as "Ku", which goes on unchanged.
    if (options.band)
        session.SetBand(ParseOptionNumber(*options.band) ? FloatToStr(*ParseOptionNumber(*options.band)) : *options.band);
    if (options.lossDb)
        session.SetTargetLoss(FloatToStr(*options.lossDb));
    if (const auto& r = options.rates)
        session.SetRates({FloatToStr((*r)[0]), FloatToStr((*r)[1]), FloatToStr((*r)[2])});
    if (const auto& a = options.arc)
        session.SetArc(FloatToStr((*a)[0]), FloatToStr((*a)[1]));
}

// Only the years are compared, so every day of the first and last year passes, whatever the month
// and day of the two limits.
bool WithinDateRange(const CalendarDate& date) {
    return date.year >= EarliestDate.year && date.year <= LatestDate.year;
}

// Uses `known` and the result as the other readers do, but matches each name together with its
// "=". The numbers 8, 7 and 13 below are the lengths of those prefixes and must change with them.
std::string ReadSheetOption(const std::string& argument, SheetOptions& out, bool& known) {
    known = true;
    if (StartsWith(argument, "--sheet=")) {
        if (argument.size() == 8)
            return FillText(TrText("helvarin", "'%1': ожидается имя файла"), {argument});
        out.file = argument.substr(8);
        return {};
    }
    if (StartsWith(argument, "--date=")) {
        // Written straight into `out`, so a malformed date also clears one read earlier. The UTC
        // offset below behaves the same way.
        out.date = ParseIsoDate(std::string_view(argument).substr(7));
        if (!out.date)
            return FillText(TrText("helvarin", "'%1': ожидается существующая дата ГГГГ-ММ-ДД"), {argument});
        if (!WithinDateRange(*out.date)) {
            // The date was stored before its range was checked, so it is taken out again: a
            // refused date must not stay behind as a chosen one.
            out.date.reset();
            return FillText(TrText("helvarin", "'%1': ожидается дата от %2 до %3"),
                            {argument, IsoDate(EarliestDate), IsoDate(LatestDate)});
        }
        return {};
    }
    if (StartsWith(argument, "--utc-offset=")) {
        out.utcOffsetMinutes = ParseUtcOffset(std::string_view(argument).substr(13));
        if (!out.utcOffsetMinutes)
            return FillText(TrText("Sun", "'%1': ожидается смещение от UTC ±ЧЧ:ММ, от -14:00 до +14:00"),
                            {argument});
        return {};
    }
    // None of the prefixes with "=" matched. The bare name is still known, and told that it lacks
    // a value, while something like "--sheets=x" is left to the other readers.
    known = argument == "--sheet" || argument == "--date" || argument == "--utc-offset";
    if (known)
        return FillText(TrText("helvarin", "'%1' требует значения"), {argument});
    return {};
}

// Case does not matter, so "RU" is taken, but the whole code must match: "en-US" is not.
bool IsLanguageCode(std::string_view code) {
    const std::string lower = AsciiLower(std::string(code));
    return lower == "ru" || lower == "en";
}

// Tries the argument on each reader in turn, with throwaway options as the target, so asking
// changes nothing. An option that is known but malformed, such as "--step=x", gives false just
// like an unknown one.
bool TakenOption(const std::string& argument) {
    if (argument == "--report" || argument == "--report=text" || argument == "--report=json")
        return true;
    // Decided here for good, since none of the readers below knows --lang.
    if (StartsWith(argument, "--lang="))
        return IsLanguageCode(std::string_view(argument).substr(7));
    bool known = false;
    SheetOptions sheet;
    if (ReadSheetOption(argument, sheet, known).empty() && known)
        return true;
    ErrorWindowOptions errorWindow;
    if (ReadErrorWindowOption(argument, errorWindow, known).empty() && known)
        return true;
    AlignmentOptions alignment;
    // The reader sets `known` during the call, so it has to stand to the right of the &&, which is
    // evaluated after the call. The tests above rely on the same order.
    return ReadAlignmentOption(argument, alignment, known).empty() && known;
}

// Applies the options in a fixed order, whatever their order on the command line, and stops at the
// first failure. Nothing is rolled back: what was applied before the refused option stays in the
// session, and the window stays open.
std::optional<OptionFailure> ApplyErrorWindowOptions(ErrorSession& session, const ErrorWindowOptions& options,
                                                     bool mainHasAxis, const std::function<void()>& open,
                                                     std::vector<std::string>* notes) {
    // With no option of this window, neither the axis is tested nor the window opened.
    if (!options.Any())
        return std::nullopt;
    // Its button is disabled then: the window would show an unrelated axis.
    if (!mainHasAxis)
        return OptionFailure{2, TrText("helvarin", "окно поиска ошибок не открыть: спутники не дают оси подвеса "
                                                   "(два из них на одной долготе?)")};
    // The callback may be empty, and calling an empty std::function would throw. It runs before
    // any value is set, so a refusal further down comes when the window is already open.
    if (open)
        open();
    // Comes first because the step decides how far the up-downs reach, and the checks of errors,
    // mast tilt and reference deviations below measure against it.
    if (options.step) {
        if (auto failure = ApplyStep(session, *options.step, notes))
            return failure;
    }
    if (options.thresholds) {
        if (auto failure = ApplyThresholdPair(session, *options.thresholds, notes))
            return failure;
    }
    // All four values are checked before any is applied, so a refused option does not leave the
    // session with half of them.
    if (const auto& e = options.errors) {
        if (auto failure = CheckReach(session, "errors", *e))
            return failure;
        ApplyInstallationErrors(session, (*e)[0], (*e)[1], (*e)[2], (*e)[3]);
    }
    // Comes after --errors and replaces only the first of the four values. With --errors=1,2,3,4
    // and --mast-tilt=5 the tilt ends as 5, and the other three are passed back as the session
    // holds them.
    if (const auto& t = options.mastTilt) {
        // The size is given because it cannot be deduced from a braced list; the named arrays of
        // the other checks supply it themselves.
        if (auto failure = CheckReach<1>(session, "mast-tilt", {*t}))
            return failure;
        // The session's errors are multiplied by this because ApplyInstallationErrors takes
        // degrees, as the options do, while the fields hold radians: 0.1 there is passed on as
        // about 5.73. The tilt comes from the option and is already in degrees.
        constexpr double DegreesPerRadian = 57.29577951308232;
        ApplyInstallationErrors(session, *t, session.AxisElevationError * DegreesPerRadian,
                                session.AxisAzimuthError * DegreesPerRadian, session.DeclinationError * DegreesPerRadian);
    }
    // Applied last, after both options that set the installation errors.
    if (const auto& r = options.reference) {
        if (auto failure = CheckReach(session, "reference", *r))
            return failure;
        ApplyReferenceDeviations(session, (*r)[0], (*r)[1], (*r)[2]);
    }
    // The plot file's name is not used in this function; it only counted towards opening the
    // window.
    return std::nullopt;
}
