// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of a resource compiled into the program, without copying them when they are stored
// uncompressed (the pictures and fonts are: they are read once, at the moment they are needed).
#pragma once

#include <QByteArray>
#include <QString>

namespace orbellis {

// Empty when there is no such resource.
QByteArray ResourceBytes(const QString& resourcePath);

}  // namespace orbellis
