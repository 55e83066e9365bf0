// A QR code of a text, so that the page's link (the whole state of a setup)
// can be scanned from one phone's screen into another: the bytes of the text
// in byte mode, error correction level M (a screen reflects, a thumb covers a
// corner), the smallest version that holds them, and of the eight masks the
// one with the lowest penalty. Written from the symbology's rules; no library.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The symbol, without its quiet zone: size × size modules, row by row.
struct QrCode {
    int version = 0;                   // 1..40; 0 when the text is too long for any symbol
    int mask = 0;                      // 0..7, the mask chosen
    int size = 0;                      // modules on a side: 17 + 4 × version; 0 when empty
    std::vector<std::uint8_t> modules; // 1 for dark

    bool Dark(int x, int y) const { return modules[static_cast<std::size_t>(y * size + x)] != 0; }
};

// The code of the text's bytes (UTF-8 as it comes); an empty code (size 0)
// when the text is longer than the largest symbol holds (2,331 bytes).
QrCode MakeQrCode(std::string_view utf8Text);

// The same symbol with the mask given (0..7) instead of the best one; empty
// for a text too long or no such mask.
QrCode MakeQrCodeWithMask(std::string_view utf8Text, int mask);

// How hard the symbol is to read, by the penalties of the mask's choice: runs
// of five or more modules of one colour in a row or column (3, +1 for each
// module more), 2 × 2 blocks of one colour (3 each), finder-like 1:1:3:1:1
// runs with four light modules on one side (40 each; light beyond the edge),
// and 10 for every full 5 % the share of dark modules strays from half.
// MakeQrCode keeps the mask with the lowest (the first of equals).
int QrPenalty(const QrCode& code);

// The dark modules as one SVG path in module units, shifted by the quiet zone:
// each horizontal run of dark modules is one rectangle ("M4,4h3v1h-3z"), so a
// viewBox of size + 2 × quietZone shows the whole symbol.
std::string QrSvgPath(const QrCode& code, int quietZone = 4);

// What the page draws: {"size": modules with the quiet zone on both sides,
// "path": the SVG path}; {"size": 0, "path": ""} for a text too long.
std::string QrCodeJson(std::string_view utf8Text);

// The parts below are the symbol's fixed rules, open for their tests.

// The error correction levels, in the order of their strength.
enum class QrLevel { L, M, Q, H };

// The 15 bits of format information (level and mask, with their BCH code and
// the fixed XOR pattern), most significant first as the symbol reads them.
std::uint32_t QrFormatBits(QrLevel level, int mask);

// The 18 bits of version information (versions 7 and up): the version in 6
// bits and its BCH code.
std::uint32_t QrVersionBits(int version);

// The Reed–Solomon error correction codewords of a block of data codewords.
std::vector<std::uint8_t> QrErrorCorrection(std::span<const std::uint8_t> data, int count);

// How many bytes of text a version holds at level M (0 for no such version).
int QrByteCapacity(int version);
