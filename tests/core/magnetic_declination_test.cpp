// The magnetic declination from the WMM2025 data shipped in core/data/magnetic:
// against the published test values, against a second implementation at the
// ground, the date rule, the model's span and the failures.
#include "core/engines/magnetic_declination.h"
#include "core/engines/magnetic_model_file.h"

#include <GeographicLib/MagneticModel.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The macro comes from the build and has to expand to a string. The tests append "/wmm2025.wmm"
// and "/wmm2025.wmm.cof" to it, so both files must lie directly in this folder under those names.
const std::string DataDir = HELVARIN_MAGNETIC_DATA_DIR;
// The published values carry two decimals.
constexpr double Agreement = 0.01; // degrees

// One row of the published table. Height is in kilometres here, while the model takes metres, so
// the test that reads these rows multiplies by 1000.
struct PublishedValue {
    double decimalYear;
    int heightKm;
    int latitude;
    int longitude;
    double declination; // degrees east
};

// NOAA's WMM2025 test values (as carried by the npm package geomagnetism
// 0.2.0, test/values.csv): height above the WGS84 ellipsoid in km.
const PublishedValue Published[] = {
    {2025.0, 28, 89, -121, -99.77},  {2025.0, 48, 80, -96, -29.91},  {2025.0, 54, 82, 87, 54.89},
    {2025.0, 65, 43, 93, 0.50},      {2025.0, 51, -33, 109, -5.49},  {2025.0, 39, -59, -8, -15.75},
    {2025.0, 3, -50, -103, 27.96},   {2025.0, 94, -29, -110, 15.74}, {2025.0, 66, 14, 143, -0.19},
    {2025.0, 18, 0, 21, 1.29},       {2025.5, 6, -36, -137, 20.28},  {2025.5, 63, 26, 81, 0.51},
    {2025.5, 69, 38, -144, 12.93},   {2025.5, 50, -70, -133, 57.21}, {2025.5, 8, -52, -75, 14.91},
    {2025.5, 8, -66, 17, -33.14},    {2025.5, 22, -37, 140, 9.28},   {2025.5, 40, -12, -129, 10.76},
    {2025.5, 44, 33, -118, 11.10},   {2025.5, 50, -81, -67, 28.13},  {2026.0, 74, -57, 3, -22.51},
    {2026.0, 46, -24, -122, 14.01},  {2026.0, 69, 23, 63, 1.17},     {2026.0, 33, -3, -147, 9.71},
    {2026.0, 47, -72, -22, -6.32},   {2026.0, 62, -14, 99, -1.43},   {2026.0, 83, 86, -46, -30.61},
    {2026.0, 82, -64, 87, -81.74},   {2026.0, 34, -19, 43, -14.98},  {2026.0, 56, -81, 40, -59.77},
    {2026.5, 14, 0, 80, -3.10},      {2026.5, 12, -82, -68, 29.79},  {2026.5, 44, -46, -42, -11.36},
    {2026.5, 43, 17, 52, 1.19},      {2026.5, 64, 10, 78, -1.53},    {2026.5, 12, 33, -145, 11.96},
    {2026.5, 12, -79, 115, -137.58}, {2026.5, 14, -33, -114, 18.12}, {2026.5, 19, 29, 66, 2.24},
    {2026.5, 86, -11, 167, 10.24},   {2027.0, 37, -66, -5, -17.22},  {2027.0, 67, 72, -115, 13.73},
    {2027.0, 44, 22, 174, 6.46},     {2027.0, 54, 54, 178, 0.63},    {2027.0, 57, -43, 50, -48.27},
    {2027.0, 44, -43, -111, 24.31},  {2027.0, 12, -63, 178, 57.87},  {2027.0, 38, 27, -169, 8.48},
    {2027.0, 61, 59, -77, -16.48},   {2027.0, 67, -47, -32, -13.52}, {2027.5, 8, 62, 53, 19.39},
    {2027.5, 77, -68, -7, -16.19},   {2027.5, 98, -5, 159, 7.79},    {2027.5, 34, -29, -107, 15.64},
    {2027.5, 60, 27, 65, 1.85},      {2027.5, 73, -72, 95, -102.64}, {2027.5, 96, -46, -85, 17.93},
    {2027.5, 0, -13, -59, -17.49},   {2027.5, 16, 66, -178, 0.37},   {2027.5, 72, -87, 38, -65.44},
    {2028.0, 49, 20, 167, 5.10},     {2028.0, 71, 5, -13, -6.47},    {2028.0, 95, 14, 65, -0.51},
    {2028.0, 86, -85, -79, 41.09},   {2028.0, 30, -36, -64, -4.65},  {2028.0, 75, 79, 125, -18.59},
    {2028.0, 21, 6, -32, -14.34},    {2028.0, 1, -76, -75, 29.87},   {2028.0, 45, -46, -41, -11.68},
    {2028.0, 11, -22, -21, -23.24},  {2028.5, 28, 54, -120, 15.43},  {2028.5, 68, -58, 156, 41.57},
    {2028.5, 39, -65, -88, 29.45},   {2028.5, 27, -23, 81, -13.27},  {2028.5, 11, 34, 0, 1.57},
    {2028.5, 72, -62, 65, -67.87},   {2028.5, 55, 86, 70, 67.64},    {2028.5, 59, 32, 163, 0.15},
    {2028.5, 65, 48, 148, -9.55},    {2028.5, 95, 30, 28, 4.56},     {2029.0, 95, -60, -59, 8.58},
    {2029.0, 95, -70, 42, -55.06},   {2029.0, 50, 87, -154, -73.48}, {2029.0, 58, 32, 19, 4.11},
    {2029.0, 57, 34, -13, -1.89},    {2029.0, 38, -76, 49, -64.28},  {2029.0, 49, -50, -179, 32.11},
    {2029.0, 90, -55, -171, 38.65},  {2029.0, 41, 42, -19, -4.13},   {2029.0, 19, 46, -22, -5.65},
    {2029.5, 31, 13, -132, 9.04},    {2029.5, 93, -2, 158, 7.09},    {2029.5, 51, -76, 40, -56.34},
    {2029.5, 64, 22, -132, 10.23},   {2029.5, 26, -65, 55, -63.48},  {2029.5, 66, -21, 32, -14.63},
    {2029.5, 18, 9, -172, 9.24},     {2029.5, 63, 88, 26, 36.52},    {2029.5, 33, 17, 5, 0.89},
    {2029.5, 77, -18, 138, 4.45},
};

