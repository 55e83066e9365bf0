// The recording canvas the browser draws from, and the JSON it is written in.
#include "core/ground/json.h"
#include "core/ground/recorded_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(RecordedDrawing, KeepsTheDrawingInOrderWithPixelRunsAsPathData) {
    RecordedDrawing canvas(20, 10);
    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clWhite);
    canvas.Rectangle(5, 5, 8, 8); // covered by the clearing below
    // This rectangle spans the whole 20 by 10 canvas, so what was recorded before it is dropped
    // and the expected items begin here.
    canvas.Rectangle(0, 0, 20, 10);
    canvas.SetPixel(1, 2, clGreen);
    canvas.SetPixel(3, 4, clRed);
    // Within one run of pixels each colour has its own path, so this green joins the first one
    // although a red came between.
    canvas.SetPixel(2, 2, clGreen);
    canvas.SetPixel(20, 0, clRed); // outside: clipped
    canvas.MoveTo(0, 9);
    canvas.SetPenColor(clSilver);
    canvas.LineTo(19, 9);
    canvas.SetFontColor(clRed);
    canvas.TextOut(2, 3, "80°");
    // The line and the text ended the earlier run; this pixel starts a second "pixels" item, which
    // keeps the drawing order.
    canvas.SetPixel(4, 4, clGreen);
    EXPECT_EQ(canvas.TextWidth("80°"), 18); // three characters, not four bytes
    EXPECT_EQ(canvas.ToJson().Dump(false),
              R"({"height":10,"items":[)"
              R"({"brush":"#ffffff","kind":"rectangle","pen":"#000000","x1":0,"x2":20,"y1":0,"y2":10},)"
              R"({"kind":"pixels","paths":{"#008000":"M1 2h1v1h-1zM2 2h1v1h-1z","#ff0000":"M3 4h1v1h-1z"}},)"
              R"({"kind":"line","pen":"#c0c0c0","x1":0,"x2":19,"y1":9,"y2":9},)"
              R"({"colour":"#ff0000","ground":"#ffffff","kind":"text","text":"80°","x":2,"y":3},)"
              R"({"kind":"pixels","paths":{"#008000":"M4 4h1v1h-1z"}}],"width":20})");
}

TEST(Json, NumbersAndStringsAreWrittenAsReadBack) {
    // Exact equality is meant: the shortest text is no use if it loses a bit, down to 5e-324, the
    // smallest subnormal double.
    const double cases[] = {0.0, 3.0, -42.0, 1e14, 1e15, 0.1, -1.4517835567035042, 5e-324};
    for (const double value : cases) {
        const std::string text = JsonNumber(value);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    }
    EXPECT_EQ(JsonNumber(3.0), "3");
    // -0.0 == 0.0 holds, so a round trip compared by value would miss a lost sign; the text shows
    // it.
    EXPECT_EQ(JsonNumber(-0.0), "-0.0");
    EXPECT_EQ(JsonNumber(1e15), "1e+15");
    EXPECT_EQ(JsonNumber(0.1), "0.1");
    // JSON has no literal for infinity.
    EXPECT_EQ(JsonNumber(std::numeric_limits<double>::infinity()), "null");
    const std::string text = "a\"b\\c\nd\x01 — e";
    EXPECT_EQ(Json(text).Dump(false), "\"a\\\"b\\\\c\\nd\\u0001 — e\"");
    EXPECT_EQ(Json::Parse(Json(text).Dump(false))->AsString(), text);
}

} // namespace
