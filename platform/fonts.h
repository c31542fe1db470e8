// SPDX-License-Identifier: GPL-3.0-or-later
// The two faces bundled with the game, so that every machine shows the same look. They are
// registered with the application the first time a face is asked for.
#pragma once

#include <QFont>

namespace orbellis {

// Makes the bundled faces the only fonts of the program: every machine then shows the same text,
// and start-up neither reads the system's font configuration nor lists its fonts (milliseconds
// before the first window). Call it before the application object exists.
void UseBundledFacesOnly();

// The plain face of panels and labels (in place of "MS Sans Serif").
QFont SansFont(int pixelSize, bool bold);
// The informal face of the painted-button captions (in place of "Tempus Sans ITC").
QFont InformalFont(int pixelSize, bool bold);
// The application's default face, for whatever sets none of its own (the warning box).
QFont PlainFont();

}  // namespace orbellis
