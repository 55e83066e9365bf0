// The helvarin program run as a person or a script runs it: its options, the
// presets passed through to the window, the reports, and the locale's
// decimal separator.
#include "tests/app/program_run.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

namespace {

// The program with `arguments`, under the given environment changes; an unset
// value removes the variable. By default the C locale, whose language is
// English and whose separator is a point.
ProgramRun RunHelvarin(const QStringList& arguments, const QList<QPair<QString, QString>>& environment = {}) {
    return RunLine(QStringList{HELVARIN_EXECUTABLE} + arguments, CLocaleEnvironment(environment));
}

// What the program itself said on standard error, line by line (what the
// libraries beneath it say left out).
QStringList Told(const ProgramRun& run) {
    // The expression is anchored to the start of a line, so a library's message that merely
    // mentions the program is not counted. The empty part after the last line break is dropped,
    // which makes the size of the list the number of messages.
    return run.err.split('\n', Qt::SkipEmptyParts).filter(QRegularExpression("^helvarin: "));
}

// A Russian locale (Russian words, a decimal comma), and Russian words with
// the C locale's point.
const QList<QPair<QString, QString>> Russian = {{"LC_ALL", "ru_RU.UTF-8"}};
const QList<QPair<QString, QString>> RussianWords = {{"LANGUAGE", "ru"}};

// Runs the program for a JSON report and returns its top object. The checks are EXPECTs because
// googletest's ASSERT macros need a function returning void. After a failure the result may be an
// empty object, whose fields read as 0, empty or false.
QJsonObject JsonReportOf(const QStringList& presets, const QList<QPair<QString, QString>>& environment = {}) {
    const ProgramRun run = RunHelvarin(QStringList{"--report=json"} + presets, environment);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

// As a set the keys compare without regard to order, and an equality check catches a missing key
// as well as an unexpected one.
QSet<QString> KeysOf(const QJsonObject& object) {
    const QStringList keys = object.keys();
    return {keys.begin(), keys.end()};
}

// Gives the expected side for KeysOf(). Equal names would merge into one, as in any set.
QSet<QString> Names(std::initializer_list<const char*> names) {
    QSet<QString> set;
    for (const char* name : names)
        set.insert(name);
    return set;
}

// --- options ---------------------------------------------------------------

TEST(Program, HelpAndVersionAnswerAndExitCleanly) {
    const ProgramRun help = RunHelvarin({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: helvarin")) << help.out.toStdString();
    const ProgramRun version = RunHelvarin({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // HELVARIN_VERSION is a string literal from the build, joined to its neighbours by the
    // compiler; the check therefore follows the version without being edited.
    EXPECT_TRUE(version.out.startsWith("Helvarin " HELVARIN_VERSION "\nLicense GPL-3.0-or-later: "))
        << version.out.toStdString();
    EXPECT_TRUE(version.out.contains("There is NO WARRANTY")) << version.out.toStdString();
}

TEST(Program, UnknownOptionIsAnErrorWithTheUsageOnStandardError) {
    // A bare "--" is refused too: it does not end the options here. The valid preset before it
    // shows that one good argument does not save the run.
    for (const char* option : {"--bogus", "--report=xml", "--"}) {
        const ProgramRun run = RunHelvarin({"s1=13", option});
        EXPECT_EQ(run.exitCode, 2) << option;
        // The usage goes to standard error after a mistake and to standard output for --help, so a
        // script's captured output stays empty here.
        EXPECT_TRUE(run.out.isEmpty()) << option;
        EXPECT_TRUE(run.err.contains(QString("unknown option '") + option + "'")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("Usage: helvarin")) << option;
    }
}

TEST(Program, EveryParameterTakenOtherwiseThanWrittenIsNamed) {
    // The readings follow fixed rules. Longitudes keep one decimal, cut and not rounded: 13.99
    // gives 13.9. Two digits after the separator are minutes, at most 59: 52,123 gives 52°12' and
    // 52,65 gives 52°59'. A single digit is whole minutes, so 52.5 is 52°05' and not 52°30'.
    // Degrees stop at their limit: 95 becomes 90°00'.
    const struct {
        const char* parameter;
        const char* told; // on standard error; empty when nothing is told
    } cases[] = {
        {"s1=1e300", "'s1=1e300' ignored: its value is not a number"},
        {"s1= 13", ""}, // a number may follow blanks, as everywhere a number is read
        {"-report", "'-report' ignored: not a preset"},
        {"s1=5000", "'s1=5000' taken as 180"},
        {"b=95,10", "'b=95,10' taken as 90°00'"},
        {"l=-0,75", "'l=-0,75' taken as -0°59'"},
        {"s2=19.2", ""},
        {"b=-33,55", ""},
        // The designed readings stay, and are named where they leave
        // something out or read a number written otherwise.
        {"s1=13.99", "'s1=13.99' taken as 13.9"},
        {"b=52,123", "'b=52,123' taken as 52°12'"},
        {"l=29,21,5", "'l=29,21,5' taken as 29°21'"},
        {"s1=0x10", "'s1=0x10' taken as 16"},
        {"s1=$10", "'s1=$10' taken as 16"},
        {"b=0x20,5", "'b=0x20,5' taken as 32°05'"},
        {"b=52,65", "'b=52,65' taken as 52°59'"},
        // One digit of minutes is whole minutes, and named; a minus before
        // zero degrees is the west, as written.
        {"b=52.5", "'b=52.5' taken as 52°05'"},
        {"l=-0,30", ""},
        // A longitude with its hemisphere's letter; a letter that is none.
        {"s1=0.8W", ""},
        {"s1=5 W", ""},
        {"s1=5X", "'s1=5X' ignored: a longitude's hemisphere is the letter E or W (В or З), not X"},
        {"lat=91", "'lat=91' ignored: the latitude lies from -90 to 90 degrees, north positive"},
        {"s1=13 ", ""}, // blanks after a value, as blanks before it
        {"l=29,21\t", ""},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunHelvarin({"--report", c.parameter});
        // A preset that is misread or ignored never ends the run in these cases, unlike an unknown
        // option, which gives exit code 2.
        EXPECT_EQ(run.exitCode, 0) << c.parameter;
        const QStringList told = run.err.split('\n', Qt::SkipEmptyParts).filter("helvarin: ");
        // An empty expectation means silence: a value taken as written must not be commented on.
        if (*c.told == '\0') {
            EXPECT_TRUE(told.isEmpty()) << c.parameter << ": " << run.err.toStdString();
        } else {
            // Fatal, since front() on an empty list is undefined. Exactly one message is wanted
            // for one parameter.
            ASSERT_EQ(told.size(), 1) << c.parameter << ": " << run.err.toStdString();
            // Compares the beginning only, so the table may leave out the rest of a long message,
            // such as the explanation of the key's form after "is not a number".
            EXPECT_TRUE(told.front().startsWith(QString("helvarin: ") + c.told)) << told.front().toStdString();
        }
    }
}

TEST(Program, ARepeatedPresetOrOptionIsNamedWithTheOneInForce) {
    // Keys match whatever their case: s1 and S1 are the same preset. Presets between two equal
    // options do not matter. In the last case the second value is unreadable and so repeats
    // nothing: the one message says it is ignored, and the word "repeated" must not appear.
    const struct {
        QStringList arguments;
        QStringList told;
    } cases[] = {
        {{"s1=10", "S1=20"}, {"helvarin: 's1=10' repeated: 'S1=20', given last, is in force"}},
        {{"--lang=ru", "--lang=EN"},
         {"helvarin: '--lang=ru' repeated: '--lang=EN', given last, is in force"}},
        {{"--step=0.1", "--errors=0,0,0,1", "--step=1"},
         {"helvarin: '--step=0.1' repeated: '--step=1', given last, is in force"}},
        {{"s1=10", "s1=x"},
         {"helvarin: 's1=x' ignored: its value is not a number of the key's form (s1=28.2, b=52,6)"}},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunHelvarin(QStringList{"--report"} + c.arguments);
        EXPECT_EQ(run.exitCode, 0) << c.arguments.join(' ').toStdString();
        // The whole list is compared, so an additional message fails as surely as a missing one.
        EXPECT_EQ(Told(run), c.told) << run.err.toStdString();
    }
    // The one in force is the one taken.
    EXPECT_TRUE(RunHelvarin({"--report", "s1=10", "s1=20"}).out.contains("Left satellite position: 20"));
    // The value of --lang is accepted in capitals, and the later English one decides the words of
    // the report.
    EXPECT_TRUE(RunHelvarin({"--report", "--lang=ru", "--lang=EN"}).out.contains("Cone angle"));
}

// The site in decimal degrees, as a map gives it: the same site as its
// degrees and minutes, and one preset with b= (l=) for their repeats.
TEST(Program, LatAndLonAreTheSiteInDecimalDegrees) {
    // The decimals are rounded to the nearest minute: 0.8688 * 60 = 52.1 gives 52', and 0.2093 *
    // 60 = 12.6 gives 13', the values of the second run. One number is written with a point and
    // the other with a comma, as both are accepted.
    const QJsonObject decimal = JsonReportOf({"lat=-33.8688", "lon=151,2093"});
    const QJsonObject minutes = JsonReportOf({"b=-33,52", "l=151,13"});
    for (const char* name : {"SiteLatitude", "SiteLongitude"})
        EXPECT_EQ(decimal["Form1"]["model"][name].toDouble(), minutes["Form1"]["model"][name].toDouble()) << name;
    // Two rules in one run: a longitude beyond 180 is ignored and named, while b= and lat= count
    // as the same preset, so the later lat= wins. The order of the two messages is part of the
    // expectation.
    const ProgramRun run = RunHelvarin({"--report", "b=10", "lat=48.1374", "lon=200"});
    EXPECT_EQ(Told(run), (QStringList{"helvarin: 'lon=200' ignored: the longitude lies from -180 to 180 degrees, "
                                      "east positive",
                                      "helvarin: 'b=10' repeated: 'lat=48.1374', given last, is in force"}))
        << run.err.toStdString();
    const QString help = RunHelvarin({"--help"}).out;
    EXPECT_TRUE(help.contains("lat=, lon=")) << "the presets' list names them";
    EXPECT_TRUE(help.contains("sat1=, sat2=, sat3=")) << help.toStdString();
    EXPECT_TRUE(help.contains("s3=30W")) << "and the hemisphere's letter";
}

TEST(Program, WithoutADisplayPrintsTheTextReportAndSaysHowToGetTheWindow) {
    // A null string stands for a variable to be removed, not one set to an empty value.
    const QString unset;
    const ProgramRun run = RunHelvarin({"s2=19.2"}, {{"DISPLAY", unset},
                                                     {"WAYLAND_DISPLAY", unset},
                                                     {"QT_QPA_PLATFORM", unset},
                                                     {"LANGUAGE", "ru"}});
    // A missing display is no failure when no window was asked for by other means: the text report
    // takes its place and the exit code stays 0.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains("Угол конуса: ")) << run.out.toStdString();
    // Either separator is accepted, because this test is about the fallback to text and not about
    // the form of numbers.
    EXPECT_TRUE(run.out.contains("Позиция центрального спутника: 19,2") || run.out.contains(": 19.2"));
    // The hint goes to standard error, so the report on standard output can still be piped on.
    EXPECT_TRUE(run.err.contains("xvfb-run helvarin")) << run.err.toStdString();
}

TEST(Program, ADisplayThatDoesNotAnswerIsToldInOneLineNotAnAbort) {
    const QString unset;
    // No X server listens on display 97531 (a closed virtual display).
    const ProgramRun run =
        RunHelvarin({}, {{"DISPLAY", ":97531"}, {"WAYLAND_DISPLAY", unset}, {"QT_QPA_PLATFORM", unset}});
    // Exit code 1 marks a run that could not be carried out; code 2 is kept for arguments that are
    // wrong.
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("':97531'")) << run.err.toStdString();
    // Counting line breaks pins the message to one line and rules out Qt's own lines about the
    // failed connection beside it.
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
}

// The reports, a setup saved and a setup opened make no window: they run the
// same where no platform of windows can start at all, and on a display that
// does not answer (the platform's plugin is never loaded).
TEST(Program, TheReportsAndSetupsNeedNoPlatformOfWindows) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString setup = dir.filePath("roof.helvarin.json");
    const QString unset;
    // Two ways for a window platform to fail: a plugin that does not exist, and a real one whose
    // display does not answer. Loading either would end the run, so success shows that neither was
    // touched.
    const QList<QPair<QString, QString>> platforms[] = {
        {{"QT_QPA_PLATFORM", "no-such-platform"}},
        {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":97531"}, {"WAYLAND_DISPLAY", unset}}};
    const QStringList runs[] = {
        {"--report", "s1=13", "--errors=0,0,0,0.5", "--date=2026-12-16", "--utc-offset=+00:00"},
        {"--report=json", "s1=13", "--reference=0.4,-0.2,0.3"},
        {"--report=json", "--open=" + setup, "s2=16"},
    };
    // Saving comes first, under a platform that cannot start, which tests the saving itself; the
    // run with --open below then reads this file.
    const ProgramRun saved = RunHelvarin({"--save=" + setup, "s1=13", "--errors=0,0,0,0.5"},
                                         {{"QT_QPA_PLATFORM", "no-such-platform"}});
    ASSERT_EQ(saved.exitCode, 0) << saved.err.toStdString();
    ASSERT_TRUE(QFileInfo(setup).isFile());
    for (const QStringList& arguments : runs) {
        // The same arguments under Qt's offscreen platform, which needs no display, give the
        // outcome that the other platforms must match in full, standard error included.
        const ProgramRun offscreen = RunHelvarin(arguments, {{"QT_QPA_PLATFORM", "offscreen"}});
        ASSERT_EQ(offscreen.exitCode, 0) << offscreen.err.toStdString();
        for (const auto& platform : platforms) {
            const ProgramRun run = RunHelvarin(arguments, platform);
            EXPECT_EQ(run.exitCode, 0) << arguments.join(' ').toStdString() << ": " << run.err.toStdString();
            EXPECT_EQ(run.out, offscreen.out) << arguments.join(' ').toStdString();
            EXPECT_EQ(run.err, offscreen.err) << arguments.join(' ').toStdString();
        }
    }
}

// --- the JSON report -----------------------------------------------------------

TEST(JsonReport, HasExactlyTheDesignedShape) {
    const QJsonObject report = JsonReportOf({});
    // No "Alignment" here, as no reference deviations are given; the set of top-level keys is
    // otherwise fixed, and a new one must be added to this list.
    EXPECT_EQ(KeysOf(report), Names({"Form1", "Results", "Form2", "Sheet", "Sun", "messages"}));
    const QJsonObject form1 = report["Form1"].toObject();
    EXPECT_EQ(KeysOf(form1), Names({"model", "controls"}));
    const QJsonObject model = form1["model"].toObject();
    EXPECT_EQ(KeysOf(model), Names({"ConeAngle", "SiteLatitude", "SiteLongitude", "SatLongitude", "SitePos",
                                    "SatPos", "SatDir", "AxisDir"}));
    EXPECT_EQ(model["SatLongitude"].toArray().size(), 3);
    EXPECT_EQ(model["SitePos"].toArray().size(), 3);
    EXPECT_EQ(model["AxisDir"].toArray().size(), 3);
    // Positions and directions are given as three rows, one per satellite, of three coordinates
    // each.
    for (const char* field : {"SatPos", "SatDir"}) {
        ASSERT_EQ(model[field].toArray().size(), 3) << field;
        for (const QJsonValue& row : model[field].toArray())
            EXPECT_EQ(row.toArray().size(), 3) << field;
    }
    const QJsonObject results = report["Results"].toObject();
    // These are the results as angles in degrees, beside the raw model above, which holds its
    // angles in radians.
    EXPECT_EQ(KeysOf(results), Names({"Determinable", "ConeAngleDeg", "DeclinationDeg", "Axis", "AngleToPolarAxisDeg",
                                      "ConeDeviationDeg", "AngleToGroundDeg", "AngleToPlumbDeg", "AngleFromSouthDeg",
                                      "AngleFromSouthSide", "CountedFrom", "Satellites"}));
    ASSERT_EQ(results["Satellites"].toArray().size(), 3);
    // Each satellite's object is checked, so a key that appears for one satellite and not for
    // another is caught.
    for (const QJsonValue& satellite : results["Satellites"].toArray())
        EXPECT_EQ(KeysOf(satellite.toObject()), Names({"RotationDeg", "RotationSide", "ElevationDeg", "AzimuthDeg",
                                                       "AzimuthSide", "BelowHorizon"}));
    EXPECT_TRUE(report["messages"].toArray().isEmpty());
}

TEST(JsonReport, ListsEveryDesignedControlOfItsKindAndNothingElse) {
    const QJsonObject controls = JsonReportOf({})["Form1"].toObject()["controls"].toObject();
    // The complete set of names: a control added to or taken from the report makes the comparison
    // below fail until this list follows.
    const QSet<QString> expected = Names({"Label1",
                                          "Label2",
                                          "Label3",
                                          "LabelUgol",
                                          "LabelX0",
                                          "LabelY0",
                                          "LabelZ0",
                                          "LabelUgolOS",
                                          "LabelMaxDeviationCone",
                                          "LabelHorisont",
                                          "LabelVertical",
                                          "LabelNS",
                                          "LabelGorisont1",
                                          "LabelGorisont2",
                                          "LabelGorisont3",
                                          "testlabel",
                                          "LabelBreadthPlace",
                                          "LabelBreadthPlaceGradus",
                                          "LabelBreadthPlaceMinut",
                                          "LabelLongitudePlace",
                                          "LabelLongitudePlaceGradus",
                                          "LabelLongitudePlaceMinut",
                                          "Edit1",
                                          "Edit2",
                                          "Edit3",
                                          "EditBreadthPlaceGradus",
                                          "EditBreadthPlaceMinut",
                                          "EditLongitudePlaceGradus",
                                          "EditLongitudePlaceMinut",
                                          "UpDown1",
                                          "UpDown2",
                                          "UpDown3",
                                          "UpDownBreadthPlaceGradus",
                                          "UpDownBreadthPlaceMinut",
                                          "UpDownLongitudePlaceGradus",
                                          "UpDownLongitudePlaceMinut",
                                          "ComboBox1",
                                          "ComboBox2",
                                          "ComboBox3",
                                          "Memo1",
                                          "Memo2",
                                          "Memo3",
                                          "Memo4",
                                          "MemoTekst",
                                          "MemoTekstTop"});
    EXPECT_EQ(KeysOf(controls), expected);
    // One control of each kind stands for its fellows here: a label has a text and a visibility,
    // an edit box a text, an up-down its position and range, a combo box its index and text, a
    // memo its lines.
    EXPECT_EQ(KeysOf(controls["LabelUgol"].toObject()), Names({"text", "visible"}));
    EXPECT_EQ(KeysOf(controls["Edit1"].toObject()), Names({"text"}));
    EXPECT_EQ(KeysOf(controls["UpDown1"].toObject()), Names({"position", "min", "max"}));
    EXPECT_EQ(KeysOf(controls["ComboBox1"].toObject()), Names({"itemIndex", "text"}));
    EXPECT_EQ(KeysOf(controls["Memo1"].toObject()), Names({"lines"}));
}

TEST(JsonReport, PresetsReachTheWindowAsTheUserWouldApplyThem) {
    // Keys are taken in either case, as L= shows. The unknown key x and the unreadable S3 change
    // nothing, so the third satellite keeps its starting longitude of -30.
    const QJsonObject form1 =
        JsonReportOf({"s1=13", "b=-33,55", "L=151,12", "x=5", "S3=abc"})["Form1"].toObject();
    const QJsonObject model = form1["model"].toObject();
    const QJsonObject controls = form1["controls"].toObject();
    EXPECT_EQ(model["SatLongitude"].toArray()[0].toDouble(), 13.0);
    EXPECT_EQ(model["SatLongitude"].toArray()[2].toDouble(), -30.0);
    EXPECT_EQ(controls["Edit1"].toObject()["text"].toString(), "13");
    // The up-down counts tenths of a degree, so 13° is position 130.
    EXPECT_EQ(controls["UpDown1"].toObject()["position"].toInt(), 130);
    EXPECT_EQ(controls["ComboBox1"].toObject()["itemIndex"].toInt(), 90);
    // The sign belongs to the degrees, and the minutes stay positive: 33°55' south is -33 and 55.
    EXPECT_EQ(controls["UpDownBreadthPlaceGradus"].toObject()["position"].toInt(), -33);
    EXPECT_EQ(controls["UpDownBreadthPlaceMinut"].toObject()["position"].toInt(), 55);
    EXPECT_EQ(controls["EditLongitudePlaceGradus"].toObject()["text"].toString(), "151");
    // In radians, with the minutes added to the size of the degrees before the sign is applied:
    // -(33 + 55/60) = -33.9167°, or about -0.592. Adding the minutes to -33 would give -32.08°
    // instead.
    EXPECT_NEAR(model["SiteLatitude"].toDouble(), -(33 + 55 / 60.0) * 3.14159265358979 / 180, 1e-12);
}

TEST(JsonReport, CoincidingSatellitesShowTheNotDeterminableTextsWithoutAMessage) {
    // The same longitude written once with a comma and once with a point must count as equal,
    // which leaves no axis to compute.
    const QJsonObject report = JsonReportOf({"s1=28,2", "s2=28.2"}, RussianWords);
    const QJsonObject controls = report["Form1"].toObject()["controls"].toObject();
    // The result labels carry the explanation themselves, so the list of messages stays empty and
    // the run still succeeds.
    EXPECT_EQ(controls["LabelX0"].toObject()["text"].toString(), "X- не определимо");
    EXPECT_EQ(controls["Memo1"].toObject()["lines"].toArray().at(1).toString(), "");
    EXPECT_TRUE(report["messages"].toArray().isEmpty());
}

TEST(JsonReport, NumbersAreTheShortestThatReadBack) {
    const ProgramRun run = RunHelvarin({"--report=json"});
    // 28.2 is not exact in binary; its shortest text reads back as the same
    // double, and no more digits are written.
    EXPECT_TRUE(run.out.contains("\"SatLongitude\": [80, 28.2, -30]")) << run.out.toStdString();
    // JSON has no notation for a number that is not one, so such a value printed raw would make
    // the report unreadable to a parser.
    EXPECT_FALSE(run.out.contains("nan", Qt::CaseInsensitive));
}

// --- the locale's separator -------------------------------------------------------

TEST(TextReport, NumbersFollowTheLocalesDecimalSeparator) {
    // The same report twice, with nothing changed but the locale: the decimal separator must
    // follow it.
    const ProgramRun russian = RunHelvarin({"--report"}, {{"LC_ALL", "ru_RU.UTF-8"}});
    const ProgramRun plain = RunHelvarin({"--report"}, {{"LC_ALL", "C"}});
    EXPECT_TRUE(russian.out.contains("\nX=-0,0102")) << russian.out.toStdString();
    EXPECT_TRUE(plain.out.contains("\nX=-0.0102")) << plain.out.toStdString();
    // A comma inside a JSON number would be read as the start of the next element, so the locale
    // must not reach the model's numbers.
    const ProgramRun json = RunHelvarin({"--report=json"}, {{"LC_ALL", "ru_RU.UTF-8"}});
    // The model's numbers stay JSON numbers whatever the locale.
    EXPECT_TRUE(json.out.contains("[80, 28.2, -30]")) << json.out.toStdString();
}

TEST(TextReport, ShowsTheStartUpResultsInReadingOrder) {
    const ProgramRun run = RunHelvarin({"--report"}, RussianWords);
    EXPECT_EQ(run.exitCode, 0);
    // Some of these can be checked by hand: 83°10'52" and 6°49'8" add up to 90°, and so do
    // 52°46'29" to the ground and 37°13'31" to the plumb line.
    const QStringList expectedInOrder = {
        "Позиция левого спутника: 80.0", // the C locale's separator
        "Угол конуса: 83°10'52\" (диклинации:6°49'8\")",
        "X=",
        "Y=",
        "Z=",
        "Угол к полярной оси: 0°40'29\"",
        "Отклонение от конуса: ",
        "Угол с поверхностью земли: 52°46'29\"",
        "(Угол к отвесу: 37°13'31\")",
        "Угол от направления на юг: ",
        "Углы для каждого из 3 спутников:",
        "Лев.      Цент.     Прав.",
        "поворота оси от направления на юг  54°57' В  1°16' З   64°4' З",
        "спутника над горизонтом            14°30'    30°24'    9°41'",
        "на спутник, от направления на юг   57°6' В   1°27' З   64°56' З",
    };
    // Each text is looked for from the place where the previous one was found, so the loop checks
    // the order as well as the presence.
    qsizetype at = 0;
    for (const QString& text : expectedInOrder) {
        const qsizetype found = run.out.indexOf(text, at);
        EXPECT_GE(found, at) << text.toStdString() << "\nin\n" << run.out.toStdString();
        // A text that is missing gives -1. Keeping the larger value leaves the search at the last
        // good place, so one missing line does not make the later ones fail or match too early.
        at = std::max(at, found);
    }
    EXPECT_FALSE(run.out.contains("За горизонтом!"));
}

TEST(TextReport, NamesTheSatellitesBeyondTheHorizon) {
    // From longitude 29 the left satellite at 80 is 51° away and the right one at -30 is 59° away.
    // At latitude 75 the horizon falls between the two, so the right one alone is reported as
    // hidden.
    const ProgramRun run = RunHelvarin({"--report", "b=75", "l=29"}, RussianWords);
    EXPECT_TRUE(run.out.contains("\nПрав. За горизонтом!\n")) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains("Лев. За горизонтом!"));
}

// South of the equator the rotation and the azimuth of each satellite count
// from the north: so do their headings, in either language.
TEST(TextReport, SouthOfTheEquatorTheHeadingsCountFromTheNorth) {
    // The line break before each heading and the blank after it tie the match to the start of a
    // line and to a complete phrase.
    const struct {
        QStringList language;
        QList<QPair<QString, QString>> environment;
        QStringList headings;
    } cases[] = {{{},
                  RussianWords,
                  {"\nповорота оси от севера ", "\nспутника над горизонтом ", "\nна спутник, от севера "}},
                 {{"--lang=en"},
                  {},
                  {"\naxis rotation from north ", "\nsatellite elevation ", "\nazimuth from north "}}};
    for (const auto& c : cases) {
        const ProgramRun run =
            RunHelvarin(QStringList{"--report", "b=-33,55", "l=18,25"} + c.language, c.environment);
        EXPECT_EQ(run.exitCode, 0);
        // The same ordered search as for the start-up report, begun again for each language.
        qsizetype at = 0;
        for (const QString& heading : c.headings) {
            const qsizetype found = run.out.indexOf(heading, at);
            EXPECT_GE(found, at) << heading.toStdString() << "\nin\n" << run.out.toStdString();
            at = std::max(at, found);
        }
        // Both languages' southern wording is ruled out in each run, so a heading left unchanged
        // or printed in the wrong language fails here.
        EXPECT_FALSE(run.out.contains("от направления на юг ")) << run.out.toStdString();
        EXPECT_FALSE(run.out.contains("from south")) << run.out.toStdString();
    }
}

// --- the error window ------------------------------------------------------------

constexpr double DegreesToRadians = 0.0174532925199433;

QJsonObject Form2Of(const QJsonObject& report) {
    return report["Form2"].toObject();
}

// A negative index, the default, reads a plain number; any other index reads that element of an
// array. A field that is missing reads as 0.
double ModelNumber(const QJsonObject& form, const char* field, int index = -1) {
    const QJsonValue value = form["model"].toObject()[field];
    return index < 0 ? value.toDouble() : value.toArray().at(index).toDouble();
}

// The text of a control as the report holds it, in the run's language and with its separator. A
// control that is missing gives an empty string.
QString ControlText(const QJsonObject& form, const char* control) {
    return form["controls"].toObject()[control].toObject()["text"].toString();
}

// An up-down's position in notches. To get degrees it must be multiplied by the step in force.
int Position(const QJsonObject& form, const char* upDown) {
    return form["controls"].toObject()[upDown].toObject()["position"].toInt();
}

// Collects the texts of the message boxes that the run would have shown, in the order in which
// they came.
QStringList MessageTexts(const QJsonObject& report) {
    QStringList texts;
    for (const QJsonValue& message : report["messages"].toArray())
        texts << message.toObject()["text"].toString();
    return texts;
}

TEST(ErrorWindowOptions, ADeclinationErrorAloneShowsAtEveryReferenceSatellite) {
    const QJsonObject report = JsonReportOf({"--errors=0,0,0,0.5"}, Russian);
    const QJsonObject form2 = Form2Of(report);
    EXPECT_EQ(ControlText(form2, "Edit4"), "0,5");
    // The default step is 0.1°, so half a degree is 5 notches.
    EXPECT_EQ(Position(form2, "UpDown4"), 5);
    EXPECT_DOUBLE_EQ(ModelNumber(form2, "DeclinationError"), 0.5 * DegreesToRadians);
    // An error in the declination tilts the dish by the same angle in each direction of the mount,
    // so the three deviations must equal the error itself, both in the boxes and in the model.
    for (int i = 0; i < 3; ++i) {
        const std::string edit = "EditReper" + std::to_string(i + 1);
        EXPECT_EQ(ControlText(form2, edit.c_str()), "0,5") << edit;
        EXPECT_NEAR(ModelNumber(form2, "ReferenceDeviation", i), 0.5 * DegreesToRadians, 1e-12) << edit;
    }
    // The flag tells which side was computed last: true when the deviations come from the errors,
    // false when the errors were recovered from the deviations.
    EXPECT_TRUE(form2["model"].toObject()["PlotFromErrors"].toBool());
    // The window was opened as its button opens it: the geometry is the main window's.
    EXPECT_EQ(ControlText(form2, "LabelReper2"), "от 28,2 В.д.");
    EXPECT_TRUE(MessageTexts(report).isEmpty());
}

TEST(ErrorWindowOptions, EqualReferenceDeviationsGiveBackTheDeclinationErrorAlone) {
    // The reverse of the case above: three equal deviations of 0.5° must be recovered as a
    // declination error of 0.5° and nothing else. The tolerance of 1e-7 degrees allows for the
    // solver's remaining error.
    const QJsonObject form2 = Form2Of(JsonReportOf({"--reference=0.5,0.5,0.5"}, Russian));
    EXPECT_NEAR(ModelNumber(form2, "DeclinationError") / DegreesToRadians, 0.5, 1e-7);
    EXPECT_NEAR(ModelNumber(form2, "AxisElevationError") / DegreesToRadians, 0.0, 1e-7);
    EXPECT_NEAR(ModelNumber(form2, "AxisAzimuthError") / DegreesToRadians, 0.0, 1e-7);
    EXPECT_EQ(ControlText(form2, "Edit4"), "0,5");
    // The boxes show a plain 0, so the tiny remainders that the model may keep do not reach the
    // text.
    EXPECT_EQ(ControlText(form2, "Edit2"), "0");
    EXPECT_EQ(ControlText(form2, "Edit3"), "0");
    EXPECT_EQ(ControlText(form2, "EditReper3"), "0,5");
    EXPECT_FALSE(form2["model"].toObject()["PlotFromErrors"].toBool());
}

TEST(ErrorWindowOptions, AreAppliedInTheirOwnOrderWhateverTheOrderGiven) {
    // Errors first, then the reference deviations: the recovery has the last word.
    const QJsonObject given = Form2Of(JsonReportOf({"--reference=0.3,0.3,0.3", "--errors=0,1,1,0"}));
    // The whole models are compared, so no trace of the order on the command line may remain. The
    // errors 1 and 1 are overwritten by the recovery, which leaves a declination error of 0.3.
    const QJsonObject ordered = Form2Of(JsonReportOf({"--errors=0,1,1,0", "--reference=0.3,0.3,0.3"}));
    EXPECT_EQ(given["model"], ordered["model"]);
    EXPECT_FALSE(given["model"].toObject()["PlotFromErrors"].toBool());
    EXPECT_NEAR(ModelNumber(given, "DeclinationError") / DegreesToRadians, 0.3, 1e-7);
}

// An option as typed, the step it must lead to, and the largest position that the up-downs then
// allow.
struct StepCase {
    const char* option;
    double step;
    int upDownMax; // of every up-down: 30 degrees in notches, within 16 bits
};

// googletest finds this function by argument-dependent lookup and prints the option in its
// messages; without it a failing case would show the bytes of the structure.
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.option;
}

class StepOptionTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepOptionTest, FollowsTheStepBoxRules) {
    const QJsonObject report = JsonReportOf({GetParam().option, "--errors=0,0,0,0"});
    const QJsonObject form2 = Form2Of(report);
    // Compared exactly: the step must be the double that the option's text denotes, with 0
    // replaced by 1e-7.
    EXPECT_EQ(ModelNumber(form2, "SliderStep"), GetParam().step);
    // The range is 30° over the step: 3000 notches at 0.01 and 3 at 10. At 1e-7 that would be 300
    // million, so the limit of 32767 applies. One up-down of the errors and one of the reference
    // deviations are looked at.
    for (const char* upDown : {"UpDown1", "UpDownReper3"})
        EXPECT_EQ(form2["controls"].toObject()[upDown].toObject()["max"].toInt(), GetParam().upDownMax);
    EXPECT_TRUE(MessageTexts(report).isEmpty());
}

