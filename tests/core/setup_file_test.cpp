// The setup file: the bytes a state gives whatever the decimal separator, the
// state a file gives back, every kind of bad file refused with a message that
// names the file and what is wrong (and nothing changed), unknown fields kept,
// and a setup merged with the command line's options field by field.
// The texts are the program's own (Russian).
#include "base/number_text.h"
#include "core/startup/command_line.h"
#include "core/program.h"
#include "core/startup/setup_file.h"
#include "program_fixture.h"
#include "tests/support/comma_locale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using SetupFile = ProgramWithForms;

// The coordinates are degrees and minutes written as one number: b=-33.55 is 33°55′ south and
// l=151.12 is 151°12′ east. RoofFile holds the same as separate fields, with the sign on the
// degrees, so a value changed here has to change there too. The name and notes in that file come
// from the arguments of SetupFileText, not from this list.
const std::vector<std::string> RoofArguments{"s1=13",
                                             "s2=19.2",
                                             "s3=-0.8",
                                             "b=-33.55",
                                             "l=151.12",
                                             "--step=0.1",
                                             "--thresholds=0.3,1",
                                             "--errors=0,0,0,0.5",
                                             "--date=2026-12-16"};

// The file of the state RoofArguments give, as every face writes it.
const char* const RoofFile = R"({
  "alignment": {
    "arc": null,
    "band": "Ku",
    "dishDiameterM": 0.9,
    "mastTiltDeg": 0,
    "ratesDegPerTurn": [0, 0, 0],
    "rounds": [],
    "targetLossDb": 0.5
  },
  "date": "2026-12-16",
  "errorWindow": {
    "errors": [0, 0, 0, 0.5],
    "plotFrom": "errors",
    "reference": [0.5, 0.5, 0.5],
    "step": 0.1,
    "thresholds": [0.3, 1]
  },
  "format": "helvarin-setup",
  "name": "Крыша \"Южная\"",
  "notes": "Мачта у трубы\nвторой день",
  "satellites": [13, 19.2, -0.8],
  "site": {
    "latitude": {
      "degrees": -33,
      "minutes": 55
    },
    "longitude": {
      "degrees": 151,
      "minutes": 12
    }
  },
  "version": 1
}
)";

// Only the first occurrence is changed, so the text looked for must pick out its place by itself:
// "minutes": 12 reaches the longitude, "minutes": 55 the latitude. A text that is not found fails
// the test, since the case would otherwise run on an unaltered file.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // EXPECT_NE lets the function go on after a failure, and std::string::replace throws when the
    // position is npos, hence the second check.
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// `count` rounds of the same small deviations, as a file lists them.
std::string Rounds(int count) {
    std::string out;
    // The separator goes before every round but the first, because JSON allows no comma after the
    // last element. A count of 0 gives an empty string, which leaves the list between the brackets
    // empty.
    for (int i = 0; i < count; ++i)
        out += std::string(i ? ", " : "") + R"({"deviationsDeg": [0.1, 0, -0.1], "mastTiltDeg": 0, "utc": ""})";
    return out;
}

// An empty list means that the two reports agree. Comparing the list with an empty one, rather
// than asking for a yes or no, makes a failing test print what differs.
std::vector<std::string> Differences(const Json& a, const Json& b) {
    std::vector<std::string> out;
    ReportDifferences(a, b, "", out);
    return out;
}

TEST_F(SetupFile, AStateIsWrittenAsTheSameBytesWhateverTheDecimalSeparator) {
    for (const char separator : {'.', ','}) {
        // The separator is set before the program is made, so that reading the arguments and
        // writing the file both happen under it. The arguments keep their decimal points in both
        // rounds of the loop.
        SetDecimalSeparator(separator);
        Program program = Made();
        ASSERT_FALSE(program.Start(RoofArguments).refusal);
        EXPECT_EQ(program.SetupFileText("Крыша \"Южная\"", "Мачта у трубы\nвторой день"), RoofFile)
            << separator;
    }
}

