// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' pictures are JPEG resources compiled into the program; we decode them with libjpeg.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace orbellis {

// Decodes JPEG data; a null image when the data is not a readable JPEG.
QImage DecodeJpeg(const QByteArray& data);

// Loads a picture resource: JPEG through DecodeJpeg, anything else (the bitmaps) through Qt.
QImage LoadPicture(const QString& resourcePath);

}  // namespace orbellis
