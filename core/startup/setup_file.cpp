// The setup file, read and written.
#include "core/startup/setup_file.h"

#include "base/number_text.h"
#include "base/text_catalogue.h"
#include "core/sessions/alignment_session.h"
#include "core/sessions/error_inputs.h"
#include "core/sessions/error_session.h"
#include "core/startup/link.h"
#include "core/sessions/main_session.h"
#include "core/startup/presets.h"
#include "geometry/vector.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// --- writing ------------------------------------------------------------------------

// Degrees as a number of significant digits gives them.
double DegreesTo(double degrees, int digits) {
    char text[40];
    // The general form with a precision counts significant digits, not decimals: at 10 digits
    // 12.345678901234 becomes 12.3456789. At the 15 digits used here at most, sign and exponent
    // included, the text fits the 40 characters with room to spare. Neither this call nor the
    // reading back looks at the locale, so the decimal mark is a point for every user.
    const auto written = std::to_chars(text, text + sizeof text, degrees, std::chars_format::general, digits);
    double back = 0.0;
    // The text has no closing zero; its end is the pointer that the writing returned.
    std::from_chars(text, written.ptr, back, std::chars_format::general);
    return back;
}

// A value the user gave, turned into radians and back, as the user reads it:
// to 15 significant digits, so 0.49999999999999994 is the 0.5 set. The same
// arithmetic on every face.
double ReadableDegrees(double degrees) {
    return DegreesTo(degrees, 15);
}

// A value the program worked out (the deviations the errors leave, the errors
// recovered from deviations): what the window showed, for reading; opening
// the file works it out again. The faces' sines and cosines may differ in
// their last digits, so it is written to 10 significant digits, where they
// agree and the file stays the same whichever face wrote it.
double WorkedOutDegrees(double degrees) {
    return DegreesTo(degrees, 10);
}

// The order is kept, since the file tells the errors, thresholds and deviations apart by position
// alone and NumbersOf reads them back the same way.
template <std::size_t N> Json NumbersJson(const std::array<double, N>& values) {
    Json::Array out;
    for (const double value : values)
        out.emplace_back(value);
    return out;
}

// Degrees and minutes stay two separate numbers because below one degree the minutes carry the
// sign: half a degree to the negative side is degrees 0 and minutes -30, which AngleOf takes back.
Json AngleJson(const SetupAngle& angle) {
    return Json::Object{{"degrees", angle.degrees}, {"minutes", angle.minutes}};
}

// `over`'s members written over those of `kept` (when it is an object), so
// that what this version does not know stays.
Json Overlaid(const Json& kept, Json::Object over) {
    // The merge is one level deep: an object among the new members replaces the old one whole.
    // That is why SetupJson overlays "site" and "errorWindow" separately before it puts them into
    // the file.
    Json::Object out = kept.IsObject() ? kept.AsObject() : Json::Object{};
    for (auto& [key, value] : over)
        out[key] = std::move(value);
    return out;
}

// --- reading ------------------------------------------------------------------------

// A field that is missing or refused: its path in the file and why.
struct FieldFault {
    // The path as a reader of the file would follow it, for example alignment.rounds[2].utc. The
    // checks below throw the fault from any depth; ReadSetupJson turns it into a message, while
    // ReadNamedSites drops it and refuses the whole list.
    std::string field;
    std::string reason;
};

// Throws when the key is absent. A key that is there with a null is handed on, so the type check
// of the caller refuses it with "a number expected" or the like instead of "no such field". The
// result refers into the object and lives no longer than it does.
const Json& Member(const Json& object, const std::string& path, const std::string& key) {
    const Json& value = object[key];
    if (value.IsNull() && !(object.IsObject() && object.AsObject().count(key)))
        throw FieldFault{path, TrText("Setup", "поля нет")};
    return value;
}

// Checks the kind alone, not the range. For a setup CheckValues has already refused infinite
// numbers by this point; the readers of the lists rely on the range checks of SatelliteOf and
// WholeNumberOf for that.
double NumberOf(const Json& value, const std::string& path) {
    if (!value.IsNumber())
        throw FieldFault{path, TrText("Setup", "ожидается число")};
    return value.AsNumber();
}

// The range, both ends included, is tested before the cast, because turning a double outside the
// range of int into an int is undefined. 30.0 passes as 30, 30.5 is refused, and an infinite value
// fails against the bounds.
int WholeNumberOf(const Json& value, const std::string& path, int lowest, int highest) {
    const double number = NumberOf(value, path);
    if (number != std::floor(number) || number < lowest || number > highest)
        throw FieldFault{path, FillText(TrText("Setup", "ожидается целое число от %1 до %2"),
                                        {std::to_string(lowest), std::to_string(highest)})};
    return static_cast<int>(number);
}

// A missing or null text reads as empty and is no fault; a value of another kind is. A caller that
// needs the text has to test the result itself, as ErrorWindowOf does with "plotFrom".
std::string TextOf(const Json& object, const std::string& path, const std::string& key) {
    const Json& value = object[key];
    if (value.IsNull())
        return {};
    if (!value.IsString())
        throw FieldFault{path, TrText("Setup", "ожидается текст")};
    return value.AsString();
}

// The length must be exactly N, neither shorter nor longer. A wrong element is named by its own
// place, such as errorWindow.errors[1], not by the list.
template <std::size_t N> std::array<double, N> NumbersOf(const Json& value, const std::string& path) {
    if (!value.IsArray() || value.AsArray().size() != N)
        throw FieldFault{path,
                         FillText(TrText("Setup", "ожидается список из %1 чисел"), {std::to_string(N)})};
    std::array<double, N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = NumberOf(value.AsArray()[i], path + "[" + std::to_string(i) + "]");
    return out;
}

// Hands back the same reference it was given, so it can wrap a Member call and the checked object
// can be used at once.
const Json& ObjectOf(const Json& value, const std::string& path) {
    if (!value.IsObject())
        throw FieldFault{path, TrText("Setup", "ожидается объект { }")};
    return value;
}

