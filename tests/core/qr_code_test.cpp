// The QR code against the symbology's published values: the worked example's
// error correction codewords, the format and version information tables, the
// byte capacities of level M; and the symbol's fixed patterns where a reader
// looks for them. The page's tests read whole symbols back with a decoder.
#include "core/qr_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The worked example "01234567" at version 1-M (numeric mode): its 16 data
// codewords and the 10 error correction codewords published for them.
TEST(QrCode, ErrorCorrectionOfTheWorkedExample) {
    const std::vector<std::uint8_t> data = {0x10, 0x20, 0x0C, 0x56, 0x61, 0x80, 0xEC, 0x11,
                                            0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11};
    const std::vector<std::uint8_t> published = {0xA5, 0x24, 0xD4, 0xC1, 0xED, 0x36, 0xC7, 0x87, 0x2C, 0x55};
    EXPECT_EQ(QrErrorCorrection(data, 10), published);
}

// GF(256) with x^8 + x^4 + x^3 + x^2 + 1, multiplied the slow way: the test's
// own arithmetic, apart from the encoder's tables.
std::uint8_t SlowMultiply(std::uint8_t a, std::uint8_t b) {
    unsigned product = 0, shifted = a;
    for (int bit = 0; bit < 8; ++bit) {
        if (b & (1u << bit))
            product ^= shifted;
        shifted <<= 1;
        if (shifted & 0x100)
            shifted ^= 0x11D;
    }
    return static_cast<std::uint8_t>(product);
}

// The codeword polynomial (data then correction, highest power first) at x.
std::uint8_t Evaluate(const std::vector<std::uint8_t>& codewords, std::uint8_t x) {
    std::uint8_t value = 0;
    for (std::uint8_t c : codewords)
        value = static_cast<std::uint8_t>(SlowMultiply(value, x) ^ c);
    return value;
}

// A whole block is a multiple of the generator: it vanishes at α^0 ... α^(n-1).
TEST(QrCode, ErrorCorrectionLeavesNoSyndrome) {
    const int counts[] = {7, 10, 16, 18, 22, 26, 28, 30};
    const int lengths[] = {1, 13, 15, 46, 122};
    std::uint32_t seed = 12345;
    for (int count : counts)
        for (int length : lengths) {
            std::vector<std::uint8_t> block;
            for (int i = 0; i < length; ++i) {
                seed = seed * 1103515245u + 12345u;
                block.push_back(static_cast<std::uint8_t>(seed >> 16));
            }
            const std::vector<std::uint8_t> correction = QrErrorCorrection(block, count);
            ASSERT_EQ(correction.size(), static_cast<std::size_t>(count));
            block.insert(block.end(), correction.begin(), correction.end());
            std::uint8_t alphaPower = 1;
            for (int i = 0; i < count; ++i) {
                EXPECT_EQ(Evaluate(block, alphaPower), 0)
                    << count << " codewords, length " << length << ", α^" << i;
                alphaPower = SlowMultiply(alphaPower, 2);
            }
        }
}

struct FormatRow {
    QrLevel level;
    std::array<const char*, 8> bitsByMask;
};

const FormatRow FormatTable[] = {
    {QrLevel::L,
     {"111011111000100", "111001011110011", "111110110101010", "111100010011101", "110011000101111",
      "110001100011000", "110110001000001", "110100101110110"}},
    {QrLevel::M,
     {"101010000010010", "101000100100101", "101111001111100", "101101101001011", "100010111111001",
      "100000011001110", "100111110010111", "100101010100000"}},
    {QrLevel::Q,
     {"011010101011111", "011000001101000", "011111100110001", "011101000000110", "010010010110100",
      "010000110000011", "010111011011010", "010101111101101"}},
    {QrLevel::H,
     {"001011010001001", "001001110111110", "001110011100111", "001100111010000", "000011101100010",
      "000001001010101", "000110100001100", "000100000111011"}},
};

TEST(QrCode, FormatInformationOfEveryLevelAndMask) {
    for (const FormatRow& row : FormatTable)
        for (int mask = 0; mask < 8; ++mask)
            EXPECT_EQ(std::bitset<15>(QrFormatBits(row.level, mask)).to_string(), row.bitsByMask[mask])
                << "level " << static_cast<int>(row.level) << ", mask " << mask;
}

