// SPDX-License-Identifier: GPL-3.0-or-later
// Text that came from the network, made fit to show on one of the game's lines.
#pragma once

#include <QString>

namespace orbellis {

// `text` without control or direction-changing characters (which could hide or reorder what a player reads),
// its blanks run together, cut to at most `characters` characters with an ellipsis.
QString ShownText(const QString& text, int characters);

}  // namespace orbellis