// A satellite's longitude: in tenths, as its up-down moves (-180..180).
double SatelliteOf(const Json& value, const std::string& path) {
    const double degrees = NumberOf(value, path);
    // Tenths such as 13.1 have no exact double, so the product with 10 is compared to its nearest
    // whole number with a tolerance that grows with the value. 13.1 gives 131 and passes; 13.05
    // gives 130.5, half a tenth off, and is refused. 1800 tenths is the last value taken on either
    // side.
    const double tenths = std::round(degrees * 10.0);
    if (std::fabs(degrees * 10.0 - tenths) > 1e-9 * std::fmax(1.0, std::fabs(tenths)) ||
        std::fabs(tenths) > 1800.0)
        throw FieldFault{path, TrText("Setup", "ожидается долгота от -180 до 180 градусов с одной десятой")};
    // Dividing the whole tenths gives the double nearest to the decimal, so the small error the
    // tolerance let through does not travel on.
    return tenths / 10.0;
}

// A site angle as its up-downs take it: degrees within their range, minutes
// 0..59 (-59..59 below one degree, where they carry the sign).
SetupAngle AngleOf(const Json& site, const std::string& path, const std::string& key, int largestDegrees) {
    const std::string at = path + "." + key;
    const Json& angle = ObjectOf(Member(site, at, key), at);
    SetupAngle out;
    // The degrees are read first because the range of the minutes depends on them: with degrees 0,
    // minutes of -30 are taken, with degrees -12 they are refused and the sign stays with the
    // degrees.
    out.degrees = WholeNumberOf(Member(angle, at + ".degrees", "degrees"), at + ".degrees", -largestDegrees,
                                largestDegrees);
    out.minutes = WholeNumberOf(Member(angle, at + ".minutes", "minutes"), at + ".minutes",
                                out.degrees == 0 ? -59 : 0, 59);
    // The site's up-downs hold no minutes beyond the pole or the antimeridian
    // (90°30′ would be taken as 90°00′): this program never writes them, and
    // a file that has them is told by its field, not as a preset never typed.
    if (std::abs(out.degrees) == largestDegrees && out.minutes != 0)
        throw FieldFault{at + ".minutes", FillText(TrText("Setup", "ожидается 0: дальше %1° не бывает"),
                                                   {std::to_string(largestDegrees)})};
    return out;
}

// Once the window is in the file, its five fields are all required. This checks kinds and counts;
// whether the step, thresholds and angles suit the window is decided later, when MergeSetupOptions
// has turned them into options and these are applied.
SetupErrorWindow ErrorWindowOf(const Json& value) {
    const std::string at = "errorWindow";
    const Json& window = ObjectOf(value, at);
    SetupErrorWindow out;
    out.step = NumberOf(Member(window, at + ".step", "step"), at + ".step");
    out.thresholds = NumbersOf<2>(Member(window, at + ".thresholds", "thresholds"), at + ".thresholds");
    out.errors = NumbersOf<4>(Member(window, at + ".errors", "errors"), at + ".errors");
    out.reference = NumbersOf<3>(Member(window, at + ".reference", "reference"), at + ".reference");
    // A missing "plotFrom" comes back empty and so falls under the same refusal as a wrong word.
    const std::string plotFrom = TextOf(window, at + ".plotFrom", "plotFrom");
    if (plotFrom != "errors" && plotFrom != "reference")
        throw FieldFault{at + ".plotFrom", TrText("Setup", "ожидается \"errors\" или \"reference\"")};
    out.plotFromErrors = plotFrom == "errors";
    return out;
}

CalendarDate DateOf(const Json& value, const std::string& path) {
    // A value that is not a text becomes an empty date here, so a wrong kind, a day that does not
    // exist and a year out of range all end in the one message below, which names both limits.
    const std::optional<CalendarDate> date = value.IsString() ? ParseIsoDate(value.AsString()) : std::nullopt;
    if (!date || !WithinDateRange(*date))
        throw FieldFault{path, FillText(TrText("Setup", "ожидается существующая дата ГГГГ-ММ-ДД от %1 до %2"),
                                        {IsoDate(EarliestDate), IsoDate(LatestDate)})};
    return *date;
}

// An ISO time in UTC as the rounds are stamped: 2026-12-16T10:05:00Z.
bool IsUtcTime(const std::string& text) {
    // The length is tested first, which makes the fixed positions read here and below valid.
    // Fractions of a second and offsets other than Z do not fit the 20 characters and are refused.
    if (text.size() != 20 || text[10] != 'T' || text[13] != ':' || text[16] != ':' || text[19] != 'Z')
        return false;
    if (!ParseIsoDate(text.substr(0, 10)))
        return false;
    // The digits are checked one by one before std::stoi sees them: it throws on text without a
    // number and would accept a sign or a leading space, so " 9" could pass for an hour.
    for (const std::size_t at : {11u, 12u, 14u, 15u, 17u, 18u}) {
        if (text[at] < '0' || text[at] > '9')
            return false;
    }
    // Seconds go up to 60, as ISO 8601 writes a leap second.
    return std::stoi(text.substr(11, 2)) < 24 && std::stoi(text.substr(14, 2)) < 60 &&
           std::stoi(text.substr(17, 2)) < 61;
}

// A missing or null field passes, which makes the numbers checked with this optional; a value of
// any other kind than a number is a fault.
void CheckNumber(const Json& object, const std::string& path, const std::string& key) {
    if (const Json& value = object[key]; !value.IsNull())
        NumberOf(value, path + "." + key);
}

