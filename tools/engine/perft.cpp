// SPDX-License-Identifier: GPL-3.0-or-later
#include "perft.h"

namespace orbellis {

std::uint64_t Perft(Game& game, int depth) {
    if (depth <= 0) {
        return 1;
    }
    const int mover = game.CurrentPlayer;
    const int planets = PlanetsPerPlayer(game.board.Sink());
    std::uint64_t total = 0;
    for (int index = 1; index <= planets; ++index) {
        if (!game.board.Planet(mover, index).Visible) {
            continue;
        }
        game.search.ComputeMoves(mover, index);
        if (depth == 1) {
            total += game.search.Moves(mover, index).size();
            continue;
        }
        // A copy: passing the turn searches the next player's planets and the lists change under us.
        const MovePathList paths = game.search.Moves(mover, index);
        for (const std::string& path : paths) {
            game.ApplyMovePath(path);
            game.PassTurn();
            total += Perft(game, depth - 1);
            game.RestoreFromPath(path);
            game.CurrentPlayer = mover;
        }
    }
    return total;
}

}  // namespace orbellis
