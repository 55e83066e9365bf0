// The site by a town's name: the gazetteer the build makes from the GeoNames
// data (HELVARIN_PLACES_FILE, as the program ships it) and its search.
#include "core/engines/gazetteer.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

const Gazetteer& Shipped() {
    // A function-local static is initialised on the first call, so the large file is read once and
    // shared by the tests, which see it as const. If loading throws, the static stays
    // uninitialised and the next call tries again.
    static const Gazetteer gazetteer = [] {
        std::string error;
        auto read = Gazetteer::Load(HELVARIN_PLACES_FILE, error);
        if (!read)
            throw std::runtime_error(error);
        return *read;
    }();
    return gazetteer;
}

// A town as a user reads it among the candidates.
std::string Line(const Gazetteer& g, int index) {
    // The index must come from a search of the same gazetteer, since candidates are positions in
    // its Places().
    const Place& p = g.Places()[static_cast<std::size_t>(index)];
    // Null when the town's region is not listed, in which case a dash takes its place and the
    // number of parts stays the same.
    const PlaceArea* region = g.RegionOf(p);
    return std::string(p.name) + ", " + (region ? std::string(region->name) : "-") + ", " +
           std::string(p.countryCode) + ", " + std::to_string(p.population);
}

std::vector<std::string> Lines(const Gazetteer& g, const PlaceSearch& s) {
    // Keeps the order of the candidates, so comparing these lines checks the ranking along with
    // the towns.
    std::vector<std::string> lines;
    for (const int i : s.candidates)
        lines.push_back(Line(g, i));
    return lines;
}

TEST(Gazetteer, ShippedFileHoldsTheTownsOfTheGeoNamesPackage) {
    const Gazetteer& g = Shipped();
    // The first line counts the towns the tool wrote; reading refuses a file
    // with fewer, so these are all of them.
    EXPECT_GT(g.Places().size(), 20000u);
    EXPECT_NE(g.Source().find("GeoNames"), std::string_view::npos);
    EXPECT_NE(g.Source().find("CC BY 4.0"), std::string_view::npos);
    std::size_t russian = 0;
    // Adds 1 for each town with a Russian name. The name may be empty, as for the Sydney in
    // Canada.
    for (const Place& p : g.Places())
        russian += !p.russianName.empty();
    EXPECT_GT(russian, g.Places().size() / 3);
}

struct FoundCase {
    const char* query;
    const char* name;
    // Empty where the gazetteer has none. The comparison then expects an empty name, not a missing
    // town.
    const char* russianName;
    const char* country;
    const char* region;
    double latitudeDeg;
    double longitudeDeg;
};

TEST(Gazetteer, FindsATownByItsNameInEitherAlphabetWithOrWithoutDiacritics) {
    // Letter case, outer blanks, diacritics and the choice between hyphen and blank make no
    // difference. A country after the comma may be its code or its name in either language. It is
    // needed where namesakes exist: "Sydney" alone is ambiguous, while "Sydney,ca" finds one town.
    const FoundCase cases[] = {
        {"Minsk", "Minsk", "Минск", "BY", "Minsk City", 53.9, 27.56667},
        {"Минск", "Minsk", "Минск", "BY", "Minsk City", 53.9, 27.56667},
        {"  mInSk ", "Minsk", "Минск", "BY", "Minsk City", 53.9, 27.56667},
        {"São Paulo", "São Paulo", "Сан-Паулу", "BR", "São Paulo", -23.5475, -46.63611},
        {"sao paulo", "São Paulo", "Сан-Паулу", "BR", "São Paulo", -23.5475, -46.63611},
        {"сан паулу", "São Paulo", "Сан-Паулу", "BR", "São Paulo", -23.5475, -46.63611},
        {"rostov on don", "Rostov-on-Don", "Ростов-на-Дону", "RU", "Rostov Oblast", 47.23135, 39.72328},
        {"Кёльн", "Cologne", "Кёльн", "DE", "North Rhine-Westphalia", 50.93333, 6.95},
        {"Sydney,AU", "Sydney", "Сидней", "AU", "New South Wales", -33.86785, 151.20732},
        {"sydney, australia", "Sydney", "Сидней", "AU", "New South Wales", -33.86785, 151.20732},
        {"Сидней, Австралия", "Sydney", "Сидней", "AU", "New South Wales", -33.86785, 151.20732},
        {"Sydney,ca", "Sydney", "", "CA", "Nova Scotia", 46.1351, -60.1831},
        {"Москва,RU", "Moscow", "Москва", "RU", "Moscow", 55.75222, 37.61556},
        {"Moscow, US", "Moscow", "Москва", "US", "Idaho", 46.73239, -117.00017},
    };
    const Gazetteer& g = Shipped();
    for (const FoundCase& c : cases) {
        SCOPED_TRACE(c.query);
        const PlaceSearch s = SearchPlaces(g, c.query);
        // Ends the whole test at the first query that finds nothing, since the checks below need a
        // chosen town. The trace names the query.
        ASSERT_EQ(s.outcome, PlaceOutcome::Found);
        // Gives a town for a search that found one, and null for an ambiguous or failed one.
        const Place* p = s.Chosen(g);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->name, c.name);
        EXPECT_EQ(p->russianName, c.russianName);
        EXPECT_EQ(p->countryCode, c.country);
        ASSERT_NE(g.RegionOf(*p), nullptr);
        EXPECT_EQ(g.RegionOf(*p)->name, c.region);
        EXPECT_DOUBLE_EQ(p->latitudeDeg, c.latitudeDeg);
        EXPECT_DOUBLE_EQ(p->longitudeDeg, c.longitudeDeg);
    }
    // And what those coordinates are, said beside them.
    EXPECT_EQ(TownCentreNote(), "центр города; последнюю угловую минуту уточните на крыше");
}