// One reference value by calendar date, not decimal year, so a row tests the date conversion
// together with the field. There is no height member because each value is for height 0.
struct GroundValue {
    int year, month, day;
    double latitude, longitude;
    double declination; // degrees east
};

// At height 0 from the npm package's own JavaScript synthesis, written by
// tools/wmm/reference_values.js with the same decimal-year rule.
const GroundValue Ground[] = {
    {2025, 1, 1, 52.10, 29.35, 8.681802},       {2025, 1, 1, -33.87, 151.20, 12.785720},
    {2025, 1, 1, 0.00, 30.00, 1.706460},        {2025, 1, 1, 51.50, -0.13, 0.905886},
    {2025, 1, 1, 64.15, -21.94, -11.582412},    {2025, 1, 1, 61.20, -149.90, 14.483788},
    {2025, 1, 1, -34.60, -58.40, -10.014421},   {2025, 1, 1, 35.70, 139.70, -7.873744},
    {2025, 1, 1, -54.80, -68.30, 11.786420},    {2025, 1, 1, 78.20, 15.60, 12.086578},
    {2025, 7, 2, 52.10, 29.35, 8.727638},       {2025, 7, 2, -33.87, 151.20, 12.796421},
    {2025, 7, 2, 0.00, 30.00, 1.696430},        {2025, 7, 2, 51.50, -0.13, 0.991016},
    {2025, 7, 2, 64.15, -21.94, -11.433412},    {2025, 7, 2, 61.20, -149.90, 14.343343},
    {2025, 7, 2, -34.60, -58.40, -10.084121},   {2025, 7, 2, 35.70, 139.70, -7.892755},
    {2025, 7, 2, -54.80, -68.30, 11.743128},    {2025, 7, 2, 78.20, 15.60, 12.304710},
    {2026, 6, 15, 52.10, 29.35, 8.815274},      {2026, 6, 15, -33.87, 151.20, 12.816893},
    {2026, 6, 15, 0.00, 30.00, 1.677259},       {2026, 6, 15, 51.50, -0.13, 1.153715},
    {2026, 6, 15, 64.15, -21.94, -11.148880},   {2026, 6, 15, 61.20, -149.90, 14.074917},
    {2026, 6, 15, -34.60, -58.40, -10.218257},  {2026, 6, 15, 35.70, 139.70, -7.929090},
    {2026, 6, 15, -54.80, -68.30, 11.659989},   {2026, 6, 15, 78.20, 15.60, 12.722588},
    {2027, 3, 1, 52.10, 29.35, 8.880491},       {2027, 3, 1, -33.87, 151.20, 12.832139},
    {2027, 3, 1, 0.00, 30.00, 1.662996},        {2027, 3, 1, 51.50, -0.13, 1.274737},
    {2027, 3, 1, 64.15, -21.94, -10.937438},    {2027, 3, 1, 61.20, -149.90, 13.875247},
    {2027, 3, 1, -34.60, -58.40, -10.318831},   {2027, 3, 1, 35.70, 139.70, -7.956120},
    {2027, 3, 1, -54.80, -68.30, 11.597803},    {2027, 3, 1, 78.20, 15.60, 13.034249},
    {2028, 2, 29, 52.10, 29.35, 8.972349},      {2028, 2, 29, -33.87, 151.20, 12.853631},
    {2028, 2, 29, 0.00, 30.00, 1.642914},       {2028, 2, 29, 51.50, -0.13, 1.445112},
    {2028, 2, 29, 64.15, -21.94, -10.640068},   {2028, 2, 29, 61.20, -149.90, 13.594145},
    {2028, 2, 29, -34.60, -58.40, -10.461591},  {2028, 2, 29, 35.70, 139.70, -7.994176},
    {2028, 2, 29, -54.80, -68.30, 11.509754},   {2028, 2, 29, 78.20, 15.60, 13.474180},
    {2028, 12, 31, 52.10, 29.35, 9.049172},     {2028, 12, 31, -33.87, 151.20, 12.871621},
    {2028, 12, 31, 0.00, 30.00, 1.626124},      {2028, 12, 31, 51.50, -0.13, 1.587529},
    {2028, 12, 31, 64.15, -21.94, -10.391774},  {2028, 12, 31, 61.20, -149.90, 13.359178},
    {2028, 12, 31, -34.60, -58.40, -10.581986}, {2028, 12, 31, 35.70, 139.70, -8.025991},
    {2028, 12, 31, -54.80, -68.30, 11.435698},  {2028, 12, 31, 78.20, 15.60, 13.842941},
    {2029, 12, 31, 52.10, 29.35, 9.141048},     {2029, 12, 31, -33.87, 151.20, 12.893155},
    {2029, 12, 31, 0.00, 30.00, 1.606051},      {2029, 12, 31, 51.50, -0.13, 1.757756},
    {2029, 12, 31, 64.15, -21.94, -10.095333},  {2029, 12, 31, 61.20, -149.90, 13.078339},
    {2029, 12, 31, -34.60, -58.40, -10.727180}, {2029, 12, 31, 35.70, 139.70, -8.064023},
    {2029, 12, 31, -54.80, -68.30, 11.346630},  {2029, 12, 31, 78.20, 15.60, 14.284904},
};