// The two ends of the range are among the cases: 0, which stands for the smallest step, and 10,
// which is still accepted. A leading plus sign is allowed.
INSTANTIATE_TEST_SUITE_P(Steps, StepOptionTest,
                         ::testing::Values(StepCase{"--step=0", 1e-7, 32767}, StepCase{"--step=10", 10, 3},
                                           StepCase{"--step=0.01", 0.01, 3000},
                                           StepCase{"--step=+1", 1, 30}));

TEST(ErrorWindowOptions, AStepOutsideTheRangeEndsTheRunWithTheDesignedMessage) {
    // The last value lies just above 10, so the limit is checked closely and not by a large number
    // alone.
    for (const char* option : {"--step=12", "--step=-0.5", "--step=10.000001"}) {
        const ProgramRun run = RunHelvarin({"--report=json", option}, RussianWords);
        EXPECT_EQ(run.exitCode, 2) << option;
        EXPECT_TRUE(run.out.isEmpty()) << option;
        // The text comes in the chosen language, in the words of the window's own message.
        EXPECT_TRUE(run.err.contains("Число должно быть больше 0 и меньше 10")) << run.err.toStdString();
    }
}

// 1e-7 is the smallest step (what a typed 0 gives); the box would take a
// smaller one, an option does not.
TEST(ErrorWindowOptions, AStepBelowTheSmallestEndsTheRunAndSaysWhichIsTheSmallest) {
    // The step under test must be the first of each list, because the expected message is built
    // from front(). The last case adds --errors to a step so small that a double holds it with
    // reduced precision.
    for (const QStringList& arguments :
         QList<QStringList>{{"--step=1e-08"}, {"--step=9.99e-08"}, {"--step=1e-310", "--errors=0,0,0,0.5"}}) {
        const ProgramRun run = RunHelvarin(QStringList{"--report"} + arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(Told(run),
                  QStringList{"helvarin: " + arguments.front() + ": the smallest step is 1e-07 (0 gives it too)"})
            << run.err.toStdString();
    }
    // The bound itself is allowed: 1e-7 typed out succeeds, while the slightly smaller 9.99e-08
    // above does not.
    EXPECT_EQ(RunHelvarin({"--report", "--step=1e-7"}).exitCode, 0);
}

TEST(ErrorWindowOptions, ThresholdsGoThroughTheThresholdRules) {
    // The model keeps the thresholds as cosines, which fall as the angle grows: 0.5° gives 0.99996
    // and 2° gives 0.99939. The green limit, the smaller angle, thus has the larger cosine.
    const QJsonObject taken = JsonReportOf({"--thresholds=0.5,2"}, Russian);
    const QJsonObject form2 = Form2Of(taken);
    EXPECT_DOUBLE_EQ(ModelNumber(form2, "GreenZoneCos"), std::cos(0.5 * 0.017453292519943295));
    EXPECT_DOUBLE_EQ(ModelNumber(form2, "PinkZoneCos"), std::cos(2 * 0.017453292519943295));
    // The labels repeat the thresholds with two decimals and the locale's comma, so they must be
    // rewritten when the options change them.
    EXPECT_EQ(ControlText(form2, "Label7"), "Более 0,50° и менее");
    EXPECT_EQ(ControlText(form2, "Label8"), "Более 2,00°");
    EXPECT_TRUE(MessageTexts(taken).isEmpty());

    // Thresholds the window refuses (its rules correct them with a message)
    // end the run with that message.
    for (const char* option : {"--thresholds=2,1", "--thresholds=0.5,0.1", "--thresholds=-1,1"}) {
        // The refused pairs are a green limit above the pink one, in two forms, and a negative
        // limit.
        const ProgramRun run = RunHelvarin({"--report=json", option});
        EXPECT_EQ(run.exitCode, 2) << option;
        EXPECT_TRUE(run.out.isEmpty()) << option;
        // The message must begin a line, but it need not be the first: the text is looked for at
        // the very start or after a line break, in case a library has written something before it.
        EXPECT_TRUE(run.err.contains(QString("\nhelvarin: ") + option + ": ") ||
                    run.err.startsWith(QString("helvarin: ") + option + ": "))
            << run.err.toStdString();
    }
    EXPECT_TRUE(RunHelvarin({"--report", "--thresholds=2,1"}, RussianWords)
                    .err.contains("Для дальнейшего увеличения зеленой зоны сначала увеличьте розовую зону."));

    // One it corrects silently is taken as corrected, and the correction named.
    const ProgramRun capped = RunHelvarin({"--report=json", "--thresholds=1,500"});
    // An upper threshold of 500° is brought down to 180 and the run goes on, unlike the pairs
    // above, so the note on standard error is what tells the user.
    EXPECT_EQ(capped.exitCode, 0);
    EXPECT_TRUE(capped.err.contains("--thresholds=1,500: taken as 1,180")) << capped.err.toStdString();
}

TEST(ErrorWindowOptions, ErrorsAndDeviationsStayWithinTheUpDownsReach) {
    // The reach is the smaller of 30° and 32767 notches of the step. At a step of 0, taken as
    // 1e-7, that is 0.0032767°, which passes while 0.01 fails; at 0.1 the limit is 30, so 30
    // passes and 30.0001 fails.
    const struct {
        const char* step;
        const char* values;
        int exitCode;
    } cases[] = {
        {"--step=0.1", "--errors=1e300,0,0,0", 2},  {"--step=0.1", "--errors=0,0,0,30.0001", 2},
        {"--step=0.1", "--errors=-30,0,0,30", 0},   {"--step=0.1", "--reference=0,31,0", 2},
        {"--step=0", "--errors=0,0,0,0.0032767", 0}, {"--step=0", "--errors=0,0,0,0.01", 2},
        // The lower end as the upper, and no value too large to be refused.
        {"--step=0.1", "--errors=0,-30.0001,0,0", 2}, {"--step=0.1", "--reference=0,0,-31", 2},
        {"--step=0", "--errors=0,0,-0.01,0", 2},      {"--step=0.1", "--errors=1e308,0,0,0", 2},
        {"--step=0.1", "--errors=-1e308,0,0,0", 2},   {"--step=0.1", "--reference=1e308,0,0", 2},
        {"--step=0.1", "--reference=0,-1.7e308,0", 2}, {"--step=1", "--errors=1e307,0,0,0", 2},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunHelvarin({"--report", c.step, c.values});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.step << " " << c.values << "\n" << run.err.toStdString();
        // The reason is asked for only where the run is refused; the accepted cases are settled by
        // their exit code.
        if (c.exitCode == 2) {
            EXPECT_TRUE(run.out.isEmpty());
            EXPECT_TRUE(run.err.contains("beyond the up-downs' reach")) << run.err.toStdString();
        }
    }
}

TEST(ErrorWindowOptions, PlotAloneWritesThePictureAndNothingElse) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString plain = folder.filePath("plain.png");
    const QString tilted = folder.filePath("tilted.png");
    // With --plot alone the program makes no report, so standard output stays empty; the file is
    // the whole result.
    const ProgramRun run = RunHelvarin({"--plot=" + plain});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    const QImage picture(plain, "PNG");
    // The size in pixels is fixed, and the comparison also fails when the file could not be read
    // as a PNG, because such an image has no size.
    EXPECT_EQ(picture.size(), QSize(521, 313));

    // The plot is saved after the other options: a large error changes it.
    EXPECT_EQ(RunHelvarin({"--errors=0,0,5,0", "--plot=" + tilted}).exitCode, 0);
    // Equal size with different contents shows that the error was applied before the picture was
    // drawn, and that it is the curve that changed and not the frame.
    const QImage changed(tilted, "PNG");
    EXPECT_EQ(changed.size(), picture.size());
    EXPECT_NE(changed, picture);
}

