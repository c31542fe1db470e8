// SPDX-License-Identifier: GPL-3.0-or-later
// Counting move sequences to a depth: the move search's correctness oracle and a speed measure.
#pragma once

#include <cstdint>

#include "game.h"

namespace orbellis {

// Every candidate path of every visible planet of the player to move, in planet order, each followed
// by the turn passing as after a played move, down to `depth` moves. The position is left as it was.
std::uint64_t Perft(Game& game, int depth);

}  // namespace orbellis