// Reads the shipped model once for all the tests of the suite. They only query it, so their order
// does not matter. A failed read does not throw but is kept in the model, which is why the
// comparing tests assert Loaded() first and print Error().
class MagneticDeclinationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { model_ = new MagneticDeclinationModel(DataDir); }
    static void TearDownTestSuite() {
        delete model_;
        model_ = nullptr;
    }
    // Static because GoogleTest builds a new fixture object for each test; an ordinary member
    // could not be filled by SetUpTestSuite or outlive a single test.
    static MagneticDeclinationModel* model_;
};

MagneticDeclinationModel* MagneticDeclinationTest::model_ = nullptr;

TEST_F(MagneticDeclinationTest, ReadsTheShippedModel) {
    ASSERT_TRUE(model_->Loaded()) << model_->Error();
    // Exact comparison is right here: whole years such as 2025.0 and 2030.0 have exact double
    // values, so no tolerance is needed.
    EXPECT_EQ(model_->FirstYear(), 2025.0);
    EXPECT_EQ(model_->EndYear(), 2030.0);
}

TEST_F(MagneticDeclinationTest, AgreesWithThePublishedTestValues) {
    ASSERT_TRUE(model_->Loaded()) << model_->Error();
    // Guards the table itself: a row lost or doubled in an edit would otherwise go unnoticed, as
    // the loop takes whatever number of rows there is.
    ASSERT_EQ(std::size(Published), 100u);
    for (const PublishedValue& v : Published) {
        SCOPED_TRACE(testing::Message()
                     << v.decimalYear << " " << v.heightKm << " km " << v.latitude << " " << v.longitude);
        // The height goes in as metres above the ellipsoid: the first row's 28 km becomes 28000.0.
        // Passing kilometres would compute the field almost at the ground.
        const MagneticDeclination d =
            model_->AtDecimalYear(v.decimalYear, v.latitude, v.longitude, v.heightKm * 1000.0);
        // An assertion, so that the degrees of an unavailable answer are never compared. It ends
        // the whole test at that row, whereas the expectations below let the loop go on and report
        // each row that disagrees.
        ASSERT_TRUE(d.available) << d.error;
        EXPECT_TRUE(d.withinSpan);
        // Rounding to two decimals already accounts for up to 0.005 of the 0.01 degrees allowed. A
        // plain difference is enough because no row lies near the jump between -180 and 180
        // degrees; the largest in size is -137.58.
        EXPECT_NEAR(d.degrees, v.declination, Agreement);
    }
}