// The alignment's settings and rounds, each of its kind; their values are
// the assistant's to refuse as it refuses them typed (ApplySetupAlignment).
void CheckAlignment(const Json& value) {
    // Nothing is converted here: SetupOfObject stores the JSON as it stands once this returns.
    // RoundsOutOfReach and ApplySetupAlignment then index the rates, the arc and the deviations
    // without looking at their lengths, so a check loosened here must be made there.
    const std::string at = "alignment";
    const Json& alignment = ObjectOf(value, at);
    CheckNumber(alignment, at, "dishDiameterM");
    CheckNumber(alignment, at, "frequencyGHz");
    // A file may hold both a band and a frequency and pass; ApplySetupAlignment then takes the
    // band.
    if (const Json& band = alignment["band"]; !band.IsNull()) {
        if (!band.IsString() ||
            (band.AsString() != "C" && band.AsString() != "Ku" && band.AsString() != "Ka"))
            throw FieldFault{at + ".band", TrText("Setup", "ожидается \"C\", \"Ku\" или \"Ka\"")};
    }
    CheckNumber(alignment, at, "targetLossDb");
    if (const Json& rates = alignment["ratesDegPerTurn"]; !rates.IsNull())
        NumbersOf<3>(rates, at + ".ratesDegPerTurn");
    if (const Json& arc = alignment["arc"]; !arc.IsNull())
        NumbersOf<2>(arc, at + ".arc");
    CheckNumber(alignment, at, "mastTiltDeg");
    const Json& rounds = alignment["rounds"];
    if (rounds.IsNull())
        return;
    if (!rounds.IsArray())
        throw FieldFault{at + ".rounds", TrText("Setup", "ожидается список [ ]")};
    // The count is tested before the loop, so an overlong list is refused without walking through
    // it.
    if (rounds.AsArray().size() > LargestSetupRounds)
        throw FieldFault{at + ".rounds", FillText(TrText("Setup", "ожидается не больше %1 замеров"),
                                                  {std::to_string(LargestSetupRounds)})};
    for (std::size_t i = 0; i < rounds.AsArray().size(); ++i) {
        const std::string path = at + ".rounds[" + std::to_string(i) + "]";
        const Json& round = ObjectOf(rounds.AsArray()[i], path);
        // The time may be missing or empty, a round without a time stamp. The three deviations are
        // required, the mast's lean again is not.
        const std::string time = TextOf(round, path + ".utc", "utc");
        if (!time.empty() && !IsUtcTime(time))
            throw FieldFault{path + ".utc", TrText("Setup", "ожидается время UTC ГГГГ-ММ-ДДTЧЧ:ММ:ССZ")};
        NumbersOf<3>(Member(round, path + ".deviationsDeg", "deviationsDeg"), path + ".deviationsDeg");
        CheckNumber(round, path, "mastTiltDeg");
    }
}

void CheckLength(const std::string& text, const std::string& path, std::size_t largest) {
    // A UTF-8 character takes at least one byte, so a text within the limit in bytes is within it
    // in characters and needs no counting. Beyond that the characters decide: 60 Cyrillic letters
    // take 120 bytes but count as 60. A text of exactly the limit passes.
    if (text.size() > largest && Utf8Characters(text) > largest)
        throw FieldFault{path, FillText(TrText("Setup", "ожидается текст не длиннее %1 знаков"),
                                        {std::to_string(largest)})};
}

// Every value of the file, known fields and unknown alike: numbers within a
// double's range (one beyond it, 1e400, would be written back as null),
// texts of a sane length.
void CheckValues(const Json& value, const std::string& path) {
    // Walks the whole tree, calling itself for list items and members, and stops at the first
    // fault. ReadSetupJson runs it before any field is read, so the later conversions meet finite
    // numbers.
    if (value.IsNumber() && !std::isfinite(value.AsNumber()))
        throw FieldFault{path, TrText("Setup", "число слишком велико")};
    if (value.IsString())
        CheckLength(value.AsString(), path, LargestSetupTextCharacters);
    if (value.IsArray()) {
        const Json::Array& items = value.AsArray();
        for (std::size_t i = 0; i < items.size(); ++i)
            CheckValues(items[i], path + "[" + std::to_string(i) + "]");
    } else if (value.IsObject()) {
        for (const auto& [key, member] : value.AsObject()) {
            // An overlong key is reported under the path of the object that holds it, so the key
            // itself does not end up in the message.
            CheckLength(key, path, LargestSetupTextCharacters);
            // The root has an empty path; without this case each path would begin with a dot.
            CheckValues(member, path.empty() ? key : path + "." + key);
        }
    }
}

// Reads the fields in a fixed order and throws at the first bad one, so a file with several faults
// is told of one at a time. "errorWindow" and "alignment" may be missing or null; the satellites,
// the site and the date may not.
Setup SetupOfObject(const Json& file) {
    Setup out;
    // The whole object is kept, known fields too. SetupJson later writes the known ones over it,
    // and what remains are the members this version does not know.
    out.kept = file;
    out.name = TextOf(file, "name", "name");
    // The name has a limit of its own on top of the general one for texts, which the notes have to
    // meet as well.
    CheckLength(out.name, "name", LargestSetupNameCharacters);
    out.notes = TextOf(file, "notes", "notes");
    const Json& satellites = Member(file, "satellites", "satellites");
    if (!satellites.IsArray() || satellites.AsArray().size() != 3)
        throw FieldFault{"satellites", FillText(TrText("Setup", "ожидается список из %1 чисел"), {"3"})};
    for (std::size_t i = 0; i < 3; ++i)
        out.satellitesDeg[i] = SatelliteOf(satellites.AsArray()[i], "satellites[" + std::to_string(i) + "]");
    const Json& site = ObjectOf(Member(file, "site", "site"), "site");
    out.latitude = AngleOf(site, "site", "latitude", 90);
    out.longitude = AngleOf(site, "site", "longitude", 180);
    if (const Json& window = file["errorWindow"]; !window.IsNull())
        out.errorWindow = ErrorWindowOf(window);
    out.date = DateOf(Member(file, "date", "date"), "date");
    if (const Json& alignment = file["alignment"]; !alignment.IsNull()) {
        // The check comes before the copy: what gets into the setup's alignment from a file has
        // the kinds and list lengths its later readers count on.
        CheckAlignment(alignment);
        out.alignment = alignment;
    }
    return out;
}

// Goes through whole tenths, so 13.1 is passed on as 131 and no stray digits of the double can
// show up in the text.
std::string TenthsText(double degrees) {
    return PresetTenthsText(std::llround(degrees * 10.0));
}

// Both the origins of MergeSetupOptions and the refusals of ApplySetupAlignment are built with
// this, so a field is named alike wherever its value fails.
std::string FieldOrigin(const std::string& fileName, const char* field) {
    return FillText(TrText("Setup", "%1: поле \"%2\""), {fileName, field});
}

