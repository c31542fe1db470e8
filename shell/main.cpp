// SPDX-License-Identifier: GPL-3.0-or-later
// Orbellis: creates its ten windows once, in this order, and runs the whole game inside the
// creation of the last one; the end menu's ball ends it.
#include <QApplication>

#include "backdrop.h"
#include "board_window.h"
#include "demo_window.h"
#include "end_menu.h"
#include "fonts.h"
#include "game_options.h"
#include "language_window.h"
#include "main_menu.h"
#include "picture_box.h"
#include "resolution_notice.h"
#include "tutorial_window.h"

int main(int, char** argv) {
    using namespace orbellis;
    // The game takes no arguments: the toolkit sees the program's name only.
    int argumentCount = 1;
    QApplication app(argumentCount, argv);
    QApplication::setApplicationName(QStringLiteral("Orbellis"));
    LoadBundledFonts();
    SystemClock clock;
    WindowSystem system(clock);

    TFMenuFin FMenuFin(system);
    TFPlateau FPlateau(system);
    TFDemo FDemo(system);
    TFMenuJouer FMenuJouer(system, FPlateau,
                           [&FPlateau](int playerCount) { FPlateau.ShowLayout(playerCount); });
    TFregle Fregle(system);
    TFicheMenu FicheMenu(system, Fregle, FDemo, FMenuJouer, FMenuFin);
    TFNoir FNoir(system);
    TFLangue FLangue(system, FNoir, FicheMenu);
    TFBoite FBoite(system, FNoir, FLangue);
    TFNoirResolution FNoirResolution(system, FBoite);
    return RunMainLoopAfterStartChain(system, FNoirResolution, FMenuFin);
}
