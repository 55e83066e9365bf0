// A site pasted from a map, a phone or a message: every form a map or a
// person writes it in is read, with the reading named as the site's controls
// then hold it; the rest is refused with the reason, and nothing changes.
#include "core/sessions/site_paste.h"

#include "core/program.h"
#include "program_fixture.h"
#include "tests/support/comma_locale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

namespace {

// An empty angle means the text does not give it, and the reading must leave it empty too. South
// and west are negative.
struct ReadCase {
    const char* text;
    std::optional<double> latitudeDeg;
    std::optional<double> longitudeDeg;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of ReadCase.
// Without it a failing case would be shown as raw bytes instead of the text that was read.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.text;
}

class PastedSiteForms : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PastedSiteForms, AreReadAsTheirAngles) {
    const ReadCase& c = GetParam();
    const PastedSite site = ReadPastedSite(c.text);
    EXPECT_EQ(site.refusal, "") << c.text;
    // Presence is settled first and fatally: below, a missing angle is replaced by 0, so a reading
    // that lost an angle expected to be 0 would otherwise pass.
    ASSERT_EQ(site.latitudeDeg.has_value(), c.latitudeDeg.has_value()) << c.text;
    ASSERT_EQ(site.longitudeDeg.has_value(), c.longitudeDeg.has_value()) << c.text;
    // A billionth of a degree is about a tenth of a millimetre on the ground. It leaves room for
    // rounding when degrees are summed from minutes and seconds, and for nothing else.
    EXPECT_NEAR(site.latitudeDeg.value_or(0.0), c.latitudeDeg.value_or(0.0), 1e-9) << c.text;
    EXPECT_NEAR(site.longitudeDeg.value_or(0.0), c.longitudeDeg.value_or(0.0), 1e-9) << c.text;
}

// The same place as the decimal cases: 6/60 gives 52.1 and 21/60 gives 29.35.
const double Minsk6 = 52.0 + 6.0 / 60.0;
const double Minsk21 = 29.0 + 21.0 / 60.0;

// A comma has to be read by its surroundings: in "52.1,29.35" it parts the numbers, in "52,1
// 29,35" it is the decimal mark, and in "52,1, 29,35" it is both. The order of a pair depends on
// the source: the yandex.ru and 2gis.ru links put the longitude first, so "ll=29.35%2C52.1" must
// still give latitude 52.1. Where a link or geo: text holds two places, the cases use different
// numbers, such as 53.9 for the view and 52.1 for the mark, so that taking the wrong one fails.
INSTANTIATE_TEST_SUITE_P(
    Readings, PastedSiteForms,
    ::testing::Values(
        // Decimal pairs, latitude first, with either separator.
        ReadCase{"52.1, 29.35", 52.1, 29.35}, ReadCase{"52.1,29.35", 52.1, 29.35},
        ReadCase{"-33.92 151.2", -33.92, 151.2}, ReadCase{"  52,1 29,35\n", 52.1, 29.35},
        ReadCase{"52,1, 29,35", 52.1, 29.35}, ReadCase{"52,1;29,35", 52.1, 29.35},
        ReadCase{"(51.4779, −0.0015)", 51.4779, -0.0015},
        // Hemisphere letters before or after, in either alphabet, either order.
        ReadCase{"52.1N", 52.1, std::nullopt}, ReadCase{"33.92S", -33.92, std::nullopt},
        ReadCase{"0.12 W", std::nullopt, -0.12}, ReadCase{"52.1N 29.35E", 52.1, 29.35},
        ReadCase{"N52.1 E29.35", 52.1, 29.35}, ReadCase{"29.35E, 52.1N", 52.1, 29.35},
        ReadCase{"33.92 S, 151.2 E", -33.92, 151.2}, ReadCase{"52.1 с.ш. 29.35 в.д.", 52.1, 29.35},
        ReadCase{"52,1 с. ш., 29,35 в. д.", 52.1, 29.35}, ReadCase{"34,6 ю.ш. 58,38 з.д.", -34.6, -58.38},
        ReadCase{"52.1° N, 29.35° E", 52.1, 29.35}, ReadCase{"-33.92, 151.2E", -33.92, 151.2},
        // Degrees, minutes and seconds.
        ReadCase{"52°06'N 29°21'E", Minsk6, Minsk21}, ReadCase{"52° 6' 0\" N", Minsk6, std::nullopt},
        ReadCase{"52°06′00″ с.ш. 29°21′00″ в.д.", Minsk6, Minsk21},
        ReadCase{"52°06'00.0\"N 29°21'00.0\"E", Minsk6, Minsk21},
        ReadCase{"33°55'12''S 151°12'E", -(33.0 + 55.0 / 60.0 + 12.0 / 3600.0), 151.2},
        ReadCase{"N 52° 6.000', E 29° 21.000'", Minsk6, Minsk21}, ReadCase{"52º06' 29º21'", Minsk6, Minsk21},
        // A phone's geo: URI.
        ReadCase{"geo:52.1,29.35", 52.1, 29.35}, ReadCase{"geo:52.1,29.35,160;u=35", 52.1, 29.35},
        ReadCase{"GEO:-33.92,151.2?z=15", -33.92, 151.2}, ReadCase{"geo:0,0?q=52.1,29.35(Roof)", 52.1, 29.35},
        // Maps' links: the place marked before the view's centre.
        ReadCase{"https://www.google.com/maps/@52.1,29.35,15z", 52.1, 29.35},
        ReadCase{"https://maps.google.com/?q=52.1,29.35", 52.1, 29.35},
        ReadCase{"https://www.google.com/maps/search/?api=1&query=52.1%2C29.35", 52.1, 29.35},
        ReadCase{
            "https://www.google.com/maps/place/Minsk/@53.9,27.56,11z/data=!3m1!4b1!4m6!3m5!3d52.1!4d29.35",
            52.1, 29.35},
        ReadCase{"https://www.google.com/maps/place/52%C2%B006'00.0%22N+29%C2%B021'00.0%22E/@52.1,29.35,17z",
                 Minsk6, Minsk21},
        ReadCase{"https://maps.apple.com/?ll=52.1,29.35&q=Roof", 52.1, 29.35},
        ReadCase{"https://www.openstreetmap.org/?mlat=52.1&mlon=29.35#map=15/52.2/29.4", 52.1, 29.35},
        ReadCase{"https://www.openstreetmap.org/#map=15/52.1/29.35", 52.1, 29.35},
        ReadCase{"https://yandex.ru/maps/?ll=29.35%2C52.1&z=12", 52.1, 29.35},
        ReadCase{"https://yandex.ru/maps/?pt=29.35,52.1&z=17&l=map", 52.1, 29.35},
        ReadCase{"https://yandex.ru/maps/157/minsk/?whatshere%5Bpoint%5D=29.35%2C52.1&whatshere%5Bzoom%5D=17",
                 52.1, 29.35},
        ReadCase{"https://2gis.ru/minsk?m=29.35%2C52.1%2F15", 52.1, 29.35},
        ReadCase{"https://www.bing.com/maps?cp=52.1~29.35&lvl=15", 52.1, 29.35},
        ReadCase{"www.google.com/maps?q=-33.92,151.2", -33.92, 151.2}));