// The first of the alignment's mast leans and rounds' deviations that the
// error window's up-downs could not be set to, as --mast-tilt and
// --reference would refuse it typed, named by its field.
std::optional<std::string> RoundsOutOfReach(const Json& alignment, const ErrorSession& errors,
                                            const std::string& fileName) {
    // Anything but a number counts as within reach, which lets a round without a mast lean pass.
    auto check = [&](const std::string& field, const Json& value) -> std::optional<std::string> {
        // Named only when refused: a long record's rounds are all within reach.
        if (!value.IsNumber() || WithinUpDownReach(errors, value.AsNumber()))
            return std::nullopt;
        std::string refusal = ReachRefusal(errors, FieldOrigin(fileName, field.c_str()), value.AsNumber());
        return refusal.empty() ? std::nullopt : std::optional<std::string>(std::move(refusal));
    };
    // The alignment's own lean is looked at first, then the rounds in file order, in each the lean
    // before the deviations. The first value refused is the one told.
    if (auto failure = check("alignment.mastTiltDeg", alignment["mastTiltDeg"]))
        return failure;
    const Json::Array& rounds = alignment["rounds"].AsArray();
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        const std::string path = "alignment.rounds[" + std::to_string(i) + "]";
        if (auto failure = check(path + ".mastTiltDeg", rounds[i]["mastTiltDeg"]))
            return failure;
        for (const Json& deviation : rounds[i]["deviationsDeg"].AsArray()) {
            // The three deviations of a round share one path; the refusal tells them apart by the
            // value it names.
            if (auto failure = check(path + ".deviationsDeg", deviation))
                return failure;
        }
    }
    return std::nullopt;
}

// The assistant's settings and rounds over what the file had (its unknown
// fields kept). The band is named when the frequency is a band's.
Json AlignmentJson(const AlignmentSession& session, const Json& kept,
                   const std::optional<SetupErrorWindow>& window) {
    // Three sources meet here: the session gives the settings and rounds, the error window the
    // mast's lean, and the alignment read earlier whatever members are not known. The session wins
    // wherever both have a member.
    const AlignmentSettings& settings = session.Settings();
    Json::Object over{{"dishDiameterM", settings.dish.diameterM},
                      {"targetLossDb", settings.targetLossDb},
                      {"ratesDegPerTurn", NumbersJson(settings.ratesDegPerTurn)},
                      {"mastTiltDeg", window ? window->errors[0] : 0.0}};
    // No arc is written as an explicit null. Were the member left out, the overlay at the end
    // would let the arc of the earlier file stand. On reading, null counts as not given.
    over["arc"] = settings.arc ? Json(Json::Array{settings.arc->first, settings.arc->second}) : Json();
    Json::Object base = kept.IsObject() ? kept.AsObject() : Json::Object{};
    // Just one of the two is written back below. If the old one stayed, a file that had "Ku" and
    // now gets a frequency of its own would carry both, and the band would win when it is opened.
    base.erase("band");
    base.erase("frequencyGHz");
    for (const auto& [name, band] :
         {std::pair{"C", Band::C}, std::pair{"Ku", Band::Ku}, std::pair{"Ka", Band::Ka}}) {
        // An exact comparison, so a frequency typed in as the very number of a band is also saved
        // under the band's name, while one slightly off is saved as a number.
        if (settings.dish.frequencyGHz == BandFrequencyGHz(band))
            over["band"] = name;
    }
    if (!over.count("band"))
        over["frequencyGHz"] = settings.dish.frequencyGHz;
    // A round read from the file keeps what this version does not know of it
    // when it is still that round (the same time and deviations): rounds undone
    // or begun anew take nothing of another's.
    const Json::Array& keptRounds = kept["rounds"].AsArray();
    Json::Array rounds;
    for (const AlignmentSessionRound& round : session.Rounds()) {
        Json::Object known{{"utc", round.timeUtc},
                           {"deviationsDeg", NumbersJson(round.assessed.measuredDeg)},
                           {"mastTiltDeg", round.assessed.mastTiltDeg}};
        // The size before the new round is added is the index of that round, and the round of the
        // same index in the file is the one it is compared with.
        const std::size_t i = rounds.size();
        // The deviations are compared by their compact JSON text, which saves a check of kinds and
        // lengths. The mast's lean takes no part: a round that differs in it alone still counts as
        // the same and gets the new lean written over the old.
        const bool same = i < keptRounds.size() && keptRounds[i]["utc"].AsString() == round.timeUtc &&
                          keptRounds[i]["deviationsDeg"].Dump(false) == known["deviationsDeg"].Dump(false);
        rounds.push_back(same ? Overlaid(keptRounds[i], std::move(known)) : Json(std::move(known)));
    }
    over["rounds"] = std::move(rounds);
    return Overlaid(base, std::move(over));
}

} // namespace

SetupReading ReadSetup(std::string_view text, const std::string& fileName) {
    SetupReading out;
    // Each early return goes through this, so the result carries a message that starts with the
    // file's name and no setup that was read.
    auto fail = [&](const std::string& what) {
        out.error = FillText(TrText("Setup", "%1: %2"), {fileName, what});
        return out;
    };
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3); // a byte-order mark some editors put first
    // The size is tested before the text is decoded or parsed, so a huge file picked by mistake
    // costs no more than loading it. A byte-order mark has been taken off by now and is not
    // counted.
    if (text.size() > LargestSetupFileBytes)
        return fail(FillText(TrText("Setup", "файл больше %1 МБ, а установка занимает несколько килобайт"),
                             {std::to_string(LargestSetupFileBytes / (1024 * 1024))}));
    // Tested ahead of the parser, so that a wrong encoding gets its own message and is not
    // reported as broken JSON.
    if (!IsUtf8(text))
        return fail(TrText("Setup", "файл не в кодировке UTF-8 (поврежден?)"));
    const JsonReading reading = Json::Read(text);
    if (const auto& half = reading.loneSurrogate) {
        // Surrogates lie between d800 and dfff, so four hexadecimal digits and the closing zero
        // fit.
        char code[8];
        std::snprintf(code, sizeof code, "%04x", half->code);
        return fail(FillText(TrText("Setup", "строка %1: половина символа в тексте (одиночный суррогат "
                                             "UTF-16 \\u%2), такого текста нет в UTF-8"),
                             {std::to_string(half->line), code}));
    }
    if (!reading.value)
        return fail(TrText("Setup", "это не текст JSON (файл поврежден или обрезан)"));
    return ReadSetupJson(*reading.value, fileName);
}

