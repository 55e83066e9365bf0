// The alignment assistant on the command line: the options --dish, --band,
// --loss, --rates, --arc and --mast-tilt, the report's "Alignment" object for
// a table of cases, every malformed value refused with exit code 2 in the
// language in use, and the sign of each advised change checked against the
// errors that made the deviations.
#include "tests/app/program_run.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The program in the C locale (a point), English unless `language` says otherwise.
ProgramRun Helvarin(const QStringList& arguments, const QString& language = "en") {
    // The program is the first item of the line, and --lang stands before the caller's arguments.
    // A test that passed its own --lang would give it last, and the last one given is the one in
    // force.
    return RunLine(QStringList{HELVARIN_EXECUTABLE, "--lang=" + language} + arguments, CLocaleEnvironment());
}

// The exit code is checked with EXPECT, so a failed run still returns: output that is no JSON
// object parses to an empty object, and the caller's checks then fail under its own trace. A
// report without "Alignment" reads the same way, as an empty object.
QJsonObject Report(const QStringList& arguments) {
    const ProgramRun run = Helvarin(QStringList{"--report=json"} + arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return QJsonDocument::fromJson(run.out.toUtf8()).object();
}

// Turns a value into one line of text for comparing. Null needs its own word, because its QVariant
// becomes an empty text; a missing key does give that empty text, so the two stay apart. Objects
// come out with their keys in alphabetical order, so an expected action must read Adjust, Degrees,
// Text, Turns.
QString Compact(const QJsonValue& value) {
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    return value.isNull() ? "null" : value.toVariant().toString();
}

// Seventy times the wavelength over the diameter, in degrees. For 0.9 m at 11.7 GHz the wavelength
// is 299792458 / 11.7e9 = 0.02562 m, and 70 * 0.02562 / 0.9 = 1.99°, the figure the text report
// prints for the default dish.
double Beamwidth(double metres, double gigahertz) {
    return 70.0 * (299792458.0 / (gigahertz * 1e9)) / metres;
}

// --- the contract ---------------------------------------------------------------

TEST(AlignmentReport, HasExactlyTheKeysOfTheContractAndOnlyWithDeviations) {
    // The object depends on --reference alone: neither an empty command line nor simulated errors
    // with a dish size bring it into the report.
    EXPECT_FALSE(Report({}).contains("Alignment"));
    EXPECT_FALSE(Report({"--errors=0,0.5,0,0", "--dish=1.2"}).contains("Alignment"));
    const QJsonObject a = Report({"--reference=0.4,-0.2,0.3"})["Alignment"].toObject();
    // Both key lists are joined into one string, so a missing key, an extra one or a renamed one
    // fails the same comparison and the message shows the whole list.
    QStringList keys = a.keys();
    keys.sort();
    EXPECT_EQ(keys.join(','), "Actions,Arc,Beamwidth,Done,Errors,Reliable,Sensitivity,SuggestedSatellites,"
                              "TargetLoss,WorstDeviation,WorstLoss");
    QStringList errors = a["Errors"].toObject().keys();
    errors.sort();
    EXPECT_EQ(errors.join(','), "AxisAzimuth,AxisElevation,Declination,MastTilt");
}

// One command line and what its "Alignment" object must hold. The texts marked as compact JSON are
// compared character by character, so spacing, key order and the order of the actions all count.
struct ContractCase {
    const char* name;
    QStringList arguments;
    // In degrees, computed by Beamwidth() from the dish and the frequency the case stands for:
    // 11.7 GHz when no band is given, 4 for C and 20 for Ka.
    double beamwidth;
    double targetLoss;
    const char* arc; // compact JSON
    bool done;
    bool reliable;
    const char* suggested; // compact JSON
    const char* actions;   // compact JSON of [{Adjust, Degrees, Turns, Text}]
};

TEST(AlignmentReport, ATableOfCases) {
    // The raw strings need the delimiter j, because the texts contain a parenthesis followed by a
    // quote, which would end a plain R"( literal. Turns are the degrees over the rate, to one
    // decimal: 1.12 at 0.5° a turn is 2.2, and 0.92 at 2 is 0.5. A rate of 0 gives null. The
    // default arc spans the three satellites: -30 to 80 at the start, -0.8 to 19.2 for the close
    // ones.
    const ContractCase cases[] = {
        {"defaults, within the tolerance",
         {"--reference=0.4,-0.2,0.3"},
         Beamwidth(0.9, 11.7),
         0.5,
         "[-30,80]",
         true,
         true,
         "null",
         "[]"},
        {"a tighter tolerance asks for turns",
         {"--reference=0.4,-0.2,0.3", "--loss=0.2", "--rates=0.5,0,2"},
         Beamwidth(0.9, 11.7),
         0.2,
         "[-30,80]",
         false,
         true,
         "null",
         R"j([{"Adjust":"AxisElevation","Degrees":1.12,"Text":"Lower the axis by 1.12° (2.2 turns)","Turns":2.2},)j"
         R"j({"Adjust":"Declination","Degrees":-0.92,"Text":"Tilt the dish toward the axis by 0.92° (0.5 turns)",)j"
         R"j("Turns":0.5},{"Adjust":"AxisAzimuth","Degrees":-0.25,"Text":"Turn the mount east by 0.25°","Turns":null}])j"},
        {"a bigger dish in Ka band, the user's arc, the mast leaning",
         {"--dish=1.2", "--band=Ka", "--loss=1", "--rates=0.5,1,2", "--arc=-40,60", "--mast-tilt=0.3",
          "--reference=0.4,-0.2,0.3"},
         Beamwidth(1.2, 20.0),
         1.0,
         "[-40,60]",
         false,
         true,
         "null",
         R"j([{"Adjust":"MastTilt","Degrees":-0.3,"Text":"Plumb the mast: move its top west by 0.30°","Turns":null},)j"
         R"j({"Adjust":"AxisElevation","Degrees":1.12,"Text":"Lower the axis by 1.12° (2.2 turns)","Turns":2.2},)j"
         R"j({"Adjust":"Declination","Degrees":-0.92,"Text":"Tilt the dish toward the axis by 0.92° (0.5 turns)",)j"
         R"j("Turns":0.5},{"Adjust":"AxisAzimuth","Degrees":-0.66,"Text":"Turn the mount east by 0.66° (0.7 turns)",)j"
         R"j("Turns":0.7}])j"},
        {"C band and a number of GHz",
         {"--band=C", "--reference=0,0,0"},
         Beamwidth(0.9, 4.0),
         0.5,
         "[-30,80]",
         true,
         true,
         "null",
         "[]"},
        {"12.5 GHz",
         {"--band=12.5", "--reference=0,0,0"},
         Beamwidth(0.9, 12.5),
         0.5,
         "[-30,80]",
         true,
         true,
         "null",
         "[]"},
        {"satellites close together",
         {"s1=13", "s2=19,2", "s3=-0,8", "b=52,0", "--reference=0.3,-0.2,0.5"},
         Beamwidth(0.9, 11.7),
         0.5,
         "[-0.8,19.2]",
         false,
         false,
         "[88,30.5,-27.5]",
         R"j([{"Adjust":"AxisElevation","Degrees":0.95,"Text":"Lower the axis by 0.95°","Turns":null},)j"
         R"j({"Adjust":"AxisAzimuth","Degrees":2.34,"Text":"Turn the mount west by 2.34°","Turns":null},)j"
         R"j({"Adjust":"Declination","Degrees":-0.62,"Text":"Tilt the dish toward the axis by 0.62°","Turns":null}])j"},
    };
    for (const ContractCase& c : cases) {
        // Names the case in each failure below; the checks themselves do not say which command
        // line they belong to.
        SCOPED_TRACE(c.name);
        const QJsonObject a = Report(c.arguments)["Alignment"].toObject();
        // The tolerance leaves room for a few units in the last place of a double near 2, such as
        // another order of the same multiplications would give, and for no rounding of the
        // reported value.
        EXPECT_NEAR(a["Beamwidth"].toDouble(), c.beamwidth, 1e-14);
        EXPECT_EQ(a["TargetLoss"].toDouble(), c.targetLoss);
        EXPECT_EQ(Compact(a["Arc"]), c.arc);
        EXPECT_EQ(a["Done"].toBool(), c.done);
        EXPECT_EQ(a["Reliable"].toBool(), c.reliable);
        // Ties two fields of the same report together: the advice counts as reliable up to a
        // sensitivity of 0.5, that value included.
        EXPECT_EQ(a["Reliable"].toBool(), a["Sensitivity"].toDouble() <= 0.5);
        EXPECT_EQ(Compact(a["SuggestedSatellites"]), c.suggested);
        // Converted to UTF-8 bytes, as the expected literal holds them; the degree sign takes two
        // of those.
        EXPECT_EQ(Compact(a["Actions"]).toStdString(), c.actions);
        // The worst loss is the loss of the worst deviation with this dish.
        const double ratio = a["WorstDeviation"].toDouble() / a["Beamwidth"].toDouble();
        // The loss in dB grows with the square of the deviation: 12 times the squared ratio to the
        // beamwidth, so half a beamwidth costs 12 * 0.25 = 3 dB. Recomputing it from the report's
        // own two numbers keeps the three fields consistent.
        EXPECT_NEAR(a["WorstLoss"].toDouble(), 12.0 * ratio * ratio, 1e-12);
        // Done is settled by the worst loss against the tolerance, with equality counting as done.
        EXPECT_EQ(a["Done"].toBool(), a["WorstLoss"].toDouble() <= c.targetLoss);
    }
}

// An action's degrees are added to its error in the sign of --errors: the
// deviations one error makes are advised back by exactly its opposite.
TEST(AlignmentReport, EachActionUndoesTheErrorThatMadeTheDeviations) {
    // The four errors are in the order of --errors: mast tilt, axis elevation, axis azimuth,
    // declination. Each case sets just one of them, in both signs, so a swapped sign or a swapped
    // pair of errors shows up in the adjustment, its degrees or its wording.
    struct Case {
        const char* errors;
        const char* adjust;
        double degrees;
        const char* text;
    } cases[] = {
        {"0,0.8,0,0", "AxisElevation", -0.8, "Raise the axis by 0.80°"},
        {"0,-0.8,0,0", "AxisElevation", 0.8, "Lower the axis by 0.80°"},
        {"0,0,1.5,0", "AxisAzimuth", -1.5, "Turn the mount east by 1.50°"},
        {"0,0,-1.5,0", "AxisAzimuth", 1.5, "Turn the mount west by 1.50°"},
        {"0,0,0,0.8", "Declination", -0.8, "Tilt the dish toward the axis by 0.80°"},
        {"0,0,0,-0.8", "Declination", 0.8, "Tilt the dish away from the axis by 0.80°"},
        {"1,0,0,0", "MastTilt", -1.0, "Plumb the mast: move its top west by 1.00°"},
        {"-1,0,0,0", "MastTilt", 1.0, "Plumb the mast: move its top east by 1.00°"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errors);
        // The first of two runs: it simulates the error and yields the deviations at the three
        // reference satellites. The second run is given those deviations and must find the error
        // again.
        const QJsonObject model =
            Report({QString("--errors=") + c.errors})["Form2"].toObject()["model"].toObject();
        QStringList deviations;
        // The model holds radians and --reference takes degrees. Seventeen significant digits
        // carry a double through text unchanged, so the second run starts from the very numbers
        // the first one computed.
        for (const QJsonValue& radians : model["ReferenceDeviation"].toArray())
            deviations << QString::number(radians.toDouble() * 180.0 / M_PI, 'g', 17);
        // The mast's tilt is the first of the four errors. It goes to the second run through its
        // own option, since --reference carries three deviations and nothing about the mast.
        const QString tilt = QString(c.errors).section(',', 0, 0);
        const QJsonObject a = Report({"--arc=-60,90", "--mast-tilt=" + tilt,
                                      "--reference=" + deviations.join(',')})["Alignment"]
                                  .toObject();
        const QJsonArray actions = a["Actions"].toArray();
        // Fatal, because the lines below index the first action. A second action would also be
        // wrong: one error made the deviations, so one turn undoes them.
        ASSERT_EQ(actions.size(), 1) << Compact(actions).toStdString();
        EXPECT_EQ(actions[0]["Adjust"].toString().toStdString(), c.adjust);
        // The sign is opposite to the error's: an elevation error of 0.8 must be advised as -0.8,
        // so that error plus advice is zero.
        EXPECT_NEAR(actions[0]["Degrees"].toDouble(), c.degrees, 1e-9);
        EXPECT_EQ(actions[0]["Text"].toString().toStdString(), c.text);
    }
}

// --- bad input --------------------------------------------------------------------

TEST(AlignmentOptions, BadInputIsExitTwoWithAClearMessageInEitherLanguage) {
    // One malformed argument with the first line expected on standard error in each language,
    // without the leading program name, which the check adds.
    struct Case {
        const char* argument;
        const char* english;
        const char* russian;
    } cases[] = {
        {"--dish=0", "'--dish=0': the dish diameter is a number of metres from 0.2 to 20",
         "'--dish=0': диаметр зеркала - число метров от 0.2 до 20"},
        {"--dish=-1", "'--dish=-1': the dish diameter is a number of metres from 0.2 to 20",
         "'--dish=-1': диаметр зеркала - число метров от 0.2 до 20"},
        {"--dish=1e300", "'--dish=1e300': the dish diameter is a number of metres from 0.2 to 20",
         "'--dish=1e300': диаметр зеркала - число метров от 0.2 до 20"},
        {"--dish=20.5", "'--dish=20.5': the dish diameter is a number of metres from 0.2 to 20",
         "'--dish=20.5': диаметр зеркала - число метров от 0.2 до 20"},
        {"--dish=0,9", "'--dish=0,9': expected one number METRES, written with a point",
         "'--dish=0,9': ожидается одно число МЕТРЫ, записанное с точкой"},
        {"--dish", "'--dish' needs a value: --dish=METRES", "'--dish' требует значения: --dish=МЕТРЫ"},
        {"--band=X", "'--band=X': the band is C, Ku, Ka or a number of GHz written with a point",
         "'--band=X': диапазон - C, Ku, Ka или число ГГц, записанное с точкой"},
        {"--band=12,5", "'--band=12,5': the band is C, Ku, Ka or a number of GHz written with a point",
         "'--band=12,5': диапазон - C, Ku, Ka или число ГГц, записанное с точкой"},
        {"--band=0", "'--band=0': the frequency is a number of GHz from 2 to 50",
         "'--band=0': частота - число ГГц от 2 до 50"},
        {"--band=-4", "'--band=-4': the frequency is a number of GHz from 2 to 50",
         "'--band=-4': частота - число ГГц от 2 до 50"},
        {"--band=1e300", "'--band=1e300': the frequency is a number of GHz from 2 to 50",
         "'--band=1e300': частота - число ГГц от 2 до 50"},
        {"--loss=0.05", "'--loss=0.05': the acceptable loss is from 0.1 to 3 dB",
         "'--loss=0.05': допустимые потери - от 0.1 до 3 дБ"},
        {"--loss=3.5", "'--loss=3.5': the acceptable loss is from 0.1 to 3 dB",
         "'--loss=3.5': допустимые потери - от 0.1 до 3 дБ"},
        {"--rates=-1,0,0", "'--rates=-1,0,0': degrees per turn are 0 or more (0: not known)",
         "'--rates=-1,0,0': градусы на оборот - не меньше 0 (0 - не известно)"},
        {"--rates=1,2",
         "'--rates=1,2': expected 3 numbers E,A,D, written with a point and separated by commas",
         "'--rates=1,2': ожидаются 3 числа E,A,D, записанные с точкой и через запятую"},
        {"--arc=-200,10", "'--arc=-200,10': the ends of the arc are longitudes from -180 to 180 degrees",
         "'--arc=-200,10': концы дуги - долготы от -180 до 180 градусов"},
        {"--arc=200,10", "'--arc=200,10': the ends of the arc are longitudes from -180 to 180 degrees",
         "'--arc=200,10': концы дуги - долготы от -180 до 180 градусов"},
        {"--arc=10,-10",
         "'--arc=10,-10': the arc's east end lies east of its west end, less than 180° from it",
         "'--arc=10,-10': восточный конец дуги - восточнее западного, меньше чем в 180° от него"},
        {"--arc=-90,90",
         "'--arc=-90,90': the arc's east end lies east of its west end, less than 180° from it",
         "'--arc=-90,90': восточный конец дуги - восточнее западного, меньше чем в 180° от него"},
        {"--arc=10",
         "'--arc=10': expected 2 longitudes WEST,EAST, written with a point and separated by commas",
         "'--arc=10': ожидаются 2 долготы ЗАПАД,ВОСТОК, записанные с точкой и через запятую"},
        {"--mast-tilt=x", "'--mast-tilt=x': expected one number DEG, written with a point",
         "'--mast-tilt=x': ожидается одно число ГРАДУСЫ, записанное с точкой"},
        {"--mast-tilt=31",
         "--mast-tilt=31: 31 lies beyond the up-downs' reach of +-30 degrees at a step of 0.1",
         "--mast-tilt=31: 31 лежит за пределами хода движков, +-30 градуса при шаге 0.1"},
    };
    for (const Case& c : cases) {
        for (const auto& [language, message] : {std::pair{"en", c.english}, std::pair{"ru", c.russian}}) {
            SCOPED_TRACE(std::string(c.argument) + " " + language);
            // The other two arguments are valid and give a report in the tests above, so the exit
            // code can come from nothing but the argument under test.
            const ProgramRun run =
                Helvarin({"--report=json", "--reference=0.4,-0.2,0.3", c.argument}, language);
            EXPECT_EQ(run.exitCode, 2);
            // A refused run must leave standard output empty, so that a script reading JSON never
            // gets a partial report.
            EXPECT_TRUE(run.out.isEmpty());
            // Compares the first line alone, but exactly; what follows it on standard error is
            // left open here.
            EXPECT_EQ(run.err.section('\n', 0, 0).toStdString(), std::string("helvarin: ") + message);
        }
    }
}

// Each language names the values in its own words; the Russian help keeps
// no English word for one.
TEST(AlignmentOptions, TheHelpNamesThemInEitherLanguage) {
    const struct {
        const char* language;
        std::vector<const char*> options;
    } cases[] = {
        {"en", {"--dish=METRES", "--band=C|Ku|Ka|GHZ", "--loss=DB", "--rates=E,A,D", "--arc=WEST,EAST",
                "--mast-tilt=DEG", "--plot=FILE.png"}},
        {"ru", {"--dish=МЕТРЫ", "--band=C|Ku|Ka|ГГЦ", "--loss=ДБ", "--rates=E,A,D", "--arc=ЗАПАД,ВОСТОК",
                "--mast-tilt=ГРАДУСЫ", "--plot=ФАЙЛ.png"}},
    };
    for (const auto& c : cases) {
        const ProgramRun run = Helvarin({"--help"}, c.language);
        EXPECT_EQ(run.exitCode, 0);
        // The option texts hold Cyrillic letters in UTF-8, hence the conversion before counting.
        // Two occurrences are asked for, so an option missing from either place fails, and so does
        // a third mention.
        for (const char* option : c.options)
            EXPECT_EQ(run.out.count(QString::fromUtf8(option)), 2) << c.language << " " << option; // in the synopsis and described
    }
    const QString russian = Helvarin({"--help"}, "ru").out;
    // The search respects case, so it finds the placeholders written in capitals and ignores the
    // same letters inside ordinary lower-case words.
    for (const char* word : {"METRES", "WEST", "EAST", "DB", "DEG", "GHZ", "FILE"})
        EXPECT_FALSE(russian.contains(QString::fromLatin1(word))) << word;
}

// The pointing limit in the text follows from the loss formula turned round: with a beamwidth of
// 1.99° and 0.2 dB it is 1.99 * sqrt(0.2 / 12) = 0.26°.
TEST(AlignmentOptions, TheTextReportGainsTheInstructions) {
    const ProgramRun run =
        Helvarin({"--report", "--loss=0.2", "--rates=0.5,0,2", "--reference=0.4,-0.2,0.3"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(
        run.out.contains("\nAlignment\nDish 0.9 m, 11.7 GHz: beamwidth 1.99°. Acceptable loss 0.2 dB: "
                         "pointing error up to 0.26°.\n"))
        << run.out.toStdString();
    // The steps are numbered in the order of the JSON actions. The azimuth rate is 0, so the third
    // line has no turns in parentheses.
    EXPECT_TRUE(
        run.out.contains("\n1. Lower the axis by 1.12° (2.2 turns)\n2. Tilt the dish toward the axis by "
                         "0.92° (0.5 turns)\n3. Turn the mount east by 0.25°\n"))
        << run.out.toStdString();
}

} // namespace
