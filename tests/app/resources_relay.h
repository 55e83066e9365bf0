// A static library standing between the resources and the test, like a window library does.
#pragma once

#include <QImage>
#include <QString>

// The embedded picture at path, loaded from inside this library.
QImage LoadEmbeddedPicture(const QString& path);
