// The picture dissolve: each pixel of row y of the rectangle is painted with
// probability (y - top) / (bottom - top), so the top row is never painted,
// the bottom row always, and the rectangle fades into the colour downwards.
#include "geometry/bitmap_change.h"

void BitmapDissolve(int left, int top, int right, int bottom, const PixelWriter& setPixel,
                    std::uint32_t colour, const RandomSource& random) {
    // 64-bit counters: a rectangle reaching the ends of int neither wraps nor
    // overflows its height.
    const long long range = static_cast<long long>(bottom) - top;
    for (long long y = top; y <= bottom; ++y) {
        for (long long x = left; x <= right; ++x) {
            const long long r = range != 0 ? random() % range : 0;
            if (r < y - top)
                setPixel(static_cast<int>(x), static_cast<int>(y), colour);
        }
    }
}