struct RefusalCase {
    const char* text;
    const char* reason; // what the refusal begins with
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.text;
}

class PastedSiteRefusals : public ::testing::TestWithParam<RefusalCase> {};

// Both angles must be empty even when one of them was good by itself, as 52.1 is in "52.1, 190": a
// refusal never leaves half a site. Only the beginning of the message is compared, so its advice
// may be reworded without touching the cases.
TEST_P(PastedSiteRefusals, SayWhy) {
    const RefusalCase& c = GetParam();
    const PastedSite site = ReadPastedSite(c.text);
    EXPECT_FALSE(site.latitudeDeg.has_value()) << c.text;
    EXPECT_FALSE(site.longitudeDeg.has_value()) << c.text;
    EXPECT_EQ(site.refusal.substr(0, std::string(c.reason).size()), c.reason)
        << c.text << ": " << site.refusal;
}

// The hint about swapped angles is expected for "151.2, -33.92", which makes a valid site the
// other way round. "95, 100" does not fit in either order, and in "95N 29E" the letters fix which
// is which, so those two are simply out of range. The point 0,0 of "geo:0,0?q=Minsk" must not be
// taken for the place, because the query names it in words.
INSTANTIATE_TEST_SUITE_P(
    Refusals, PastedSiteRefusals,
    ::testing::Values(
        RefusalCase{"", "Нужны широта и долгота"}, RefusalCase{"   ", "Нужны широта и долгота"},
        RefusalCase{"Минск", "Не координаты: «Минск»"}, RefusalCase{"52.1 x 29.35", "Не координаты: «x»"},
        RefusalCase{"52.1", "Одно число: широта или долгота?"},
        RefusalCase{"52.1, 29.35, 100", "Чисел больше двух"},
        RefusalCase{"52.1N 29.35S", "Обе величины - широты"},
        RefusalCase{"29E 30W", "Обе величины - долготы"}, RefusalCase{"95, 100", "Широта «95» вне пределов"},
        RefusalCase{"95N 29E", "Широта «95» вне пределов"},
        RefusalCase{"52.1, 190", "Долгота «190» вне пределов"},
        RefusalCase{"151.2, -33.92", "Широта «151.2» больше 90°: долгота и широта переставлены?"},
        RefusalCase{"-52.1N", "«-52.1N»: знак и буква полушария вместе"},
        RefusalCase{"52°75'N 29°21'E", "«52°75′»: минуты и секунды - от 0 до 59"},
        RefusalCase{"52.5°30'N", "«52.5°30′»: после дробной части не бывает минут и секунд"},
        RefusalCase{"N", "После буквы полушария или знака нет числа"},
        RefusalCase{"https://maps.app.goo.gl/AbCdEf12345", "В ссылке нет координат"},
        RefusalCase{"https://www.google.com/maps/place/Minsk", "В ссылке нет координат"},
        RefusalCase{"geo:0,0?q=Minsk", "В ссылке нет координат"}));

