// Names of the embedded sign pictures.
#include "resources/resource_paths.h"

namespace helvarin_resources {

QString SignPicture(int error) {
    if (error < 1 || error > 4) {
        return {};
    }
    return QStringLiteral(":/helvarin/sign%1.png").arg(error);
}

} // namespace helvarin_resources
