// The satellite catalogue and the longitude -> tenths conversions.
#include "core/engines/catalogue.h"

#include "geometry/vector.h"

#include <cmath>

namespace {

// Holds a fixed table of satellite names with signed longitudes, east positive and west negative,
// and finds the row for a given longitude. A lookup turns the query and each row's number into
// whole tenths of a degree by the same conversion and compares integers, so the name text plays no
// part in it and must be kept in step with the number by hand. Rows run from 180.0 down to -177.0,
// and a row's index is what the lookup returns, so inserting or reordering rows shifts the
// indices. CatalogueSize must change with the row count, since surplus rows do not compile.
const std::array<CatalogueRow, CatalogueSize> Rows{{
    {"Intelsat 18  180.0°E", 180.0},
    {"GE 23  172.0°E", 172.0},
    {"Intelsat 5  169.0°E", 169.0},
    {"Intelsat 8  166.0°E", 166.0},
    {"Optus B3  164.0°E", 164.0},
    {"Superbird B2  162.0°E", 162.0},
    {"Optus D1  160.0°E", 160.0},
    {"Intelsat 701  157.0°E", 157.0},
    {"Optus C1,D3  156.0°E", 156.0},
    {"JCSAT 2A  154.0°E", 154.0},
    {"Optus D2  152.0°E", 152.0},
    {"Palapa C2  150.5°E", 150.5},
    {"JCSAT 1B  150.0°E", 150.0},
    {"Measat 2  148.0°E", 148.0},
    {"Superbird C2  144.0°E", 144.0},
    {"Express AM3  140.0°E", 140.0},
    {"Telstar 18  138.0°E", 138.0},
    {"Apstar 6  134.0°E", 134.0},
    {"Vinasat 1,JCSAT 5A  132.0°E", 132.0},
    {"JCSAT 3A,RA  128.0°E", 128.0},
    {"ChinaSat 6A  125.0°E", 125.0},
    {"JCSAT 4A  124.0°E", 124.0},
    {"AsiaSat 4  122.2°E", 122.2},
    {"AsiaSat 2  120.0°E", 120.0},
    {"Telkom 2  118.0°E", 118.0},
    {"ABS 7,Koreasat 6  116.0°E", 116.0},
    {"ChinaSat 6B  115.5°E", 115.5},
    {"Koreasat 5,Palapa D  113.0°E", 113.0},
    {"ChinaSat 5B,10  110.5°E", 110.5},
    {"N-Sat 110,BSAT 2C,3A,3B,3C/JCSAT 110R  110.0°E", 110.0},
    {"SES 3,NSS 11,7, Telkom 1  108.2°E", 108.2},
    {"AsiaSat 3S  105.5°E", 105.5},
    {"Express A2  103.0°E", 103.0},
    {"AsiaSat 5,7  100.5°E", 100.5},
    {"Express AM33  96.5°E", 96.5},
    {"NSS 6  95.0°E", 95.0},
    {"Insat 3A,4B  93.5°E", 93.5},
    {"ChinaSat 9  92.2°E", 92.2},
    {"Measat 3,3a  91.5°E", 91.5},
    {"Yamal 201  90.0°E", 90.0},
    {"ST 1,2  88.0°E", 88.0},
    {"ChinaSat 5A  87.5°E", 87.5},
    {"KazSat 2  86.5°E", 86.5},
    {"Intelsat 15,Horizons 2  85.0°E", 85.0},
    {"Insat 2E,4A,G-Sat 12  83.0°E", 83.0},
    {"Express AM2,MD1  80.0°E", 80.0},
    {"Thaicom 5  78.5°E", 78.5},
    {"Apstar 2R  76.5°E", 76.5},
    {"ABS 1(LMI-1)  75.0°E", 75.0},
    {"ABS 1A  74.9°E", 74.9},
    {"Insat 3C,4CR  74.0°E", 74.0},
    {"Intelsat 709  72.1°E", 72.1},
    {"Eutelsat 70A  70.5°E", 70.5},
    {"Intelsat 7,10  68.5°E", 68.5},
    {"Intelsat 17  66.0°E", 66.0},
    {"Intelsat 906  64.2°E", 64.2},
    {"Intelsat 902  62.0°E", 62.0},
    {"Intelsat 904  60.0°E", 60.0},
    {"NSS 12  57.0°E", 57.0},
    {"Bonum 1  56.0°E", 56.0},
    {"Insat 3E,G-Sat 8,Astra 1F  55.0°E", 55.0},
    {"Express AM22  53.0°E", 53.0},
    {"Yahsat 1A  52.5°E", 52.5},
    {"Intelsat 26,Galaxy 26  50.0°E", 50.0},
    {"Yamal 202  49.0°E", 49.0},
    {"Eutelsat 48B  48.0°E", 48.0},
    {"Intelsat 702  47.5°E", 47.5},
    {"Galaxy 27  45.1°E", 45.1},
    {"Intelsat 12  45.0°E", 45.0},
    {"NigComSat 1R  42.5°E", 42.5},
    {"Turksat 2A,3A  42.0°E", 42.0},
    {"Express AM1  40.0°E", 40.0},
    {"Hellas Sat 2  39.0°E", 39.0},
    {"Paksat 1R  38.0°E", 38.0},
    {"Eutelsat 36A,36B  36.0°E", 36.0},
    {"Arabsat 2B  34.5°E", 34.5},
    {"Eutelsat 33A,Intelsat New Dawn  33.0°E", 33.0},
    {"Astra 1G  31.5°E", 31.5},
    {"Intelsat 24  31.0°E", 31.0},
    {"Arabsat 5A  30.5°E", 30.5},
    {"Eutelsat 28A,Astra 1N,2A,2B,2D  28.2°E", 28.2},
    {"Badr 4,5,6  26.0°E", 26.0},
    {"Eutelsat 25A  25.5°E", 25.5},
    {"Astra 3A,3B,Thor 2  23.5°E", 23.5},
    {"Eutelsat 21A  21.6°E", 21.6},
    {"Arabsat 5C  20.0°E", 20.0},
    {"Astra 1H,1KR,1L,1M,2C  19.2°E", 19.2},
    {"Amos 5  17.0°E", 17.0},
    {"Eutelsat 16A  16.0°E", 16.0},
    {"Eutelsat 16B  15.8°E", 15.8},
    {"Eutelsat Hot Bird 13A,B,C  13.0°E", 13.0},
    {"Eutelsat 10A  10.0°E", 10.0},
    {"Eutelsat 9A,Ka-Sat 9A  9.0°E", 9.0},
    {"Eutelsat 7A  7.0°E", 7.0},
    {"AMC 2  5.0°E", 5.0},
    {"Astra 4A (Sirius)  4.8°E", 4.8},
    {"Astra 1E  4.7°E", 4.7},
    {"Eutelsat 3A,3C,Rascom QAF 1R  3.0°E", 3.0},
    {"Astra 1C  2.0°E", 2.0},
    {"Thor 5,6,Intelsat 10-02  0.8°W", -0.8},
    {"ABS 3  3.0°W", -3.0},
    {"Amos 2,3  4.0°W", -4.0},
    {"Thor 3  4.3°W", -4.3},
    {"Eutelsat 5 West A  5.0°W", -5.0},
    {"Nilesat 101,102,201,Eutelsat 7 West A  7.0°W", -7.0},
    {"Eutelsat 8 West A  8.0°W", -8.0},
    {"Express AM44  11.0°W", -11.0},
    {"Eutelsat 12 West A  12.5°W", -12.5},
    {"Express A4  14.0°W", -14.0},
    {"Telstar 12  15.0°W", -15.0},
    {"Intelsat 901  18.0°W", -18.0},
    {"NSS 5  20.0°W", -20.0},
    {"NSS 7  22.0°W", -22.0},
    {"Intelsat 905  24.5°W", -24.5},
    {"SES 4  26.0°W", -26.0},
    {"Intelsat 907  27.5°W", -27.5},
    {"Hispasat 1C,1D,1E  30.0°W", -30.0},
    {"Intelsat 25  31.5°W", -31.5},
    {"Intelsat 903  34.5°W", -34.5},
    {"NSS 10,Telstar 11N  37.5°W", -37.5},
    {"Astra 1D,NSS 806  40.5°W", -40.5},
    {"Intelsat 11  43.1°W", -43.1},
    {"Intelsat 14  45.0°W", -45.0},
    {"NSS 703  47.0°W", -47.0},
    {"Intelsat 1R  50.0°W", -50.0},
    {"Intelsat 707  53.0°W", -53.0},
    {"Intelsat 805,Galaxy 11  55.5°W", -55.5},
    {"Intelsat 9,16  58.0°W", -58.0},
    {"Amazonas 1,2  61.0°W", -61.0},
    {"EchoStar 12,15  61.5°W", -61.5},
    {"Telstar 14R  63.0°W", -63.0},
    {"Star One C1  65.0°W", -65.0},
    {"AMC 3,4,QuetzSat 1  67.0°W", -67.0},
    {"Star One C2  70.0°W", -70.0},
    {"AMC 6  72.0°W", -72.0},
    {"Nimiq 5  72.7°W", -72.7},
    {"Brasilsat B3  75.0°W", -75.0},
    {"EchoStar 8,1  77.0°W", -77.0},
    {"Simon Bolivar  78.0°W", -78.0},
    {"AMC 5  81.0°W", -81.0},
    {"Nimiq 4  82.0°W", -82.0},
    {"AMC 9  83.0°W", -83.0},
    {"Brasilsat B4  84.0°W", -84.0},
    {"AMC 16  85.0°W", -85.0},
    {"XM 3  85.1°W", -85.1},
    {"Sirius XM 5  85.2°W", -85.2},
    {"SES 2  87.0°W", -87.0},
    {"Galaxy 28  89.0°W", -89.0},
    {"Nimiq 1,Galaxy 17  91.0°W", -91.0},
    {"Galaxy 25  93.1°W", -93.1},
    {"Galaxy 3C, Spaceway 3  95.0°W", -95.0},
    {"Sirius FM 5  96.0°W", -96.0},
    {"Galaxy 19  97.0°W", -97.0},
    {"Galaxy 16,Spaceway 2 & DirecTV 11  99.2°W", -99.2},
    {"DirecTV 8,4S,SES 1  101.0°W", -101.0},
    {"Spaceway 1 & DirecTV 10/12, AMC 1  103.0°W", -103.0},
    {"AMC 15,18  105.0°W", -105.0},
    {"Anik F1,F1R  107.3°W", -107.3},
    {"DirecTV 5,EchoStar 10,11  110.0°W", -110.0},
    {"Anik F2  111.1°W", -111.1},
    {"SatMex 6  113.0°W", -113.0},
    {"XM 4  115.0°W", -115.0},
    {"ViaSat 1  115.1°W", -115.1},
    {"SatMex 5  116.8°W", -116.8},
    {"Anik F3,DirecTV 7S,EchoStar 14  119.0°W", -119.0},
    {"EchoStar 9/Galaxy 23  121.0°W", -121.0},
    {"Galaxy 18  123.0°W", -123.0},
    {"Galaxy 14,AMC 21  125.0°W", -125.0},
    {"Galaxy 13/Horizons 1  127.0°W", -127.0},
    {"Galaxy 12,Ciel 2  129.0°W", -129.0},
    {"AMC 11  131.0°W", -131.0},
    {"Galaxy 15  133.0°W", -133.0},
    {"AMC 10  135.0°W", -135.0},
    {"AMC 7  137.0°W", -137.0},
    {"AMC 8  139.0°W", -139.0},
    {"NSS 9  177.0°W", -177.0},
}};

// Beyond this many tenths no row can match; the bound keeps the arithmetic
// below far inside the range of a 64-bit integer.
constexpr double MatchLimit = 1.0e9;

} // namespace