// The C library's locale as the desktop sets it for a Russian or German
// user: the file reads and writes the same, and so do the named sites.
TEST_F(SetupFile, UnderADecimalCommaLocaleAFileAndTheNamedSitesReadAndWriteAsEverywhere) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the browser's C library has no locale with a decimal comma";
#endif
    for (const char* name : CommaLocaleNames) {
        CommaLocale locale(name);
        // A locale that is not installed fails the test instead of skipping it; otherwise the test
        // could pass without a decimal comma ever having been in force.
        ASSERT_TRUE(locale.Set()) << name << " is not installed (tools/install-deps test installs it)";
        Program opened = Made();
        ASSERT_EQ(opened.OpenSetup(RoofFile, "roof.helvarin.json"), "") << name;
        // A reader that followed the locale would stop at the point and take 19.2 as 19, so the
        // value is compared exactly.
        EXPECT_EQ(opened.Main().SatLongitude[1], 19.2) << name;
        EXPECT_EQ(opened.SetupFileText("Крыша \"Южная\"", "Мачта у трубы\nвторой день"), RoofFile) << name;

        // The named sites have their own writer and reader, so they make the round trip apart from
        // the setup file: written, read back, then written once more.
        NamedSite site{"Дача", {13, 19.2, -0.8}, {-33, 55}, {151, 12}};
        const auto sites = ReadNamedSites(NamedSitesText({site}));
        ASSERT_TRUE(sites) << name;
        EXPECT_EQ((*sites)[0].satellitesDeg, site.satellitesDeg) << name;
        EXPECT_EQ((*sites)[0].latitude.minutes, 55) << name;
        // With a decimal comma the middle longitude would come out as 19,2, which in a JSON array
        // is two numbers, and the list would hold more than three.
        EXPECT_NE(NamedSitesText(*sites).find("\"satellites\": [13, 19.2, -0.8]"), std::string::npos) << name;
    }
}

TEST_F(SetupFile, AnOpenedFileGivesTheStateItWasWrittenFromAndTheSameFileAgain) {
    Program written = Made();
    ASSERT_FALSE(written.Start(RoofArguments).refusal);
    Program opened = Made();
    // The second program starts with the defaults, so whatever agrees with the first one
    // afterwards must have come from the file.
    ASSERT_FALSE(opened.Start({}).refusal);
    ASSERT_EQ(opened.OpenSetup(RoofFile, "roof.helvarin.json"), "");
    EXPECT_EQ(Differences(written.Report(), opened.Report()), std::vector<std::string>{});
    EXPECT_EQ(opened.SetupFileText("Крыша \"Южная\"", "Мачта у трубы\nвторой день"), RoofFile);
    // Only the name and notes are left here, because the program holds the rest of this file as
    // its own state. Fields it does not know would be listed too, as the test of a later version's
    // fields relies on.
    EXPECT_EQ(opened.OpenedSetup().Dump(false),
              R"({"name":"Крыша \"Южная\"","notes":"Мачта у трубы\nвторой день"})");
    // Start was given no options for the error window, so it is the errorWindow section of the
    // file that opens it.
    EXPECT_TRUE(opened.ErrorWindowOpen());
    EXPECT_EQ(opened.Link(), written.Link());
}

TEST_F(SetupFile, DeviationsThePlotCameFromAreWhatAFileApplies) {
    Program written = Made();
    ASSERT_FALSE(written
                     .Start({"s1=13", "s2=19.2", "s3=-0.8", "b=-33.55", "l=151.12",
                             "--reference=0.2,-0.1,0.3", "--date=2026-12-16"})
                     .refusal);
    const std::string file = written.SetupFileText("", "");
    // The file holds both the errors and the deviations, and plotFrom says which of the two is
    // applied on opening. Here it must name the deviations, since no errors were given on the
    // command line.
    EXPECT_NE(file.find("\"plotFrom\": \"reference\""), std::string::npos) << file;
    EXPECT_NE(file.find("\"reference\": [0.2, -0.1, 0.3]"), std::string::npos) << file;
    Program opened = Made();
    ASSERT_EQ(opened.OpenSetup(file, "r.helvarin.json"), "");
    EXPECT_EQ(Differences(written.Report(), opened.Report()), std::vector<std::string>{});
    // Saving again must give the same text, so the errors fitted anew on opening may not differ
    // from those in the file even in the last digit written.
    EXPECT_EQ(opened.SetupFileText("", ""), file);
}

