// The embedded pictures: present, of their designed sizes, and drawn as the windows expect
// (white ground around the Earth, VGA colours only, sign pictures black on transparent).
#include "resources/resource_paths.h"
#include "resources_relay.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct PictureSize {
    const char* path;
    int width;
    int height;
};

// Readable, stable names for the test list (the default prints raw bytes, padding included).
void PrintTo(const PictureSize& p, std::ostream* os) {
    *os << p.path;
}

class PictureSizeTest : public ::testing::TestWithParam<PictureSize> {};

TEST_P(PictureSizeTest, IsEmbeddedWithItsSize) {
    const PictureSize& expected = GetParam();
    const QImage image = LoadEmbeddedPicture(QString::fromUtf8(expected.path));
    ASSERT_FALSE(image.isNull()) << expected.path;
    EXPECT_EQ(image.width(), expected.width);
    EXPECT_EQ(image.height(), expected.height);
}

INSTANTIATE_TEST_SUITE_P(Resources, PictureSizeTest,
                         ::testing::Values(PictureSize{":/helvarin/window.png", 489, 339},
                                           PictureSize{":/helvarin/helvarin.png", 64, 64},
                                           PictureSize{":/helvarin/helvarin-256.png", 256, 256},
                                           PictureSize{":/helvarin/sign1.png", 80, 64},
                                           PictureSize{":/helvarin/sign2.png", 80, 64},
                                           PictureSize{":/helvarin/sign3.png", 80, 64},
                                           PictureSize{":/helvarin/sign4.png", 80, 64}),
                         [](const ::testing::TestParamInfo<PictureSize>& info) {
                             // ":/helvarin/helvarin-256.png" -> "helvarin_256"
                             QString name =
                                 QString::fromUtf8(info.param.path).section('/', -1).section('.', 0, 0);
                             return name.replace('-', '_').toStdString();
                         });

TEST(ResourcePaths, NameTheEmbeddedFiles) {
    EXPECT_FALSE(QImage(helvarin_resources::WindowPicture).isNull());
    EXPECT_FALSE(QImage(helvarin_resources::Icon).isNull());
    EXPECT_FALSE(QImage(helvarin_resources::LargeIcon).isNull());
    for (int error = 1; error <= 4; ++error) {
        EXPECT_FALSE(QImage(helvarin_resources::SignPicture(error)).isNull()) << error;
    }
    EXPECT_TRUE(helvarin_resources::SignPicture(0).isEmpty());
    EXPECT_TRUE(helvarin_resources::SignPicture(5).isEmpty());
}

const QColor White(255, 255, 255);
const QColor Sea(0, 0, 255);
const QColor Land(0, 128, 0);
const QColor Rim(0, 0, 128);

bool IsEarth(const QColor& c) {
    return c == Sea || c == Land || c == Rim;
}

struct WindowPixel {
    int x;
    int y;
    bool earth; // true: sea, land or the disc's rim; false: the white ground
};

void PrintTo(const WindowPixel& p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << ")";
}

class WindowPixelTest : public ::testing::TestWithParam<WindowPixel> {};

// The Earth disc spans columns 139 to 390 and starts at row 161: the program dissolves exactly
// that rectangle's lower part, and the white around it is what shows the window colour.
TEST_P(WindowPixelTest, EarthDiscAndWhiteGround) {
    const WindowPixel& p = GetParam();
    const QImage image = LoadEmbeddedPicture(helvarin_resources::WindowPicture);
    ASSERT_FALSE(image.isNull());
    const QColor c = image.pixelColor(p.x, p.y);
    if (p.earth) {
        EXPECT_TRUE(IsEarth(c)) << p.x << "," << p.y << " is " << qPrintable(c.name());
    } else {
        EXPECT_EQ(c, White) << p.x << "," << p.y << " is " << qPrintable(c.name());
    }
}