TEST(ErrorWindowOptions, APlotThatCannotBeWrittenFailsTheRun) {
    // A missing folder, and a device that is always full.
    for (const QString file : {"/nonexistent-folder/plot.png", "/dev/full"}) {
        // /dev/full accepts being opened and then fails each write with "no space left", so it
        // tests the writing itself, while the missing folder tests the opening.
        const ProgramRun run = RunHelvarin({"--plot=" + file});
        // Exit code 1 and not 2: the option is well formed, and the failure belongs to the system.
        EXPECT_EQ(run.exitCode, 1) << file.toStdString();
        EXPECT_TRUE(run.err.contains("cannot write the plot to '" + file + "': ")) << run.err.toStdString();
    }
    // A program that writes a temporary file and renames it over the target would put a plain file
    // in the device's place where it has the rights to do so.
    EXPECT_TRUE(QFileInfo("/dev/full").isReadable() && !QFileInfo("/dev/full").isFile())
        << "the device itself must never be replaced by a file";
}

TEST(ErrorWindowOptions, AFailedPlotNeverReplacesAGoodOne) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("arc.png");
    // The first run makes the good picture that the second, failing run is aimed at.
    ASSERT_EQ(RunHelvarin({"--plot=" + file}).exitCode, 0);
    QFile good(file);
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray before = good.readAll();
    good.close();
    // The picture must be larger than the 4 KiB limit used below; a smaller one would fit, the
    // second run would succeed and nothing would be tested.
    ASSERT_GT(before.size(), 4096);

    // A disk that fills up after 4 KiB: the file-size limit makes every write
    // beyond it fail (its signal ignored, as a full disk raises none).
    QProcess shell;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "C");
    shell.setProcessEnvironment(env);
    // bash counts the limit in units of 1024 bytes, so 4 means 4096. Ignoring the signal turns the
    // overrun into a failed write instead of a killed process. The program arrives as $0 and the
    // file as $1, which needs no quoting of paths, and exec makes the exit code the program's own.
    shell.start("/bin/bash", {"-c", "ulimit -f 4; trap '' XFSZ; exec \"$0\" --errors=0,0,5,0 --plot=\"$1\"",
                              HELVARIN_EXECUTABLE, file});
    // Two minutes at most, so a run that hangs fails the test and does not block the suite.
    ASSERT_TRUE(shell.waitForFinished(120000));
    EXPECT_EQ(shell.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(shell.readAllStandardError()).contains("cannot write the plot"));
    // The file is opened anew by its name, so the comparison would see a file that had been
    // renamed over the old one. The errors given to the second run would also make a different
    // picture.
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    EXPECT_EQ(good.readAll(), before) << "the good picture was replaced";
    // The listing of the folder must hold the picture and nothing beside it, which shows that a
    // partly written file is removed after a failure.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"arc.png"}) << "a temporary file was left";
}

