// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' pictures are JPEG resources compiled into the program; we decode them with libjpeg.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace orbellis {

// Decodes JPEG data; a null image when the data is not a readable JPEG.
QImage DecodeJpeg(const QByteArray& data);

// Loads a picture compiled into the program: JPEG through DecodeJpeg, anything else (the bitmaps) through Qt.
// A picture being prefetched is waited for and taken rather than decoded again.
QImage LoadPicture(const QString& resourcePath);

// Starts decoding a JPEG picture on another thread, so that the first window's picture is ready
// when the window first paints. The next LoadPicture takes the result if it asks for the same
// resource and lets it go otherwise. One picture at a time: a new prefetch replaces one nobody took.
void PrefetchPicture(const QString& resourcePath);

}  // namespace orbellis
