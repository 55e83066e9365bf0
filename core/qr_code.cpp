// The QR code: the text's bits, their Reed–Solomon blocks, the modules laid
// in the symbol around its fixed patterns, and the mask that leaves the fewest
// look-alikes of those patterns for a reader to stumble on.
#include "core/qr_code.h"

#include "core/json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace {

constexpr int MinVersion = 1;
constexpr int MaxVersion = 40;

// -- The Galois field GF(256) of the codewords: x^8 + x^4 + x^3 + x^2 + 1 ----

struct GaloisTables {
    std::array<std::uint8_t, 512> exp{}; // doubled, so that a sum of two logs needs no modulo
    std::array<int, 256> log{};
};

constexpr GaloisTables MakeGaloisTables() {
    GaloisTables tables;
    int value = 1;
    for (int power = 0; power < 255; ++power) {
        tables.exp[static_cast<std::size_t>(power)] = static_cast<std::uint8_t>(value);
        tables.exp[static_cast<std::size_t>(power + 255)] = static_cast<std::uint8_t>(value);
        tables.log[static_cast<std::size_t>(value)] = power;
        value <<= 1;
        if (value & 0x100)
            value ^= 0x11D;
    }
    return tables;
}

constexpr GaloisTables Galois = MakeGaloisTables();

std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
    if (a == 0 || b == 0)
        return 0;
    return Galois.exp[static_cast<std::size_t>(Galois.log[a] + Galois.log[b])];
}

// The generator polynomial (x - α^0)(x - α^1)...(x - α^(degree-1)), its
// coefficients from the highest power down; its leading 1 shifts out at the
// front as the factors multiply in.
std::vector<std::uint8_t> Generator(int degree) {
    std::vector<std::uint8_t> coefficients(static_cast<std::size_t>(degree), 0);
    coefficients.back() = 1; // the polynomial 1, as the constant term
    for (int root = 0; root < degree; ++root) {
        // Multiply by (x + α^root): shift up one power, add α^root times the old.
        const std::uint8_t alpha = Galois.exp[static_cast<std::size_t>(root)];
        for (std::size_t i = 0; i < coefficients.size(); ++i) {
            coefficients[i] = Multiply(coefficients[i], alpha);
            if (i + 1 < coefficients.size())
                coefficients[i] ^= coefficients[i + 1];
        }
    }
    return coefficients;
}

// -- The symbol's fixed rules ----------------------------------------------------

int SizeOf(int version) {
    return 17 + 4 * version;
}

// Level M's error correction blocks of each version: the codewords of error
// correction in every block, and how many blocks.
struct BlockLayout {
    int correctionPerBlock;
    int blocks;
};

constexpr std::array<BlockLayout, MaxVersion> LevelMBlocks = {{
    {10, 1},  {16, 1},  {26, 1},  {18, 2},  {24, 2},  {16, 4},  {18, 4},  {22, 4},  {22, 5},  {26, 5},
    {30, 5},  {22, 8},  {22, 9},  {24, 9},  {24, 10}, {28, 10}, {28, 11}, {26, 13}, {26, 14}, {26, 16},
    {26, 17}, {28, 17}, {28, 18}, {28, 20}, {28, 21}, {28, 23}, {28, 25}, {28, 26}, {28, 28}, {28, 29},
    {28, 31}, {28, 33}, {28, 35}, {28, 37}, {28, 38}, {28, 40}, {28, 43}, {28, 45}, {28, 47}, {28, 49},
}};

