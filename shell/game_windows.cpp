// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_windows.h"

namespace orbellis {

GameWindows::GameWindows(WindowSystem& system)
    : FMenuFin(system),
      FPlateau(system),
      FDemo(system),
      FMenuJouer(system, FPlateau, [this](int playerCount) { FPlateau.ShowLayout(playerCount); }),
      Fregle(system),
      FicheMenu(system, Fregle, FDemo, FMenuJouer, FMenuFin),
      FNoir(system),
      FLangue(system, FNoir, FicheMenu),
      FBoite(system, FNoir, FLangue),
      system_(system) {}

int GameWindows::RunSession() {
    FNoirResolution.emplace(system_, FBoite);
    return RunMainLoopAfterStartChain(system_, *FNoirResolution, FMenuFin);
}

}  // namespace orbellis
