// The helvarin program run as a person or a script runs it: its options, the
// presets passed through to the window, the reports, and the locale's
// decimal separator.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// The program with `arguments`, under the given environment changes; an unset
// value removes the variable.
ProgramRun RunHelvarin(const QStringList& arguments, const QList<QPair<QString, QString>>& environment = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "C");
    for (const auto& [name, value] : environment) {
        if (value.isNull())
            env.remove(name);
        else
            env.insert(name, value);
    }
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(HELVARIN_EXECUTABLE, arguments);
    ProgramRun run;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QJsonObject JsonReportOf(const QStringList& presets) {
    const ProgramRun run = RunHelvarin(QStringList{"--report=json"} + presets);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

QSet<QString> KeysOf(const QJsonObject& object) {
    const QStringList keys = object.keys();
    return {keys.begin(), keys.end()};
}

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
    EXPECT_EQ(version.out, "Helvarin " HELVARIN_VERSION "\n");
}

TEST(Program, UnknownOptionIsAnErrorWithTheUsageOnStandardError) {
    for (const char* option : {"--bogus", "--report=xml", "--"}) {
        const ProgramRun run = RunHelvarin({"s1=13", option});
        EXPECT_EQ(run.exitCode, 2) << option;
        EXPECT_TRUE(run.out.isEmpty()) << option;
        EXPECT_TRUE(run.err.contains(QString("unknown option '") + option + "'")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("Usage: helvarin")) << option;
    }
}

TEST(Program, WithoutADisplayPrintsTheTextReportAndSaysHowToGetTheWindow) {
    const QString unset;
    const ProgramRun run = RunHelvarin(
        {"s2=19.2"}, {{"DISPLAY", unset}, {"WAYLAND_DISPLAY", unset}, {"QT_QPA_PLATFORM", unset}});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains("Угол конуса: ")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("Позиция центрального спутника: 19,2") || run.out.contains(": 19.2"));
    EXPECT_TRUE(run.err.contains("xvfb-run helvarin")) << run.err.toStdString();
}

// --- the JSON report -----------------------------------------------------------

TEST(JsonReport, HasExactlyTheDesignedShape) {
    const QJsonObject report = JsonReportOf({});
    EXPECT_EQ(KeysOf(report), Names({"Form1", "messages"}));
    const QJsonObject form1 = report["Form1"].toObject();
    EXPECT_EQ(KeysOf(form1), Names({"model", "controls"}));
    const QJsonObject model = form1["model"].toObject();
    EXPECT_EQ(KeysOf(model), Names({"ConeAngle", "SiteLatitude", "SiteLongitude", "SatLongitude", "SitePos",
                                    "SatPos", "SatDir", "AxisDir"}));
    EXPECT_EQ(model["SatLongitude"].toArray().size(), 3);
    EXPECT_EQ(model["SitePos"].toArray().size(), 3);
    EXPECT_EQ(model["AxisDir"].toArray().size(), 3);
    for (const char* field : {"SatPos", "SatDir"}) {
        ASSERT_EQ(model[field].toArray().size(), 3) << field;
        for (const QJsonValue& row : model[field].toArray())
            EXPECT_EQ(row.toArray().size(), 3) << field;
    }
    EXPECT_TRUE(report["messages"].toArray().isEmpty());
}

TEST(JsonReport, ListsEveryDesignedControlOfItsKindAndNothingElse) {
    const QJsonObject controls = JsonReportOf({})["Form1"].toObject()["controls"].toObject();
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
    EXPECT_EQ(KeysOf(controls["LabelUgol"].toObject()), Names({"text", "visible"}));
    EXPECT_EQ(KeysOf(controls["Edit1"].toObject()), Names({"text"}));
    EXPECT_EQ(KeysOf(controls["UpDown1"].toObject()), Names({"position", "min", "max"}));
    EXPECT_EQ(KeysOf(controls["ComboBox1"].toObject()), Names({"itemIndex", "text"}));
    EXPECT_EQ(KeysOf(controls["Memo1"].toObject()), Names({"lines"}));
}