TEST_F(MagneticDeclinationTest, AgreesWithASecondImplementationAtTheGround) {
    ASSERT_TRUE(model_->Loaded()) << model_->Error();
    for (const GroundValue& v : Ground) {
        SCOPED_TRACE(testing::Message()
                     << v.year << "-" << v.month << "-" << v.day << " " << v.latitude << " " << v.longitude);
        // The height argument is left out, so its default has to mean the ground, as in the table.
        // The date passes through the day-of-year rule: 15 June 2026 has 165 whole days before it,
        // giving 2026 + 165/365, about 2026.452.
        const MagneticDeclination d = model_->At(v.year, v.month, v.day, v.latitude, v.longitude);
        ASSERT_TRUE(d.available) << d.error;
        EXPECT_TRUE(d.withinSpan);
        EXPECT_NEAR(d.degrees, v.declination, Agreement);
    }
}

// The program reads the model's files itself, without C++ streams; the
// library's own reader and synthesis of the same files give the same
// declination to the last bit, at any place, height and date (outside the
// model's span too).
TEST_F(MagneticDeclinationTest, IsTheLibrarysOwnModelToTheLastBit) {
    ASSERT_TRUE(model_->Loaded()) << model_->Error();
    // The library gets the model's name and its folder and finds both files from them. It reports
    // unreadable files by throwing, unlike the program's own model, which keeps the failure and
    // returns it.
    const GeographicLib::MagneticModel library("wmm2025", DataDir);
    EXPECT_EQ(model_->FirstYear(), library.MinTime());
    EXPECT_EQ(model_->EndYear(), library.MaxTime());
    int compared = 0;
    // The years reach both sides of the span 2025 to 2030. The first lies 5.4 years before the
    // epoch, so the yearly change is applied backwards there; the last lies 3.25 years past the
    // end.
    for (const double year : {2019.6, 2025.0, 2026.9589, 2027.4986, 2029.999, 2033.25}) {
        for (const double height : {0.0, -420.0, 8848.0, 35786000.0}) {
            // Both poles are included, where east and north depend on the longitude chosen. The
            // steps 7.5 and 12.25 are exact in binary, so adding them repeatedly gathers no
            // rounding error and the loops run a predictable number of times.
            for (double latitude = -90.0; latitude <= 90.0; latitude += 7.5) {
                for (double longitude = -180.0; longitude <= 180.0; longitude += 12.25) {
                    double east = 0.0, north = 0.0, up = 0.0;
                    // The library gives the field as east, north and up components.
                    // FieldComponents then turns these into horizontal strength, total strength,
                    // declination and inclination; only the declination, the angle of the
                    // horizontal field east of true north, is compared.
                    library(year, latitude, longitude, height, east, north, up);
                    double horizontal = 0.0, total = 0.0, declination = 0.0, inclination = 0.0;
                    GeographicLib::MagneticModel::FieldComponents(east, north, up, horizontal, total, declination,
                                                                  inclination);
                    const MagneticDeclination ours = model_->AtDecimalYear(year, latitude, longitude, height);
                    ASSERT_TRUE(ours.available) << ours.error;
                    // Equality without a tolerance: a change in the order of the arithmetic can
                    // fail here although the two tables above still agree. As an assertion it
                    // stops at the first difference instead of printing thousands.
                    ASSERT_EQ(ours.degrees, declination)
                        << year << " " << height << " m " << latitude << " " << longitude;
                    ++compared;
                }
            }
        }
    }
    // Shows that the loops ran in full. Latitude takes 180 / 7.5 + 1 = 25 values; longitude takes
    // 30, from -180 to 175.25, since the next step would pass 180. With 6 years and 4 heights that
    // makes 18000 comparisons.
    EXPECT_EQ(compared, 6 * 4 * 25 * 30);
}