INSTANTIATE_TEST_SUITE_P(Resources, WindowPixelTest,
                         ::testing::Values(WindowPixel{0, 338, false},  // bottom-left: the see-through colour
                                           WindowPixel{488, 0, false},  // top-right corner
                                           WindowPixel{264, 300, true}, // inside the disc
                                           WindowPixel{139, 287, true}, // leftmost column
                                           WindowPixel{138, 287, false},  // just left of it
                                           WindowPixel{390, 287, true},   // rightmost column
                                           WindowPixel{391, 287, false},  // just right of it
                                           WindowPixel{255, 161, true},   // top row, beside the dish
                                           WindowPixel{255, 160, false},  // above the top row
                                           WindowPixel{265, 338, true},   // cut off by the bottom edge
                                           WindowPixel{139, 338, false},  // bottom row, left of the disc
                                           WindowPixel{390, 338, false}), // bottom row, right of it
                         [](const ::testing::TestParamInfo<WindowPixel>& info) {
                             std::string name = "x"; // appended, not prefixed: GCC 12's false -Wrestrict
                             name += std::to_string(info.param.x) + "_y" + std::to_string(info.param.y);
                             return name;
                         });

TEST(WindowPicture, UsesTheSixteenVgaColoursOnly) {
    const std::array<QColor, 16> vga{
        QColor(0, 0, 0),       QColor(128, 0, 0),   QColor(0, 128, 0),   QColor(128, 128, 0),
        QColor(0, 0, 128),     QColor(128, 0, 128), QColor(0, 128, 128), QColor(192, 192, 192),
        QColor(128, 128, 128), QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(255, 255, 0),
        QColor(0, 0, 255),     QColor(255, 0, 255), QColor(0, 255, 255), QColor(255, 255, 255)};
    const QImage image = LoadEmbeddedPicture(helvarin_resources::WindowPicture);
    ASSERT_FALSE(image.isNull());
    EXPECT_FALSE(image.hasAlphaChannel());
    int others = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            others += std::none_of(vga.begin(), vga.end(), [&](const QColor& v) { return v == c; });
        }
    }
    EXPECT_EQ(others, 0);
}

TEST(WindowPicture, ArcCarriesDrawingAboveTheEarth) {
    // Something dark is drawn in the band above the disc (the arc and its satellites) in each of
    // the left, centre and right thirds of the Earth's width.
    const QImage image = LoadEmbeddedPicture(helvarin_resources::WindowPicture);
    ASSERT_FALSE(image.isNull());
    for (int third = 0; third < 3; ++third) {
        bool drawn = false;
        for (int y = 0; y < 150 && !drawn; ++y) {
            for (int x = 139 + third * 84; x < 139 + (third + 1) * 84 && !drawn; ++x) {
                drawn = image.pixelColor(x, y) == QColor(0, 0, 0);
            }
        }
        EXPECT_TRUE(drawn) << "third " << third;
    }
}

class SignPictureTest : public ::testing::TestWithParam<int> {};

// Black lines on a fully transparent ground: every pixel is either see-through or opaque black,
// the corners are see-through, and there is a drawing.
TEST_P(SignPictureTest, BlackLinesOnTransparentGround) {
    const QImage image = LoadEmbeddedPicture(helvarin_resources::SignPicture(GetParam()))
                             .convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull());
    for (const QPoint corner : {QPoint(0, 0), QPoint(79, 0), QPoint(0, 63), QPoint(79, 63)}) {
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
    }
    int black = 0;
    int other = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) == 255 && qRed(p) == 0 && qGreen(p) == 0 && qBlue(p) == 0) {
                ++black;
            } else if (qAlpha(p) != 0) {
                ++other;
            }
        }
    }
    EXPECT_GT(black, 100);
    EXPECT_EQ(other, 0);
}

INSTANTIATE_TEST_SUITE_P(Resources, SignPictureTest, ::testing::Values(1, 2, 3, 4));

TEST(Icon, DrawnOnTransparentGround) {
    for (const QString& path : {helvarin_resources::Icon, helvarin_resources::LargeIcon}) {
        const QImage image = LoadEmbeddedPicture(path).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull()) << qPrintable(path);
        const int last = image.width() - 1;
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << qPrintable(path);
        EXPECT_EQ(qAlpha(image.pixel(last, 0)), 0) << qPrintable(path);
        EXPECT_EQ(qAlpha(image.pixel(last / 2, last / 2)), 255) << qPrintable(path);
    }
}

} // namespace
