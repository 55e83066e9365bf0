// Number texts: the formats, the readers, their refusals and the separator.
#include "base/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Compares number texts with tables of expected results and, for values drawn at random, with a
// reference built from exact decimal digits. The tables are written with a comma, and Under()
// rewrites a row when a loop switches the separator. That separator is a shared setting, so the
// fixture sets it before a test and puts it back afterwards. In the sweeps, ExactExpansion()
// yields the digits, RoundExpansion() cuts them, and the two Reference functions lay them out as
// text to compare with FloatToStrF(). A last sweep sends written numbers back through
// StrToFloat().
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Each test starts with a comma and leaves the setting as it found it.
class NumberText : public ::testing::Test {
protected:
    // The old setting has to be read before the comma is set; in the other order TearDown() would
    // restore the comma instead.
    void SetUp() override {
        saved_ = DecimalSeparator();
        SetDecimalSeparator(',');
    }
    void TearDown() override { SetDecimalSeparator(saved_); }

private:
    char saved_ = ',';
};

// A comma-separator text as it reads under `separator`.
std::string Under(char separator, std::string text) {
    // Every comma is replaced, so a refused text such as "1,5,5" becomes "1.5.5" and stays
    // malformed under the other separator.
    std::replace(text.begin(), text.end(), ',', separator);
    return text;
}

struct FormatCase {
    double value;
    const char* text; // with a comma
};

// ---------------------------------------------------------------------------
// FloatToStr