// Binary mode keeps the bytes as they are on disk, which the offsets and checksums depend on; text
// mode could translate line ends on some platforms. A file that cannot be opened gives an empty
// string, not an error.
std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Works on its own copy and changes the first match only. A missing `from` is recorded as a
// failure, since the case would otherwise test an unchanged description. It uses EXPECT because
// GoogleTest's ASSERT macros return without a value and cannot be used in a function that returns
// a string.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// What the reader refuses, each with the reason it gives; the shipped files
// are read, with the numbers of their description.
TEST(MagneticModelFile, ReadsTheShippedFilesAndRefusesWhatIsNotAModel) {
    const std::string metadata = FileText(DataDir + "/wmm2025.wmm");
    const std::string coefficients = FileText(DataDir + "/wmm2025.wmm.cof");
    MagneticModelFile model;
    // The reader returns the reason for refusal, and an empty string means success. It works on
    // bytes already in memory, so the cases below need no temporary files.
    ASSERT_EQ(ReadMagneticModelFile(metadata, coefficients, model), "");
    EXPECT_EQ(model.radiusMetres, 6371200.0);
    EXPECT_EQ(model.epochYear, 2025.0);
    EXPECT_EQ(model.firstYear, 2025.0);
    EXPECT_EQ(model.endYear, 2030.0);
    // The same eight characters open the coefficients file. The reader compares the two, which
    // ties a description to its own coefficients; the case with WMM2025B below breaks that tie.
    EXPECT_EQ(model.id, "WMM2025A");
    // Two sets of coefficients: the field at the epoch and its change per year. The declination
    // for a date needs both, the second scaled by the years since the epoch.
    ASSERT_EQ(model.harmonics.size(), 2u);
    EXPECT_EQ(model.harmonics[0].degree, 12);
    EXPECT_EQ(model.harmonics[0].order, 12);
    // With degree and order up to 12 there are 13 * 14 / 2 = 91 pairs of degree and order,
    // counting degree 0. Sines leave out the 13 pairs of order 0, where the sine term vanishes, so
    // 78 remain.
    EXPECT_EQ(model.harmonics[0].cosines.size(), 91u);
    EXPECT_EQ(model.harmonics[0].sines.size(), 78u);

    // The three altered copies below rely on the file's layout: 8 bytes of ID, a 4-byte degree, a
    // 4-byte order, then the cosines as 8-byte doubles. The numbers are little-endian, so the
    // order's low byte is at 12 and the first cosine begins at 16.
    std::string extra = coefficients;
    extra.push_back('\0');
    std::string degreeZero = coefficients;
    degreeZero[16] = 1; // the first cosine's low byte: a term of degree 0
    std::string badOrder = coefficients;
    badOrder[12] = 13;  // the first harmonic's order above its degree
    // Each case spoils one thing and leaves the other file as shipped, so the reason can be
    // compared in full. The search strings contain the description's column spacing; realigning
    // that file means changing them too.
    const struct {
        std::string metadata, coefficients, reason;
    } cases[] = {
        {Replaced(metadata, "WMMF-1", "WMMF-9"), coefficients,
         "the model's description does not begin with its WMMF-1 signature"},
        {Replaced(metadata, "Radius          6371200", "Radius          6,371,200"), coefficients,
         "the model's description has an unusable Radius '6,371,200'"},
        {Replaced(metadata, "Radius          6371200\n", ""), coefficients, "the model's reference radius is missing"},
        {Replaced(metadata, "MaxTime         2030", "MaxTime         2020"), coefficients,
         "the model's span of years is empty"},
        {Replaced(metadata, "ByteOrder       little", "ByteOrder       big"), coefficients,
         "the model's description has an unusable ByteOrder 'big'"},
        {Replaced(metadata, "ID              WMM2025A", "ID              WMM2025B"), coefficients,
         "the model's coefficients are not those of its description (their ID differs)"},
        {metadata, coefficients.substr(0, coefficients.size() - 8), "the model's coefficients end early"},
        {metadata, coefficients.substr(0, 10), "the model's coefficients end early"},
        {metadata, extra, "the model's coefficients go on past their last harmonic"},
        {metadata, degreeZero, "the model's coefficients have a term of degree 0"},
        {metadata, badOrder, "the model's coefficients have an impossible degree or order"},
    };
    // The same `model` is passed each time, already filled by the successful read above. Only the
    // returned reason is checked, so nothing here says what a refused read leaves in it.
    for (const auto& c : cases)
        EXPECT_EQ(ReadMagneticModelFile(c.metadata, c.coefficients, model), c.reason);
}

