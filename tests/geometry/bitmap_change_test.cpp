// The picture dissolve: which pixels of the rectangle it paints, row by row.
#include "geometry/bitmap_change.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

using Painted = std::map<std::pair<int, int>, std::uint32_t>;

// Runs the dissolve with a generator that counts 0, 1, 2 ... so that every
// remainder occurs equally often along a row as wide as the range.
Painted Dissolve(int left, int top, int right, int bottom, std::uint32_t colour = 0xFFFFFF) {
    Painted painted;
    int next = 0;
    BitmapDissolve(
        left, top, right, bottom,
        [&painted](int x, int y, std::uint32_t c) {
            painted[{x, y}] = c;
        },
        colour, [&next] { return next++; });
    return painted;
}

int PaintedInRow(const Painted& painted, int y) {
    int count = 0;
    for (const auto& [pixel, colour] : painted)
        count += pixel.second == y;
    return count;
}

TEST(BitmapDissolve, LowerRowsGetMorePaint) {
    // Ten columns, range 10: row top + k gets exactly k painted pixels.
    const Painted painted = Dissolve(3, 20, 12, 30);
    for (int k = 0; k <= 10; ++k)
        EXPECT_EQ(PaintedInRow(painted, 20 + k), k) << "row " << 20 + k;
    for (const auto& [pixel, colour] : painted) {
        EXPECT_GE(pixel.first, 3);
        EXPECT_LE(pixel.first, 12);
        EXPECT_EQ(colour, 0xFFFFFFu);
    }
}

TEST(BitmapDissolve, EdgesOfTheRectangle) {
    const struct {
        int left, top, right, bottom;
        std::size_t painted;
    } cases[] = {
        {0, 5, 0, 5, 0}, // one row: range 0, nothing painted
        {0, 5, 4, 6, 5}, // two rows: the top kept, the bottom painted
        {4, 0, 0, 9, 0}, // right of left: no columns
        {0, 9, 3, 0, 0}, // bottom above top: no rows
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dissolve(c.left, c.top, c.right, c.bottom).size(), c.painted)
            << c.left << "," << c.top << "," << c.right << "," << c.bottom;
}

TEST(BitmapDissolve, TheStartUpRectangleKeepsItsTopAndLosesItsBottom) {
    Painted painted;
    unsigned seed = 12345;
    const auto random = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 1) & 0x7FFFFFFF);
    };
    const PixelWriter write = [&painted](int x, int y, std::uint32_t c) { painted[{x, y}] = c; };
    BitmapDissolve(139, 248, 390, 338, write, 0xFFFFFF, random);
    BitmapDissolve(139, 248, 390, 338, write, 0xFFFFFF, random);
    EXPECT_EQ(PaintedInRow(painted, 248), 0);
    EXPECT_EQ(PaintedInRow(painted, 338), 252);
    // Half-way down two passes paint about 1 - (1/2)^2 of the row.
    EXPECT_NEAR(PaintedInRow(painted, 293), 0.75 * 252, 30);
}

} // namespace
