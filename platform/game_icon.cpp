// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/game_icon.h"

#include <QImage>
#include <QPixmap>

#include "platform/resource_bytes.h"

namespace orbellis {

// Builds one icon from square pixel resources, one per size, leaving out a size whose data has the
// wrong length.
QIcon GameIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        // Raw premultiplied pixels, compiled in: nothing to decode.
        const QByteArray pixels = ResourceBytes(QStringLiteral(":/icons/orbellis-%1.argb").arg(size));
        // Four bytes a pixel: size 16 needs 1024.
        if (pixels.size() != static_cast<qsizetype>(size) * size * 4) {
            continue;
        }
        // The image borrows the bytes without copying, so pixels must outlive it.
        const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), size, size, size * 4,
                           QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace orbellis
