// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' pictures are JPEG resources compiled into the program; we decode them with libjpeg.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

namespace orbellis {

// Decodes JPEG data; a null image when the data is not a readable JPEG.
QImage DecodeJpeg(const QByteArray& data);

// Decodes JPEG data straight into `target`'s pixels at `place`, with no picture of its own in between;
// false when the data is not a readable JPEG, or the picture is not exactly the size of `place`, or
// `place` is not inside `target` (an RGB32 image). A failure found halfway leaves part of `place` written.
bool DecodeJpegInto(const QByteArray& data, QImage& target, const QRect& place);

// Loads a picture compiled into the program: JPEG through DecodeJpeg, anything else (the bitmaps) through Qt.
// A picture being prefetched is waited for and taken rather than decoded again. The pages of its compressed
// bytes are let go once it is decoded (ReleaseResourcePages).
QImage LoadPicture(const QString& resourcePath);

// Starts decoding JPEG pictures on another thread, one after the other in the order given, so that the
// first window's picture is ready when the window first paints, whichever of them the screen asks for.
// The next LoadPicture takes the one it asks for, as soon as that one is decoded, and lets the others go.
// One prefetch at a time: a new one replaces one nobody took.
void PrefetchPictures(std::vector<QString> resourcePaths);

}  // namespace orbellis
