// The window picture.
#include "main_window/window_picture.h"

namespace {

constexpr int PictureWidth = 489;
constexpr int PictureHeight = 339;
constexpr std::uint32_t White = 0xFFFFFF;

} // namespace

QImage LoadWindowPicture() {
    QImage picture(QStringLiteral(":/helvarin/window.png"));
    if (picture.isNull()) {
        picture = QImage(PictureWidth, PictureHeight, QImage::Format_RGB32);
        picture.fill(Qt::white);
    }
    // The pixel writes in DissolveLowerEarth pass full colour values, which a palette image would
    // take as indexes, so a loaded picture is converted whatever format it was stored in.
    return picture.convertToFormat(QImage::Format_RGB32);
}

void DissolveLowerEarth(QImage& picture, const RandomSource& random) {
    const PixelWriter setPixel = [&picture](int x, int y, std::uint32_t colour) {
        // The dissolve's rectangle is fixed while a loaded picture keeps its own size, so pixels
        // outside a smaller one are dropped here.
        if (picture.valid(x, y))
            picture.setPixel(x, y, 0xFF000000u | colour);
    };
    for (int pass = 0; pass < 2; ++pass)
        BitmapDissolve(139, 248, 390, 338, setPixel, White, random);
}

QPixmap TransparentPicture(const QImage& picture) {
    QImage shown = picture.convertToFormat(QImage::Format_ARGB32);
    if (shown.isNull())
        return {};
    // The bottom-left pixel names the colour that lets the window show through.
    const QRgb clear = shown.pixel(0, shown.height() - 1) & 0xFFFFFFu;
    for (int y = 0; y < shown.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            // Alpha is masked off on both sides, so only the colour decides; writing 0 clears the
            // alpha along with it.
            if ((line[x] & 0xFFFFFFu) == clear)
                line[x] = 0;
        }
    }
    return QPixmap::fromImage(shown);
}
