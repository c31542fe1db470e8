// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/resource_bytes.h"

#include <QResource>

namespace orbellis {

QByteArray ResourceBytes(const QString& resourcePath) {
    const QResource resource(resourcePath);
    if (!resource.isValid() || resource.data() == nullptr) {
        return {};
    }
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        // Compiled-in data lives as long as the program.
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                       static_cast<qsizetype>(resource.size()));
    }
    return resource.uncompressedData();
}

}  // namespace orbellis