// The rows (and the same columns) of the alignment patterns' centres; a
// pattern stands at every pair of them except where a finder already is.
constexpr std::array<std::array<std::uint8_t, 7>, MaxVersion> AlignmentCentres = {{
    {},
    {6, 18},
    {6, 22},
    {6, 26},
    {6, 30},
    {6, 34},
    {6, 22, 38},
    {6, 24, 42},
    {6, 26, 46},
    {6, 28, 50},
    {6, 30, 54},
    {6, 32, 58},
    {6, 34, 62},
    {6, 26, 46, 66},
    {6, 26, 48, 70},
    {6, 26, 50, 74},
    {6, 30, 54, 78},
    {6, 30, 56, 82},
    {6, 30, 58, 86},
    {6, 34, 62, 90},
    {6, 28, 50, 72, 94},
    {6, 26, 50, 74, 98},
    {6, 30, 54, 78, 102},
    {6, 28, 54, 80, 106},
    {6, 32, 58, 84, 110},
    {6, 30, 58, 86, 114},
    {6, 34, 62, 90, 118},
    {6, 26, 50, 74, 98, 122},
    {6, 30, 54, 78, 102, 126},
    {6, 26, 52, 78, 104, 130},
    {6, 30, 56, 82, 108, 134},
    {6, 34, 60, 86, 112, 138},
    {6, 30, 58, 86, 114, 142},
    {6, 34, 62, 90, 118, 146},
    {6, 30, 54, 78, 102, 126, 150},
    {6, 24, 50, 76, 102, 128, 154},
    {6, 28, 54, 80, 106, 132, 158},
    {6, 32, 58, 84, 110, 136, 162},
    {6, 26, 54, 82, 110, 138, 166},
    {6, 30, 58, 86, 114, 142, 170},
}};

// The remainder of value (its bits as a polynomial over GF(2)) divided by the
// generator, whose highest bit is its degree.
std::uint32_t BchRemainder(std::uint32_t value, std::uint32_t generator) {
    int degree = 0;
    while ((generator >> (degree + 1)) != 0)
        ++degree;
    for (int bit = 31; bit >= degree; --bit)
        if (value & (1u << bit))
            value ^= generator << (bit - degree);
    return value;
}

// The level's two bits in the format information (M is 00, not its rank).
std::uint32_t LevelBits(QrLevel level) {
    switch (level) {
    case QrLevel::L:
        return 1;
    case QrLevel::M:
        return 0;
    case QrLevel::Q:
        return 3;
    case QrLevel::H:
        return 2;
    }
    return 0;
}

// Whether the mask turns the module at row, column: a template, so that the
// condition is chosen once for the whole symbol, not once for every module.
template <int Mask> bool MaskFlips(int row, int column) {
    if constexpr (Mask == 0)
        return (row + column) % 2 == 0;
    else if constexpr (Mask == 1)
        return row % 2 == 0;
    else if constexpr (Mask == 2)
        return column % 3 == 0;
    else if constexpr (Mask == 3)
        return (row + column) % 3 == 0;
    else if constexpr (Mask == 4)
        return (row / 2 + column / 3) % 2 == 0;
    else if constexpr (Mask == 5)
        return (row * column) % 2 + (row * column) % 3 == 0;
    else if constexpr (Mask == 6)
        return ((row * column) % 2 + (row * column) % 3) % 2 == 0;
    else
        return ((row + column) % 2 + (row * column) % 3) % 2 == 0;
}

// -- The grid of modules while the symbol is built ----------------------------

class Grid {
public:
    explicit Grid(int version)
        : version_(version), size_(SizeOf(version)), dark_(Cells(), 0), fixed_(Cells(), 0) {
        DrawFunctionPatterns();
    }

    int Size() const { return size_; }
    bool Dark(int x, int y) const { return dark_[Index(x, y)] != 0; }
    const std::uint8_t* Modules() const { return dark_.data(); }
    bool Fixed(int x, int y) const { return fixed_[Index(x, y)] != 0; }
    void SetData(int x, int y, bool dark) { dark_[Index(x, y)] = dark ? 1 : 0; }

    // The modules left for data and error correction.
    int DataModules() const { return static_cast<int>(std::count(fixed_.begin(), fixed_.end(), 0)); }

    void ApplyMask(int mask) {
        using Flip = void (Grid::*)();
        static constexpr std::array<Flip, 8> flips = {
            &Grid::FlipData<0>, &Grid::FlipData<1>, &Grid::FlipData<2>, &Grid::FlipData<3>,
            &Grid::FlipData<4>, &Grid::FlipData<5>, &Grid::FlipData<6>, &Grid::FlipData<7>};
        (this->*flips[static_cast<std::size_t>(mask & 7)])();
    }