// At the equator deviations cannot be fitted to errors: the plot stays the
// errors', but the deviations are what the user entered, and a save writes
// them (and says so), time after time.
TEST_F(SetupFile, DeviationsThatCouldNotBeFittedAreWrittenAsEntered) {
    Program written = Made();
    ASSERT_FALSE(written.Start({"b=0.0", "--reference=0.05,0,0.04", "--date=2026-12-16"}).refusal);
    EXPECT_EQ(written.SetupSaveNote(),
              "отклонения от реперных спутников не удалось пересчитать в ошибки установки: в файле они записаны "
              "такими, как введены");
    const std::string file = written.SetupFileText("", "");
    EXPECT_NE(file.find("\"plotFrom\": \"reference\""), std::string::npos) << file;
    EXPECT_NE(file.find("\"reference\": [0.05, 0, 0.04]"), std::string::npos) << file;
    Program opened = Made();
    ASSERT_EQ(opened.OpenSetup(file, "equator.helvarin.json"), "");
    // The opened program stands on the equator as well and cannot fit the deviations either, yet
    // it has to write them as they were entered. If it took them from the plot's errors, the
    // second file would differ from the first.
    EXPECT_EQ(opened.SetupFileText("", ""), file);

    // Errors typed after them are the user's again.
    ASSERT_EQ(written.TypeErrors({"0", "0", "0", "0.5"}), "");
    // Typing errors drops the deviations that could not be fitted: the note goes away and plotFrom
    // turns back to errors, so the next file opens with what was typed.
    EXPECT_EQ(written.SetupSaveNote(), "");
    EXPECT_NE(written.SetupFileText("", "").find("\"plotFrom\": \"errors\""), std::string::npos);
}

// A site of one-digit minutes, or below one degree west, opens as it was
// saved, with no note on a preset the user never wrote.
TEST_F(SetupFile, ASiteOfOneDigitMinutesOpensWithoutANote) {
    Program written = Made();
    // The longitude -0,07 is seven minutes west. Its whole degrees are zero and cannot carry the
    // sign, which makes it the case where west could turn into east.
    ASSERT_FALSE(written.Start({"s1=13", "s2=19.2", "s3=-0.8", "b=52,06", "l=-0,07", "--date=2026-12-16"}).refusal);
    const std::string text = written.SetupFileText("", "");
    const SetupReading reading = ReadSetup(text, "london.helvarin.json");
    ASSERT_TRUE(reading.setup);
    // The list begins with the program's name, as a command line does, and the presets made from
    // the setup follow it. They go through the same ApplyCommandLine as typed ones, so a badly
    // written preset would show up as a note in the list it returns.
    std::vector<std::string> presets{"helvarin"};
    for (const std::string& preset : SetupPresets(*reading.setup))
        presets.push_back(preset);
    Program fresh = Made();
    fresh.Start({});
    EXPECT_EQ(ApplyCommandLine(fresh.Main(), presets), std::vector<std::string>{});
    Program opened = Made();
    ASSERT_EQ(opened.OpenSetup(text, "london.helvarin.json"), "");
    // The latitude 52,06 must give 6 minutes, not 60. For the longitude the minutes themselves are
    // negative, -7, because the zero degrees have no sign to give them.
    EXPECT_EQ(opened.Main().UpDownBreadthPlaceMinut.StoredPosition(), 6);
    EXPECT_EQ(opened.Main().UpDownLongitudePlaceMinut.StoredPosition(), -7);
    EXPECT_EQ(Differences(written.Report(), opened.Report()), std::vector<std::string>{});
}

// The assistant's dish, tolerance, rates, arc and rounds, and the mast's lean
// the deviations were fitted with: the opened file gives the same advice.
TEST_F(SetupFile, TheAlignmentsSettingsAndRoundsComeBackWithTheSameAdvice) {
    Program written = Made();
    ASSERT_FALSE(written
                     .Start({"s1=13", "s2=19.2", "s3=-0.8", "b=-33.55", "l=151.12", "--mast-tilt=0.2",
                             "--reference=0.2,-0.1,0.3", "--dish=1.2", "--band=C", "--loss=1",
                             "--rates=0.5,0,0.25", "--arc=-10,40", "--date=2026-12-16"})
                     .refusal);
    // This adds a second round beside the one that the deviations from the command line gave. The
    // first has an empty time and the second the time passed here, which is why the file is
    // searched for both forms of utc.
    ASSERT_EQ(written.AlignmentMeasuredAgain("2026-12-17T08:00:00Z"), "");
    const std::string file = written.SetupFileText("", "");
    for (const char* part : {"\"band\": \"C\"", "\"dishDiameterM\": 1.2", "\"targetLossDb\": 1",
                             "\"ratesDegPerTurn\": [0.5, 0, 0.25]", "\"arc\": [-10, 40]",
                             "\"utc\": \"2026-12-17T08:00:00Z\"", "\"utc\": \"\"", "\"errors\": [0.2, "})
        EXPECT_NE(file.find(part), std::string::npos) << part << "\n" << file;
    Program opened = Made();
    ASSERT_EQ(opened.OpenSetup(file, "align.helvarin.json"), "");
    // Two reports that both lacked the section would compare as equal, so its presence is checked
    // before the comparison.
    ASSERT_TRUE(opened.Report()["Alignment"].IsObject());
    EXPECT_EQ(Differences(written.Report(), opened.Report()), std::vector<std::string>{});
    EXPECT_EQ(opened.SetupFileText("", ""), file);
    EXPECT_EQ(opened.Alignment().Rounds().size(), 2u);
}