TEST(QrCode, VersionInformationOfVersions7To40) {
    const std::uint32_t published[] = {0x07C94, 0x085BC, 0x09A99, 0x0A4D3, 0x0BBF6, 0x0C762, 0x0D847,
                                       0x0E60D, 0x0F928, 0x10B78, 0x1145D, 0x12A17, 0x13532, 0x149A6,
                                       0x15683, 0x168C9, 0x177EC, 0x18EC4, 0x191E1, 0x1AFAB, 0x1B08E,
                                       0x1CC1A, 0x1D33F, 0x1ED75, 0x1F250, 0x209D5, 0x216F0, 0x228BA,
                                       0x2379F, 0x24B0B, 0x2542E, 0x26A64, 0x27541, 0x28C69};
    EXPECT_EQ(std::bitset<18>(QrVersionBits(7)).to_string(), "000111110010010100");
    for (int version = 7; version <= 40; ++version)
        EXPECT_EQ(QrVersionBits(version), published[version - 7]) << "version " << version;
}

// The bytes each version holds at level M, as the capacity table gives them.
const int ByteCapacityM[40] = {14,   26,   42,   62,   84,   106,  122,  152,  180,  213,
                               251,  287,  331,  362,  412,  450,  504,  560,  624,  666,
                               711,  779,  857,  911,  997,  1059, 1125, 1190, 1264, 1370,
                               1452, 1538, 1628, 1722, 1809, 1911, 1989, 2099, 2213, 2331};

TEST(QrCode, ByteCapacitiesOfLevelM) {
    for (int version = 1; version <= 40; ++version)
        EXPECT_EQ(QrByteCapacity(version), ByteCapacityM[version - 1]) << "version " << version;
}

// The smallest symbol that holds the text: a full version and one byte more.
TEST(QrCode, SymbolSizeByLength) {
    EXPECT_EQ(MakeQrCode("").size, 21);
    for (int version = 1; version <= 40; ++version) {
        const int full = ByteCapacityM[version - 1];
        const QrCode code = MakeQrCode(std::string(static_cast<std::size_t>(full), 'a'));
        EXPECT_EQ(code.version, version) << full << " bytes";
        EXPECT_EQ(code.size, 17 + 4 * version) << full << " bytes";
        EXPECT_EQ(code.modules.size(), static_cast<std::size_t>(code.size * code.size));
        if (version < 40) {
            EXPECT_EQ(MakeQrCode(std::string(static_cast<std::size_t>(full + 1), 'a')).version, version + 1);
        }
    }
}

TEST(QrCode, TextTooLongForTheLargestSymbolGivesNone) {
    const QrCode code = MakeQrCode(std::string(2332, 'a'));
    EXPECT_EQ(code.size, 0);
    EXPECT_TRUE(code.modules.empty());
    EXPECT_EQ(QrSvgPath(code), "");
    EXPECT_EQ(QrCodeJson(std::string(2332, 'a')), R"({"size": 0, "path": ""})");
}

// The texts whose symbols the pattern tests below look at: versions 1, 2, 6,
// 7 (the first with version information), 14, 26 (a 1,000-byte link) and 40.
const std::string PatternTexts[] = {
    "",
    "http://127.0.0.1:8080/",
    std::string(100, 'x'),
    "http://127.0.0.1:8080/"
    "?s1=80&s2=28.2&s3=-30&b=52,6&l=29,21&lang=ru&errors=0,0,0,0.5&date=2026-12-16&step=1",
    std::string(300, '7'),
    std::string(1000, 'q'),
    std::string(2331, '%'),
};

// A finder's 7 × 7 rings (dark, light, dark 3 × 3) and its light separator
// inside the symbol, centred at (cx, cy).
void ExpectFinder(const QrCode& code, int cx, int cy) {
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx) {
            const int x = cx + dx, y = cy + dy;
            if (x < 0 || y < 0 || x >= code.size || y >= code.size)
                continue;
            const int ring = std::max(std::abs(dx), std::abs(dy));
            EXPECT_EQ(code.Dark(x, y), ring <= 1 || ring == 3)
                << "finder at " << cx << "," << cy << ": " << x << "," << y;
        }
}

TEST(QrCode, FindersAndTimingPatternsInPlace) {
    for (const std::string& text : PatternTexts) {
        const QrCode code = MakeQrCode(text);
        ASSERT_GT(code.size, 0);
        ExpectFinder(code, 3, 3);
        ExpectFinder(code, code.size - 4, 3);
        ExpectFinder(code, 3, code.size - 4);
        for (int i = 8; i < code.size - 8; ++i) {
            EXPECT_EQ(code.Dark(i, 6), i % 2 == 0) << "version " << code.version << ", row 6 at " << i;
            EXPECT_EQ(code.Dark(6, i), i % 2 == 0) << "version " << code.version << ", column 6 at " << i;
        }
        EXPECT_TRUE(code.Dark(8, code.size - 8)) << "the dark module of version " << code.version;
    }
}