    // Both copies of the format information: bit 14 first around the top left
    // finder, and split between the other two finders.
    void DrawFormat(QrLevel level, int mask) {
        const std::uint32_t bits = QrFormatBits(level, mask);
        const auto bit = [bits](int i) { return ((bits >> i) & 1u) != 0; };
        for (int i = 0; i <= 5; ++i)
            SetFixed(8, i, bit(i));
        SetFixed(8, 7, bit(6));
        SetFixed(8, 8, bit(7));
        SetFixed(7, 8, bit(8));
        for (int i = 9; i <= 14; ++i)
            SetFixed(14 - i, 8, bit(i));
        for (int i = 0; i <= 7; ++i)
            SetFixed(size_ - 1 - i, 8, bit(i));
        for (int i = 8; i <= 14; ++i)
            SetFixed(8, size_ - 15 + i, bit(i));
        SetFixed(8, size_ - 8, true); // the module that is always dark
    }

    QrCode Code(int mask) const { return QrCode{version_, mask, size_, dark_}; }

private:
    std::size_t Cells() const { return static_cast<std::size_t>(size_ * size_); }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * size_ + x); }

    // The mask turns data and error correction only, never a fixed pattern.
    template <int Mask> void FlipData() {
        for (int y = 0; y < size_; ++y)
            for (int x = 0; x < size_; ++x) {
                const std::size_t i = Index(x, y);
                const int flips = MaskFlips<Mask>(y, x) ? 1 : 0;
                dark_[i] ^= static_cast<std::uint8_t>(flips & (fixed_[i] ^ 1));
            }
    }

    void SetFixed(int x, int y, bool dark) {
        dark_[Index(x, y)] = dark ? 1 : 0;
        fixed_[Index(x, y)] = 1;
    }

    void DrawFunctionPatterns() {
        DrawTiming();
        DrawFinder(3, 3);
        DrawFinder(size_ - 4, 3);
        DrawFinder(3, size_ - 4);
        DrawAlignments();
        DrawFormat(QrLevel::M, 0); // reserves the places; the real bits come with the mask
        DrawVersion();
    }

    void DrawTiming() {
        for (int i = 0; i < size_; ++i) {
            SetFixed(6, i, i % 2 == 0);
            SetFixed(i, 6, i % 2 == 0);
        }
    }

    // The finder centred at (cx, cy) with its light separator around it,
    // clipped at the symbol's edge.
    void DrawFinder(int cx, int cy) {
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx) {
                const int x = cx + dx, y = cy + dy;
                if (x < 0 || x >= size_ || y < 0 || y >= size_)
                    continue;
                const int ring = std::max(std::abs(dx), std::abs(dy));
                SetFixed(x, y, ring != 2 && ring != 4);
            }
    }

    void DrawAlignments() {
        const auto& centres = AlignmentCentres[static_cast<std::size_t>(version_ - 1)];
        const int count =
            static_cast<int>(std::count_if(centres.begin(), centres.end(), [](auto c) { return c != 0; }));
        for (int i = 0; i < count; ++i)
            for (int j = 0; j < count; ++j) {
                const bool onFinder =
                    (i == 0 && j == 0) || (i == 0 && j == count - 1) || (i == count - 1 && j == 0);
                if (!onFinder)
                    DrawAlignment(centres[static_cast<std::size_t>(i)], centres[static_cast<std::size_t>(j)]);
            }
    }

    void DrawAlignment(int cx, int cy) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                SetFixed(cx + dx, cy + dy, std::max(std::abs(dx), std::abs(dy)) != 1);
    }

    // Two copies, 6 × 3 beside the top right finder and 3 × 6 above the
    // bottom left one, least significant bit first.
    void DrawVersion() {
        if (version_ < 7)
            return;
        const std::uint32_t bits = QrVersionBits(version_);
        for (int i = 0; i < 18; ++i) {
            const bool dark = ((bits >> i) & 1u) != 0;
            const int across = size_ - 11 + i % 3, along = i / 3;
            SetFixed(across, along, dark);
            SetFixed(along, across, dark);
        }
    }

    int version_;
    int size_;
    std::vector<std::uint8_t> dark_;
    std::vector<std::uint8_t> fixed_;
};

