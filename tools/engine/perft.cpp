// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/engine/perft.h"

namespace orbellis {

// Walks the tree of legal moves on the one game it is given: play a move, recurse one move
// shallower, take it back. The last level is counted without being played. Divide starts this walk
// once per first move.
std::uint64_t Perft(Game& game, int depth) {
    if (depth <= 0) {
        return 1;
    }
    if (depth == 1) {
        return game.LegalMoveCount();
    }
    std::uint64_t total = 0;
    for (const std::string& path : game.LegalMoves()) {
        game.Play(path);
        total += Perft(game, depth - 1);
        game.TakeBack();
    }
    return total;
}

std::vector<std::pair<std::string, std::uint64_t>> Divide(Game& game, int depth) {
    std::vector<std::pair<std::string, std::uint64_t>> counts;
    if (depth <= 0) {
        return counts;
    }
    for (const std::string& path : game.LegalMoves()) {
        game.Play(path);
        // The count must be taken before TakeBack, while the move still stands.
        counts.emplace_back(path, Perft(game, depth - 1));
        game.TakeBack();
    }
    return counts;
}

}  // namespace orbellis
