// The roof view: what the installer sets on the mount, the same numbers as
// the field sheet, north and south of the equator, without an axis, with a
// satellite below the horizon, without the magnetic model, in both languages.
#include "core/views/roof_view.h"

#include "program_fixture.h"
#include "base/text_catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

using RoofViewOfAProgram = ProgramWithForms;

// The page's state of a program started with `arguments`.
Json PageStateOf(Program& program, const std::vector<std::string>& arguments) {
    program.Start(arguments);
    return Json::Parse(program.TakePageState("").text).value_or(Json());
}

std::vector<std::string> Texts(const Json& array) {
    std::vector<std::string> texts;
    for (const Json& item : array.AsArray())
        texts.push_back(item.AsString());
    return texts;
}

std::vector<std::string> Column(const Json& roof, const char* key) {
    std::vector<std::string> texts;
    for (const Json& satellite : roof["satellites"].AsArray())
        texts.push_back(satellite[key].AsString());
    return texts;
}

// The sheet's row whose heading is `heading`, without the heading.
std::vector<std::string> SheetRow(const Json& table, const std::string& heading) {
    for (const Json& row : table["rows"].AsArray()) {
        std::vector<std::string> cells = Texts(row);
        if (cells.front() == heading)
            return {cells.begin() + 1, cells.end()};
    }
    return {};
}

} // namespace

TEST_F(RoofViewOfAProgram, ShowsWhatIsSetOnTheMountNorthAndSouthAndWithoutAnAxis) {
    struct Case {
        std::vector<std::string> arguments;
        std::string site;
        std::string axisElevation, axisElevationMinutes, declination, trueAzimuth, compassAzimuth;
        std::vector<std::string> names, rotations, belowHorizon;
        std::size_t warnings;
    } cases[] = {
        // The start-up: the axis 52°46′29″ above the ground, declination
        // 6°49′8″; the axis leans off the polar axis in the meridian only, so
        // the mount faces due south; the compass reads the WMM2025
        // declination (8.86° E) less. The centre satellite is a little west.
        {{},
         "52°06′ с.ш. 29°21′ в.д.",
         "52.77°",
         "52°46′",
         "6.82°",
         "180.00°",
         "171.14°",
         {"Express AM2,MD1", "Eutelsat 28A,Astra 1N,2A,2B,2D", "Hispasat 1C,1D,1E"},
         {"54.95° В", "1.27° З", "64.07° З"},
         {"", "", ""},
         0},
        // South of the equator the mount faces north; a satellite at 150° E
        // is below Cape Town's horizon.
        {{"b=-33,55", "l=18,25", "s1=150"},
         "33°55′ ю.ш. 18°25′ в.д.",
         "",
         "",
         "",
         "",
         "",
         {"", "Eutelsat 28A,Astra 1N,2A,2B,2D", "Hispasat 1C,1D,1E"},
         {},
         {"за горизонтом", "", ""},
         1},
        // Two satellites at one longitude give no axis: nothing to set.
        {{"s1=13", "s2=13"},
         "52°06′ с.ш. 29°21′ в.д.",
         "—",
         "",
         "—",
         "—",
         "—",
         {"Eutelsat Hot Bird 13A,B,C", "Eutelsat Hot Bird 13A,B,C", "Hispasat 1C,1D,1E"},
         {"—", "—", "—"},
         {"", "", ""},
         1},
    };
    for (const Case& c : cases) {
        Program program = Made();
        const Json state = PageStateOf(program, c.arguments);
        const Json& roof = state["roof"];
        const std::string where = c.site;
        EXPECT_EQ(roof["title"].AsString(), "На крыше");
        EXPECT_EQ(roof["site"].AsString(), c.site);
        if (!c.axisElevation.empty()) {
            EXPECT_EQ(roof["axisElevation"]["value"].AsString(), c.axisElevation) << where;
            EXPECT_EQ(roof["axisElevation"]["minutes"].AsString(), c.axisElevationMinutes) << where;
            EXPECT_EQ(roof["declination"]["value"].AsString(), c.declination) << where;
            EXPECT_EQ(roof["trueAzimuth"]["value"].AsString(), c.trueAzimuth) << where;
            EXPECT_EQ(roof["compassAzimuth"]["value"].AsString(), c.compassAzimuth) << where;
        }
        if (!c.names.front().empty()) {
            EXPECT_EQ(Column(roof, "name"), c.names) << where;
        }
        if (!c.rotations.empty()) {
            EXPECT_EQ(Column(roof, "rotation"), c.rotations) << where;
        }
        if (c.rotations.size() == 3 && c.rotations[0] != "—") {
            EXPECT_EQ(Column(roof, "side"), (std::vector<std::string>{"В", "З", "З"})) << where;
        }
        EXPECT_EQ(Column(roof, "warning"), c.belowHorizon) << where;
        EXPECT_EQ(Texts(roof["warnings"]), Texts(state["sheet"]["warnings"])) << where;
        EXPECT_EQ(roof["warnings"].AsArray().size(), c.warnings) << where;
    }
}

