// SPDX-License-Identifier: GPL-3.0-or-later
// What tests reach inside the rules and the windows that no caller of the game needs: each class that
// allows it names TestAccess a friend, and only tests define it, here.
#pragma once

#include "rules/game.h"

namespace orbellis {

struct TestAccess {
    // The candidate list of a planet as the game keeps it, to be spoiled.
    static MovePathList& Moves(Game& game, int colour, int index) {
        return game.search_.moveLists_[colour][index];
    }
};

}  // namespace orbellis