TEST_F(NumberText, FloatToStrWritesGeneralFormatWithFifteenDigits) {
    // The rows sit around both limits of fixed notation: 0.00001 is still fixed while 0.0000099
    // gets an exponent, and 1e14 fills all fifteen digits while 1e15 would need a sixteenth.
    // Negative zero loses its sign.
    const std::vector<FormatCase> cases = {
        {0.5, "0,5"},
        {28.2, "28,2"},
        {-0.8, "-0,8"},
        {80, "80"},
        {-30, "-30"},
        {0.0001, "0,0001"},
        {0.00001, "0,00001"},
        {0.0000099, "9,9E-6"},
        {1.5e-6, "1,5E-6"},
        {-1.5e-6, "-1,5E-6"},
        {1e14, "100000000000000"},
        {1e15, "1E15"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1,23456789012346E15"},
        {123456789012345678.0, "1,23456789012346E17"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {-0.0057550000000001, "-0,0057550000000001"},
        {1e100, "1E100"},
        {std::numeric_limits<double>::max(), "1,79769313486232E308"},
        {std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
        {0, "0"},
        {-0.0, "0"},
    };
    for (char separator : {',', '.'}) {
        SetDecimalSeparator(separator);
        for (const auto& c : cases)
            EXPECT_EQ(FloatToStr(c.value), Under(separator, c.text)) << c.text;
    }
}

// Notation chosen before rounding would print 999999999999999.875 as 1000000000000000, sixteen
// digits long. Its neighbour ending in .25 rounds down and keeps fifteen nines. The last row has
// fourteen significant digits, so nothing rounds and it stays below the fixed range.
TEST_F(NumberText, FloatToStrCarriesAndDecidesTheNotationAfterRounding) {
    const std::vector<FormatCase> cases = {
        // 9.999999999999998 has 16 digits; at 15 it carries into a new one.
        {std::nextafter(10.0, 0.0), "10"},
        {-std::nextafter(10.0, 0.0), "-10"},
        {std::nextafter(1.0, 0.0), "1"},
        // A hair below 1E15 rounds to it and so is written as 1E15.
        {999999999999999.875, "1E15"},
        {999999999999999.25, "999999999999999"},
        // A hair below 0.00001 rounds up to it and stays in fixed notation.
        {std::nextafter(0.00001, 0.0), "0,00001"},
        {0.0000099999999999994, "9,9999999999994E-6"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStr(c.value), c.text) << c.text;
}

// Precision and digits have no effect here. Infinity keeps its sign, but a NaN with its sign bit
// set is still written without one.
TEST_F(NumberText, NonFiniteValuesHaveTexts) {
    for (TFloatFormat format : {ffGeneral, ffExponent, ffFixed}) {
        EXPECT_EQ(FloatToStrF(kNaN, format, 15, 2), "NAN");
        EXPECT_EQ(FloatToStrF(kInf, format, 15, 2), "INF");
        EXPECT_EQ(FloatToStrF(-kInf, format, 15, 2), "-INF");
    }
    EXPECT_EQ(FloatToStr(-kNaN), "NAN");
}

// ---------------------------------------------------------------------------
// FloatToStrF

struct FormatFCase {
    double value;
    TFloatFormat format;
    int precision;
    // Its meaning depends on the format: decimals for ffFixed, the minimum number of exponent
    // digits for ffGeneral and ffExponent. With 3, an exponent of 6 is written 006.
    int digits;
    const char* text; // with a comma
};

// Compares with the comma texts directly, so the separator must still be the comma from SetUp(). A
// mismatch doesn't stop the loop, and the message carries the arguments because the expected text
// alone would not identify the row.
void ExpectFormats(const std::vector<FormatFCase>& cases) {
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), c.text)
            << c.value << " format " << c.format << " " << c.precision << "," << c.digits;
}

// Precision 6 allows six integer digits, so 1234567 moves to an exponent. 999999.5 does too,
// because it first rounds to 1000000. The last argument pads a short exponent but doesn't cut a
// long one: 1e100 keeps its three digits with a minimum of 1.
TEST_F(NumberText, GeneralFormatAsTheLongitudeEditsUseIt) {
    ExpectFormats({
        {80, ffGeneral, 6, 1, "80"},
        {28.2, ffGeneral, 6, 1, "28,2"},
        {-30, ffGeneral, 6, 1, "-30"},
        {-0.8, ffGeneral, 6, 1, "-0,8"},
        {179.9, ffGeneral, 6, 1, "179,9"},
        {123456, ffGeneral, 6, 1, "123456"},
        {1234567, ffGeneral, 6, 1, "1,23457E6"},
        {999999.5, ffGeneral, 6, 1, "1E6"},
        {0.00001234, ffGeneral, 6, 1, "0,00001234"},
        {0.000001234, ffGeneral, 6, 1, "1,234E-6"},
        {1234567, ffGeneral, 6, 3, "1,23457E006"},
        {-1.5e-7, ffGeneral, 6, 4, "-1,5E-0007"},
        {1e100, ffGeneral, 6, 1, "1E100"},
        {0, ffGeneral, 6, 1, "0"},
    });
}

TEST_F(NumberText, ExactHalvesRoundAwayFromZero) {
    ExpectFormats({
        {2.5, ffGeneral, 1, 0, "3"},
        {-2.5, ffGeneral, 1, 0, "-3"},
        {4.5, ffGeneral, 1, 0, "5"},
        {0.25, ffGeneral, 1, 0, "0,3"},
        {0.125, ffGeneral, 2, 0, "0,13"},
        {0.375, ffGeneral, 2, 0, "0,38"},
        {9.5, ffGeneral, 1, 0, "1E1"},
        {12345, ffGeneral, 4, 0, "1,235E4"},
        {2.5e20, ffGeneral, 1, 0, "3E20"}, // 5^21 * 2^19, exact
        {4.5e16, ffGeneral, 1, 0, "5E16"}, // 9 * 5^16 * 2^15, exact
        {0.5, ffFixed, 4, 0, "1"},
        {-0.5, ffFixed, 4, 0, "-1"},
        {0.125, ffFixed, 4, 2, "0,13"},
        {1234.5, ffFixed, 4, 2, "1235,00"},
        {0.0625, ffExponent, 2, 0, "6,3E-2"},
    });
}

// These literals look like ties but their doubles lie slightly to one side, and that side decides.
// Rounding in two steps would break this: 2.675 cut to fifteen digits first reads 2.67500000000000
// and would then go up to 2,68.
TEST_F(NumberText, DecimalHalvesRoundByTheExactBinaryValue) {
    ExpectFormats({
        {0.15, ffGeneral, 1, 0, "0,1"},   // 0.1499999999999999944...
        {0.35, ffGeneral, 1, 0, "0,3"},   // 0.3499999999999999777...
        {0.45, ffGeneral, 1, 0, "0,5"},   // 0.4500000000000000111...
        {2.675, ffFixed, 4, 2, "2,67"},   // 2.6749999999999998223...
        {1.005, ffFixed, 4, 2, "1,00"},   // 1.0049999999999998934...
        {1.115, ffFixed, 4, 2, "1,11"},   // 1.1149999999999999911...
        {12.345, ffFixed, 4, 2, "12,35"}, // 12.3450000000000006394...
        {8.345, ffFixed, 4, 2, "8,35"},   // 8.3450000000000006394...
        {0.005, ffFixed, 4, 2, "0,01"},   // 0.0050000000000000001...
    });
}

// Rounding happens once, at the decimals or at the precision, whichever comes first, and zeros
// fill the rest: 123.456 with 4 and 2 becomes 123,5 and then 123,50. A negative value that rounds
// to zero drops its sign. In the fallback to general format the decimals argument turns into the
// minimum exponent width, hence E04 for 12345.6 with 2. 9999.6 falls back only after its carry to
// 10000.
TEST_F(NumberText, FixedFormatAsTheThresholdLabelsUseIt) {
    ExpectFormats({
        {0.3, ffFixed, 4, 2, "0,30"},
        {0.35, ffFixed, 4, 2, "0,35"},
        {1, ffFixed, 4, 2, "1,00"},
        {-1.5, ffFixed, 4, 2, "-1,50"},
        {0.999, ffFixed, 4, 2, "1,00"},
        {99.995, ffFixed, 4, 2, "100,00"}, // 99.99500000000000454... carries
        {99.9949, ffFixed, 4, 2, "99,99"},
        {12.3456, ffFixed, 4, 2, "12,35"},
        {123.456, ffFixed, 4, 2, "123,50"}, // the 4th significant digit bounds it
        {345.6789, ffFixed, 5, 3, "345,680"},
        {9999.4, ffFixed, 4, 2, "9999,00"},
        {0.004, ffFixed, 4, 2, "0,00"},
        {-0.004, ffFixed, 4, 2, "0,00"},
        {0, ffFixed, 4, 2, "0,00"},
        {-0.0, ffFixed, 4, 2, "0,00"},
        {2.5, ffFixed, 4, 0, "3"},
        {1e-300, ffFixed, 15, 18, "0,000000000000000000"},
        // More integer digits than the precision: the general format instead.
        {12345.6, ffFixed, 4, 2, "1,235E04"},
        {9999.6, ffFixed, 4, 1, "1E4"},
        {1e20, ffFixed, 15, 2, "1E20"},
    });
}

// Unlike the general format, trailing zeros up to the precision stay, so 1 at precision 3 is
// 1,00E+0, and a positive exponent gets a plus. A carry keeps the digit count: 9.99 at two digits
// is 1,0E+01.
TEST_F(NumberText, ExponentFormatKeepsEveryDigitAndSignsTheExponent) {
    ExpectFormats({
        {123.456, ffExponent, 4, 2, "1,235E+02"},
        {0.00123, ffExponent, 3, 0, "1,23E-3"},
        {-1.5e-10, ffExponent, 2, 3, "-1,5E-010"},
        {1, ffExponent, 3, 0, "1,00E+0"},
        {1e100, ffExponent, 1, 1, "1E+100"},
        {9.99, ffExponent, 2, 2, "1,0E+01"},
        {0, ffExponent, 4, 2, "0,000E+00"},
    });
}

TEST_F(NumberText, OutOfRangeArgumentsAreClamped) {
    ExpectFormats({
        {28.2, ffGeneral, 0, 0, "3E1"},                  // precision at least 1
        {28.2, ffGeneral, -5, 9, "3E0001"},              // exponent digits at most 4
        {0.1, ffGeneral, 40, 0, "0,100000000000000006"}, // 18 digits at most
        {1.5, ffFixed, 4, -3, "2"},                      // no negative decimals
    });
}

// ---------------------------------------------------------------------------
// Digits against a reference: the full exact expansion, rounded as a person
// would, half away from zero.

struct Expansion {
    // Has no separator: the first digit stands for 10^exponent and those after it for the
    // descending powers.
    std::string digits; // exact, several hundred of them
    int exponent;       // of the first digit
};

// Takes a magnitude, not a signed value, since a leading minus would shift the slicing below. 800
// decimals give 801 significant digits, more than the 767 a double can need, so nothing has been
// rounded yet. For 12.5 the text is 1.2500...e+01, giving digits 12500... and exponent 1.
Expansion ExactExpansion(double magnitude) {
    // Room for 801 digits, the point and the exponent; to_chars adds no terminator, so the string
    // below is built from the returned end.
    std::vector<char> text(900);
    auto end =
        std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::scientific, 800)
            .ptr;
    const std::string s(text.data(), end);
    const auto e = s.find('e');
    // The two slices step over the point at index 1, and stoi accepts the signed exponent text, as
    // in +01 or -05.
    return {s.substr(0, 1) + s.substr(2, e - 2), std::stoi(s.substr(e + 1))};
}

// Keeps `count` digits of `x` (count may be 0: everything rounds into one
// unit above), rounding half away from zero; returns the kept digits and
// adjusts the exponent on a carry.
std::string RoundExpansion(Expansion& x, int count) {
    // A negative count would turn into a huge length in substr and keep the whole string.
    std::string kept = x.digits.substr(0, std::max(count, 0));
    // One digit settles the rounding because the expansion is exact: 5 or more is at least half. A
    // negative count means the value is below a tenth of the last kept unit, so it gives 0, and
    // testing it first keeps the index valid.
    if (count < 0 || x.digits[count] < '5')
        return kept.empty() ? "0" : kept;
    // The carry runs left through the nines. For 9.99 at two digits, 99 becomes 00 and i ends at
    // -1.
    int i = count - 1;
    while (i >= 0 && kept[i] == '9')
        kept[i--] = '0';
    if (i >= 0) {
        ++kept[i];
    } else {
        // The kept digits were all nines or there were none. A leading 1 is added, the exponent
        // rises and the last zero goes, so the length stays at count: 00 becomes 100 and then 10.
        kept.insert(kept.begin(), '1');
        ++x.exponent;
        kept.pop_back();
        if (kept.empty()) // count 0: the unit above
            kept = "1";
    }
    return kept;
}

// The expansion comes by value because rounding may raise its exponent, while the caller reuses
// its own for the next precision. The exponent is not padded, so the text matches FloatToStrF()
// with a digits argument of 0.
std::string ReferenceExponentFormat(double value, Expansion x, int precision) {
    const std::string kept = RoundExpansion(x, precision);
    std::string out = value < 0 ? "-" : "";
    out += kept.substr(0, 1);
    if (precision > 1) {
        out += ',';
        out += kept.substr(1);
    }
    out += x.exponent < 0 ? "E-" : "E+";
    return out + std::to_string(std::abs(x.exponent));
}

// Empty when the value has more integer digits than the precision.
std::string ReferenceFixedFormat(double value, Expansion x, int precision, int decimals) {
    // exponent + 1 + decimals counts the digits down to the last decimal. For 123.456 with 4 and 2
    // that is 5, so the precision of 4 wins and 1235 is kept.
    const std::string kept = RoundExpansion(x, std::min(precision, x.exponent + 1 + decimals));
    // Tested after rounding because a carry can add an integer digit: 9999.6 with 4 and 1 becomes
    // 10000, five digits against a precision of 4.
    if (x.exponent + 1 > precision)
        return "";
    // kept holds the digits from 10^x.exponent down, or is "0".
    std::string out;
    // Walks the decimal places from the first digit, or from the units for values below 1, down to
    // the last decimal.
    for (int position = std::max(x.exponent, 0); position >= -decimals; --position) {
        if (position == -1)
            out += ',';
        const int index = x.exponent - position;
        // Places before the first kept digit or after the last one are zeros. With 1235 kept for
        // 123.456, the hundredths have index 4, past the end, which gives 123,50.
        out += index >= 0 && index < static_cast<int>(kept.size()) && kept != "0" ? kept[index] : '0';
    }
    // The sign depends on the rounded text, not the value, so -0.004 at two decimals is 0,00.
    const bool zero = out.find_first_not_of("0,") == std::string::npos;
    return value < 0 && !zero ? "-" + out : out;
}

// Values that often sit exactly on a half: small dyadic fractions and
// integers, scaled; and values spread over many magnitudes.
std::vector<double> DigitSweepValues() {
    // A fixed seed repeats the same sequence, so a failure can be reproduced.
    std::mt19937_64 random(20240601);
    std::vector<double> values;
    std::uniform_int_distribution<int> numerator(1, 2'000'000);
    std::uniform_int_distribution<int> shift(0, 30);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> power(-30, 30);
    for (int i = 0; i < 4000; ++i) {
        const double sign = i % 2 == 0 ? 1.0 : -1.0;
        // An integer of up to 2,000,000 divided by a power of two is exact in a double, so real
        // ties occur. Neither this draw nor the next can be zero, which has no leading nonzero
        // digit for the reference to start from.
        values.push_back(sign * std::ldexp(numerator(random), -shift(random)));
        values.push_back(sign * mantissa(random) * std::pow(10.0, power(random)));
    }
    return values;
}

TEST_F(NumberText, SignificantDigitsMatchTheExactExpansion) {
    for (double value : DigitSweepValues()) {
        const Expansion exact = ExactExpansion(std::fabs(value));
        for (int precision : {1, 2, 3, 4, 6, 9, 15, 17, 18}) {
            const std::string expected = ReferenceExponentFormat(value, exact, precision);
            // Stops at the first mismatch, since one wrong rounding rule could fail for thousands
            // of values.
            ASSERT_EQ(FloatToStrF(value, ffExponent, precision, 0), expected) << precision;
        }
    }
}

TEST_F(NumberText, FixedDigitsMatchTheExactExpansion) {
    // The pairs let either limit win: 15 and 2 is cut by the decimals for the values used here,
    // while 3 and 5 is often cut by the precision.
    const std::vector<std::pair<int, int>> arguments = {{4, 2}, {6, 3}, {15, 2}, {3, 5}, {2, 0}, {8, 8}};
    for (double value : DigitSweepValues()) {
        if (std::fabs(value) >= 1e7)
            continue;
        const Expansion exact = ExactExpansion(std::fabs(value));
        for (auto [precision, decimals] : arguments) {
            const std::string expected = ReferenceFixedFormat(value, exact, precision, decimals);
            if (expected.empty())
                continue; // the general format takes over
            ASSERT_EQ(FloatToStrF(value, ffFixed, precision, decimals), expected)
                << value << " " << precision << "," << decimals;
        }
    }
}

// ---------------------------------------------------------------------------
// StrToFloat

struct ReadCase {
    const char* text; // with a comma
    double value;
};

TEST_F(NumberText, StrToFloatReadsTheCurrentSeparator) {
    // A bare separator on either side of the digits is accepted, as are blanks around the number.
    // A result too small for a double reads as zero instead of raising an error.
    const std::vector<ReadCase> cases = {
        {"0,5", 0.5},
        {"28,2", 28.2},
        {"-0,8", -0.8},
        {"+5", 5},
        {"80", 80},
        {"  28,2  ", 28.2},
        {"\t-30\t", -30},
        {"5,", 5},
        {",5", 0.5},
        {"-,5", -0.5},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"1e-3", 0.001},
        {"1,5E-6", 1.5e-6},
        {"5,e2", 500},
        {"00012,50", 12.5},
        {"0,1", 0.1},
        {"9007199254740993", 9007199254740992.0}, // halfway: the even neighbour
        {"1,7976931348623157e308", std::numeric_limits<double>::max()},
        {"4,9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
        {"1e-400", 0},
        {"-1e-400", 0},
        {"0e999999999999999999999", 0},
    };
    for (char separator : {',', '.'}) {
        SetDecimalSeparator(separator);
        for (const auto& c : cases)
            EXPECT_EQ(StrToFloat(Under(separator, c.text)), c.value) << c.text;
    }
    // Needs signbit because -0 compares equal to 0, so a table row could not tell them apart.
    EXPECT_TRUE(std::signbit(StrToFloat("-0")));
    SetDecimalSeparator(',');
    // Too small or too large by its digits, whatever the exponent's sign says.
    EXPECT_EQ(StrToFloat("0," + std::string(400, '0') + "1e10"), 0);
    // The digits give 1e400 and the exponent brings that to 1e390, still above the largest double
    // of about 1.8e308. The next line has the same form but lands in range.
    EXPECT_THROW(StrToFloat("1" + std::string(400, '0') + "e-10"), EConvertError);
    EXPECT_EQ(StrToFloat("1" + std::string(300, '0') + "e-10"), 1e290);
}

TEST_F(NumberText, StrToFloatRefusesWhatIsNotAFiniteNumber) {
    // Overflow is refused, unlike underflow: 1,8e308 lies just above the largest double. The text
    // with a NUL is built with an explicit length, because a plain literal would end at the NUL
    // and read as 5. The last entry is a digit outside ASCII.
    const std::vector<std::string> refused = {
        "",
        " ",
        "\t",
        "-",
        "+",
        ",",
        "-,",
        "+,",
        "e5",
        ",e5",
        "1e",
        "1e+",
        "1e-",
        "1e3,5",
        "5a",
        "a5",
        "abc",
        "- 5",
        "5 ,5",
        "5, 5",
        "1 000",
        "1 000,5",
        "--5",
        "+-5",
        "-+5",
        "5-",
        "5e3e2",
        "1,5,5",
        "NAN",
        "nan",
        "INF",
        "inf",
        "-INF",
        "Infinity",
        "0x1F",
        "1e400",
        "-1e400",
        "1,8e308",
        "1e99999999999999999999",
        std::string("5\0", 2),
        "٥",
    };
    for (char separator : {',', '.'}) {
        SetDecimalSeparator(separator);
        for (const auto& text : refused)
            EXPECT_THROW(StrToFloat(Under(separator, text)), EConvertError) << text;
    }
    SetDecimalSeparator(',');
    // The point is not accepted in place of the comma, nor as a thousands separator; the lines
    // below check the reverse.
    EXPECT_THROW(StrToFloat("0.5"), EConvertError);
    EXPECT_THROW(StrToFloat("1.000,5"), EConvertError);
    SetDecimalSeparator('.');
    EXPECT_THROW(StrToFloat("0,5"), EConvertError);
    EXPECT_THROW(StrToFloat("1,000.5"), EConvertError);
}

// FAIL() runs if the call returns normally and ends the test there. The rejected text must appear
// in quotes, with different wording for the two readers.
TEST_F(NumberText, ConversionErrorsNameTheText) {
    try {
        StrToFloat("abc");
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
    }
    try {
        StrToInt("x");
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'x' is not a valid integer value");
    }
}

// Every written number reads back within half a unit of its 15th digit and
// writes again as the same text.
TEST_F(NumberText, FloatToStrReadsBackToFifteenDigits) {
    std::mt19937_64 random(7);
    // Without bounds the distribution covers the full 64-bit range, so the bit patterns include
    // subnormals, infinities and NaNs.
    std::uniform_int_distribution<std::uint64_t> bits;
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> power(-12, 20);
    for (char separator : {',', '.'}) {
        SetDecimalSeparator(separator);
        for (int i = 0; i < 20000; ++i) {
            double value = i % 4 == 0 ? std::bit_cast<double>(bits(random))
                                      : mantissa(random) * std::pow(10.0, power(random));
            // Infinities and NaNs have texts, but StrToFloat() refuses them, so they can't make
            // the round trip.
            if (!std::isfinite(value))
                continue;
            const std::string text = FloatToStr(value);
            const double back = StrToFloat(text);
            ASSERT_EQ(FloatToStr(back), text);
            const double normal = std::numeric_limits<double>::min();
            // Half a unit of the 15th digit is at most 5e-15 of the value. The smallest normal
            // double is added because subnormals have fewer significant bits and the relative
            // bound shrinks to almost nothing there.
            ASSERT_LE(std::fabs(back - value), 5e-15 * std::fabs(value) + normal) << text;
        }
    }
}

// ---------------------------------------------------------------------------
// StrToInt, IntToStr

struct IntCase {
    const char* text;
    int value;
};

TEST_F(NumberText, StrToIntReadsDecimalAndHexadecimal) {
    // The sign comes before the $ or 0x prefix, and the range is checked with the sign applied, so
    // -0x80000000 is INT_MIN. Leading zeros don't count towards overflow.
    const std::vector<IntCase> cases = {
        {"0", 0},
        {"-0", 0},
        {"123", 123},
        {"-123", -123},
        {"+7", 7},
        {"  42", 42},
        {"\t42", 42},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"0000000000002147483647", INT_MAX},
        {"$1F", 31},
        {"$1f", 31},
        {"0x1F", 31},
        {"0X1f", 31},
        {"-$1F", -31},
        {"+0x10", 16},
        {"$7FFFFFFF", INT_MAX},
        {"-0x80000000", INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
}

TEST_F(NumberText, StrToIntRefusesEverythingElse) {
    // Blanks may lead but not follow, unlike in StrToFloat(). Hexadecimal gets no wraparound:
    // $FFFFFFFF is refused instead of becoming -1, and $80000000 is one above INT_MAX.
    const std::vector<std::string> refused = {
        "",
        " ",
        "-",
        "+",
        "42 ",
        "4 2",
        "- 1",
        "--1",
        "+-1",
        "1.5",
        "1,5",
        "1e3",
        "12a",
        "a12",
        "2147483648",
        "-2147483649",
        "99999999999999999999",
        "$",
        "0x",
        "$80000000",
        "$FFFFFFFF",
        "0x1G",
        "$-1",
        "0x-1",
        "x1F",
        "0x0x1",
        "$ 1",
        "٣",
    };
    for (const auto& text : refused)
        EXPECT_THROW(StrToInt(text), EConvertError) << text;
}

TEST_F(NumberText, IntToStrWritesPlainDecimal) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-5), "-5");
    EXPECT_EQ(IntToStr(INT_MAX), "2147483647");
    // Negating this value overflows a 64-bit integer, so writing a minus and then the negated
    // number would fail here.
    EXPECT_EQ(IntToStr(LLONG_MIN), "-9223372036854775808");
}

// ---------------------------------------------------------------------------
// The separator setting

TEST_F(NumberText, AnAmbiguousSeparatorIsRefused) {
    // Starts from a point rather than the fixture's comma, so a refused call that reset the
    // setting to a comma would be noticed.
    SetDecimalSeparator('.');
    // Digits, signs, the exponent letter and blanks already have a role in number texts, so using
    // one as the separator would make them ambiguous. The call ignores such a character without an
    // error and keeps the current setting.
    for (char c : {'5', '+', '-', 'e', 'E', ' ', '\t', '\0'}) {
        SetDecimalSeparator(c);
        EXPECT_EQ(DecimalSeparator(), '.') << static_cast<int>(c);
    }
    SetDecimalSeparator(',');
    EXPECT_EQ(DecimalSeparator(), ',');
    EXPECT_EQ(FloatToStr(0.5), "0,5");
}

} // namespace