// No option here concerns the error window, so the file has no errorWindow section, and opening it
// must leave the window closed. The date is checked at the end to show that the rest of the file
// was applied all the same.
TEST_F(SetupFile, AWindowNeverOpenedIsNoPartOfTheFile) {
    Program program = Made();
    ASSERT_FALSE(program.Start({"s1=13", "--date=2027-03-01"}).refusal);
    const std::string file = program.SetupFileText("", "");
    EXPECT_EQ(file.find("errorWindow"), std::string::npos) << file;
    Program opened = Made();
    ASSERT_EQ(opened.OpenSetup(file, "a.helvarin.json"), "");
    EXPECT_FALSE(opened.ErrorWindowOpen());
    EXPECT_EQ(IsoDate(opened.Date()), "2027-03-01");
}

// Each bad file: its message, and the program left as it was.
TEST_F(SetupFile, ABadFileIsNamedWithWhatIsWrongAndChangesNothing) {
    const std::string setup = RoofFile;
    struct Bad {
        // A text may break several rules at once, and the message then shows which check comes
        // first. Ten megabytes of spaces in the notes also pass the limit of 1000000 characters,
        // but the size of the whole file is what gets reported. The bytes C3 28 are not UTF-8,
        // because C3 needs a continuation byte after it and 28 is not one.
        std::string text;
        // The whole message is compared: the file's name, then the path of the field with list
        // positions counted from 0, then what was expected there. A change of wording in the
        // program therefore has to be made here as well.
        std::string message;
    } cases[] = {
        {"", "roof.helvarin.json: это не текст JSON (файл поврежден или обрезан)"},
        {setup.substr(0, setup.size() / 2),
         "roof.helvarin.json: это не текст JSON (файл поврежден или обрезан)"},
        {Replaced(setup, "Мачта", "\xC3\x28"), "roof.helvarin.json: файл не в кодировке UTF-8 (поврежден?)"},
        {"[1, 2]",
         "roof.helvarin.json: это не файл установки Helvarin (в нем нет \"format\": \"helvarin-setup\")"},
        {R"({"version": 1, "s1": 13})",
         "roof.helvarin.json: это не файл установки Helvarin (в нем нет \"format\": \"helvarin-setup\")"},
        {Replaced(setup, "\"helvarin-setup\"", "\"other-setup\""),
         "roof.helvarin.json: это не файл установки Helvarin (в нем нет \"format\": \"helvarin-setup\")"},
        {Replaced(setup, "\"version\": 1", "\"version\": 2"),
         "roof.helvarin.json: файл версии 2, а эта программа читает версии до 1: откройте его более новой "
         "версией "
         "Helvarin"},
        {Replaced(setup, "\"version\": 1", "\"version\": 1e400"),
         "roof.helvarin.json: поле \"version\": ожидается целое число от 1"},
        {Replaced(setup, "\"version\": 1", "\"version\": \"1\""),
         "roof.helvarin.json: поле \"version\": ожидается целое число от 1"},
        {Replaced(setup, "\"version\": 1", "\"version\": 0"),
         "roof.helvarin.json: поле \"version\": ожидается целое число от 1"},
        {Replaced(setup, "\"version\": 1", "\"version\": -1"),
         "roof.helvarin.json: поле \"version\": ожидается целое число от 1"},
        // Looser than JSON: a plus, a leading zero, a raw tab in a string.
        {Replaced(setup, "[13, 19.2, -0.8]", "[+13, 19.2, -0.8]"),
         "roof.helvarin.json: это не текст JSON (файл поврежден или обрезан)"},
        {Replaced(setup, "[13, 19.2, -0.8]", "[013, 19.2, -0.8]"),
         "roof.helvarin.json: это не текст JSON (файл поврежден или обрезан)"},
        {Replaced(setup, "Мачта у трубы", "Мачта\tу трубы"),
         "roof.helvarin.json: это не текст JSON (файл поврежден или обрезан)"},
        // Half of a surrogate pair, alone or before another character.
        {Replaced(setup, "Крыша \\\"Южная\\\"", "Roof \\ud83d"),
         "roof.helvarin.json: строка 20: половина символа в тексте (одиночный суррогат UTF-16 \\ud83d), "
         "такого текста нет в UTF-8"},
        {Replaced(setup, "Крыша \\\"Южная\\\"", "\\ud800\\ufeff"),
         "roof.helvarin.json: строка 20: половина символа в тексте (одиночный суррогат UTF-16 \\ud800), "
         "такого текста нет в UTF-8"},
        // A number beyond a double, in a known field and in an unknown one.
        {Replaced(setup, "[0, 0, 0, 0.5]", "[0, 0, 0, 1e400]"),
         "roof.helvarin.json: поле \"errorWindow.errors[3]\": число слишком велико"},
        {Replaced(setup, "\"format\"", "\"zoom\": -1e999,\n  \"format\""),
         "roof.helvarin.json: поле \"zoom\": число слишком велико"},
        {Replaced(setup, "\"satellites\": [13, 19.2, -0.8],", ""),
         "roof.helvarin.json: поле \"satellites\": поля нет"},
        {Replaced(setup, "[13, 19.2, -0.8]", "[13, 19.25, -0.8]"),
         "roof.helvarin.json: поле \"satellites[1]\": ожидается долгота от -180 до 180 градусов с одной "
         "десятой"},
        {Replaced(setup, "[13, 19.2, -0.8]", "[13, \"19.2\", -0.8]"),
         "roof.helvarin.json: поле \"satellites[1]\": ожидается число"},
        {Replaced(setup, "\"degrees\": -33", "\"degrees\": -91"),
         "roof.helvarin.json: поле \"site.latitude.degrees\": ожидается целое число от -90 до 90"},
        {Replaced(setup, "\"minutes\": 12", "\"minutes\": 60"),
         "roof.helvarin.json: поле \"site.longitude.minutes\": ожидается целое число от 0 до 59"},
        {Replaced(Replaced(setup, "\"degrees\": -33", "\"degrees\": 90"), "\"minutes\": 55", "\"minutes\": 30"),
         "roof.helvarin.json: поле \"site.latitude.minutes\": ожидается 0: дальше 90° не бывает"},
        {Replaced(Replaced(setup, "\"degrees\": 151", "\"degrees\": -180"), "\"minutes\": 12", "\"minutes\": 1"),
         "roof.helvarin.json: поле \"site.longitude.minutes\": ожидается 0: дальше 180° не бывает"},
        {Replaced(setup, "2026-12-16", "2026-02-30"),
         "roof.helvarin.json: поле \"date\": ожидается существующая дата ГГГГ-ММ-ДД от 1900-01-01 до "
         "2100-12-31"},
        {Replaced(setup, "\"plotFrom\": \"errors\"", "\"plotFrom\": \"both\""),
         "roof.helvarin.json: поле \"errorWindow.plotFrom\": ожидается \"errors\" или \"reference\""},
        // Values the error window refuses, in its own words after the field's
        // name (not as the options they are applied as).
        {Replaced(setup, "\"step\": 0.1", "\"step\": 11"),
         "roof.helvarin.json: поле \"errorWindow.step\": Число должно быть больше 0 и меньше 10"},
        {Replaced(setup, "[0.3, 1]", "[2, 1]"),
         "roof.helvarin.json: поле \"errorWindow.thresholds\": Для дальнейшего увеличения "
         "зеленой зоны сначала увеличьте розовую зону."},
        {Replaced(setup, "[0, 0, 0, 0.5]", "[0, 0, 0, 45]"),
         "roof.helvarin.json: поле \"errorWindow.errors\": 45 лежит за пределами хода "
         "движков, "
         "+-30 градуса при шаге 0.1"},
        {Replaced(setup, "\"format\"", "\"alignment\": {\"targetLossDb\": 5},\n  \"format\""),
         "roof.helvarin.json: поле \"alignment.targetLossDb\": Допустимые потери должны быть числом от 0.1 "
         "до 3 дБ."},
        {Replaced(
             setup, "\"format\"",
             "\"alignment\": {\"rounds\": [{\"utc\": \"2026-12-16 10:00\", \"deviationsDeg\": [0, 0, 0]}]},\n"
             "  \"format\""),
         "roof.helvarin.json: поле \"alignment.rounds[0].utc\": ожидается время UTC ГГГГ-ММ-ДДTЧЧ:ММ:ССZ"},
        // Beyond what a setup may hold.
        {Replaced(setup, "Крыша \\\"Южная\\\"", std::string(1001, 'n')),
         "roof.helvarin.json: поле \"name\": ожидается текст не длиннее 1000 знаков"},
        {Replaced(setup, "Мачта у трубы", std::string(1000001, 'n')),
         "roof.helvarin.json: поле \"notes\": ожидается текст не длиннее 1000000 знаков"},
        {Replaced(setup, "\"format\"", "\"camera\": [\"" + std::string(1000001, 'n') + "\"],\n  \"format\""),
         "roof.helvarin.json: поле \"camera[0]\": ожидается текст не длиннее 1000000 знаков"},
        {Replaced(setup, "\"rounds\": []", "\"rounds\": [" + Rounds(10001) + "]"),
         "roof.helvarin.json: поле \"alignment.rounds\": ожидается не больше 10000 замеров"},
        {Replaced(setup, "Мачта у трубы", std::string(10 * 1024 * 1024, ' ')),
         "roof.helvarin.json: файл больше 10 МБ, а установка занимает несколько килобайт"},
        // A round's values pass the checks of --reference and --mast-tilt.
        {Replaced(setup, "\"rounds\": []", "\"rounds\": [{\"deviationsDeg\": [1000, -500, 0]}]"),
         "roof.helvarin.json: поле \"alignment.rounds[0].deviationsDeg\": 1000 лежит за пределами хода "
         "движков, +-30 градуса при шаге 0.1"},
        {Replaced(setup, "\"rounds\": []",
                  "\"rounds\": [{\"deviationsDeg\": [0, 0, 0]}, {\"deviationsDeg\": [0.1, 0, 0], "
                  "\"mastTiltDeg\": 45}]"),
         "roof.helvarin.json: поле \"alignment.rounds[1].mastTiltDeg\": 45 лежит за пределами хода движков, "
         "+-30 градуса при шаге 0.1"},
    };
    for (const Bad& bad : cases) {
        Program program = Made();
        // The satellite, the errors and the date all differ from those in RoofFile, so a file
        // applied in part before its refusal would show in the report.
        ASSERT_FALSE(program.Start({"s1=10", "--errors=0.1,0,0,0", "--date=2027-01-02"}).refusal);
        const std::string before = program.Report().Dump(false);
        const std::string file = program.SetupFileText("", "");
        const std::string error = program.OpenSetup(bad.text, "roof.helvarin.json");
        EXPECT_EQ(error, bad.message);
        EXPECT_EQ(program.Report().Dump(false), before) << bad.message;
        // The saved text is compared besides the report, because it also carries fields the
        // program does not know. A "camera" kept from a refused file would turn up here.
        EXPECT_EQ(program.SetupFileText("", ""), file);
    }
}