// The numbers read with either separator whatever the C library's locale
// (the desktop's start switches it to the user's, which may write a comma).
TEST(PastedSiteUnderACommaLocale, ReadsTheDecimalsAsWritten) {
#ifdef __EMSCRIPTEN__
    // Returns from the test body, so the loop below is not run there.
    GTEST_SKIP() << "the browser's C library has no locale with a decimal comma";
#endif
    for (const char* name : CommaLocaleNames) {
        CommaLocale locale(name, true);
        // If the locale could not be set, the readings below would pass without testing anything,
        // so a missing one is a failure and not a skip.
        ASSERT_TRUE(locale.Set()) << name << " is not installed (tools/install-deps test installs it)";
        for (const char* text : {"52.1, 29.35", "52,1 29,35", "geo:52.1,29.35"}) {
            const PastedSite site = ReadPastedSite(text);
            // Compared exactly: the number must be the very double the compiler makes of 52.1. A C
            // library conversion under a comma locale would stop at the point and give 52. An
            // empty optional is unequal to any number, so a refusal fails here too.
            EXPECT_EQ(site.latitudeDeg, 52.1) << name << " " << text;
            EXPECT_EQ(site.longitudeDeg, 29.35) << name << " " << text;
        }
    }
}

// A lone number in a field of one angle is that angle; a letter that names
// the other angle is still the other.
TEST(PastedSiteInAnAnglesField, ALoneNumberIsTheFieldsAngle) {
    // The second argument settles what a lone number means; without it "52.1" is refused as
    // ambiguous.
    EXPECT_EQ(ReadPastedSite("-33,92", LoneAngle::Latitude).latitudeDeg, -33.92);
    EXPECT_EQ(ReadPastedSite("151.2", LoneAngle::Longitude).longitudeDeg, 151.2);
    // The letter outranks the field: the value arrives as a longitude although the latitude was
    // asked for.
    EXPECT_EQ(ReadPastedSite("29.35E", LoneAngle::Latitude).longitudeDeg, 29.35);
    // What a person types into a degrees field, even a half-typed minus, must not count as a
    // paste. A second number or a hemisphere letter makes it one.
    EXPECT_FALSE(IsPastedSite("52"));
    EXPECT_FALSE(IsPastedSite("-"));
    EXPECT_TRUE(IsPastedSite("52.1, 29.35"));
    EXPECT_TRUE(IsPastedSite("52N"));
}

using SitePasting = ProgramWithForms;

