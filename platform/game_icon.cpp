// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_icon.h"

namespace orbellis {

QIcon GameIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        icon.addFile(QStringLiteral(":/icons/orbellis-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace orbellis
