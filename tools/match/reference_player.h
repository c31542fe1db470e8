// SPDX-License-Identifier: GPL-3.0-or-later
// The match's outside opponent, which is none of the computer levels: it looks one move ahead, scores the
// position by how far its planets stand from their goal border and from a free point of it, and picks at
// random among the moves within a small margin of the best. A level that beats it has learnt more than to
// walk towards the goal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "rules/game.h"

namespace orbellis::match {

// The reference's move for the player to move, or nothing when that player cannot move. `seed` draws the
// choice among the near-best moves.
std::optional<std::string> ReferenceMove(const Game& game, std::uint64_t seed);

}  // namespace orbellis::match
