// SPDX-License-Identifier: GPL-3.0-or-later
// Who was ahead over a game: each colour's chance of winning after every move, as a computer level judges
// the position. The replay viewer draws it, and orbellis-engine prints it with `analyse`.
#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "rules/game.h"

namespace orbellis::ai {

// Each colour's chance of winning in percent, indexed by colour (1..4): the colours that play share 100,
// the others hold 0. A colour that has won holds 100; when nobody can move any more, the players share
// evenly.
using Standing = std::array<int, kColourCount + 1>;

// The level the viewer's graph judges with: it reads the game in seconds, and sees wins in one or two.
inline constexpr int kAnalysisLevel = 3;

// How `level` judges the position of `game` for every colour: its search for the player to move, and the
// evaluation for the others.
Standing JudgePosition(const Game& game, int level, const std::atomic<bool>& stop);

// The standings of a game from `start`, before any move (index 0) and after each move (index k). `each`,
// when given, hears every standing as soon as it is known, with its move number. A move that the rules
// refuse ends the analysis there; so does `stop`.
std::vector<Standing> AnalyseGame(const Position& start, const std::vector<std::string>& moves, int level,
                                  const std::atomic<bool>& stop,
                                  const std::function<void(int move, const Standing&)>& each = {});

// Where a colour's chance fell most over one round of `round` moves (the player count: from one of its
// turns to the next), largest fall first, at most `count`, never two in one round. Each is the number of the
// round's first move: the game turned with it. Only the colours marked in `colours` (bit 1 << colour)
// count.
std::vector<int> TurningPoints(const std::vector<Standing>& standings, unsigned colours, int round,
                               int count = 3);

}  // namespace orbellis::ai