struct DateCase {
    int year, month, day;
    double decimalYear;
};

// The fraction counts the whole days gone by. For 2 July 2025 that is 181 days to the end of June
// plus 1, so 182/365. 1 January gives the bare year, and 31 December stays below the next one.
TEST(DecimalYear, DayOfTheYearOverTheDaysInIt) {
    const DateCase cases[] = {
        {2025, 1, 1, 2025.0},
        {2025, 7, 2, 2025.0 + 182.0 / 365.0},
        {2025, 12, 31, 2025.0 + 364.0 / 365.0},
        {2028, 2, 29, 2028.0 + 59.0 / 366.0},
        {2028, 12, 31, 2028.0 + 365.0 / 366.0},
        {2000, 3, 1, 2000.0 + 60.0 / 366.0}, // 2000 is a leap year, 2100 is not
        {2100, 3, 1, 2100.0 + 59.0 / 365.0},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        EXPECT_DOUBLE_EQ(DecimalYear(c.year, c.month, c.day), c.decimalYear);
    }
    // A day or month out of range gives NaN instead of rolling over into a neighbouring date. NaN
    // is unequal to everything, itself included, so the check has to use isnan.
    const int impossible[][3] = {{2025, 2, 29}, {2025, 13, 1}, {2025, 0, 1}, {2025, 4, 31}, {2025, 1, 0}};
    for (const auto& date : impossible)
        EXPECT_TRUE(std::isnan(DecimalYear(date[0], date[1], date[2])));
}

struct SpanCase {
    int year, month, day;
    bool withinSpan;
};

// Outside 2025.0 to 2030.0 the model is out of date: still computed from its
// yearly change, but flagged.
TEST_F(MagneticDeclinationTest, DatesOutsideTheSpanAreFlaggedNotRefused) {
    // The span includes its start and excludes its end: 1 January 2025 is exactly 2025.0 and
    // inside, 31 December 2029 is about 2029.997 and still inside, and 1 January 2030 is exactly
    // 2030.0 and already outside.
    const SpanCase cases[] = {
        {2024, 12, 31, false}, {2025, 1, 1, true},  {2029, 12, 31, true},
        {2030, 1, 1, false},   {2032, 6, 1, false},
    };
    for (const SpanCase& c : cases) {
        SCOPED_TRACE(c.year);
        const MagneticDeclination d = model_->At(c.year, c.month, c.day, 52.1, 29.35);
        ASSERT_TRUE(d.available) << d.error;
        EXPECT_EQ(d.withinSpan, c.withinSpan);
        // The reference table has the declination here growing by about 0.092 degrees a year from
        // 8.68 in 2025. By June 2032 that gives about 9.36, still within 1 degree of 8.8, so one
        // wide check serves all five dates.
        EXPECT_NEAR(d.degrees, 8.8, 1.0); // the start-up site: some 9 degrees east these years
    }
}