// -- The codewords ----------------------------------------------------------------

// Every module that no fixed pattern takes carries a bit; the few left over
// (0 to 7) stay light.
int TotalCodewords(int version) {
    static const std::array<int, MaxVersion> totals = [] {
        std::array<int, MaxVersion> counted{};
        for (int v = MinVersion; v <= MaxVersion; ++v)
            counted[static_cast<std::size_t>(v - 1)] = Grid(v).DataModules() / 8;
        return counted;
    }();
    return totals[static_cast<std::size_t>(version - 1)];
}

int DataCodewords(int version) {
    const BlockLayout& layout = LevelMBlocks[static_cast<std::size_t>(version - 1)];
    return TotalCodewords(version) - layout.correctionPerBlock * layout.blocks;
}

// The character count takes 8 bits up to version 9, 16 from version 10.
int CountBits(int version) {
    return version <= 9 ? 8 : 16;
}

class BitWriter {
public:
    void Put(std::uint32_t value, int bits) {
        for (int i = bits - 1; i >= 0; --i)
            bits_.push_back(static_cast<std::uint8_t>((value >> i) & 1u));
    }
    std::size_t Size() const { return bits_.size(); }
    std::vector<std::uint8_t> Bytes() const {
        std::vector<std::uint8_t> bytes(bits_.size() / 8, 0);
        for (std::size_t i = 0; i < bytes.size() * 8; ++i)
            bytes[i / 8] = static_cast<std::uint8_t>(bytes[i / 8] << 1 | bits_[i]);
        return bytes;
    }

private:
    std::vector<std::uint8_t> bits_;
};

// The mode, the count, the bytes, the terminator and the padding that fills
// the version's data codewords.
std::vector<std::uint8_t> DataOf(std::string_view text, int version) {
    const std::size_t capacityBits = static_cast<std::size_t>(DataCodewords(version)) * 8;
    BitWriter writer;
    writer.Put(0b0100, 4); // byte mode
    writer.Put(static_cast<std::uint32_t>(text.size()), CountBits(version));
    for (char c : text)
        writer.Put(static_cast<unsigned char>(c), 8);
    writer.Put(0, static_cast<int>(std::min<std::size_t>(4, capacityBits - writer.Size())));
    writer.Put(0, static_cast<int>((8 - writer.Size() % 8) % 8));
    for (std::uint32_t pad = 0xEC; writer.Size() < capacityBits; pad ^= 0xEC ^ 0x11)
        writer.Put(pad, 8);
    return writer.Bytes();
}

// The data split into the version's blocks (the shorter ones first), each
// followed by its error correction, interleaved codeword by codeword: data of
// all blocks first, then their error correction.
std::vector<std::uint8_t> Interleaved(const std::vector<std::uint8_t>& data, int version) {
    const BlockLayout& layout = LevelMBlocks[static_cast<std::size_t>(version - 1)];
    const std::size_t blocks = static_cast<std::size_t>(layout.blocks);
    const std::size_t shortLength = data.size() / blocks, longBlocks = data.size() % blocks;
    std::vector<std::span<const std::uint8_t>> dataBlocks;
    std::vector<std::vector<std::uint8_t>> correction;
    std::size_t start = 0;
    for (std::size_t b = 0; b < blocks; ++b) {
        const std::size_t length = shortLength + (b >= blocks - longBlocks ? 1 : 0);
        dataBlocks.emplace_back(data.data() + start, length);
        correction.push_back(QrErrorCorrection(dataBlocks.back(), layout.correctionPerBlock));
        start += length;
    }
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i <= shortLength; ++i)
        for (const auto& block : dataBlocks)
            if (i < block.size())
                out.push_back(block[i]);
    for (std::size_t i = 0; i < static_cast<std::size_t>(layout.correctionPerBlock); ++i)
        for (const auto& block : correction)
            out.push_back(block[i]);
    return out;
}

