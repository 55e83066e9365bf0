// Draws Helvarin's pictures into a folder: the main window's picture, the application icon
// (64 and 256 pixels, and 192 and 512 for the browser edition's home-screen icon) and the five sign pictures of the error window. The output is fully
// determined by this code (no randomness, no fonts), so the committed files can be regenerated:
//
//   cmake -S tools/draw_pictures -B build-draw
//   cmake --build build-draw
//   build-draw/draw_pictures resources/
//
// It is a separate project, not part of the program's build; run it after changing a drawing and
// commit the PNGs it writes.
#include "palette.h"
#include "pictures.h"

#include <QDir>
#include <QString>
#include <algorithm>
#include <cstdio>

namespace {

// The window picture promises a 16-colour look: refuse to write one that breaks it.
bool UsesOnlyVgaColours(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::none_of(vga::All.begin(), vga::All.end(), [&](const QColor& v) { return v == c; })) {
                std::fprintf(stderr, "pixel (%d, %d) is not a VGA colour\n", x, y);
                return false;
            }
        }
    }
    return true;
}

bool Save(const QImage& image, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s (%dx%d)\n", qPrintable(path), image.width(), image.height());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists()) {
        std::fprintf(stderr, "no such folder: %s\n", argv[1]);
        return 2;
    }

    const QImage window = DrawWindowPicture();
    bool ok = UsesOnlyVgaColours(window) && Save(window, folder, "window.png");
    ok = ok && Save(DrawIcon(64), folder, "helvarin.png") && Save(DrawIcon(256), folder, "helvarin-256.png");
    ok = ok && Save(DrawIcon(192), folder, "helvarin-192.png") && Save(DrawIcon(512), folder, "helvarin-512.png");
    for (int error = 1; ok && error <= 4; ++error) {
        ok = Save(DrawSignPicture(error), folder, QString("sign%1.png").arg(error));
    }
    ok = ok && Save(DrawDeviationSignPicture(), folder, "sign-deviation.png");
    return ok ? 0 : 1;
}