// The alignment patterns' centres as the symbology's table gives them, by
// version from 2: every pair of them that is not a finder's corner has one.
const char* const AlignmentTable[] = {"6 18",
                                      "6 22",
                                      "6 26",
                                      "6 30",
                                      "6 34",
                                      "6 22 38",
                                      "6 24 42",
                                      "6 26 46",
                                      "6 28 50",
                                      "6 30 54",
                                      "6 32 58",
                                      "6 34 62",
                                      "6 26 46 66",
                                      "6 26 48 70",
                                      "6 26 50 74",
                                      "6 30 54 78",
                                      "6 30 56 82",
                                      "6 30 58 86",
                                      "6 34 62 90",
                                      "6 28 50 72 94",
                                      "6 26 50 74 98",
                                      "6 30 54 78 102",
                                      "6 28 54 80 106",
                                      "6 32 58 84 110",
                                      "6 30 58 86 114",
                                      "6 34 62 90 118",
                                      "6 26 50 74 98 122",
                                      "6 30 54 78 102 126",
                                      "6 26 52 78 104 130",
                                      "6 30 56 82 108 134",
                                      "6 34 60 86 112 138",
                                      "6 30 58 86 114 142",
                                      "6 34 62 90 118 146",
                                      "6 30 54 78 102 126 150",
                                      "6 24 50 76 102 128 154",
                                      "6 28 54 80 106 132 158",
                                      "6 32 58 84 110 136 162",
                                      "6 26 54 82 110 138 166",
                                      "6 30 58 86 114 142 170"};

std::vector<int> CentresOf(int version) {
    std::vector<int> centres;
    std::istringstream text(AlignmentTable[version - 2]);
    for (int centre = 0; text >> centre;)
        centres.push_back(centre);
    return centres;
}

TEST(QrCode, AlignmentPatternsAtEveryPairOfCentres) {
    for (int version = 2; version <= 40; ++version) {
        const QrCode code =
            MakeQrCode(std::string(static_cast<std::size_t>(ByteCapacityM[version - 1]), 'h'));
        ASSERT_EQ(code.version, version);
        const std::vector<int> centres = CentresOf(version);
        const int last = centres.back();
        for (int cy : centres)
            for (int cx : centres) {
                if ((cx == 6 && cy == 6) || (cx == 6 && cy == last) || (cx == last && cy == 6))
                    continue;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx)
                        EXPECT_EQ(code.Dark(cx + dx, cy + dy), std::max(std::abs(dx), std::abs(dy)) != 1)
                            << "version " << version << ", centre " << cx << "," << cy;
            }
    }
}

// Format information read back as a reader reads it: around the top left
// finder (row 8 rightwards, then column 8 upwards), and from the bottom left
// (column 8 upwards) on to the top right (row 8 rightwards), bit 14 first.
std::uint32_t TopLeftFormat(const QrCode& code) {
    std::uint32_t bits = 0;
    const auto take = [&](int x, int y) { bits = bits << 1 | (code.Dark(x, y) ? 1u : 0u); };
    for (int x = 0; x <= 8; ++x)
        if (x != 6)
            take(x, 8);
    for (int y = 7; y >= 0; --y)
        if (y != 6)
            take(8, y);
    return bits;
}

std::uint32_t SplitFormat(const QrCode& code) {
    std::uint32_t bits = 0;
    const auto take = [&](int x, int y) { bits = bits << 1 | (code.Dark(x, y) ? 1u : 0u); };
    for (int y = code.size - 1; y >= code.size - 7; --y)
        take(8, y);
    for (int x = code.size - 8; x < code.size; ++x)
        take(x, 8);
    return bits;
}

TEST(QrCode, FormatInformationInBothPlaces) {
    for (const std::string& text : PatternTexts) {
        const QrCode code = MakeQrCode(text);
        EXPECT_EQ(TopLeftFormat(code), QrFormatBits(QrLevel::M, code.mask)) << "version " << code.version;
        EXPECT_EQ(SplitFormat(code), QrFormatBits(QrLevel::M, code.mask)) << "version " << code.version;
    }
}