// Up to the limits a setup opens: a name of a thousand characters (two
// thousand bytes in Cyrillic) and ten thousand rounds.
TEST_F(SetupFile, ASetupHoldsUpToItsLimits) {
    std::string name;
    for (int i = 0; i < 1000; ++i)
        name += "Ж";
    std::string file = Replaced(RoofFile, "Крыша \\\"Южная\\\"", name);
    // The name of 1000 characters and the 10000 rounds are the largest accepted; the cases above
    // refuse 1001 and 10001. A round takes about 64 bytes, so the file comes to some 640 KB and
    // stays far below the limit of 10 MB.
    file = Replaced(file, "\"rounds\": []", "\"rounds\": [" + Rounds(10000) + "]");
    Program program = Made();
    ASSERT_EQ(program.OpenSetup(file, "long.helvarin.json"), "");
    EXPECT_EQ(program.Alignment().Rounds().size(), 10000u);
    EXPECT_EQ(program.OpenedSetup()["name"].AsString(), name);
}

TEST_F(SetupFile, FieldsOfALaterVersionOneAreKeptWhenSavedAgain) {
    // Unknown fields are put in at every level: in the alignment, inside one of its rounds, at the
    // top, in the site and in the error window. Each has to return to its own place when the file
    // is saved.
    std::string file = Replaced(RoofFile, "\"rounds\": [],",
                                "\"mount\": \"H-H\",\n    \"rounds\": [{\"deviationsDeg\": [0.1, 0, -0.1], "
                                "\"mastTiltDeg\": 0.2, \"meter\": {\"model\": \"SF-95\"}, \"utc\": \"2026-12-16T10:05:00Z\"}],");
    file = Replaced(file, "\"format\"", "\"camera\": {\"lens\": [24, 70]},\n  \"format\"");
    file = Replaced(file, "\"latitude\": {", "\"altitudeM\": 150,\n    \"latitude\": {");
    file = Replaced(file, "\"plotFrom\"", "\"zoom\": 2,\n    \"plotFrom\"");
    Program program = Made();
    ASSERT_EQ(program.OpenSetup(file, "later.helvarin.json"), "");
    // The left satellite moves one step, from 13 to 13.1. The save must then mix the program's
    // current values with the kept fields; writing back the opened text would fail.
    program.StepSatellite(Side::Left, +1);
    // The name and notes are passed in again, since a save takes them from its caller. Both texts
    // are parsed and dumped before they are compared, so line breaks and indentation play no part.
    const std::string saved = program.SetupFileText("Крыша \"Южная\"", "Мачта у трубы\nвторой день");
    // The same fields, each value as the state has it.
    EXPECT_EQ(Json::Parse(saved)->Dump(false),
              Json::Parse(Replaced(file, "[13, 19.2, -0.8]", "[13.1, 19.2, -0.8]"))->Dump(false));
}

