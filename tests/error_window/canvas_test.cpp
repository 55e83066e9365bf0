// The drawing canvas: colour encoding, clipping, the end-exclusive lines,
// boxes and dots, and opaque text without anti-aliasing.
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Written as 0xBBGGRR, so Ink is blue 0x12, green 0x34, red 0x56. The three must differ, since
// Rows tells pen, brush and paper apart by colour alone.
constexpr TColor Paper = 0xE0FFFF;
constexpr TColor Ink = 0x123456;
constexpr TColor Fill = 0x00FF00;

// The canvas as rows of characters: '.' paper, 'P' pen, 'B' brush.
std::vector<std::string> Rows(const TCanvas& canvas, int x0, int y0, int width, int height) {
    std::vector<std::string> rows;
    for (int y = y0; y < y0 + height; ++y) {
        std::string row;
        for (int x = x0; x < x0 + width; ++x) {
            const TColor c = canvas.Pixel(x, y);
            // A '?' marks a colour that is none of the three, such as a blend left by
            // anti-aliasing, so it fails the comparison with the expected rows.
            row += c == Ink ? 'P' : c == Fill ? 'B' : c == Paper ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// With pen and brush both Paper, the rectangle's border and inside come out alike and cover every
// pixel. Ink and Fill are set afterwards, so the tests start with them selected.
TCanvas Blank(int width, int height) {
    TCanvas canvas(width, height);
    canvas.SetPenColor(Paper);
    canvas.SetBrushColor(Paper);
    canvas.Rectangle(0, 0, width, height);
    canvas.SetPenColor(Ink);
    canvas.SetBrushColor(Fill);
    return canvas;
}

TEST(Canvas, ColoursAreBlueGreenRed) {
    EXPECT_EQ(ToQColor(0xE0FFFF), QColor(255, 255, 224));
    EXPECT_EQ(ToQColor(clRed), QColor(255, 0, 0));
    EXPECT_EQ(ToQColor(clGreen), QColor(0, 128, 0));
    // Three different channels show a swap: red 1 goes to the lowest byte and blue 3 to the
    // highest, giving 0x030201.
    EXPECT_EQ(FromQColor(QColor(1, 2, 3)), 0x030201u);
    TCanvas canvas(2, 2);
    canvas.SetPixel(1, 0, clFuchsia);
    EXPECT_EQ(canvas.Image().pixelColor(1, 0), QColor(255, 0, 255));
    EXPECT_EQ(canvas.Pixel(1, 0), clFuchsia);
}

TEST(Canvas, PixelsOutsideAreClipped) {
    TCanvas canvas = Blank(3, 3);
    // One point past each edge, then extreme coordinates. With plain row * width + column
    // indexing, (3, 1) would be 1 * 3 + 3 = 6 and paint pixel (0, 2).
    for (auto [x, y] : {std::pair{-1, 0}, {3, 1}, {0, -1}, {1, 3}, {-2147483647, 2147483647}})
        canvas.SetPixel(x, y, Ink);
    EXPECT_EQ(Rows(canvas, 0, 0, 3, 3), (std::vector<std::string>{"...", "...", "..."}));
}

TEST(Canvas, LineToLeavesTheEndPointAndMovesThere) {
    struct Case {
        int x1, y1, x2, y2;
        std::vector<std::string> rows;
    };
    // From (0, 1) to (4, 1) columns 0 to 3 are painted and column 4 is left. The last case has no
    // length, so it paints nothing.
    const Case cases[] = {
        {0, 1, 4, 1, {".....", "PPPP.", ".....", ".....", "....."}},
        {2, 4, 2, 0, {".....", "..P..", "..P..", "..P..", "..P.."}},
        {0, 0, 4, 4, {"P....", ".P...", "..P..", "...P.", "....."}},
        {1, 1, 1, 1, {".....", ".....", ".....", ".....", "....."}},
    };
    for (const Case& c : cases) {
        TCanvas canvas = Blank(5, 5);
        canvas.MoveTo(c.x1, c.y1);
        canvas.LineTo(c.x2, c.y2);
        EXPECT_EQ(Rows(canvas, 0, 0, 5, 5), c.rows) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
    }
    // Joined lines continue from where the last one ended.
    TCanvas canvas = Blank(5, 5);
    canvas.MoveTo(0, 0);
    canvas.LineTo(3, 0);
    canvas.LineTo(3, 3);
    // The corner (3, 0) is left out by the first line and painted as the start of the second, so
    // the joint has no gap; (3, 3) stays paper.
    EXPECT_EQ(Rows(canvas, 0, 0, 5, 4), (std::vector<std::string>{"PPPP.", "...P.", "...P.", "....."}));
}

TEST(Canvas, RectangleRightAndBottomAreExclusive) {
    TCanvas canvas = Blank(7, 6);
    // Columns 1 to 5 and rows 1 to 4 are painted: a border one pixel wide in the pen's colour
    // around a 3 by 2 inside in the brush's.
    canvas.Rectangle(1, 1, 6, 5);
    EXPECT_EQ(Rows(canvas, 0, 0, 7, 6),
              (std::vector<std::string>{".......", ".PPPPP.", ".PBBBP.", ".PBBBP.", ".PPPPP.", "......."}));
}

TEST(Canvas, EllipseIsARoundDotInItsBox) {
    TCanvas canvas = Blank(8, 8);
    // The box spans columns and rows 1 to 6, with right and bottom exclusive as for Rectangle; its
    // four corner pixels stay paper.
    canvas.Ellipse(1, 1, 7, 7);
    EXPECT_EQ(Rows(canvas, 0, 0, 8, 8),
              (std::vector<std::string>{"........", "..PPPP..", ".PBBBBP.", ".PBBBBP.", ".PBBBBP.",
                                        ".PBBBBP.", "..PPPP..", "........"}));
}

TEST(Canvas, TextOutIsOpaqueAndNotAntiAliased) {
    TCanvas canvas = Blank(60, 30);
    canvas.SetFontColor(Ink);
    // The brush colours the ground behind the text, so it must differ from Paper for the text's
    // box to show.
    canvas.SetBrushColor(Fill);
    canvas.TextOut(3, 4, QStringLiteral("80°"));
    const int width = canvas.TextWidth(QStringLiteral("80°"));
    const int height = canvas.TextHeight();
    // Fatal lower bounds: an empty measured box would leave the loops below nothing to look at.
    ASSERT_GT(width, 10);
    ASSERT_GT(height, 8);
    std::set<TColor> inBox;
    int ink = 0;
    for (int y = 4; y < 4 + height; ++y)
        for (int x = 3; x < 3 + width; ++x) {
            inBox.insert(canvas.Pixel(x, y));
            ink += canvas.Pixel(x, y) == Ink ? 1 : 0;
        }
    // Exactly two colours: Paper here would mean a ground with holes, and a blend of Ink and Fill
    // would mean smoothed edges.
    EXPECT_EQ(inBox, (std::set<TColor>{Ink, Fill}));
    EXPECT_GT(ink, 15);
    // The pixels just left, right and below the box are still paper, so the painted area does not
    // pass the measured width and height there.
    EXPECT_EQ(canvas.Pixel(2, 4), Paper);
    EXPECT_EQ(canvas.Pixel(3 + width, 4), Paper);
    EXPECT_EQ(canvas.Pixel(3, 4 + height), Paper);
}

} // namespace
