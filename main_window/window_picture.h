// The window picture: loaded from the resources, its lower Earth dissolved
// into white at start-up, and shown with white as the window colour.
#pragma once

#include "geometry/bitmap_change.h"

#include <QImage>
#include <QPixmap>

// The 489 x 339 picture as 32-bit RGB; a white picture of that size when the
// resource is missing.
QImage LoadWindowPicture();

// The start-up dissolve: the lower half of the Earth disc (columns 139-390,
// rows 248-338) fades into white, applied twice as designed.
void DissolveLowerEarth(QImage& picture, const RandomSource& random);

// The picture with every pixel of its bottom-left colour made transparent.
QPixmap TransparentPicture(const QImage& picture);