TEST(ErrorWindowOptions, NoAxisNoErrorWindow) {
    // The second satellite stands at 28.2 by default, so the first one placed there coincides with
    // it and no axis can be found. A plain report still works in that state, but the error window
    // has nothing to start from.
    const ProgramRun run = RunHelvarin({"--report=json", "s1=28.2", "--errors=0,0,0,0.5"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains("no mount axis")) << run.err.toStdString();
}

TEST(ErrorWindowOptions, MalformedValuesAreUsageErrors) {
    // Numbers in options are stricter than in presets: no blanks, no hexadecimal, no infinity, no
    // overflow. A comma separates values here, so --step=0,5 is two numbers and not one half.
    // Empty places, as in 1,,2,3 or a comma at the end, are not read as zeros.
    for (const char* option :
         {"--errors=1,2,3", "--errors=1,2,3,4,5", "--errors=1,,2,3", "--step=0,5", "--step=nan", "--step=inf",
          "--step=1e999", "--step=", "--step", "--thresholds=0x1,2", "--reference= 1,2,3",
          "--reference=1,2,3,", "--plot=", "--plot"}) {
        const ProgramRun run = RunHelvarin({"--report", option});
        EXPECT_EQ(run.exitCode, 2) << option;
        EXPECT_TRUE(run.out.isEmpty()) << option;
        // Just the opening quote and the option are compared, so the same check fits options with
        // and without a value.
        EXPECT_TRUE(run.err.contains(QString("'") + option)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("Usage: helvarin")) << option;
    }
}

TEST(ErrorWindowOptions, TheReportHoldsTheErrorWindowInTheShapeOfTheMainWindow) {
    const QJsonObject form2 = Form2Of(JsonReportOf({}));
    EXPECT_EQ(KeysOf(form2), Names({"model", "controls"}));
    const QJsonObject model = form2["model"].toObject();
    EXPECT_EQ(KeysOf(model), Names({"MastTilt", "SliderStep", "AxisElevationError", "AxisAzimuthError",
                                    "DeclinationError", "GreenZoneCos", "PinkZoneCos", "ReferenceDeviation",
                                    "PlotFromErrors", "SimulationRefused", "AxisDir", "SitePos", "SatLongitude",
                                    "SatDir"}));
    // The window works with the same three satellites as the main one, so its deviations and
    // directions come in threes.
    EXPECT_EQ(model["ReferenceDeviation"].toArray().size(), 3);
    EXPECT_EQ(model["SatDir"].toArray().size(), 3);
    // Never opened: the window as it was made.
    EXPECT_EQ(model["SliderStep"].toDouble(), 0.1);
    EXPECT_FALSE(model["PlotFromErrors"].toBool());
    // The geometry is handed over when the window is opened. Until then the longitudes are zeros
    // and not the main window's 80, 28.2 and -30.
    EXPECT_EQ(model["SatLongitude"].toArray(), (QJsonArray{0, 0, 0}));

    const QJsonObject controls = form2["controls"].toObject();
    // The irregular names are listed and the numbered ones added by the loops below. The upper
    // bounds are therefore part of the expectation: ten labels besides Label11, six edit boxes,
    // four up-downs and three sets for the reference satellites.
    QSet<QString> expected = Names({"ComboBoxTochost", "CheckBox1", "CheckBox2", "CheckBox3", "Label11"});
    for (int i = 1; i <= 10; ++i)
        expected << QString("Label%1").arg(i);
    for (int i = 1; i <= 6; ++i)
        expected << QString("Edit%1").arg(i);
    for (int i = 1; i <= 4; ++i)
        expected << QString("UpDown%1").arg(i);
    for (int i = 1; i <= 3; ++i)
        expected << QString("LabelReper%1").arg(i) << QString("EditReper%1").arg(i)
                 << QString("UpDownReper%1").arg(i);
    EXPECT_EQ(KeysOf(controls), expected);
    // The whole object is compared, so a check box reports its state and nothing else.
    EXPECT_EQ(controls["CheckBox2"].toObject(), (QJsonObject{{"checked", true}}));
    EXPECT_EQ(KeysOf(controls["ComboBoxTochost"].toObject()), Names({"itemIndex", "text"}));
    EXPECT_EQ(KeysOf(controls["UpDownReper1"].toObject()), Names({"position", "min", "max"}));
}

TEST(ErrorWindowOptions, TheTextReportGainsTheErrorWindowSection) {
    const ProgramRun plain = RunHelvarin({"--report"});
    EXPECT_FALSE(plain.out.contains("Поиск ошибок"));

    // The step of 0.01 appears in the report with a comma. The last expected line says that the
    // deviations were computed from the errors, which is what giving --errors alone must lead to.
    const ProgramRun run = RunHelvarin({"--report", "--errors=0,0,0,0.5", "--step=0.01"}, Russian);
    EXPECT_EQ(run.exitCode, 0);
    const QStringList expectedInOrder = {
        "на спутник, от направления на юг",
        "\nПоиск ошибок\n",
        "Шаг движков при установке отклонений: 0,01°\n",
        "Отклонение от дуги: Менее 0,3°; Более 0,30° и менее 1°; Более 1,00°\n",
        "Отклонение ов вертикали стакана в плоскости восток-запад: 0°\n",
        "Отклонение угла оси вращения (ула места): 0°\n",
        "Отклонение направления оси от направления на Юг в напрвлении восток - запад: 0°\n",
        "Отклонение угла между направлением на орбину спутников и осью вращения: 0,5°\n",
        "Отклонение от реперного спутника 80 В.д.: 0,5°\n",
        "от 28,2 В.д.: 0,5°\n",
        "от 30 З.д.: 0,5°\n",
        "(отклонения от реперных спутников рассчитаны по ошибкам установки)\n",
    };
    // The first expected text is the last heading of the main report, so the search also proves
    // that this section comes after it.
    qsizetype at = 0;
    for (const QString& text : expectedInOrder) {
        const qsizetype found = run.out.indexOf(text, at);
        EXPECT_GE(found, at) << text.toStdString() << "\nin\n" << run.out.toStdString();
        at = std::max(at, found);
    }
}

// Errors too large for the mount: the solver's own message stays, and the
// report says in plain words that no simulation was made and what to do,
// instead of claiming the deviations come from these errors.
TEST(ErrorWindowOptions, ASimulationNotMadeSaysWhyInTheTextReport) {
    // The exit code stays 0 although the simulation was refused: the arguments were well formed
    // and the rest of the report is valid.
    const ProgramRun run = RunHelvarin({"--report", "--lang=en", "--errors=-19.7,-19.1,2.3,-15.2"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains("\n(Not simulated: these errors are too large for the mount to be formed; lower "
                                 "them. The deviations at the reference satellites are left as they were.)\n"))
        << run.out.toStdString();
    // The usual closing sentence about where the deviations come from must give way to the
    // explanation; both together would contradict each other.
    EXPECT_FALSE(run.out.contains("computed from the installation errors"));
    EXPECT_TRUE(run.out.contains("Look for a bug in the code."));
}

} // namespace

// --- the language ----------------------------------------------------------------

namespace {

// Tests for the Unicode block U+0400 to U+04FF, which holds the Russian alphabet. One such letter
// anywhere is enough.
bool HasCyrillic(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF)
            return true;
    }
    return false;
}

