// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of a resource compiled into the program, without copying them when they are stored
// uncompressed (the pictures and fonts are: they are read once, at the moment they are needed).
#pragma once

#include <QByteArray>
#include <QString>

namespace orbellis {

// Empty when there is no such resource.
QByteArray ResourceBytes(const QString& resourcePath);

// Once a picture is decoded its compressed bytes are not needed until it is decoded again. Read in place,
// they stay in the program's resident memory (some 3 MB over a session) although the system holds them
// in its file cache anyway: this lets the program's own pages go, and a later read maps them again from
// the cache. The kernel maps a file's pages in blocks of up to 64 KB at a fault, so the blocks around
// the resource go too, within the same read-only part of the program, whose pages come back unchanged.
// Nothing happens for a resource that is not stored uncompressed in a read-only part of the program.
void ReleaseResourcePages(const QString& resourcePath);

}  // namespace orbellis
