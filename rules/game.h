// SPDX-License-Identifier: GPL-3.0-or-later
// One game of the rules: the board, its move search, whose turn it is and who has won.
// Playability, victory, playing and taking back a move as the rules see them (no animation).
#pragma once

#include <string_view>

#include "board_model.h"
#include "game_setup.h"
#include "move_search.h"

namespace orbellis {

// Puts the planets where a played path leaves them: the mover on its last arrival point and the planet
// it hit on the landing point. False (and nothing moved) for a path that is not whole steps naming planets.
bool ApplyMovePath(Board& board, std::string_view path);
// Puts the planets of a played path back where they stood before it: the hit planet takes the mover's
// place, then the mover goes back to its first point.
bool RestoreFromPath(Board& board, std::string_view path);

class Game {
public:
    explicit Game(WarningSink sink = {}, PixelMapping mapping = {}) : board(std::move(sink), mapping) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // A new game for PlayerCount players: circles laid out, White to play, nobody has won,
    // the planets placed one by one (`placed` runs after each).
    void Start(const PlanetPlaced& placed = {});

    // True when no planet of the colour has a candidate; leaves its lists filled.
    bool CannotMove(int colour);
    // True when a colour has all its planets on its goal border; sets Winner to the first such colour.
    bool CheckVictory();

    // Puts the planets where a played path leaves them: the mover on its last arrival point and
    // the planet it hit on the landing point (a mover that came home and hit itself ends there).
    // False, and nothing moved, for a path that is not whole readable steps naming planets of the table.
    bool ApplyMovePath(std::string_view path) { return orbellis::ApplyMovePath(board, path); }
    // Puts the planets of a played path back where they stood before it.
    bool RestoreFromPath(std::string_view path) { return orbellis::RestoreFromPath(board, path); }

    struct TurnPass {
        int blockedPlayer = 0;  // the next player when he cannot move, else 0
    };
    // After a move: the turn goes to the next player, or back to the mover when the next one is blocked.
    TurnPass PassTurn();

    // True when no two visible planets share a point and every visible planet stands on a point.
    bool IsConsistent() const;

    Board board;
    MoveSearch search{board};
    int CurrentPlayer = 1;
    int Winner = 0;
};

}  // namespace orbellis