SetupReading ReadSetupJson(const Json& object, const std::string& fileName) {
    SetupReading out;
    auto fail = [&](const std::string& what) {
        out.error = FillText(TrText("Setup", "%1: %2"), {fileName, what});
        return out;
    };
    // The checks go from the general to the particular: is it a setup at all, is its version one
    // that can be read, are all values sane, and last the fields one by one. A file of a newer
    // version is thus told of its version and not of a field whose meaning may have changed.
    const Json* file = &object;
    if (!file->IsObject() || !(*file)["format"].IsString() || (*file)["format"].AsString() != SetupFormatName)
        return fail(
            TrText("Setup", "это не файл установки Helvarin (в нем нет \"format\": \"helvarin-setup\")"));
    const Json& version = (*file)["version"];
    // The value must be finite and whole before it is compared with the version known here and put
    // into a message.
    if (!version.IsNumber() || !std::isfinite(version.AsNumber()) || version.AsNumber() < 1 ||
        version.AsNumber() != std::floor(version.AsNumber()))
        return fail(TrText("Setup", "поле \"version\": ожидается целое число от 1"));
    if (version.AsNumber() > SetupFormatVersion)
        return fail(FillText(TrText("Setup", "файл версии %1, а эта программа читает версии до %2: "
                                             "откройте его более новой версией Helvarin"),
                             {JsonNumber(version.AsNumber()), std::to_string(SetupFormatVersion)}));
    try {
        CheckValues(*file, "");
        // The setup is assigned after the whole object has been read; a fault thrown on the way
        // leaves it as it was, so no half-read setup gets out.
        out.setup = SetupOfObject(*file);
    } catch (const FieldFault& fault) {
        return fail(FillText(TrText("Setup", "поле \"%1\": %2"), {fault.field, fault.reason}));
    }
    return out;
}

std::string SetupText(const Setup& setup) {
    return SetupJson(setup).FileText();
}

Json SetupJson(const Setup& setup) {
    // These members are written whatever the earlier file held. The site is laid over the kept one
    // so that unknown members inside it survive too, which the loop at the end, replacing whole
    // members, would not do.
    Json::Object known{
        {"format", SetupFormatName},
        {"version", SetupFormatVersion},
        {"name", setup.name},
        {"notes", setup.notes},
        {"satellites", NumbersJson(setup.satellitesDeg)},
        {"site", Overlaid(setup.kept["site"], {{"latitude", AngleJson(setup.latitude)},
                                               {"longitude", AngleJson(setup.longitude)}})},
        {"date", IsoDate(setup.date)},
    };
    if (const auto& window = setup.errorWindow)
        known["errorWindow"] = Overlaid(setup.kept["errorWindow"],
                                        {{"step", window->step},
                                         {"thresholds", NumbersJson(window->thresholds)},
                                         {"errors", NumbersJson(window->errors)},
                                         {"reference", NumbersJson(window->reference)},
                                         {"plotFrom", window->plotFromErrors ? "errors" : "reference"}});
    // Written as it stands: AlignmentJson has already merged it with the kept members, or it comes
    // unchanged from the file.
    if (!setup.alignment.IsNull())
        known["alignment"] = setup.alignment;
    Json::Object file = setup.kept.IsObject() ? setup.kept.AsObject() : Json::Object{};
    file.erase("errorWindow"); // the state's, or none when the window was not opened
    // Taken out for the same reason: a setup whose alignment is null must not get the old one back
    // from the kept object.
    file.erase("alignment");
    for (auto& [key, value] : known)
        file[key] = std::move(value);
    return Json(std::move(file));
}

Setup SetupOf(const SetupState& state) {
    Setup out;
    // The earlier setup hands on its name, notes, alignment and unknown members. Its error window
    // is not taken over: whether the new file has one depends on the session alone.
    if (state.previous) {
        out.name = state.previous->name;
        out.notes = state.previous->notes;
        out.alignment = state.previous->alignment;
        out.kept = state.previous->kept;
    }
    // Rounded to whole tenths, so 12.9999999 is saved as 13.0. SatelliteOf would refuse the
    // unrounded number when the file is opened again.
    for (std::size_t i = 0; i < 3; ++i)
        out.satellitesDeg[i] = static_cast<double>(std::llround(state.main.SatLongitude[i] * 10.0)) / 10.0;
    out.latitude = {state.main.UpDownBreadthPlaceGradus.StoredPosition(),
                    state.main.UpDownBreadthPlaceMinut.StoredPosition()};
    out.longitude = {state.main.UpDownLongitudePlaceGradus.StoredPosition(),
                     state.main.UpDownLongitudePlaceMinut.StoredPosition()};
    if (const ErrorSession* e = state.errors) {
        SetupErrorWindow window;
        window.step = e->SliderStep;
        // The thresholds are taken through TakenThresholds and not from the session's fields, and
        // stored green first, the order in which --thresholds= takes them.
        const ZoneThresholds thresholds = TakenThresholds(*e);
        window.thresholds = {thresholds.green, thresholds.pink};
        // The side the user entered is the user's (the side the plot came
        // from, or deviations typed that could not be fitted); the other the
        // program's, but the mast's lean, which is the user's either way.
        const bool fromErrors = e->PlotFromErrors && !e->ReferenceUnfitted;
        // The order is that of --errors=: lean, elevation, azimuth, declination. The lean has to
        // stay first, since AlignmentJson and MergeSetupOptions take it by its index 0.
        const double errors[4] = {e->MastTilt, e->AxisElevationError, e->AxisAzimuthError,
                                  e->DeclinationError};
        for (std::size_t i = 0; i < 4; ++i) {
            const double degrees = errors[i] * DegreesPerRadian;
            window.errors[i] = fromErrors || i == 0 ? ReadableDegrees(degrees) : WorkedOutDegrees(degrees);
        }
        for (std::size_t i = 0; i < 3; ++i) {
            const double degrees = e->ReferenceDeviation[i] * DegreesPerRadian;
            window.reference[i] = fromErrors ? WorkedOutDegrees(degrees) : ReadableDegrees(degrees);
        }
        window.plotFromErrors = fromErrors;
        out.errorWindow = window;
    }
    out.date = state.date;
    // This has to follow the error window, from which AlignmentJson takes the mast's lean. The
    // alignment passed in is the earlier setup's, the source of the unknown members; without an
    // assistant session it stays as it was.
    if (state.alignment)
        out.alignment = AlignmentJson(*state.alignment, out.alignment, out.errorWindow);
    return out;
}