TEST(Gazetteer, NamesakesAreCandidatesWithTheirCountryRegionAndPopulationLargestFirst) {
    const Gazetteer& g = Shipped();
    const PlaceSearch sydney = SearchPlaces(g, "Sydney");
    EXPECT_EQ(sydney.outcome, PlaceOutcome::Ambiguous);
    EXPECT_EQ(sydney.exactMatches, 2u);
    // A lower bound, because the candidates may also hold longer names that begin with the query;
    // exactMatches counts the two full matches alone.
    ASSERT_GE(sydney.candidates.size(), 2u);
    EXPECT_EQ(Line(g, sydney.candidates[0]), "Sydney, New South Wales, AU, 4627345");
    EXPECT_EQ(Line(g, sydney.candidates[1]), "Sydney, Nova Scotia, CA, 105968");
    EXPECT_EQ(g.CountryOf(g.Places()[static_cast<std::size_t>(sydney.candidates[0])]).russianName, "Австралия");

    // The very name before a longer one, however large: Springfield Gardens
    // (New York) comes after every Springfield.
    const PlaceSearch springfield = SearchPlaces(g, "спрингфилд");
    // The Russian spelling reaches the same eight towns as the Latin one.
    EXPECT_EQ(springfield.outcome, PlaceOutcome::Ambiguous);
    EXPECT_EQ(springfield.exactMatches, 8u);
    const std::vector<std::string> lines = Lines(g, SearchPlaces(g, "Springfield"));
    // Eight full matches and one longer name. The last has 30515 people against 16808 for the one
    // before it, which shows that a full match ranks ahead of population.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "Springfield, Missouri, US, 166810");
    EXPECT_EQ(lines[1], "Springfield, Massachusetts, US, 154341");
    EXPECT_EQ(lines[2], "Springfield, Illinois, US, 116565");
    EXPECT_EQ(lines[7], "Springfield, Tennessee, US, 16808");
    EXPECT_EQ(lines[8], "Springfield Gardens, New York, US, 30515");
    EXPECT_EQ(springfield.Chosen(g), nullptr);

    // Namesakes across the alphabets: Брест is Brest in Belarus and in France.
    const std::vector<std::string> brest{"Brest, Brest Oblast, BY, 300715", "Brest, Brittany Region, FR, 144899"};
    EXPECT_EQ(Lines(g, SearchPlaces(g, "Брест")), brest);
    EXPECT_EQ(Lines(g, SearchPlaces(g, "brest")), brest);
    EXPECT_EQ(SearchPlaces(g, "Брест").outcome, PlaceOutcome::Ambiguous);
}

TEST(Gazetteer, ABeginningOrAnUnknownNameFindsNoTownButListsTheTownsItBegins) {
    const Gazetteer& g = Shipped();
    // The beginnings are ordered by population without grouping equal names, so Londrina stands
    // between the two Londons.
    const PlaceSearch lond = SearchPlaces(g, "Lond");
    EXPECT_EQ(lond.outcome, PlaceOutcome::NotFound);
    EXPECT_EQ(lond.exactMatches, 0u);
    EXPECT_EQ(Lines(g, lond), (std::vector<std::string>{"London, England, GB, 8961989",
                                                        "Londrina, Paraná, BR, 471832",
                                                        "London, Ontario, CA, 346765",
                                                        "Londonderry, Northern Ireland, GB, 83652"}));
    // A single candidate is still not chosen when it matches by its beginning alone.
    const PlaceSearch vitebs = SearchPlaces(g, "витебс");
    EXPECT_EQ(vitebs.outcome, PlaceOutcome::NotFound);
    EXPECT_EQ(Lines(g, vitebs), std::vector<std::string>{"Vitebsk, Vitebsk Region, BY, 342700"});

    // A misspelling begins no name. Empty and blank queries, and a country without a town, must
    // list nothing and not the whole gazetteer, which an empty beginning would otherwise match.
    for (const char* nothing : {"Londn", "Qwxzyk", "", "   ", ",BY"}) {
        SCOPED_TRACE(nothing);
        const PlaceSearch s = SearchPlaces(g, nothing);
        EXPECT_EQ(s.outcome, PlaceOutcome::NotFound);
        EXPECT_TRUE(s.candidates.empty());
        EXPECT_EQ(s.Chosen(g), nullptr);
    }
}

