// SPDX-License-Identifier: GPL-3.0-or-later
// The two faces bundled with the game, so that every machine shows the same look.
#pragma once

#include <QFont>

namespace orbellis {

// Registers the bundled fonts with the application; call once after the application object exists.
void LoadBundledFonts();

// The plain face of panels and labels (in place of "MS Sans Serif").
QFont SansFont(int pixelSize, bool bold);
// The informal face of the painted-button captions (in place of "Tempus Sans ITC").
QFont InformalFont(int pixelSize, bool bold);

}  // namespace orbellis