// The type is written with a leading :: because testing::Test declares a member called Setup,
// which hides the type inside the body of a test.
TEST_F(SetupFile, NumbersAreWrittenInTheirShortestFormThatReadsBack) {
    ::Setup setup;
    setup.satellitesDeg = {0.1, -180, 179.9};
    setup.errorWindow =
        SetupErrorWindow{1e-7, {0.30000000000000004, 1}, {-0.0, 1.0 / 3.0, 12.5, -29.9}, {}, true};
    setup.date = {2026, 12, 16};
    const std::string text = SetupText(setup);
    EXPECT_NE(text.find("\"satellites\": [0.1, -180, 179.9]"), std::string::npos) << text;
    EXPECT_NE(text.find("\"step\": 1e-07"), std::string::npos) << text;
    // 0.30000000000000004 is the double next to 0.3 and needs all 17 digits, while 0.1 above needs
    // only one. Cutting each number to a fixed count of digits would either lose this value or
    // spoil the short ones.
    EXPECT_NE(text.find("\"thresholds\": [0.30000000000000004, 1]"), std::string::npos) << text;
    // Negative zero is written as plain 0, and one third takes the 16 digits that read back to the
    // same double, which the exact comparisons below confirm.
    EXPECT_NE(text.find("\"errors\": [0, 0.3333333333333333, 12.5, -29.9]"), std::string::npos) << text;
    const SetupReading back = ReadSetup(text, "x");
    ASSERT_TRUE(back.setup) << back.error;
    EXPECT_EQ(back.setup->errorWindow->errors[1], 1.0 / 3.0);
    EXPECT_EQ(back.setup->errorWindow->thresholds[0], 0.30000000000000004);
}