// The codewords' bits, most significant first, up and down two-module columns
// from the bottom right, stepping over the vertical timing pattern; the
// modules left over stay light.
void PlaceCodewords(Grid& grid, const std::vector<std::uint8_t>& codewords) {
    const int size = grid.Size();
    const std::size_t bitCount = codewords.size() * 8;
    std::size_t bit = 0;
    bool upward = true;
    for (int right = size - 1; right >= 1; right -= 2) {
        if (right == 6)
            right = 5;
        for (int step = 0; step < size; ++step) {
            const int y = upward ? size - 1 - step : step;
            for (int x = right; x >= right - 1; --x) {
                if (grid.Fixed(x, y))
                    continue;
                const bool dark = bit < bitCount && ((codewords[bit / 8] >> (7 - bit % 8)) & 1u) != 0;
                grid.SetData(x, y, dark);
                ++bit;
            }
        }
        upward = !upward;
    }
}

// -- The penalty of a masked symbol ----------------------------------------------

int RunPenalty(int run) {
    return run >= 5 ? run - 2 : 0;
}

// The penalties of one row or column, read module by module (`stride` apart),
// light beyond its ends as the quiet zone is:
// - each run of five or more modules of one colour: 3, and 1 for each module more;
// - each look-alike of a finder's 1:1:3:1:1 cross-section with four light
//   modules on one side: 40.
int LinePenalty(const std::uint8_t* first, std::ptrdiff_t stride, int count) {
    constexpr std::uint32_t LightThenFinder = 0b0000'1011101, FinderThenLight = 0b1011101'0000;
    constexpr std::uint32_t Window = (1u << 11) - 1;
    int penalty = 0;
    int run = 0;
    std::uint8_t runColour = 2;
    std::uint32_t recent = 0; // the last 11 modules, the newest lowest; light before the line
    const auto take = [&](std::uint8_t module) {
        recent = (recent << 1 | module) & Window;
        if (recent == LightThenFinder || recent == FinderThenLight)
            penalty += 40;
    };
    // Without branches on the colours: they are as good as random, and a
    // mispredicted branch per module would cost more than the sums.
    for (int i = 0; i < count; ++i) {
        const std::uint8_t module = first[i * stride];
        const int same = module == runColour ? 1 : 0;
        penalty += (1 - same) * RunPenalty(run);
        run = same * run + 1;
        runColour = module;
        take(module);
    }
    penalty += RunPenalty(run);
    for (int i = 0; i < 4; ++i)
        take(0);
    return penalty;
}

// Each 2 × 2 block of one colour: 3.
int BlockPenalty(const std::uint8_t* modules, int size) {
    int penalty = 0;
    for (int y = 0; y + 1 < size; ++y) {
        const std::uint8_t* top = modules + y * size;
        const std::uint8_t* bottom = top + size;
        for (int x = 0; x + 1 < size; ++x)
            penalty += 3 * ((top[x] == top[x + 1]) & (top[x] == bottom[x]) & (top[x] == bottom[x + 1]));
    }
    return penalty;
}

// 10 for every full 5 % that the share of dark modules strays from half.
int BalancePenalty(const std::uint8_t* modules, int size) {
    const int total = size * size;
    const int dark = static_cast<int>(std::count(modules, modules + total, 1));
    return 10 * (std::abs(20 * dark - 10 * total) / total);
}

int Penalty(const std::uint8_t* modules, int size) {
    int penalty = BlockPenalty(modules, size) + BalancePenalty(modules, size);
    for (int i = 0; i < size; ++i)
        penalty += LinePenalty(modules + i * size, 1, size) + LinePenalty(modules + i, size, size);
    return penalty;
}

// The smallest version that holds the text; 0 when none does.
int VersionFor(std::size_t byteCount) {
    for (int version = MinVersion; version <= MaxVersion; ++version)
        if (byteCount <= static_cast<std::size_t>(QrByteCapacity(version)))
            return version;
    return 0;
}

