// Where the program's embedded pictures are found (":/helvarin/..."), as listed in resources.qrc.
// Linking helvarin_resources is all it takes for them to be there.
#pragma once

#include <QString>

namespace helvarin_resources {

// The main window's picture, 489 x 339, white ground.
inline const QString WindowPicture = QStringLiteral(":/helvarin/window.png");

// The application icon, 64 x 64 and 256 x 256.
inline const QString Icon = QStringLiteral(":/helvarin/helvarin.png");
inline const QString LargeIcon = QStringLiteral(":/helvarin/helvarin-256.png");

// The sign picture of installation error 1..4 (80 x 64); empty for any other number.
QString SignPicture(int error);

} // namespace helvarin_resources