std::string SetupSaveNote(const ErrorSession* errors) {
    // The same flag makes SetupOf save the reference side as the user's, so the note appears
    // exactly when the file holds deviations the window could not turn into errors.
    if (!errors || !errors->ReferenceUnfitted)
        return {};
    return TrText("Setup", "отклонения от реперных спутников не удалось пересчитать в ошибки установки: в файле "
                           "они записаны такими, как введены");
}

std::vector<std::string> SetupPresets(const Setup& setup) {
    // Appended piece by piece: GCC 12's optimiser takes a prefixed literal
    // for an overlapping copy (a false -Wrestrict in Release).
    auto preset = [](const char* key, const std::string& value) {
        std::string text = key;
        text += '=';
        text += value;
        return text;
    };
    // The result has five presets, in the order s1, s2, s3, b for the latitude and l for the
    // longitude.
    const char* satelliteKeys[] = {"s1", "s2", "s3"};
    std::vector<std::string> out;
    for (std::size_t i = 0; i < 3; ++i)
        out.push_back(preset(satelliteKeys[i], TenthsText(setup.satellitesDeg[i])));
    out.push_back(preset("b", SitePresetValue(setup.latitude.degrees, setup.latitude.minutes)));
    out.push_back(preset("l", SitePresetValue(setup.longitude.degrees, setup.longitude.minutes)));
    return out;
}

SourcedErrorWindowOptions MergeSetupOptions(const ErrorWindowOptions& commandLine,
                                            const GivenAfterSetup& after, const Setup& setup,
                                            const std::string& fileName) {
    SourcedErrorWindowOptions out;
    // The command line's options are the base, and the setup's fields replace them one by one. An
    // origin is filled in just where the file's value was taken; one left empty marks a value of
    // the command line.
    out.options = commandLine;
    if (!setup.errorWindow)
        return out;
    const SetupErrorWindow& window = *setup.errorWindow;
    // What counts is the order on the command line: a step given before the setup gives way to the
    // file's, one given after it stays.
    if (!after.step) {
        out.options.step = window.step;
        out.stepOrigin = FieldOrigin(fileName, "errorWindow.step");
    }
    if (!after.thresholds) {
        out.options.thresholds = window.thresholds;
        out.thresholdsOrigin = FieldOrigin(fileName, "errorWindow.thresholds");
    }
    // The errors and the deviations are two sides of one state, so they are taken from the file
    // together or not at all. --reference= after the setup therefore also keeps the file's errors
    // out. Both are cleared first, or an --errors= written before the setup would compete with the
    // file's deviations.
    if (!after.errors && !after.reference) {
        out.options.errors.reset();
        out.options.reference.reset();
        if (window.plotFromErrors) {
            out.options.errors = window.errors;
            out.errorsOrigin = FieldOrigin(fileName, "errorWindow.errors");
        } else {
            out.options.reference = window.reference;
            out.referenceOrigin = FieldOrigin(fileName, "errorWindow.reference");
            // With the deviations goes the lean, which is the user's own value and enters into the
            // errors recovered from them. With errors 0.5,E,A,D and "plotFrom" "reference", the
            // options get a mast tilt of 0.5 and the three deviations; E, A and D are left to be
            // worked out again.
            if (!after.mastTilt && window.errors[0] != 0.0) {
                out.options.mastTilt = window.errors[0];
                // The lean has no field of its own in the file's error window, so a refusal points
                // to the list that holds it.
                out.mastTiltOrigin = FieldOrigin(fileName, "errorWindow.errors");
            }
        }
    }
    return out;
}