TEST(Gazetteer, ACountryThatIsNoneGivesTheNameInEveryCountryAndPicksNothing) {
    const Gazetteer& g = Shipped();
    // XX is no country, so the name is searched for everywhere and the towns are offered as
    // candidates. The outcome stays NotFound although Minsk matches in full, because the request
    // as written was not met.
    const PlaceSearch s = SearchPlaces(g, "Minsk,XX");
    EXPECT_EQ(s.outcome, PlaceOutcome::NotFound);
    EXPECT_TRUE(s.unknownCountry);
    ASSERT_FALSE(s.candidates.empty());
    EXPECT_EQ(Line(g, s.candidates[0]), "Minsk, Minsk City, BY, 1742124");
    // A country with no town of the name finds none.
    EXPECT_TRUE(SearchPlaces(g, "Minsk,FR").candidates.empty());
    EXPECT_FALSE(SearchPlaces(g, "Minsk,FR").unknownCountry);
}

TEST(Gazetteer, TheLimitKeepsTheBestCandidatesAndCountsTheRest) {
    const Gazetteer& g = Shipped();
    // The third argument limits the candidates, while matches counts what was found before the
    // cut.
    const PlaceSearch s = SearchPlaces(g, "San", 3);
    EXPECT_EQ(s.candidates.size(), 3u);
    EXPECT_GT(s.matches, 100u);
    // With no room for candidates even a name that is otherwise found comes out as NotFound.
    EXPECT_EQ(SearchPlaces(g, "Minsk", 0).outcome, PlaceOutcome::NotFound);
}

TEST(Gazetteer, ReadsItsNumbersWithAPointWhateverTheLocale) {
    const char* before = std::setlocale(LC_ALL, nullptr);
    // Copied at once, because the next setlocale call may overwrite the text behind the pointer.
    const std::string saved = before ? before : "C";
    // Null means that the locale is not installed. The current one is then unchanged, so skipping
    // here needs no restoring.
    if (!std::setlocale(LC_ALL, "ru_RU.UTF-8"))
        GTEST_SKIP() << "no ru_RU.UTF-8 locale";
    std::string error;
    // The header gives the format number, the count of towns and the source. The town refers to
    // region 04, for which there is no row, and this explains the null region expected below.
    const auto g = Gazetteer::Read("helvarin-places\t1\t1\tt\nC\tBY\tBelarus\t\nP\tMinsk\t\tBY\t04\t10\t53.9\t27.5\n",
                                   error);
    // Restored before the assertions, as a failing ASSERT leaves the test at once and the locale
    // belongs to the whole process.
    std::setlocale(LC_ALL, saved.c_str());
    ASSERT_TRUE(g) << error;
    EXPECT_DOUBLE_EQ(g->Places()[0].latitudeDeg, 53.9);
    EXPECT_DOUBLE_EQ(g->Places()[0].longitudeDeg, 27.5);
    EXPECT_EQ(g->RegionOf(g->Places()[0]), nullptr);
}

TEST(Gazetteer, RefusesAFileThatIsNoneOrIsCutShortSayingWhere) {
    const std::string head = "helvarin-places\t1\t2\tt\nC\tBY\tBelarus\t\n";
    const std::string town = "P\tMinsk\t\tBY\t04\t10\t53.9\t27.5\n";
    // A decimal comma and a latitude of 93, beyond the pole, share one message. The row for Brest
    // is well formed and fails because FR has no country row before it.
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"", "not a gazetteer of this program's format (helvarin-places 1)"},
        {"helvarin-places\t2\t1\tt\n" + town, "not a gazetteer of this program's format (helvarin-places 1)"},
        {head + town, "the gazetteer is cut short: 1 of its 2 towns"},
        {head + town + "P\tMinsk\t\tBY\t04\t10\t53,9\t27.5\n", "line 4: a town without a name, a population or coordinates"},
        {head + town + "P\tMinsk\t\tBY\t04\t10\t93\t27.5\n", "line 4: a town without a name, a population or coordinates"},
        {head + town + "P\tBrest\t\tFR\t53\t10\t48.4\t-4.5\n", "line 4: a town of a country not listed before it"},
        {head + town + "X\tjunk\n", "line 4: neither a country, a region nor a town"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        // The result tests false when the text is refused, and the reason is left in error.
        EXPECT_FALSE(Gazetteer::Read(c.text, error));
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    // A file that cannot be opened is reported with its path and not as a bad format.
    EXPECT_FALSE(Gazetteer::Load("/nonexistent/places.tsv", error));
    EXPECT_EQ(error, "/nonexistent/places.tsv: cannot be read");
}

} // namespace
