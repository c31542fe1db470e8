// SPDX-License-Identifier: GPL-3.0-or-later
// The two faces bundled with the game, so that every machine shows the same look. They are
// registered with the application the first time a face is asked for.
#pragma once

#include <QFont>

namespace orbellis {

// Starts reading the system's font configuration on another thread, before the application object
// exists: it takes milliseconds that would otherwise come before the first text shows. The first
// face asked for waits for it to finish.
void StartReadingFontConfiguration();

// The plain face of panels and labels (in place of "MS Sans Serif").
QFont SansFont(int pixelSize, bool bold);
// The informal face of the painted-button captions (in place of "Tempus Sans ITC").
QFont InformalFont(int pixelSize, bool bold);

}  // namespace orbellis