// Every text in a JSON value, with where it stands.
void CollectTexts(const QJsonValue& value, const QString& at, QStringList& out) {
    // Goes down through arrays and objects. Numbers, truth values and nulls add nothing. Each text
    // is stored with its path, for example "report.Form1.controls.Edit1.text: 80", so a failure
    // names the control, and a Russian key on the way to a text is found along with it.
    if (value.isString()) {
        out << at + ": " + value.toString();
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            CollectTexts(array.at(i), at + "[" + QString::number(i) + "]", out);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            CollectTexts(it.value(), at + "." + it.key(), out);
    }
}

// Keeps the texts with at least one Cyrillic letter, together with their paths, so that a failure
// can list the offenders.
QStringList CyrillicTexts(const QStringList& texts) {
    QStringList found;
    for (const QString& text : texts) {
        if (HasCyrillic(text))
            found << text;
    }
    return found;
}

// The runs that show the most texts: the start-up, no axis, satellites below
// the horizon, the error window simulating and recovering, a failed
// simulation's and a coplanar recovery's messages.
const QList<QStringList> TextfulRuns = {
    {},
    {"s1=28,2", "s2=28.2"},
    {"s1=170", "s2=180", "s3=-170"},
    {"--errors=0.5,0.3,-0.2,0.1", "--step=0.01"},
    {"--reference=0.5,-0.3,0.2"},
    {"--errors=30,-30,0,0"},
    {"b=0", "--reference=0,0,0.1"},
};

} // namespace