// Version information: 6 rows of 3 beside the top right finder and its mirror
// above the bottom left one, bit 0 nearest the top left corner.
TEST(QrCode, VersionInformationInBothPlaces) {
    for (const std::string& text : PatternTexts) {
        const QrCode code = MakeQrCode(text);
        if (code.version < 7)
            continue;
        std::uint32_t topRight = 0, bottomLeft = 0;
        for (int i = 17; i >= 0; --i) {
            topRight = topRight << 1 | (code.Dark(code.size - 11 + i % 3, i / 3) ? 1u : 0u);
            bottomLeft = bottomLeft << 1 | (code.Dark(i / 3, code.size - 11 + i % 3) ? 1u : 0u);
        }
        EXPECT_EQ(topRight, QrVersionBits(code.version)) << "version " << code.version;
        EXPECT_EQ(bottomLeft, QrVersionBits(code.version)) << "version " << code.version;
    }
}

QrCode Drawing(int size, std::vector<std::uint8_t> modules) {
    QrCode code;
    code.size = size;
    code.modules = std::move(modules);
    return code;
}

struct PenaltyCase {
    const char* what;
    QrCode code;
    int penalty;
};

// Seven rows of a finder's cross-section 1011101: each row is one with four
// light modules (beyond the edge) on either side, 2 × 40; the columns are runs
// of 7 (5 each); the three dark middle columns make 2 × 6 blocks (3 each); 35
// of 49 dark is 71 %, four full 5 % steps from half (40).
const std::vector<std::uint8_t> FinderRows = [] {
    std::vector<std::uint8_t> modules;
    for (int row = 0; row < 7; ++row)
        modules.insert(modules.end(), {1, 0, 1, 1, 1, 0, 1});
    return modules;
}();