// Hands out the table itself, not a copy. The reference stays valid until the program ends, and
// the indices from CatalogueRowOf apply to it directly.
const std::array<CatalogueRow, CatalogueSize>& SatelliteCatalogue() {
    return Rows;
}

// Does no range check of its own, so what a huge or non-finite longitude gives rests on
// TruncToInt. It is not interchangeable with MatchingTenths, which can step up to the next tenth
// and can report that there is no result.
int PositionTenths(double longitude) {
    // The product is formed as a double first, so a whole number of tenths
    // (28.2, -4.3) gives exactly that number whatever its representation.
    return TruncToInt(10.0 * longitude);
}

// Gives the integer key that CatalogueRowOf compares, or an empty optional when the longitude is
// too large or not a number. Equality of doubles would demand the same bits; the key lets nearby
// values share a row.
std::optional<long long> MatchingTenths(double longitude) {
    const double tenfold = 10.0 * longitude;
    // Written as a negated "less than" so that NaN, for which every comparison is false, is turned
    // away along with infinities and values of 1.0e8 degrees or more. This must come before the
    // cast below, which is undefined for a value that long long cannot hold.
    if (!(std::fabs(tenfold) < MatchLimit))
        return std::nullopt;
    // The cast drops the fraction toward zero: 282.6 becomes 282 and -43.7 becomes -43.
    const auto truncated = static_cast<long long>(tenfold);
    // Only a positive fraction above one half steps up: 28.26 gives 282.6 and so 283, while 28.25
    // gives exactly 282.5 and stays at 282. For a negative longitude the difference is zero or
    // below, so the truncated value stands: -4.37 gives -43.
    if (tenfold - static_cast<double>(truncated) > 0.5)
        return truncated + 1;
    return truncated;
}

// Linear search that returns an index into SatelliteCatalogue(), or -1 both for an unusable
// longitude and for one without a row; callers must test for -1 before indexing. The longitude is
// not wrapped, so it has to follow the table's signed form: -177.0 finds the last row, 183.0 finds
// none.
int CatalogueRowOf(double longitude) {
    const std::optional<long long> tenths = MatchingTenths(longitude);
    if (!tenths)
        return -1;
    for (std::size_t row = 0; row < Rows.size(); ++row) {
        // Sending the row through the same conversion keeps both sides rounded alike: 28.24 and
        // the row at 28.2 both give 282. Neighbours one tenth apart, such as 75.0 and 74.9, stay
        // distinct as 750 and 749. Should two rows ever share a key, the earlier one wins.
        if (MatchingTenths(Rows[row].longitude) == tenths)
            return static_cast<int>(row);
    }
    return -1;
}