TEST(Language, InEnglishNoTextOfTheReportsIsRussian) {
    for (const QStringList& presets : TextfulRuns) {
        // The language is given as an option, so the result does not depend on the locale of the
        // machine that runs the tests.
        const QJsonObject report = JsonReportOf(QStringList{"--lang=en"} + presets);
        QStringList texts;
        CollectTexts(report, "report", texts);
        // The satellites' names are Latin already; the rows are checked all the same.
        EXPECT_TRUE(CyrillicTexts(texts).isEmpty()) << presets.join(' ').toStdString() << ":\n"
                                                    << CyrillicTexts(texts).join('\n').toStdString();
        // The text report is a rendering of its own with its own phrases, so a complete JSON
        // report says nothing about its translation. Standard error is checked as well, for the
        // notes and warnings.
        const ProgramRun text = RunHelvarin(QStringList{"--lang=en", "--report"} + presets);
        EXPECT_FALSE(HasCyrillic(text.out)) << text.out.toStdString();
        EXPECT_FALSE(HasCyrillic(text.err)) << text.err.toStdString();
    }
    // Help and error messages do not appear in a successful report, so they get their own runs:
    // the help, an unknown option, a malformed value and an ignored parameter. The exit codes
    // differ between them and are not looked at.
    for (const QStringList& arguments : QList<QStringList>{{"--help"}, {"--bogus"}, {"--step=x"}, {"-report"}}) {
        const ProgramRun run = RunHelvarin(QStringList{"--lang=en", "--report"} + arguments);
        EXPECT_FALSE(HasCyrillic(run.out + run.err)) << (run.out + run.err).toStdString();
    }
}

TEST(Language, TheLocaleChoosesAndTheOptionOverrides) {
    const QString english = "Cone angle: 83°10'52\" (declination: 6°49'8\")";
    const QString russian = "Угол конуса: 83°10'52\" (диклинации:6°49'8\")";
    const struct {
        // The cases show the precedence: --lang beats the environment, LANGUAGE beats the language
        // of LC_ALL, and a language the program does not have, such as German, falls back to
        // English.
        QList<QPair<QString, QString>> environment;
        QStringList options;
        QString text;
    } cases[] = {
        {{{"LC_ALL", "en_US.UTF-8"}}, {}, english},
        {{{"LC_ALL", "ru_RU.UTF-8"}}, {}, russian},
        {{{"LC_ALL", "de_DE.UTF-8"}}, {}, english},
        {{{"LC_ALL", "C"}}, {}, english},
        {{{"LC_ALL", "C"}, {"LANGUAGE", "ru"}}, {}, russian},
        {{{"LC_ALL", "ru_RU.UTF-8"}}, {"--lang=en"}, english},
        {{{"LC_ALL", "en_US.UTF-8"}}, {"--lang=ru"}, russian},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunHelvarin(QStringList{"--report"} + c.options, c.environment);
        // The line breaks on both sides ask for the complete line, so a leftover from the other
        // language before or after it would fail.
        EXPECT_TRUE(run.out.contains("\n" + c.text + "\n")) << c.options.join(' ').toStdString() << "\n"
                                                            << run.out.toStdString();
    }
    // The numbers keep the locale's separator in either language.
    EXPECT_TRUE(RunHelvarin({"--report", "--lang=en"}, Russian).out.contains("X=-0,0102"));
    // Russian words with a decimal point: the option changes the language and leaves the locale's
    // separator alone.
    EXPECT_TRUE(RunHelvarin({"--report", "--lang=ru"}, {{"LC_ALL", "en_US.UTF-8"}}).out.contains("X=-0.0102"));

    const ProgramRun unknown = RunHelvarin({"--lang=de", "--report"});
    // An unsupported language in the locale falls back to English, but as an option it is a
    // mistake and ends the run.
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains("'--lang=de': the language is ru or en")) << unknown.err.toStdString();
}

TEST(Language, SwitchingItChangesNoNumber) {
    for (const QStringList& presets : TextfulRuns) {
        const QJsonObject russian = JsonReportOf(QStringList{"--lang=ru"} + presets);
        const QJsonObject english = JsonReportOf(QStringList{"--lang=en"} + presets);
        for (const char* form : {"Form1", "Form2"}) {
            // The models are compared as whole objects, exactly and without a tolerance, since the
            // language must not enter the computation at all.
            EXPECT_EQ(russian[form].toObject()["model"], english[form].toObject()["model"]) << form;
            const QJsonObject ru = russian[form].toObject()["controls"].toObject();
            const QJsonObject en = english[form].toObject()["controls"].toObject();
            EXPECT_EQ(ru.keys(), en.keys()) << form;
            // Texts are left out of the comparison, as they are translated. A control that lacks
            // one of the fields lacks it in both reports, and two missing values compare equal, so
            // one list serves each kind of control.
            for (const QString& name : ru.keys()) {
                for (const char* field : {"position", "min", "max", "itemIndex", "checked", "visible"})
                    EXPECT_EQ(ru[name].toObject()[field], en[name].toObject()[field]) << form << " " << name.toStdString();
            }
        }
        // The texts of the messages differ between the languages, so their number is what can be
        // compared.
        EXPECT_EQ(russian["messages"].toArray().size(), english["messages"].toArray().size());
    }
}

// --- the field sheet ---------------------------------------------------------------

namespace {

double SheetNumber(const QJsonObject& sheet, const char* key) {
    return sheet[key].toDouble();
}

} // namespace

// The "Sheet" object: its keys exactly, the model's angles in degrees (checked
// against an independent computation of the same definitions to 1e-8 degrees),
// the magnetic declination of WMM2025 at the site on the date.
TEST(SheetReport, TheJsonReportHoldsTheSheetsAnglesInDegrees) {
    // A fixed date, because the magnetic declination drifts with time and its expected value would
    // otherwise go out of date.
    const QJsonObject report = JsonReportOf({"--date=2026-12-16"});
    const QJsonObject sheet = report["Sheet"].toObject();
    EXPECT_EQ(KeysOf(sheet), Names({"Date", "MagneticModel", "MagneticDeclination", "ConeAngle", "Declination",
                                    "AxisElevation", "AxisToPolar", "ClassicDeclination", "ClassicAxisElevation",
                                    "Satellites"}));
    EXPECT_EQ(sheet["Date"].toString(), "2026-12-16");
    EXPECT_EQ(sheet["MagneticModel"].toString(), "WMM2025");
    // Given in degrees with east positive. The tolerance of 0.005 is far wider than for the angles
    // below, and it lets a value printed with two decimals still agree.
    EXPECT_NEAR(SheetNumber(sheet, "MagneticDeclination"), 8.8616, 0.005);
    const double radToDeg = 180 / 3.14159265358979323846;
    // The model holds the cone angle in radians and the sheet in degrees; it must be the same
    // number converted and not a second computation.
    EXPECT_NEAR(SheetNumber(sheet, "ConeAngle"), report["Form1"].toObject()["model"].toObject()["ConeAngle"].toDouble() * radToDeg,
                1e-12);
    // Cone angle and declination are complements: 83.181070566 + 6.818929434 = 90.
    const struct {
        const char* key;
        double value;
    } mount[] = {{"ConeAngle", 83.181070566}, {"Declination", 6.818929434},  {"AxisElevation", 52.774774373},
                 {"AxisToPolar", 0.674775316}, {"ClassicDeclination", 7.493732076}, {"ClassicAxisElevation", 52.1}};
    for (const auto& m : mount)
        EXPECT_NEAR(SheetNumber(sheet, m.key), m.value, 1e-8) << m.key;

    const QJsonArray satellites = sheet["Satellites"].toArray();
    ASSERT_EQ(satellites.size(), 3);
    const struct {
        // The difference is the USALS rotation less the mount's own: 55.014694292 - 54.946650555 =
        // 0.068043737 for the first satellite. Rotations are positive towards the east, while
        // azimuths run clockwise from north, so the eastern satellite has 122.9 and the western
        // one 244.9.
        double longitude, rotation, elevation, azimuth, skew, offset, usals, difference;
    } expected[] = {
        {80.0, 54.946650555, 14.504681958, 122.903213845, -31.322357305, 0.571331015, 55.014694292, 0.068043737},
        {28.2, -1.266013081, 30.396532987, 181.457267299, 0.902828859, 0.0, -1.267751840, -0.001738759},
        {-30.0, -64.070923026, 9.676917793, 244.939540678, 34.109407099, -0.597153662, -64.145048427, -0.074125402},
    };
    // The order of the satellites is that of the main window, left, centre and right, and the
    // expected rows follow it.
    for (int i = 0; i < 3; ++i) {
        const QJsonObject s = satellites.at(i).toObject();
        const auto& e = expected[i];
        EXPECT_EQ(KeysOf(s), Names({"Longitude", "Rotation", "Elevation", "AzimuthTrue", "AzimuthMagnetic",
                                    "FixedDishSkew", "PolarizationOffset", "UsalsRotation", "UsalsDifference",
                                    "AboveHorizon"}));
        EXPECT_EQ(s["Longitude"].toDouble(), e.longitude);
        EXPECT_NEAR(s["Rotation"].toDouble(), e.rotation, 1e-8) << i;
        EXPECT_NEAR(s["Elevation"].toDouble(), e.elevation, 1e-8) << i;
        EXPECT_NEAR(s["AzimuthTrue"].toDouble(), e.azimuth, 1e-8) << i;
        // A compass reads the true azimuth less the declination: 122.903 - 8.862 = 114.042 for the
        // first satellite.
        EXPECT_NEAR(s["AzimuthMagnetic"].toDouble(),
                    s["AzimuthTrue"].toDouble() - SheetNumber(sheet, "MagneticDeclination"), 1e-9) << i;
        EXPECT_NEAR(s["FixedDishSkew"].toDouble(), e.skew, 1e-8) << i;
        EXPECT_NEAR(s["PolarizationOffset"].toDouble(), e.offset, 1e-8) << i;
        EXPECT_NEAR(s["UsalsRotation"].toDouble(), e.usals, 1e-8) << i;
        EXPECT_NEAR(s["UsalsDifference"].toDouble(), e.difference, 1e-8) << i;
        EXPECT_TRUE(s["AboveHorizon"].toBool()) << i;
    }
}

// The sheet shows both declinations as the dish's tilt towards the equator;
// the report keeps the classic one signed with the latitude.
TEST(SheetReport, TheClassicDeclinationKeepsItsSignSouthOfTheEquator) {
    const QJsonObject sheet = JsonReportOf({"--date=2026-12-16", "b=-33,55", "l=18,25"})["Sheet"].toObject();
    // Negative here and positive in the next line, for the same site: the classic value follows
    // the sign of the latitude, and the other one does not.
    EXPECT_NEAR(SheetNumber(sheet, "ClassicDeclination"), -5.51, 0.005);
    EXPECT_NEAR(SheetNumber(sheet, "Declination"), 4.84, 0.005);
}