TEST_F(SetupFile, TheCommandLineAfterASetupOverridesItFieldByField) {
    const SetupReading reading = ReadSetup(RoofFile, "roof.helvarin.json");
    ASSERT_TRUE(reading.setup) << reading.error;
    ErrorWindowOptions commandLine;
    // The command line gives a step, deviations and a plot file, and the setup gives 0.1 for the
    // step. Since only the step is marked as coming after the setup, 0.5 wins there, while the
    // setup's errors replace the deviations.
    commandLine.step = 0.5;
    commandLine.reference = std::array<double, 3>{0.1, 0.1, 0.1};
    commandLine.plotFile = "arc.png";
    // The step given after it, the deviations before it.
    const SourcedErrorWindowOptions merged =
        MergeSetupOptions(commandLine, GivenAfterSetup{.step = true}, *reading.setup, "roof.helvarin.json");
    EXPECT_EQ(merged.options.step, 0.5);
    EXPECT_EQ(merged.stepOrigin, "");
    EXPECT_EQ(merged.options.thresholds, (std::array<double, 2>{0.3, 1}));
    // The origin names the file and the field a value came from, so that a refusal can point at
    // them. The step above has an empty origin because it came from the command line.
    EXPECT_EQ(merged.thresholdsOrigin, "roof.helvarin.json: поле \"errorWindow.thresholds\"");
    EXPECT_EQ(merged.options.errors, (std::array<double, 4>{0, 0, 0, 0.5}));
    EXPECT_FALSE(merged.options.reference);
    // Deviations given after it decide the plot: neither of the setup's is taken.
    const SourcedErrorWindowOptions after =
        MergeSetupOptions(commandLine, GivenAfterSetup{.reference = true}, *reading.setup, "f");
    EXPECT_FALSE(after.options.errors);
    EXPECT_EQ(after.options.reference, (std::array<double, 3>{0.1, 0.1, 0.1}));

    std::vector<std::string> applied;
    // The callback stands in for the error window and notes which option each call brings. It
    // refuses the thresholds, so the record must end there: the errors are not tried after a
    // refusal, and no call before it asks for the plot file.
    const auto failure = ApplySourcedOptions(merged, [&](const ErrorWindowOptions& options) {
        std::string call = options.step ? "step" : options.thresholds ? "thresholds" : "errors";
        if (options.plotFile)
            call += "+plot";
        applied.push_back(call);
        return options.thresholds ? std::optional<OptionFailure>(OptionFailure{2, "refused"}) : std::nullopt;
    });
    EXPECT_EQ(applied, (std::vector<std::string>{"step", "thresholds"}));
    ASSERT_TRUE(failure);
    // The message joins the origin of the refused option to the callback's own words, so the user
    // is sent to the field in the file.
    EXPECT_EQ(failure->message, "roof.helvarin.json: поле \"errorWindow.thresholds\": refused");
}

