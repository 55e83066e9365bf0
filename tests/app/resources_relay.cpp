// Loads embedded pictures from inside a static library.
#include "resources_relay.h"

QImage LoadEmbeddedPicture(const QString& path) {
    return QImage(path);
}