// The site taken to the nearest minute, and the reading named as the site's
// controls hold it; a lone angle keeps the other; a refusal changes nothing.
TEST_F(SitePasting, TheReadingIsNamedAsTheSiteIsHeld) {
    // A null edit means that angle keeps what it held before the paste. The sign sits on the
    // degrees unless they are 0, when it moves to the minutes: -33.92 gives 0.92 * 60 = 55.2, so
    // "-33" and "55", while -0.1 gives "0" and "-6". The message is compared by its beginning
    // only.
    const struct {
        const char* text;
        bool taken;
        const char* said;
        const char* latitude; // the designed edits afterwards: degrees, minutes
        const char* latitudeMinutes;
        const char* longitude;
        const char* longitudeMinutes;
    } cases[] = {
        {"52.1, 29.35", true, "Взято: 52°06′ с.ш. 29°21′ в.д.", "52", "6", "29", "21"},
        {"-33.92 151.2", true, "Взято: 33°55′ ю.ш. 151°12′ в.д.", "-33", "55", "151", "12"},
        {"geo:-0.1,-0.05", true, "Взято: 0°06′ ю.ш. 0°03′ з.д.", "0", "-6", "0", "-3"},
        {"33.92S", true, "Взято: 33°55′ ю.ш.", "-33", "55", nullptr, nullptr},
        {"151.2, -33.92", false, "Широта «151.2» больше 90°", nullptr, nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        // A new program for each case, so that a site taken by one is not the starting site of the
        // next.
        Program program = Made();
        program.Start({});
        MainSession& main = program.Main();
        // Read after Start and before the paste, as copies: the edits themselves may change with
        // the paste.
        const std::string longitudeBefore = main.EditLongitudePlaceGradus.Text();
        const std::string longitudeMinutesBefore = main.EditLongitudePlaceMinut.Text();
        const std::string latitudeBefore = main.EditBreadthPlaceGradus.Text();
        const SitePasteOutcome outcome = program.PasteSite(c.text);
        EXPECT_EQ(outcome.taken, c.taken) << c.text;
        EXPECT_EQ(outcome.text.substr(0, std::string(c.said).size()), c.said)
            << c.text << ": " << outcome.text;
        EXPECT_EQ(main.EditBreadthPlaceGradus.Text(), c.latitude ? c.latitude : latitudeBefore) << c.text;
        // Comparing a std::string with a null pointer is undefined, so the minutes are compared
        // only where the case names them.
        if (c.latitude) {
            EXPECT_EQ(main.EditBreadthPlaceMinut.Text(), c.latitudeMinutes) << c.text;
        }
        // For "33.92S" the longitude is null, and both of its edits must be as they were.
        EXPECT_EQ(main.EditLongitudePlaceGradus.Text(), c.longitude ? c.longitude : longitudeBefore)
            << c.text;
        EXPECT_EQ(main.EditLongitudePlaceMinut.Text(),
                  c.longitudeMinutes ? c.longitudeMinutes : longitudeMinutesBefore)
            << c.text;
    }
}

// The page's decimal fields: a pair pasted into the latitude is the whole
// site; each field's refusal is its own.
TEST_F(SitePasting, TheDecimalFieldsTakeAPairAndSayWhichFieldIsWrong) {
    // One program serves all four entries below, so their order matters: each starts from the site
    // the one before it left.
    Program program = Made();
    program.Start({});
    Json typed = program.TypeSiteDecimal("52.1, 29.35", "");
    EXPECT_TRUE(typed["taken"].AsBool());
    EXPECT_EQ(typed["text"].AsString(), "Взято: 52°06′ с.ш. 29°21′ в.д.");
    // The longitude came from the latitude's field, since its own was empty.
    EXPECT_EQ(program.Main().EditLongitudePlaceGradus.Text(), "29");

    typed = program.TypeSiteDecimal("95", "29.35");
    EXPECT_FALSE(typed["taken"].AsBool());
    // rfind from position 0 can match only at the very start, so this asks whether the message
    // begins with these words.
    EXPECT_EQ(typed["latitude"].AsString().rfind("Широта «95» вне пределов", 0), 0u) << typed.Dump();
    EXPECT_EQ(typed["longitude"].AsString(), "");
    // Still the 52 of the first entry: the good longitude beside the bad latitude did not change
    // the site in part.
    EXPECT_EQ(program.Main().EditBreadthPlaceGradus.Text(), "52");

    // Each field names the other one's angle. Together they would make a full site, but they are
    // refused, with a message at both fields, and not swapped.
    typed = program.TypeSiteDecimal("29E", "52.1N");
    EXPECT_FALSE(typed["taken"].AsBool());
    EXPECT_NE(typed["latitude"].AsString(), "");
    EXPECT_NE(typed["longitude"].AsString(), "");

    // After two refusals a good entry is taken again, with a decimal comma and a sign in one field
    // and a letter in the other.
    typed = program.TypeSiteDecimal("-33,92", "151.2E");
    EXPECT_TRUE(typed["taken"].AsBool());
    EXPECT_EQ(typed["text"].AsString(), "Взято: 33°55′ ю.ш. 151°12′ в.д.");
}

// A pair pasted into the page's degrees of the latitude is the whole site.
TEST_F(SitePasting, APairInTheDegreesIsTheWholeSite) {
    Program program = Made();
    program.Start({});
    // The pair overrides the rest of the entry: the hemisphere passed is north, yet the minus in
    // the text gives -33.
    const auto pasted = program.TypeSiteAngle(SiteAngle::Latitude, false, "-33.92 151.2", "0");
    ASSERT_TRUE(pasted.has_value());
    EXPECT_TRUE(pasted->taken);
    EXPECT_EQ(program.Main().EditBreadthPlaceGradus.Text(), "-33");
    EXPECT_EQ(program.Main().EditLongitudePlaceGradus.Text(), "151");
    // Plain degrees return no paste outcome but are still entered, as the edit's 40 shows. The
    // empty result tells the caller that this was ordinary typing, not that it failed.
    EXPECT_FALSE(program.TypeSiteAngle(SiteAngle::Latitude, false, "40", "0").has_value());
    EXPECT_EQ(program.Main().EditBreadthPlaceGradus.Text(), "40");
}

} // namespace