// The site and satellites saved under a name and picked again in another
// program: both coordinates and the satellites come back, each as it was.
TEST_F(SetupFile, ANamedSiteComesBackWithBothCoordinatesAndTheSatellites) {
    Program written = Made();
    ASSERT_FALSE(written.Start({"s1=13", "s2=19.2", "s3=-0.8", "b=-33.55", "l=151.12"}).refusal);
    const std::string text = written.NamedSiteText("Крыша");
    Program picked = Made();
    ASSERT_FALSE(picked.Start({}).refusal);
    ASSERT_TRUE(picked.PickNamedSite(text));
    // The reports are kept in variables because the references below point into them.
    const Json wasReport = written.Report(), isReport = picked.Report();
    const Json& was = wasReport["Form1"]["model"];
    const Json& is = isReport["Form1"]["model"];
    for (const char* key : {"SiteLatitude", "SiteLongitude"})
        EXPECT_EQ(is[key].AsNumber(), was[key].AsNumber()) << key;
    EXPECT_EQ(is["SatLongitude"].Dump(false), was["SatLongitude"].Dump(false));
    // Were the latitude and longitude equal, the comparisons above would pass even if the two had
    // been swapped or one written twice.
    EXPECT_NE(is["SiteLatitude"].AsNumber(), is["SiteLongitude"].AsNumber());
}

// Both kinds of slash end the folder part, whichever system the test runs on. The double ending
// .helvarin.json goes as a whole, a lone .json goes too, and any other ending, as in notes.txt,
// stays part of the name.
TEST(SetupFileName, IsTheFilesNameWithoutItsEnding) {
    const std::pair<const char*, const char*> cases[] = {
        {"/home/u/Roof 3.helvarin.json", "Roof 3"},
        {"C:\\setups\\Дача.helvarin.json", "Дача"},
        {"a.json", "a"},
        {"notes.txt", "notes.txt"},
    };
    for (const auto& [file, name] : cases)
        EXPECT_EQ(SetupNameOfFile(file), name) << file;
}

} // namespace