std::optional<OptionFailure>
ApplySourcedOptions(const SourcedErrorWindowOptions& sourced,
                    const std::function<std::optional<OptionFailure>(const ErrorWindowOptions&)>& apply) {
    const ErrorWindowOptions& all = sourced.options;
    // One field per call, in the order the options are applied in.
    std::vector<std::pair<ErrorWindowOptions, const std::string*>> calls;
    // The braces fill ErrorWindowOptions by position: step, thresholds, errors, reference, mast
    // tilt, plot file. A member added or moved in the struct shifts the values here. The order of
    // the calls is another one: the mast tilt goes before the reference deviations, because their
    // recovery uses it.
    if (all.step)
        calls.push_back({ErrorWindowOptions{all.step, {}, {}, {}, {}, {}}, &sourced.stepOrigin});
    if (all.thresholds)
        calls.push_back({ErrorWindowOptions{{}, all.thresholds, {}, {}, {}, {}}, &sourced.thresholdsOrigin});
    if (all.errors)
        calls.push_back({ErrorWindowOptions{{}, {}, all.errors, {}, {}, {}}, &sourced.errorsOrigin});
    if (all.mastTilt)
        calls.push_back({ErrorWindowOptions{{}, {}, {}, {}, all.mastTilt, {}}, &sourced.mastTiltOrigin});
    if (all.reference)
        calls.push_back({ErrorWindowOptions{{}, {}, {}, all.reference, {}, {}}, &sourced.referenceOrigin});
    // The plot file last, on its own: it is the command line's, and a plot
    // that cannot be written is no fault of a setup's field.
    static const std::string commandLine;
    if (all.plotFile) {
        // The calls hold pointers to their origins, so this one needs a string that outlives the
        // loop, hence the static above; the other pointers lead into the caller's argument.
        calls.push_back({ErrorWindowOptions{}, &commandLine});
        calls.back().first.plotFile = all.plotFile;
    }
    for (const auto& [options, origin] : calls) {
        // The first refusal ends the loop, and the fields applied before it are not taken back
        // here. The exit code is passed on as it came; at most the message is reworded.
        if (auto failure = apply(options)) {
            // A value from the file is named by its field: the option it is
            // applied as was never written by anyone.
            if (!origin->empty())
                failure->message = FillText(TrText("Setup", "%1: %2"),
                                            {*origin, failure->reason.empty() ? failure->message : failure->reason});
            return failure;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ApplySetupAlignment(AlignmentSession& session, const Setup& setup,
                                               const AlignmentGeometry& geometry, const ErrorSession& errors,
                                               const std::string& fileName, bool measureRounds) {
    const Json& alignment = setup.alignment;
    // A setup without an alignment is no failure: the assistant's session is left as it is.
    if (!alignment.IsObject())
        return std::nullopt;
    // The session's setters answer with a text, empty when the value was taken. This turns it into
    // the optional that the callers test, with the file and the field put in front of a refusal.
    auto refused = [&](const char* field, const std::string& refusal) -> std::optional<std::string> {
        if (refusal.empty())
            return std::nullopt;
        return FillText(TrText("Setup", "%1: %2"), {FieldOrigin(fileName, field), refusal});
    };
    // A number as the user would type it (zero without a sign).
    auto text = [](const Json& number) {
        // Minus zero compares equal to zero and so comes out as a plain 0. A value that is not a
        // number gives an empty text.
        return number.IsNumber() ? JsonNumber(number.AsNumber() == 0.0 ? 0.0 : number.AsNumber()) : std::string();
    };
    // The values go in as texts through the same setters the typed ones use, so the file is held
    // to the same limits without a second set of rules. Fields that are missing leave the
    // session's present settings alone.
    if (const Json& dish = alignment["dishDiameterM"]; dish.IsNumber()) {
        if (auto failure = refused("alignment.dishDiameterM", session.SetDish(text(dish))))
            return failure;
    }
    // SetBand takes either the name of a band or a number of GHz as text. The frequency is looked
    // at only when no band is named.
    if (const Json& band = alignment["band"]; band.IsString()) {
        if (auto failure = refused("alignment.band", session.SetBand(band.AsString())))
            return failure;
    } else if (const Json& frequency = alignment["frequencyGHz"]; frequency.IsNumber()) {
        if (auto failure = refused("alignment.frequencyGHz", session.SetBand(text(frequency))))
            return failure;
    }
    if (const Json& loss = alignment["targetLossDb"]; loss.IsNumber()) {
        if (auto failure = refused("alignment.targetLossDb", session.SetTargetLoss(text(loss))))
            return failure;
    }
    if (const Json& rates = alignment["ratesDegPerTurn"]; rates.IsArray()) {
        // The three elements are there because CheckAlignment has counted them; the same goes for
        // the two of the arc and the three deviations of each round.
        const Json::Array& r = rates.AsArray();
        if (auto failure =
                refused("alignment.ratesDegPerTurn", session.SetRates({text(r[0]), text(r[1]), text(r[2])})))
            return failure;
    }
    if (const Json& arc = alignment["arc"]; arc.IsArray()) {
        if (auto failure =
                refused("alignment.arc", session.SetArc(text(arc.AsArray()[0]), text(arc.AsArray()[1]))))
            return failure;
    }
    // All leans and deviations are checked before the first round is measured, so a file refused
    // for its last round does not leave the earlier ones in the session. The check is made even
    // when the rounds are not to be measured.
    if (auto failure = RoundsOutOfReach(alignment, errors, fileName))
        return failure;
    if (const Json& rounds = alignment["rounds"]; rounds.IsArray() && measureRounds) {
        // The rounds are measured again in the order of the file rather than restored, so what the
        // session makes of them is worked out anew from the deviations, the lean and the time.
        for (const Json& round : rounds.AsArray()) {
            const Json::Array& d = round["deviationsDeg"].AsArray();
            session.Measure(geometry, {d[0].AsNumber(), d[1].AsNumber(), d[2].AsNumber()},
                            round["mastTiltDeg"].AsNumber(),
                            round["utc"].IsString() ? round["utc"].AsString() : "");
        }
    }
    return std::nullopt;
}

NamedSite NamedSiteOf(const MainSession& main, const std::string& name) {
    NamedSite out;
    out.name = name;
    // The same rounding and the same stored positions as in SetupOf, so a place saved in the list
    // and one saved in a setup agree; a change to one belongs in the other too.
    for (std::size_t i = 0; i < 3; ++i)
        out.satellitesDeg[i] = static_cast<double>(std::llround(main.SatLongitude[i] * 10.0)) / 10.0;
    out.latitude = {main.UpDownBreadthPlaceGradus.StoredPosition(),
                    main.UpDownBreadthPlaceMinut.StoredPosition()};
    out.longitude = {main.UpDownLongitudePlaceGradus.StoredPosition(),
                     main.UpDownLongitudePlaceMinut.StoredPosition()};
    return out;
}

namespace {

// The satellite edit's key release, as after the user's typing. (A switch,
// not an array of member pointers, which GCC's bounds check misreads.)
void SatelliteEditKeyUp(MainSession& main, std::size_t i) {
    // The default stands for the third satellite; the one caller passes 0 to 2.
    switch (i) {
    case 0:
        main.Edit1KeyUp();
        break;
    case 1:
        main.Edit2KeyUp();
        break;
    default:
        main.Edit3KeyUp();
        break;
    }
}

} // namespace

void PlaceNamedSite(MainSession& main, const NamedSite& site) {
    EditState* edits[3] = {&main.Edit1, &main.Edit2, &main.Edit3};
    for (std::size_t i = 0; i < 3; ++i) {
        // Typed as the user types it, with the user's decimal separator.
        std::string text = TenthsText(site.satellitesDeg[i]);
        // TenthsText writes a point whatever the locale, while the edit is filled as the user
        // would type it, so the point is exchanged before the text goes in.
        for (char& c : text) {
            if (c == '.')
                c = DecimalSeparator();
        }
        edits[i]->SetText(text);
        // The text is set first and the key release follows, for one satellite after another, as
        // it would happen under the user's hands.
        SatelliteEditKeyUp(main, i);
    }
    // The flag picks the coordinate: true places the latitude, false the longitude.
    main.PlaceSite(true, site.latitude.degrees, site.latitude.minutes);
    main.PlaceSite(false, site.longitude.degrees, site.longitude.minutes);
}

namespace {

// The members have the same names and shapes as in a setup file, which lets ReadNamedSites use the
// same readers and limits.
Json NamedSiteJson(const NamedSite& site) {
    return Json::Object{{"name", site.name},
                        {"satellites", NumbersJson(site.satellitesDeg)},
                        {"site", Json::Object{{"latitude", AngleJson(site.latitude)},
                                              {"longitude", AngleJson(site.longitude)}}}};
}

std::string ListText(const char* format, const char* key, Json::Array items) {
    // The lists carry the version number of the setup format, and ListItems takes that exact
    // number alone. Raising SetupFormatVersion therefore makes the lists saved before unreadable,
    // unless ListItems is changed along with it.
    return Json(Json::Object{{"format", format}, {"version", SetupFormatVersion}, {key, Json(std::move(items))}})
        .FileText();
}

// The items of one of the program's lists, or nothing when the text is not it.
const Json::Array* ListItems(const std::optional<Json>& list, const char* format, const char* key) {
    // The kinds are tested from the outside in, each before the value is used. Unlike a setup, a
    // list of an older version is turned down as well.
    if (!list || !list->IsObject() || !(*list)["format"].IsString() ||
        (*list)["format"].AsString() != format || !(*list)["version"].IsNumber() ||
        (*list)["version"].AsNumber() != SetupFormatVersion || !(*list)[key].IsArray())
        return nullptr;
    // The pointer leads into the list passed in, so the caller has to keep that list alive while
    // it goes through the items; both readers hold it in a local.
    return &(*list)[key].AsArray();
}

} // namespace

std::string NamedSitesText(const std::vector<NamedSite>& sites) {
    Json::Array items;
    for (const NamedSite& site : sites)
        items.push_back(NamedSiteJson(site));
    return ListText("helvarin-sites", "sites", std::move(items));
}

std::optional<std::vector<NamedSite>> ReadNamedSites(std::string_view text) {
    // Text that is not UTF-8 never reaches the parser; it becomes an empty optional, which
    // ListItems answers with a null pointer.
    const std::optional<Json> list = IsUtf8(text) ? Json::Parse(text) : std::nullopt;
    const Json::Array* items = ListItems(list, "helvarin-sites", "sites");
    if (!items)
        return std::nullopt;
    std::vector<NamedSite> out;
    try {
        // All or nothing: a single bad entry gives up the whole list, so the caller never gets a
        // part of it that could pass for the full one. A missing name is no fault and reads as
        // empty.
        for (const Json& item : *items) {
            NamedSite site;
            const Json& entry = ObjectOf(item, "sites");
            site.name = TextOf(entry, "name", "name");
            const Json& satellites = Member(entry, "satellites", "satellites");
            if (!satellites.IsArray() || satellites.AsArray().size() != 3)
                return std::nullopt;
            for (std::size_t i = 0; i < 3; ++i)
                site.satellitesDeg[i] = SatelliteOf(satellites.AsArray()[i], "satellites");
            const Json& where = ObjectOf(Member(entry, "site", "site"), "site");
            site.latitude = AngleOf(where, "site", "latitude", 90);
            site.longitude = AngleOf(where, "site", "longitude", 180);
            out.push_back(site);
        }
    } catch (const FieldFault&) {
        // The fault's path and reason are dropped here, which is why the paths above are kept
        // simple and carry no index.
        return std::nullopt;
    }
    return out;
}

std::string RecentFilesText(const std::vector<std::string>& files) {
    return ListText("helvarin-recent", "files", Json::Array(files.begin(), files.end()));
}

std::optional<std::vector<std::string>> ReadRecentFiles(std::string_view text) {
    const std::optional<Json> list = IsUtf8(text) ? Json::Parse(text) : std::nullopt;
    const Json::Array* items = ListItems(list, "helvarin-recent", "files");
    if (!items)
        return std::nullopt;
    std::vector<std::string> out;
    for (const Json& item : *items) {
        // One entry that is empty or no text turns down the whole list, as with the named sites.
        if (!item.IsString() || item.AsString().empty())
            return std::nullopt;
        out.push_back(item.AsString());
    }
    return out;
}

std::vector<std::string> WithRecentFile(std::vector<std::string> files, const std::string& file,
                                        std::size_t most) {
    // The file is taken out before it goes in at the front, so it moves up instead of appearing
    // twice. With a, b, c and a limit of 3, opening b gives b, a, c, and opening d gives d, a, b
    // with c dropped. Paths are compared letter by letter, so two spellings of one file are two
    // entries.
    files.erase(std::remove(files.begin(), files.end(), file), files.end());
    files.insert(files.begin(), file);
    if (files.size() > most)
        files.resize(most);
    return files;
}

std::string SetupNameOfFile(const std::string& fileName) {
    // Both kinds of slash end the folder part, whichever system the path comes from; a name
    // without one is taken whole.
    std::string name = fileName.substr(
        fileName.find_last_of("/\\") == std::string::npos ? 0 : fileName.find_last_of("/\\") + 1);
    for (const std::string_view suffix : {std::string_view(SetupFileSuffix), std::string_view(".json")}) {
        // The name must be longer than the suffix, so a file called just ".json" keeps its name
        // instead of ending up with none. The comparison minds the letter case, and at most one
        // suffix is cut: "roof.json" gives "roof", "roof.JSON" stays as it is.
        if (name.size() > suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            return name.substr(0, name.size() - suffix.size());
    }
    return name;
}