TEST(JsonReport, PresetsReachTheWindowAsTheUserWouldApplyThem) {
    const QJsonObject form1 =
        JsonReportOf({"s1=13", "b=-33,55", "L=151,12", "x=5", "S3=abc"})["Form1"].toObject();
    const QJsonObject model = form1["model"].toObject();
    const QJsonObject controls = form1["controls"].toObject();
    EXPECT_EQ(model["SatLongitude"].toArray()[0].toDouble(), 13.0);
    EXPECT_EQ(model["SatLongitude"].toArray()[2].toDouble(), -30.0);
    EXPECT_EQ(controls["Edit1"].toObject()["text"].toString(), "13");
    EXPECT_EQ(controls["UpDown1"].toObject()["position"].toInt(), 130);
    EXPECT_EQ(controls["ComboBox1"].toObject()["itemIndex"].toInt(), 90);
    EXPECT_EQ(controls["UpDownBreadthPlaceGradus"].toObject()["position"].toInt(), -33);
    EXPECT_EQ(controls["UpDownBreadthPlaceMinut"].toObject()["position"].toInt(), 55);
    EXPECT_EQ(controls["EditLongitudePlaceGradus"].toObject()["text"].toString(), "151");
    EXPECT_NEAR(model["SiteLatitude"].toDouble(), -(33 + 55 / 60.0) * 3.14159265358979 / 180, 1e-12);
}

TEST(JsonReport, CoincidingSatellitesShowTheNotDeterminableTextsWithoutAMessage) {
    const QJsonObject report = JsonReportOf({"s1=28,2", "s2=28.2"});
    const QJsonObject controls = report["Form1"].toObject()["controls"].toObject();
    EXPECT_EQ(controls["LabelX0"].toObject()["text"].toString(), "X- не определимо");
    EXPECT_EQ(controls["Memo1"].toObject()["lines"].toArray().at(1).toString(), "");
    EXPECT_TRUE(report["messages"].toArray().isEmpty());
}

TEST(JsonReport, NumbersCarrySeventeenSignificantDigits) {
    const ProgramRun run = RunHelvarin({"--report=json"});
    // 28.2 is not exact in binary; 17 digits show which double it is.
    EXPECT_TRUE(run.out.contains("\"SatLongitude\": [80, 28.199999999999999, -30]")) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains("nan", Qt::CaseInsensitive));
}

// --- the locale's separator -------------------------------------------------------

TEST(TextReport, NumbersFollowTheLocalesDecimalSeparator) {
    const ProgramRun russian = RunHelvarin({"--report"}, {{"LC_ALL", "ru_RU.UTF-8"}});
    const ProgramRun plain = RunHelvarin({"--report"}, {{"LC_ALL", "C"}});
    EXPECT_TRUE(russian.out.contains("\nX=-0,0102")) << russian.out.toStdString();
    EXPECT_TRUE(plain.out.contains("\nX=-0.0102")) << plain.out.toStdString();
    const ProgramRun json = RunHelvarin({"--report=json"}, {{"LC_ALL", "ru_RU.UTF-8"}});
    // The model's numbers stay JSON numbers whatever the locale.
    EXPECT_TRUE(json.out.contains("28.199999999999999")) << json.out.toStdString();
}

TEST(TextReport, ShowsTheStartUpResultsInReadingOrder) {
    const ProgramRun run = RunHelvarin({"--report"});
    EXPECT_EQ(run.exitCode, 0);
    const QStringList expectedInOrder = {
        "Позиция левого спутника: 80,0",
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
        "Лев.    Цент.   Прав.",
        "поворота оси от направления на юг  54°57'  1°16'   64°4'",
        "спутника над горизонтом            14°30'  30°24'  9°41'",
        "на спутник, от направления на юг   57°6'   1°27'   64°56'",
    };
    qsizetype at = 0;
    for (const QString& text : expectedInOrder) {
        const qsizetype found = run.out.indexOf(text, at);
        EXPECT_GE(found, at) << text.toStdString() << "\nin\n" << run.out.toStdString();
        at = std::max(at, found);
    }
    EXPECT_FALSE(run.out.contains("За горизонтом!"));
}

TEST(TextReport, NamesTheSatellitesBeyondTheHorizon) {
    const ProgramRun run = RunHelvarin({"--report", "b=75", "l=29"});
    EXPECT_TRUE(run.out.contains("\nПрав. За горизонтом!\n")) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains("Лев. За горизонтом!"));
}

} // namespace