const PenaltyCase PenaltyCases[] = {
    // 10 runs of 5 (3 each), 16 blocks (3 each), all of one colour (100).
    {"all dark", Drawing(5, std::vector<std::uint8_t>(25, 1)), 10 * 3 + 16 * 3 + 100},
    {"all light", Drawing(5, std::vector<std::uint8_t>(25, 0)), 10 * 3 + 16 * 3 + 100},
    {"a chequerboard", Drawing(4, {1, 0, 1, 0, 0, 1, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1}), 0},
    // A run of 6 in every row (4 each), none in the columns (3 and 3); 20
    // blocks, none across the edge between the halves; half dark.
    {"stripes of three", Drawing(6, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                     0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
     6 * 4 + 20 * 3},
    {"finder cross-sections", Drawing(7, FinderRows), 7 * 80 + 7 * 5 + 12 * 3 + 40},
};

TEST(QrCode, PenaltyOfEachRule) {
    for (const PenaltyCase& c : PenaltyCases)
        EXPECT_EQ(QrPenalty(c.code), c.penalty) << c.what;
}

// The symbol keeps the mask of the lowest penalty, the first of equals.
TEST(QrCode, KeepsTheMaskOfTheLowestPenalty) {
    for (const std::string& text : PatternTexts) {
        int lowest = 0;
        std::array<int, 8> penalties{};
        for (int mask = 0; mask < 8; ++mask) {
            penalties[static_cast<std::size_t>(mask)] = QrPenalty(MakeQrCodeWithMask(text, mask));
            if (penalties[static_cast<std::size_t>(mask)] < penalties[static_cast<std::size_t>(lowest)])
                lowest = mask;
        }
        const QrCode code = MakeQrCode(text);
        EXPECT_EQ(code.mask, lowest) << "version " << code.version;
        EXPECT_EQ(code.modules, MakeQrCodeWithMask(text, lowest).modules) << "version " << code.version;
    }
}

// The eight masks as the symbology defines them, by row i and column j.
bool MaskCondition(int mask, int i, int j) {
    switch (mask) {
    case 0:
        return (i + j) % 2 == 0;
    case 1:
        return i % 2 == 0;
    case 2:
        return j % 3 == 0;
    case 3:
        return (i + j) % 3 == 0;
    case 4:
        return (i / 2 + j / 3) % 2 == 0;
    case 5:
        return (i * j) % 2 + (i * j) % 3 == 0;
    case 6:
        return ((i * j) % 2 + (i * j) % 3) % 2 == 0;
    default:
        return ((i * j) % 3 + (i + j) % 2) % 2 == 0;
    }
}

// Two masks of one text differ only where exactly one of them turns the
// module (the format information apart, which names the mask).
TEST(QrCode, MasksTurnTheModulesTheirConditionsName) {
    for (const std::string& text : PatternTexts) {
        const QrCode plain = MakeQrCodeWithMask(text, 0);
        for (int mask = 1; mask < 8; ++mask) {
            const QrCode masked = MakeQrCodeWithMask(text, mask);
            int differing = 0;
            for (int y = 0; y < plain.size; ++y)
                for (int x = 0; x < plain.size; ++x) {
                    const bool format = (x == 8 && (y <= 8 || y >= plain.size - 8)) ||
                                        (y == 8 && (x <= 8 || x >= plain.size - 8));
                    if (format || plain.Dark(x, y) == masked.Dark(x, y))
                        continue;
                    ++differing;
                    EXPECT_NE(MaskCondition(0, y, x), MaskCondition(mask, y, x))
                        << "mask " << mask << ", version " << plain.version << " at " << x << "," << y;
                }
            EXPECT_GT(differing, 0) << "mask " << mask;
        }
    }
    EXPECT_EQ(MakeQrCodeWithMask("a", 8).size, 0);
}

// The 26 codewords of a version 1 symbol, read as a reader does: unmasked,
// up and down two-module columns from the bottom right, over the finders'
// corners and the timing patterns.
std::vector<std::uint8_t> CodewordsOfVersion1(const QrCode& code) {
    constexpr int n = 21;
    const auto function = [](int x, int y) {
        return x == 6 || y == 6 || (x < 9 && y < 9) || (x < 9 && y >= n - 8) || (x >= n - 8 && y < 9);
    };
    std::vector<std::uint8_t> codewords;
    int bits = 0, value = 0;
    for (int pair = 0; pair < 10; ++pair) {
        const int right = n - 1 - 2 * pair - (pair >= 7 ? 1 : 0); // the timing column is no pair's
        for (int step = 0; step < n; ++step) {
            const int y = pair % 2 == 0 ? n - 1 - step : step;
            for (int x : {right, right - 1}) {
                if (function(x, y))
                    continue;
                value = value << 1 | (code.Dark(x, y) != MaskCondition(code.mask, y, x) ? 1 : 0);
                if (++bits % 8 == 0) {
                    codewords.push_back(static_cast<std::uint8_t>(value));
                    value = 0;
                }
            }
        }
    }
    return codewords;
}

// "Helvarin" in byte mode: 0100, the count 8, the bytes, the terminator 0000,
// then the pad codewords; and the block's error correction after them.
TEST(QrCode, CodewordsOfASmallSymbolInEveryMask) {
    const std::vector<std::uint8_t> data = {0x40, 0x84, 0x86, 0x56, 0xC7, 0x66, 0x17, 0x26,
                                            0x96, 0xE0, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11};
    std::vector<std::uint8_t> whole = data;
    const std::vector<std::uint8_t> correction = QrErrorCorrection(data, 10);
    whole.insert(whole.end(), correction.begin(), correction.end());
    for (int mask = 0; mask < 8; ++mask) {
        const QrCode code = MakeQrCodeWithMask("Helvarin", mask);
        ASSERT_EQ(code.version, 1);
        EXPECT_EQ(CodewordsOfVersion1(code), whole) << "mask " << mask;
    }
    EXPECT_EQ(CodewordsOfVersion1(MakeQrCode("Helvarin")), whole);
}

// A 3 × 3 drawing with its runs: one of three, one single, one of two.
TEST(QrCode, PathMergesEachRowsRunsIntoRectangles) {
    const QrCode code = Drawing(3, {1, 1, 1, //
                                    0, 1, 0, //
                                    1, 1, 0});
    EXPECT_EQ(QrSvgPath(code), "M4,4h3v1h-3zM5,5h1v1h-1zM4,6h2v1h-2z");
    EXPECT_EQ(QrSvgPath(code, 0), "M0,0h3v1h-3zM1,1h1v1h-1zM0,2h2v1h-2z");
}

TEST(QrCode, JsonGivesTheSizeWithTheQuietZone) {
    const std::string json = QrCodeJson("HELVARIN");
    const QrCode code = MakeQrCode("HELVARIN");
    EXPECT_EQ(json, "{\"size\": 29, \"path\": \"" + QrSvgPath(code) + "\"}");
    EXPECT_EQ(QrSvgPath(code).rfind("M4,4h7v1h-7z", 0), 0u); // the top left finder's first row
}

} // namespace