TEST_F(RoofViewOfAProgram, SouthOfTheEquatorTheMountFacesNorth) {
    Program program = Made();
    const Json roof = PageStateOf(program, {"b=-33,55", "l=18,25"})["roof"];
    const double facing = std::stod(roof["trueAzimuth"]["value"].AsString());
    EXPECT_TRUE(facing < 10.0 || facing > 350.0) << facing;
}

// The roof's numbers are the sheet's, as the sheet writes them.
TEST_F(RoofViewOfAProgram, HoldsTheSheetsNumbers) {
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{}, {"b=-33,55", "l=18,25", "s1=150"}, {"s1=13", "s2=13"}}) {
        Program program = Made();
        const Json state = PageStateOf(program, arguments);
        const Json& roof = state["roof"];
        const Json& sheet = state["sheet"];
        const auto both = [](const Json& value) {
            const std::string minutes = value["minutes"].AsString();
            return value["value"].AsString() + (minutes.empty() ? "" : " (" + minutes + ")");
        };
        EXPECT_EQ(both(roof["axisElevation"]),
                  SheetRow(sheet["mount"], "Угол оси с землей (угломер на оси)").front());
        EXPECT_EQ(both(roof["declination"]), SheetRow(sheet["mount"], "Склонение (наклон антенны к оси)").front());
        EXPECT_EQ(Column(roof, "rotation"), SheetRow(sheet["satellites"], "Поворот подвеса от меридиана"));
        EXPECT_EQ(Column(roof, "longitude"), SheetRow(sheet["satellites"], "Долгота"));
        EXPECT_EQ(roof["rotationLabel"].AsString(), "Поворот подвеса от меридиана");
    }
}

// The axis to six decimals, from the same vector the window shows to fifteen.
TEST_F(RoofViewOfAProgram, GivesTheAxisToSixDecimals) {
    Program program = Made();
    const Json state = PageStateOf(program, {});
    const std::string axis = state["roof"]["axis"].AsString();
    const Json& controls = state["report"]["Form1"]["controls"];
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(axis, parts, std::regex(R"(X=(-?\d\.\d{6}) Y=(-?\d\.\d{6}) Z=(-?\d\.\d{6}))")))
        << axis;
    // Each component beside the window's own label of it, not another's.
    const char* const labels[3] = {"LabelX0", "LabelY0", "LabelZ0"};
    for (int i = 0; i < 3; ++i) {
        const std::string shown = controls[labels[i]]["text"].AsString();
        EXPECT_NEAR(std::stod(parts[i + 1].str()), std::stod(shown.substr(shown.find('=') + 1)), 5e-7)
            << axis << " against " << labels[i] << " " << shown;
    }
    Program none = Made();
    EXPECT_EQ(PageStateOf(none, {"s1=13", "s2=13"})["roof"]["axis"].AsString(), "—");
}

TEST(RoofView, WithoutTheMagneticModelTheCompassHasNoReadingAndSaysWhy) {
    Program program(DesignedForms(), "/nonexistent-magnetic-folder", CalendarDate{2026, 12, 16});
    const Json roof = PageStateOf(program, {})["roof"];
    EXPECT_EQ(roof["compassAzimuth"]["value"].AsString(), "—");
    EXPECT_NE(roof["trueAzimuth"]["value"].AsString(), "—");
    EXPECT_EQ(Texts(roof["warnings"]),
              std::vector<std::string>{"Магнитное склонение недоступно: азимут по компасу не определен."});
}

// In English the labels, the site's hemispheres and the warnings come from
// the catalogue.
TEST(RoofView, SpeaksTheLanguageInUse) {
    const std::map<std::string, std::string> english{
        {"%1 ю.ш.", "%1 S"}, {"%1 в.д.", "%1 E"}, {"На крыше", "On the roof"},
        {"за горизонтом", "below the horizon"}, {"Азимут подвеса по компасу", "Mount azimuth by compass"}};
    const TextTranslator before = SetTextTranslator([&english](const char*, const char* source) {
        const auto found = english.find(source);
        return found == english.end() ? std::string(source) : found->second;
    });
    Program program(DesignedForms(), HELVARIN_MAGNETIC_DATA_DIR, CalendarDate{2026, 12, 16});
    const Json roof = PageStateOf(program, {"b=-33,55", "l=18,25", "s1=150"})["roof"];
    SetTextTranslator(before);
    EXPECT_EQ(roof["title"].AsString(), "On the roof");
    EXPECT_EQ(roof["site"].AsString(), "33°55′ S 18°25′ E");
    EXPECT_EQ(roof["compassAzimuth"]["label"].AsString(), "Mount azimuth by compass");
    EXPECT_EQ(roof["satellites"].AsArray()[0]["warning"].AsString(), "below the horizon");
}
