// The picture dissolve: paints random pixels of a rectangle in one colour,
// more of them the lower the row, so the rectangle fades into that colour
// from top to bottom. It paints through a callable, so it needs no image type.
#pragma once

#include <cstdint>
#include <functional>

// Writes colour (0xRRGGBB) at column x, row y.
using PixelWriter = std::function<void(int x, int y, std::uint32_t colour)>;
// A non-negative pseudo-random integer with a range far above the rectangle's height.
using RandomSource = std::function<int()>;

void BitmapDissolve(int left, int top, int right, int bottom, const PixelWriter& setPixel,
                    std::uint32_t colour, const RandomSource& random);