// The symbol with its codewords in place, before any mask.
Grid UnmaskedGrid(std::string_view text, int version) {
    Grid grid(version);
    PlaceCodewords(grid, Interleaved(DataOf(text, version), version));
    return grid;
}

Grid Masked(Grid grid, int mask) {
    grid.ApplyMask(mask);
    grid.DrawFormat(QrLevel::M, mask);
    return grid;
}

} // namespace

std::uint32_t QrFormatBits(QrLevel level, int mask) {
    const std::uint32_t data = LevelBits(level) << 3 | static_cast<std::uint32_t>(mask & 7);
    // BCH (15, 5); the XOR keeps the bits from ever being all light.
    return (data << 10 | BchRemainder(data << 10, 0b10100110111)) ^ 0b101010000010010;
}

std::uint32_t QrVersionBits(int version) {
    const std::uint32_t data = static_cast<std::uint32_t>(version);
    // BCH (18, 6).
    return data << 12 | BchRemainder(data << 12, 0b1111100100101);
}

std::vector<std::uint8_t> QrErrorCorrection(std::span<const std::uint8_t> data, int count) {
    const std::vector<std::uint8_t> generator = Generator(count);
    // The remainder of data × x^count divided by the generator, as a shift register.
    std::vector<std::uint8_t> remainder(static_cast<std::size_t>(count), 0);
    for (std::uint8_t codeword : data) {
        const std::uint8_t factor = codeword ^ remainder.front();
        std::rotate(remainder.begin(), remainder.begin() + 1, remainder.end());
        remainder.back() = 0;
        for (std::size_t i = 0; i < remainder.size(); ++i)
            remainder[i] ^= Multiply(generator[i], factor);
    }
    return remainder;
}

int QrByteCapacity(int version) {
    if (version < MinVersion || version > MaxVersion)
        return 0;
    return (DataCodewords(version) * 8 - 4 - CountBits(version)) / 8;
}

QrCode MakeQrCode(std::string_view utf8Text) {
    const int version = VersionFor(utf8Text.size());
    if (version == 0)
        return {};
    const Grid unmasked = UnmaskedGrid(utf8Text, version);
    int bestMask = 0;
    int bestPenalty = std::numeric_limits<int>::max();
    for (int mask = 0; mask < 8; ++mask) {
        const Grid masked = Masked(unmasked, mask);
        const int penalty = Penalty(masked.Modules(), masked.Size());
        if (penalty < bestPenalty) {
            bestPenalty = penalty;
            bestMask = mask;
        }
    }
    return Masked(unmasked, bestMask).Code(bestMask);
}

QrCode MakeQrCodeWithMask(std::string_view utf8Text, int mask) {
    const int version = VersionFor(utf8Text.size());
    if (version == 0 || mask < 0 || mask > 7)
        return {};
    return Masked(UnmaskedGrid(utf8Text, version), mask).Code(mask);
}

int QrPenalty(const QrCode& code) {
    return Penalty(code.modules.data(), code.size);
}

std::string QrSvgPath(const QrCode& code, int quietZone) {
    std::string path;
    const auto number = [&path](int value) {
        char digits[12];
        path.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    };
    for (int y = 0; y < code.size; ++y)
        for (int x = 0; x < code.size;) {
            if (!code.Dark(x, y)) {
                ++x;
                continue;
            }
            int run = 1;
            while (x + run < code.size && code.Dark(x + run, y))
                ++run;
            path += 'M';
            number(x + quietZone);
            path += ',';
            number(y + quietZone);
            path += 'h';
            number(run);
            path += "v1h-";
            number(run);
            path += 'z';
            x += run;
        }
    return path;
}

std::string QrCodeJson(std::string_view utf8Text) {
    constexpr int QuietZone = 4;
    const QrCode code = MakeQrCode(utf8Text);
    const int size = code.size == 0 ? 0 : code.size + 2 * QuietZone;
    return "{\"size\": " + std::to_string(size) + ", \"path\": " + JsonString(QrSvgPath(code, QuietZone)) +
           "}";
}