// Input that cannot be answered comes back as a result with `available` false, not as an
// exception. NaN gets its own cases because a plain range comparison with NaN is false and could
// let it through.
TEST_F(MagneticDeclinationTest, ImpossibleInputIsUnavailable) {
    const MagneticDeclination badDate = model_->At(2025, 2, 30, 52.1, 29.35);
    EXPECT_FALSE(badDate.available);
    EXPECT_FALSE(badDate.error.empty());
    EXPECT_FALSE(model_->AtDecimalYear(2026.0, 91.0, 0.0).available);
    EXPECT_FALSE(model_->AtDecimalYear(2026.0, std::nan(""), 0.0).available);
    EXPECT_FALSE(model_->AtDecimalYear(std::nan(""), 10.0, 0.0).available);
}

TEST(MagneticDeclinationModel, MissingDataIsAFailureNotAnException) {
    const MagneticDeclinationModel missing("/nonexistent/helvarin/magnetic");
    EXPECT_FALSE(missing.Loaded());
    EXPECT_FALSE(missing.Error().empty());
    const MagneticDeclination d = missing.At(2026, 1, 1, 52.1, 29.35);
    EXPECT_FALSE(d.available);
    // A model that failed to load puts its own reason into each answer, so a caller who looks only
    // at the result still learns why there is none.
    EXPECT_EQ(d.error, missing.Error());

    EXPECT_FALSE(MagneticDeclinationModel("").Loaded());
    EXPECT_FALSE(MagneticDeclinationAt("/nonexistent/helvarin/magnetic", 2026, 1, 1, 0.0, 0.0).available);
}

TEST(MagneticDeclinationModel, CorruptDataIsAFailureNotAnException) {
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "helvarin_corrupt_wmm";
    std::filesystem::create_directories(dir);
    // The description is copied unchanged, so the failure has to come from the coefficients.
    // Overwriting lets the test run again over files left by an interrupted run.
    std::filesystem::copy_file(DataDir + "/wmm2025.wmm", dir / "wmm2025.wmm",
                               std::filesystem::copy_options::overwrite_existing);
    // The coefficients cut short after the header.
    std::ofstream(dir / "wmm2025.wmm.cof", std::ios::binary) << "WMM2025A";
    const MagneticDeclinationModel corrupt(dir.string());
    EXPECT_FALSE(corrupt.Loaded());
    EXPECT_FALSE(corrupt.Error().empty());
    std::filesystem::remove_all(dir);
}

// A copy of the shipped model with one file changed by `change`; a changed
// model would load and answer, so only its checksum can tell.
struct ChangedModel {
    const char* file;
    std::size_t offset;
    char byte;
};

TEST(MagneticDeclinationModel, AChangedModelIsNotAvailable) {
    // Offset 100 falls among the first harmonic's cosines, which take bytes 16 to 743. Offset 451
    // is the second digit of the year and holds only for the description exactly as shipped; any
    // edit before it moves the place.
    const ChangedModel changes[] = {
        {"wmm2025.wmm.cof", 100, '\x01'}, // one coefficient's low byte
        {"wmm2025.wmm", 451, '1'},         // MaxTime 2030 becomes 2130
    };
    for (const ChangedModel& change : changes) {
        const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "helvarin_changed_wmm";
        std::filesystem::create_directories(dir);
        // Both files are copied afresh for each change, so the second model does not carry the
        // first one's altered byte.
        for (const char* name : {"wmm2025.wmm", "wmm2025.wmm.cof"})
            std::filesystem::copy_file(DataDir + "/" + name, dir / name,
                                       std::filesystem::copy_options::overwrite_existing);
        {
            // The inner block closes the stream, and so writes the byte to disk, before the model
            // reads the folder. Opening for both input and output changes the file in place
            // without emptying it.
            std::fstream file(dir / change.file, std::ios::binary | std::ios::in | std::ios::out);
            file.seekg(static_cast<std::streamoff>(change.offset));
            const char old = static_cast<char>(file.get());
            // Writing the value already there would leave a good model and a misleading failure
            // further down, so the old byte has to differ.
            ASSERT_NE(old, change.byte) << change.file;
            // Reading moved the position on by one, so it is set back to the same byte. A file
            // stream also needs a seek between a read and a following write.
            file.seekp(static_cast<std::streamoff>(change.offset));
            file.put(change.byte);
        }
        const MagneticDeclinationModel changed(dir.string());
        EXPECT_FALSE(changed.Loaded()) << change.file;
        EXPECT_NE(changed.Error().find("damaged"), std::string::npos) << changed.Error();
        const MagneticDeclination d = changed.At(2026, 1, 1, 52.1, 29.35);
        EXPECT_FALSE(d.available) << change.file << " gave " << d.degrees;
        std::filesystem::remove_all(dir);
    }
}

