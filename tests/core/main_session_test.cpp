// The main window's session as either face drives it: a longitude typed into a
// satellite edit key by key over the edit's selected text, or put in at once,
// in a comma and a point locale; and the headings of the per-satellite angles
// south of the equator.
#include "base/number_text.h"
#include "core/engines/arc_scan.h"
#include "core/sessions/main_session.h"
#include "started_session.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

EditState& SatelliteEdit(MainSession& s, int index) {
    EditState* edits[3] = {&s.Edit1, &s.Edit2, &s.Edit3};
    return *edits[index];
}

void KeyUp(MainSession& s, int index) {
    void (MainSession::*keyUps[3])() = {&MainSession::Edit1KeyUp, &MainSession::Edit2KeyUp,
                                        &MainSession::Edit3KeyUp};
    (s.*keyUps[index])();
}

// The edit's whole text selected, then `keys` typed one by one: the first
// replaces the selection, each next one goes after what the edit then holds
// (the key release may have rewritten it), each key released.
void TypeOverSelection(MainSession& s, int index, const std::string& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string before = i == 0 ? std::string() : SatelliteEdit(s, index).Text();
        SatelliteEdit(s, index).SetText(before + keys[i]);
        KeyUp(s, index);
    }
}

// A text put in with one change and one key release (pasted over the text).
void PutIn(MainSession& s, int index, const std::string& text) {
    SatelliteEdit(s, index).SetText(text);
    KeyUp(s, index);
}

class SeparatorScope : public ::testing::Test {
protected:
    void TearDown() override { SetDecimalSeparator(','); }
};

struct TypedCase {
    char separator;
    const char* keys;
    double longitude; // of the right satellite afterwards (it starts at -30)
    const char* shown;
};

void PrintTo(const TypedCase& c, std::ostream* out) {
    *out << "'" << c.keys << "' with '" << c.separator << "'";
}

class TypedLongitude : public SeparatorScope, public ::testing::WithParamInterface<TypedCase> {};

// West longitudes and either separator typed over the selected "-30,0" of the
// right satellite: the longitude is what was typed, and the satellite is there.
TEST_P(TypedLongitude, IsTheNumberTyped) {
    const TypedCase& c = GetParam();
    SetDecimalSeparator(c.separator);
    const auto session = Started();
    TypeOverSelection(*session, 2, c.keys);
    EXPECT_EQ(session->SatLongitude[2], c.longitude);
    EXPECT_EQ(session->Edit3.Text(), c.shown);
    EXPECT_TRUE(session->SatelliteEditValid(2));
    EXPECT_EQ(session->SatelliteEditMark(2), "");
    const Vector3 at = OrbitPoint(c.longitude);
    EXPECT_EQ(session->SatPos[2].x, at.x);
    EXPECT_EQ(session->SatPos[2].y, at.y);
}

INSTANTIATE_TEST_SUITE_P(
    OverTheSelection, TypedLongitude,
    ::testing::Values(TypedCase{',', "-0,8", -0.8, "-0,8"}, TypedCase{'.', "-0.8", -0.8, "-0.8"},
                      TypedCase{',', "-0.8", -0.8, "-0.8"}, TypedCase{'.', "-0,8", -0.8, "-0,8"},
                      TypedCase{',', "19.2", 19.2, "19.2"}, TypedCase{'.', "19,2", 19.2, "19,2"},
                      TypedCase{',', "-45,5", -45.5, "-45,5"}, TypedCase{',', "+5,25", 5.25, "+5,25"},
                      TypedCase{'.', "-180", -180.0, "-180"}, TypedCase{',', "-1e1", -10.0, "-1e1"},
                      // The hemisphere's letter after the number or before it.
                      TypedCase{',', "0.8W", -0.8, "0.8W"}, TypedCase{'.', "5 w", -5.0, "5 w"},
                      TypedCase{',', "19,2E", 19.2, "19,2E"}, TypedCase{'.', "W30", -30.0, "W30"},
                      TypedCase{',', "e 13", 13.0, "e 13"}, TypedCase{'.', "0W", 0.0, "0W"},
                      // Greenwich's meridian typed plainly.
                      TypedCase{',', "0", 0.0, "0"}, TypedCase{',', "0,0", 0.0, "0,0"},
                      TypedCase{'.', "0.0", 0.0, "0.0"}));