TEST(SheetReport, WithoutAnAxisTheMountValuesAreNull) {
    // The first satellite is put on the second one, at 28.2, so there is no axis. The report still
    // succeeds, and the values that need an axis must be null and not zero, which would read as a
    // real angle.
    const QJsonObject sheet = JsonReportOf({"s1=28,2", "--date=2026-12-16"})["Sheet"].toObject();
    for (const char* key : {"ConeAngle", "Declination", "AxisElevation", "AxisToPolar"})
        EXPECT_TRUE(sheet[key].isNull()) << key;
    // This value depends on the site alone and so stays a number.
    EXPECT_TRUE(sheet["ClassicDeclination"].isDouble());
    for (const QJsonValue& value : sheet["Satellites"].toArray()) {
        const QJsonObject s = value.toObject();
        // These three describe the turning of the mount, or compare something with it, so they
        // vanish together with the axis.
        for (const char* key : {"Rotation", "PolarizationOffset", "UsalsDifference"})
            EXPECT_TRUE(s[key].isNull()) << key;
        // These depend on the site, the satellite and the magnetic field, and remain available for
        // a fixed dish.
        for (const char* key : {"Elevation", "AzimuthTrue", "AzimuthMagnetic", "FixedDishSkew", "UsalsRotation"})
            EXPECT_TRUE(s[key].isDouble()) << key;
    }
    // Today's date by default.
    EXPECT_EQ(JsonReportOf({})["Sheet"].toObject()["Date"].toString(),
              QDate::currentDate().toString(Qt::ISODate));
}

TEST(SheetReport, TheSheetOptionWritesAOnePagePdf) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("sheet.pdf");
    const ProgramRun run = RunHelvarin({"--sheet=" + file, "--date=2026-12-16"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The five bytes that begin a PDF show that the file has the format its option promises; its
    // date is fixed as for the reports.
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));

    // The device opens and then refuses the data, which leads to the failure of a write, exit code
    // 1, and not to a usage error.
    const ProgramRun full = RunHelvarin({"--sheet=/dev/full"});
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_TRUE(full.err.contains("cannot write the field sheet to '/dev/full': ")) << full.err.toStdString();

    // Beside the wrong formats and the empty values there are dates in the right form that no
    // calendar has, such as the 30th of February.
    for (const char* option : {"--date=2026-13-01", "--date=2026-02-30", "--date=16.12.2026", "--date=", "--sheet="}) {
        const ProgramRun bad = RunHelvarin({"--report", option});
        EXPECT_EQ(bad.exitCode, 2) << option;
        EXPECT_TRUE(bad.out.isEmpty()) << option;
        EXPECT_TRUE(bad.err.contains(QString("'") + option)) << bad.err.toStdString();
    }
    // The years the magnetic model and the sun are used for, and no others.
    for (const char* option : {"--date=0000-01-01", "--date=1899-12-31", "--date=2101-01-01"}) {
        const ProgramRun beyond = RunHelvarin({"--report", option});
        EXPECT_EQ(beyond.exitCode, 2) << option;
        EXPECT_TRUE(beyond.out.isEmpty()) << option;
        // value(0) yields an empty string when nothing was told, so the comparison fails in an
        // orderly way where indexing an empty list would not.
        EXPECT_EQ(Told(beyond).value(0),
                  QString("helvarin: '") + option + "': expected a date from 1900-01-01 to 2100-12-31")
            << beyond.err.toStdString();
    }
    // Both limits belong to the range: the first day of 1900 and the last day of 2100 are
    // accepted, and the days just outside are refused above.
    for (const char* option : {"--date=1900-01-01", "--date=2100-12-31"})
        EXPECT_EQ(RunHelvarin({"--report", option}).exitCode, 0) << option;
    // With a date, the text report holds the sheet too.
    const ProgramRun text = RunHelvarin({"--report", "--date=2026-12-16"});
    // The sheet is not part of a text report by itself; giving a date is what adds it.
    EXPECT_TRUE(text.out.contains("\nField sheet\n")) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains("Compass (magnetic) azimuth")) << text.out.toStdString();
}

// --- what the program writes, and where it reads its data -----------------------

namespace {

// The program run through bash, for what QProcess cannot give it: a standard
// output on a device, a file-size limit, arguments that are no UTF-8. `script`
// gets the program as $0 and runs in `folder`.
ProgramRun RunThroughShell(const QString& script, const QString& folder = QDir::tempPath(),
                           const QList<QPair<QString, QString>>& environment = {}) {
    // Starts from the system's environment with the C locale and without LANGUAGE, which would
    // otherwise choose the language of the messages. The caller's changes come last and win. They
    // are inserted as they are, so a null value here sets an empty variable and does not remove
    // one.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "C");
    env.remove("LANGUAGE");
    for (const auto& [name, value] : environment)
        env.insert(name, value);
    QProcess shell;
    shell.setProcessEnvironment(env);
    shell.setWorkingDirectory(folder);
    // bash takes the first argument after the script as $0, which passes the program's path
    // without quoting it inside the script.
    shell.start("/bin/bash", {"-c", script, HELVARIN_EXECUTABLE});
    return Outcome(shell);
}

// A file that cannot be opened gives empty bytes, so the callers' checks of the contents fail and
// no separate error is needed.
QByteArray FileBytes(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Why the PDF's cross-reference table does not lead to its objects (each
// entry in use to "N 0 obj" at its offset, startxref to the table); empty
// when it does. Readers that find it wrong rebuild it, or give up.
std::string CrossReferenceFault(const QByteArray& pdf) {
    // The last table is the one that counts, so the search runs from the end. The pattern begins
    // with a line break and the 1 steps over it, to the offset of the word itself; without a match
    // the result is -1 + 1 = 0, which the guard below rejects.
    const qsizetype table = pdf.lastIndexOf("\nxref\n") + 1;
    const qsizetype trailer = pdf.indexOf("trailer", table);
    if (table <= 0 || trailer < 0)
        return "no cross-reference table";
    const QByteArray key = "startxref\n";
    // The number after this key is where a reader begins, so it must be the byte offset of the
    // table found above.
    const qsizetype start = pdf.indexOf(key, trailer) + key.size();
    if (pdf.mid(start, pdf.indexOf('\n', start) - start).trimmed().toLongLong() != table)
        return "startxref does not give the table's place";
    // Five bytes skip "xref" and its line break. The line that follows holds the number of the
    // first object and the count of entries; the first is used here, and the table is read as one
    // unbroken run of objects.
    const QList<QByteArray> head = pdf.mid(table + 5, pdf.indexOf('\n', table + 5) - table - 5).split(' ');
    qsizetype entry = pdf.indexOf('\n', table + 5) + 1;
    // An entry takes exactly 20 bytes: ten digits of offset, a blank, five digits of generation, a
    // blank, the letter n or f and two bytes of line end. The bound keeps the last one read in
    // front of the trailer.
    for (int object = head.value(0).toInt(); entry + 20 <= trailer; ++object, entry += 20) {
        // The letter stands at index 17, after 10 + 1 + 5 + 1 bytes. Entries marked f are free and
        // lead to no object.
        if (pdf.at(entry + 17) != 'n')
            continue;
        const QByteArray expected = QByteArray::number(object) + " 0 obj";
        // The first ten bytes of the entry are the offset in decimal, and the object's header must
        // stand at that very byte. A shift of one byte, as a changed length before it would cause,
        // is enough to fail.
        if (pdf.mid(pdf.mid(entry, 10).toLongLong(), expected.size()) != expected)
            return "object " + std::to_string(object) + " is not at its offset";
    }
    return {};
}

} // namespace

TEST(Output, AReportThatCannotBeWrittenFailsTheRunAndSaysWhy) {
    // Each string may hold several words; it is put into the script without quotes, so bash splits
    // it into arguments.
    for (const char* arguments : {"--report", "--report=json", "--report --date=2026-12-16", "--help", "--version"}) {
        // Only standard output goes to the full device, so the error message can still be read
        // from standard error.
        const ProgramRun run = RunThroughShell(QString("exec \"$0\" %1 > /dev/full").arg(arguments));
        EXPECT_EQ(run.exitCode, 1) << arguments;
        // The whole of standard error is compared, which rules out a second message. The system's
        // reason is in English because the helper sets the C locale.
        EXPECT_EQ(run.err, "helvarin: cannot write the report: No space left on device\n") << arguments;
    }
}

TEST(Output, ASheetOnAFullDiskSaysTheSystemsReason) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The disk is full after 4 KiB (the file-size limit, its signal ignored).
    const ProgramRun run =
        RunThroughShell("ulimit -f 4; trap '' XFSZ; exec \"$0\" --sheet=sheet.pdf --date=2026-12-16", folder.path());
    // Code 1 as for the other failures of the system, though the option and the date are valid.
    EXPECT_EQ(run.exitCode, 1);
    // The reason is that of the file-size limit, "File too large", and not of a full disk; it must
    // be passed on as the system gave it.
    EXPECT_EQ(run.err, "helvarin: cannot write the field sheet to 'sheet.pdf': File too large\n");
    // Hidden files are listed too, so a temporary file whose name begins with a dot would be
    // noticed.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(Output, AFileNameThatIsNoUtf8IsRefused) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Qt names files in Unicode: such a name would write a file of another name.
    const struct {
        // Written for bash's $'...' quoting, which turns \xff into a single byte. The backslash is
        // doubled so that the C++ compiler leaves it for the shell.
        const char* arguments;
        // How the name must be shown: bytes that are no UTF-8 appear as \x and two hexadecimal
        // digits, while valid characters stay. In the last case the first accented letter, C3 A9,
        // is kept and the stray E9 is written out.
        const char* shown;
    } cases[] = {
        {"$'--sheet=x\\xff.pdf'", "'--sheet=x\\xFF.pdf'"},
        {"$'--plot=\\xd0plot.png'", "'--plot=\\xD0plot.png'"},
        {"--report $'--sheet=\\xc3\\xa9t\\xe9.pdf'", "'--sheet=\xC3\xA9t\\xE9.pdf'"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunThroughShell(QString("exec \"$0\" %1").arg(c.arguments), folder.path());
        // Treated as a mistake in the arguments, with the usage, before anything is computed or
        // written.
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_TRUE(run.err.startsWith(QString::fromUtf8("helvarin: ") + QString::fromUtf8(c.shown) +
                                       ": the file name is not UTF-8\n"))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("Usage: helvarin")) << c.arguments;
        EXPECT_TRUE(run.out.isEmpty()) << c.arguments;
    }
    // After the refused runs the folder must still be empty; a file under an altered name would be
    // found here. This has to come before the run below, which does write one.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // A name in UTF-8 is written as given.
    const ProgramRun named = RunThroughShell("exec \"$0\" $'--sheet=\\xd0\\xbb.pdf' --date=2026-12-16", folder.path());
    EXPECT_EQ(named.exitCode, 0) << named.err.toStdString();
    // The bytes D0 BB are one Cyrillic letter in UTF-8, and the file must carry exactly that name.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QString::fromUtf8("\xD0\xBB.pdf")});
}