// A folder's model is read once and shared: the same model for every asking,
// answering as one read on its own; a folder without a model gets its own
// failed one.
TEST(SharedMagneticDeclinationModel, AFolderIsReadOnceAndShared) {
    const auto first = SharedMagneticDeclinationModel(DataDir);
    const auto second = SharedMagneticDeclinationModel(DataDir);
    ASSERT_TRUE(first->Loaded()) << first->Error();
    // Compares addresses, not contents: two separate reads of the folder would give equal answers
    // but different objects.
    EXPECT_EQ(first.get(), second.get());
    const MagneticDeclinationModel own(DataDir);
    EXPECT_EQ(first->At(2026, 12, 16, 52.1, 29.35).degrees, own.At(2026, 12, 16, 52.1, 29.35).degrees);

    const auto missing = SharedMagneticDeclinationModel("/nonexistent/helvarin/magnetic");
    EXPECT_NE(missing.get(), first.get());
    EXPECT_FALSE(missing->Loaded());
    // Asking for a folder that fails must not displace the model already held for another one.
    EXPECT_EQ(SharedMagneticDeclinationModel(DataDir).get(), first.get());
}

// A build that carries the model inside gives the files' bytes for their
// paths; they are read in place of files there, and checked as files are.
TEST(MagneticDeclinationModel, FilesGivenByTheProgramAreReadInPlaceOfFiles) {
    // Static, so the bytes stay valid until the program ends and do not vanish with this test
    // while still registered under their paths.
    static const std::string metadata = FileText(DataDir + "/wmm2025.wmm");
    static const std::string coefficients = FileText(DataDir + "/wmm2025.wmm.cof");
    static std::string changed = coefficients;
    // Flipping a bit always makes the byte different, whatever it was. It is done before the bytes
    // are handed over, so the registered copy is the altered one.
    changed[100] ^= 1;
    ProvideMagneticModelFile("/inside/wmm2025.wmm", metadata);
    ProvideMagneticModelFile("/inside/wmm2025.wmm.cof", coefficients);
    ProvideMagneticModelFile("/changed/wmm2025.wmm", metadata);
    ProvideMagneticModelFile("/changed/wmm2025.wmm.cof", changed);
    const MagneticDeclinationModel inside("/inside");
    ASSERT_TRUE(inside.Loaded()) << inside.Error();
    const MagneticDeclinationModel files(DataDir);
    // Exact equality, since the same bytes go through the same arithmetic whether they come from
    // memory or from disk.
    EXPECT_EQ(inside.At(2026, 12, 16, 52.1, 29.35).degrees, files.At(2026, 12, 16, 52.1, 29.35).degrees);
    const MagneticDeclinationModel damaged("/changed");
    EXPECT_FALSE(damaged.Loaded());
    EXPECT_NE(damaged.Error().find("checksum"), std::string::npos) << damaged.Error();
}

TEST(MagneticDeclinationAt, OneLookUpReadsTheModel) {
    const MagneticDeclination d = MagneticDeclinationAt(DataDir, 2025, 1, 1, 52.1, 29.35);
    ASSERT_TRUE(d.available) << d.error;
    EXPECT_EQ(d.decimalYear, 2025.0);
    // The first row of the table is this very place and date, with 8.681802 degrees, so reordering
    // the table would break this test.
    EXPECT_NEAR(d.degrees, Ground[0].declination, Agreement);
}

} // namespace