// Cyrillic letters come whole (a keyboard types a character, not its bytes).
TEST_F(SeparatorScope, ACyrillicHemisphereLetterGivesTheSign) {
    const struct {
        const char* text;
        double longitude;
    } cases[] = {{"0,8 з", -0.8}, {"13 В", 13.0}, {"З 5", -5.0}, {"19.2в", 19.2}, {"19,2° З", -19.2}};
    for (const auto& c : cases) {
        const auto session = Started();
        PutIn(*session, 0, c.text);
        EXPECT_EQ(session->SatLongitude[0], c.longitude) << c.text;
        EXPECT_EQ(session->Edit1.Text(), c.text);
        EXPECT_EQ(session->SatelliteEditMark(0), "") << c.text;
    }
}

// A letter that is no hemisphere, or E or W beside a sign: the text stays,
// the longitude in force with it, and the mark says why.
TEST_F(SeparatorScope, ALetterThatIsNoHemisphereIsRefusedWithTheReason) {
    const struct {
        const char* text;
        const char* mark;
    } cases[] = {
        {"28,2x", "Долгота не взята: полушарие долготы - буква В или З (E или W), а не x"},
        {"5 Ю", "Долгота не взята: полушарие долготы - буква В или З (E или W), а не Ю"},
        {"-5W", "Долгота не взята: у долготы и знак, и буква полушария W: нужно что-то одно"},
    };
    for (const auto& c : cases) {
        const auto session = Started();
        PutIn(*session, 1, c.text);
        EXPECT_EQ(session->Edit2.Text(), c.text);
        EXPECT_EQ(session->SatLongitude[1], 28.2) << c.text;
        EXPECT_FALSE(session->SatelliteEditValid(1)) << c.text;
        EXPECT_EQ(session->SatelliteEditMark(1), c.mark);
    }
}

struct HeldCase {
    const char* text;
    bool range; // marked with the range (a number beyond it), else with the example
};

void PrintTo(const HeldCase& c, std::ostream* out) {
    *out << "'" << c.text << "'";
}

class HeldText : public SeparatorScope, public ::testing::WithParamInterface<HeldCase> {};

