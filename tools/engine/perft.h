// SPDX-License-Identifier: GPL-3.0-or-later
// Counting move sequences to a depth: the move search's correctness oracle and a speed measure.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "rules/game.h"

namespace orbellis {

// Every legal move of the player to move, each followed by the turn passing as after a played move, down to
// `depth` moves; nothing is counted below a position where nobody can move. The game is left as it was.
std::uint64_t Perft(Game& game, int depth);
// The count below each legal first move, in the order of the legal moves; they sum to Perft(game, depth).
std::vector<std::pair<std::string, std::uint64_t>> Divide(Game& game, int depth);

}  // namespace orbellis