TEST(Output, TheSameSheetGivesTheSameBytes) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Separate runs (each with its own hash seed), in different time zones
    // (the sun's times told in one offset, as the zone would change them).
    // Unfixed, the fonts come in one of two orders, each run as likely as
    // not: twelve runs all alike by chance are one in two thousand.
    QList<QByteArray> sheets;
    // The loop takes the zones in turn, so each one is used for four of the twelve runs.
    const char* zones[] = {"UTC", "Europe/Moscow", "America/Santiago"};
    for (int i = 0; i < 12; ++i) {
        const char* zone = zones[i % 3];
        // The count of sheets so far numbers the file, so no run writes over the result of an
        // earlier one.
        const QString file = folder.filePath(QString("sheet-%1.pdf").arg(sheets.size()));
        // The offset is fixed because the zone would otherwise change the sun's times, and
        // SOURCE_DATE_EPOCH is removed by the null string so that a value set on the build machine
        // cannot enter the file.
        const ProgramRun run = RunHelvarin({"--sheet=" + file, "--date=2026-12-16", "--utc-offset=+02:00", "s2=19.2"},
                                           {{"TZ", zone}, {"SOURCE_DATE_EPOCH", QString()}});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        sheets << FileBytes(file);
        ASSERT_TRUE(sheets.back().startsWith("%PDF-")) << zone;
        // Compared with the first sheet byte by byte; the first run compares with itself and sets
        // the standard.
        EXPECT_EQ(sheets.back(), sheets.front()) << zone << ", run " << i;
        // Equal bytes could still be a damaged file that is the same each time, so the table of
        // offsets is checked in each sheet too.
        EXPECT_EQ(CrossReferenceFault(sheets.back()), "") << zone;
    }
    // Made on the day the sheet is for, unless SOURCE_DATE_EPOCH says otherwise.
    EXPECT_TRUE(sheets.front().contains("/CreationDate (D:20261216000000")) << "the day of the sheet";
    const QString dated = folder.filePath("dated.pdf");
    ASSERT_EQ(RunHelvarin({"--sheet=" + dated, "--date=2026-12-16", "s2=19.2"}, {{"SOURCE_DATE_EPOCH", "1800000000"}})
                  .exitCode,
              0);
    const QByteArray withEpoch = FileBytes(dated);
    // 1800000000 seconds after the start of 1970 is 2027-01-15 08:00:00 UTC, so the variable
    // replaces the date of the sheet as the time of creation.
    EXPECT_TRUE(withEpoch.contains("/CreationDate (D:20270115080000")) << "2027-01-15 08:00:00 UTC";
    // The check is repeated because another creation date also has to leave the offsets of the
    // objects right.
    EXPECT_EQ(CrossReferenceFault(withEpoch), "");
    EXPECT_NE(withEpoch, sheets.front());
}

TEST(InstalledData, TheProgramReadsTheMagneticModelOnlyBesideItself) {
    // The program copied to a folder of its own, as installed elsewhere:
    // bin/helvarin and, where given, share/helvarin/magnetic.
    struct Install {
        const char* what;
        bool withModel;
        bool damaged;
        // Whether the report must hold a number for the declination; otherwise it must not be one.
        bool declination;
    };
    const Install installs[] = {
        {"no model installed (the build folder's is not looked at)", false, false, false},
        {"the model installed", true, false, true},
        {"a damaged model installed", true, true, false},
    };
    // A new folder for each case, so nothing from one installation can be found by the next.
    for (const Install& install : installs) {
        QTemporaryDir prefix;
        ASSERT_TRUE(prefix.isValid());
        ASSERT_TRUE(QDir(prefix.path()).mkpath("bin"));
        const QString program = prefix.filePath("bin/helvarin");
        // The copy keeps the permissions, so it can be run. It must be a copy, as the program
        // looks for the model beside its own place.
        ASSERT_TRUE(QFile::copy(HELVARIN_EXECUTABLE, program));
        if (install.withModel) {
            const QString model = prefix.filePath("share/helvarin/magnetic");
            ASSERT_TRUE(QDir(prefix.path()).mkpath(model));
            // The model consists of two files, the description and the coefficients, and both have
            // to lie in the folder.
            for (const char* name : {"wmm2025.wmm", "wmm2025.wmm.cof"})
                ASSERT_TRUE(QFile::copy(QString(HELVARIN_MAGNETIC_DIR) + "/" + name, model + "/" + name));
            if (install.damaged) {
                QFile cof(model + "/wmm2025.wmm.cof");
                // Opened for reading and writing, which keeps the contents; opening for writing
                // alone would cut the file to nothing and test an empty model instead of a damaged
                // one.
                ASSERT_TRUE(cof.open(QIODevice::ReadWrite));
                // A single byte in the middle of the coefficients is replaced, so the file keeps
                // its length and the damage has to be noticed from the contents.
                ASSERT_TRUE(cof.seek(1000));
                ASSERT_EQ(cof.write("\x7f", 1), 1);
            }
        }
        // RunHelvarin() would start the program in the build folder, so the copy is started
        // directly, again in the C locale.
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LC_ALL", "C");
        process.setProcessEnvironment(env);
        process.start(program, {"--report=json", "--date=2026-12-16"});
        ASSERT_TRUE(process.waitForFinished(120000));
        const QJsonObject sheet = QJsonDocument::fromJson(process.readAllStandardOutput()).object()["Sheet"].toObject();
        // The sheet must be there in each case; a missing or damaged model costs the declination
        // and not the whole report.
        ASSERT_FALSE(sheet.isEmpty()) << install.what;
        EXPECT_EQ(sheet["MagneticDeclination"].isDouble(), install.declination) << install.what;
    }
}

TEST(Program, AHeadlessRunNeedsNoRuntimeFolder) {
    // The null string removes the variables, so the program runs as under a service or a bare
    // shell, without a runtime folder and without a display.
    const QString unset;
    // Where Qt would make its fallback runtime folder (TMPDIR/runtime-USER).
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    // The last run has no arguments at all; without a display it falls back to the text report,
    // which must need the folder as little as the other two.
    for (const QStringList& arguments : {QStringList{"--report"}, QStringList{"--report=json"}, QStringList{}}) {
        const ProgramRun run = RunHelvarin(arguments, {{"XDG_RUNTIME_DIR", unset},
                                                       {"TMPDIR", temporary.path()},
                                                       {"DISPLAY", unset},
                                                       {"WAYLAND_DISPLAY", unset},
                                                       {"QT_QPA_PLATFORM", unset}});
        EXPECT_EQ(run.exitCode, 0) << arguments.join(' ').toStdString();
        EXPECT_FALSE(run.err.contains("XDG_RUNTIME_DIR")) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains("QStandardPaths")) << run.err.toStdString();
        // Hidden entries and folders are included, and the folder is shared by the three runs, so
        // whatever one of them leaves behind fails its own check and the later ones.
        EXPECT_EQ(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList())
            << arguments.join(' ').toStdString();
    }
}

TEST(Program, APlatformThatCannotStartIsToldNotAnAbort) {
    const QString unset;
    // The display check lets a platform the user chose through; Qt's own
    // start then fails, and says so in the program's words, exit code 1.
    const ProgramRun run =
        RunHelvarin({}, {{"DISPLAY", unset}, {"WAYLAND_DISPLAY", unset}, {"QT_QPA_PLATFORM", "no-such-platform"}});
    // An abort inside Qt would end the process by a signal, and no orderly exit code 1 would
    // arrive.
    EXPECT_EQ(run.exitCode, 1) << "not Qt's abort: " << run.err.toStdString();
    // The whole text is compared, so Qt's own lines about missing plugins must not appear beside
    // it.
    EXPECT_EQ(run.err, "helvarin: no window can be opened: the platform 'no-such-platform' did not start; "
                       "'helvarin --report' prints the results as text.\n");
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
}

// --- the sun's local time ----------------------------------------------------------

// The sun's times are told in the system's time zone on the sheet's date
// (Santiago keeps summer time in December, not in June), unless --utc-offset
// gives another; a malformed offset is a bad option in either language.
TEST(SunTime, TheSystemsZoneOnTheSheetsDateUnlessAnOffsetIsGiven) {
    struct Case {
        const char* zone;
        const char* date;
        QStringList options;
        // The offset expected in the report, with a sign and two digits for hours and minutes. An
        // option given as -00:00 comes back as +00:00.
        const char* offset;
    } cases[] = {
        {"UTC", "2026-12-16", {}, "+00:00"},
        {"Asia/Kolkata", "2026-12-16", {}, "+05:30"},
        {"America/Santiago", "2026-12-16", {}, "-03:00"},
        {"America/Santiago", "2027-06-16", {}, "-04:00"},
        {"America/Santiago", "2027-06-16", {"--utc-offset=+09:45"}, "+09:45"},
        {"Asia/Kolkata", "2026-12-16", {"--utc-offset=-00:00"}, "+00:00"},
    };
    for (const Case& c : cases) {
        // The zone comes through TZ, so the machine's own zone has no part in the result. The same
        // zone with two dates gives -03:00 in December and -04:00 in June: the offset belongs to
        // the sheet's date and not to the day of the run.
        const QJsonObject report =
            JsonReportOf(QStringList{QString("--date=%1").arg(c.date)} + c.options, {{"TZ", c.zone}});
        const QJsonObject sun = report["Sun"].toObject();
        EXPECT_EQ(sun["UtcOffset"].toString(), c.offset) << c.zone << " " << c.date;
        // The time at which the sun passes over the second satellite. It begins with the date and
        // ends with the offset, so it must have been converted to the same offset that the report
        // names.
        const QString over = sun["Satellites"].toArray()[1].toObject()["SunOverTime"].toString();
        EXPECT_TRUE(over.startsWith(c.date) && over.endsWith(c.offset)) << over.toStdString();
    }
    // The value 3:00 has no sign and a single digit for the hour, and is refused for its form
    // although three hours lie within the range.
    for (const auto& [language, message] :
         {std::pair{"en", "'--utc-offset=3:00': expected an offset from UTC ±HH:MM, from -14:00 to +14:00"},
          std::pair{"ru", "'--utc-offset=3:00': ожидается смещение от UTC ±ЧЧ:ММ, от -14:00 до +14:00"}}) {
        const ProgramRun run = RunHelvarin({"--report=json", "--utc-offset=3:00", QString("--lang=%1").arg(language)});
        EXPECT_EQ(run.exitCode, 2);
        // The line break after the message makes the first line complete, while the usage may
        // follow it.
        EXPECT_TRUE(run.err.startsWith(QString::fromUtf8("helvarin: ") + QString::fromUtf8(message) + "\n"))
            << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}