// The start of a number, or a number beyond -180..180: left as it stands,
// the longitude in force kept, the edit marked.
TEST_P(HeldText, StaysMarkedAndKeepsTheLongitudeInForce) {
    for (const char separator : {',', '.'}) {
        SetDecimalSeparator(separator);
        const auto session = Started();
        const std::string axis = session->LabelUgol.text;
        PutIn(*session, 1, GetParam().text);
        EXPECT_EQ(session->Edit2.Text(), GetParam().text) << separator;
        EXPECT_EQ(session->SatLongitude[1], 28.2) << separator;
        EXPECT_EQ(session->UpDown2.StoredPosition(), 282) << separator;
        EXPECT_EQ(session->LabelUgol.text, axis) << separator;
        EXPECT_FALSE(session->SatelliteEditValid(1)) << separator;
        const std::string range =
            "Долгота от -180 до 180 градусов, восточная положительная, западная отрицательная";
        if (GetParam().range)
            EXPECT_EQ(session->SatelliteEditMark(1), range) << separator;
        else
            EXPECT_EQ(session->SatelliteEditMark(1).rfind("Долгота в градусах", 0), 0u) << separator;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, HeldText,
                         ::testing::Values(HeldCase{"-", false}, HeldCase{"+", false}, HeldCase{"-0", false},
                                           HeldCase{"0,", false}, HeldCase{"-0,", false},
                                           HeldCase{",", false}, HeldCase{"0.", false},
                                           HeldCase{"-0.0", false}, HeldCase{"12,", false},
                                           HeldCase{"W", false}, HeldCase{"з ", false},
                                           HeldCase{"", false}, HeldCase{"200", true}, HeldCase{"200W", true},
                                           HeldCase{"-180,1", true}, HeldCase{"-5000", true}));

// Text that can become no number gives way at once to the longitude in force.
TEST_F(SeparatorScope, TextThatIsNoNumberIsReplaced) {
    for (const char* text : {"abc", "2,8,2", "2.8,2", "- 5", "inf", "1e999", " ", "x"}) {
        const auto session = Started();
        PutIn(*session, 1, text);
        EXPECT_EQ(session->Edit2.Text(), "28,2") << text;
        EXPECT_EQ(session->SatLongitude[1], 28.2) << text;
        EXPECT_TRUE(session->SatelliteEditValid(1)) << text;
    }
}

// A number out of range typed, then one within it: taken, the mark gone.
TEST_F(SeparatorScope, ANumberWithinRangeAfterOneBeyondIsTaken) {
    const auto session = Started();
    PutIn(*session, 0, "181");
    EXPECT_EQ(session->SatLongitude[0], 80.0);
    PutIn(*session, 0, "18");
    EXPECT_EQ(session->SatLongitude[0], 18.0);
    EXPECT_EQ(session->UpDown1.StoredPosition(), 180);
    EXPECT_TRUE(session->SatelliteEditValid(0));
}

const std::vector<std::string> NorthernHeadings{
    "поворота оси от направления на юг", "спутника над горизонтом", "на спутник, от направления на юг"};
const std::vector<std::string> SouthernHeadings{"поворота оси от севера", "спутника над горизонтом",
                                                "на спутник, от севера"};

// The rotation and the azimuth count from the north where the memos take the
// southern form (up to 0°1' north), and their headings say so.
TEST(SatelliteHeadings, FollowTheHemisphereOfTheAngles) {
    const struct {
        std::vector<std::string> presets;
        const std::vector<std::string>& headings;
    } cases[] = {{{}, NorthernHeadings},
                 {{"b=-33,55", "l=18,25"}, SouthernHeadings},
                 {{"b=0,1"}, SouthernHeadings},
                 {{"b=0,2"}, NorthernHeadings},
                 {{"b=0"}, SouthernHeadings}};
    for (const auto& c : cases) {
        const auto session = Started(c.presets);
        EXPECT_EQ(session->MemoTekst.lines, c.headings) << (c.presets.empty() ? "" : c.presets.front());
        EXPECT_EQ(session->SouthernForm(), &c.headings == &SouthernHeadings);
    }
}

TEST(SatelliteHeadings, ComeBackAsDesignedNorthOfTheEquator) {
    const auto session = Started({"b=-33,55"});
    session->PlaceSite(true, 45, 0);
    EXPECT_EQ(session->MemoTekst.lines, NorthernHeadings);
    // Two satellites at one longitude show no angles; the headings still
    // follow the site.
    session->Edit2.SetText("80");
    session->Edit2KeyUp();
    session->PlaceSite(true, -45, 0);
    EXPECT_EQ(session->Memo1.Line(1), "");
    EXPECT_EQ(session->MemoTekst.lines, SouthernHeadings);
}

// The axis's angle from due south says which way its southern end turns: east
// of the meridian when the satellites lie east of a northern site (or west of
// a southern one, whose southern end is the axis's upper end), west in the
// mirror cases; an angle that reads zero has no side.
TEST(AngleFromSouth, SaysTheSideOfTheMeridian) {
    const struct {
        std::vector<std::string> presets;
        const char* shown;
    } cases[] = {
        {{}, "Угол от направления на юг: 0°0'7\" В"},
        {{"b=30", "l=0", "s1=60", "s2=70", "s3=80"}, "Угол от направления на юг: 0°4'49\" В"},
        {{"s1=-30", "s2=-20", "s3=-5"}, "Угол от направления на юг: 0°2'43\" З"},
        {{"b=-33,55", "l=151,12", "s1=120", "s2=130", "s3=140"}, "Угол от направления на юг: 0°0'21\" В"},
        {{"b=-33,55", "l=151,12", "s1=160", "s2=175", "s3=-170"}, "Угол от направления на юг: 0°0'28\" З"},
        {{"b=-33,55", "l=151,12", "s1=140", "s2=150", "s3=155"}, "Угол от направления на юг: 0°0'0\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Started(c.presets)->LabelNS.text, c.shown) << (c.presets.empty() ? "start-up" : c.presets.back());
}

} // namespace
