// The pictures the generator draws: the main window's picture, the application icon and the
// five sign pictures of the error window.
#pragma once

#include <QImage>

// 489 x 339, white ground, VGA colours only, no anti-aliasing.
QImage DrawWindowPicture();

// The application icon at size x size pixels on a transparent ground.
QImage DrawIcon(int size);

// Sign picture of installation error 1..4: 80 x 64, black lines on a fully transparent ground.
QImage DrawSignPicture(int error);

// Sign picture of the reference deviations (toward the axis plus): black lines on a fully
// transparent ground.
inline constexpr int DeviationSignWidth = 56;
inline constexpr int DeviationSignHeight = 34;
QImage DrawDeviationSignPicture();
