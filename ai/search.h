// SPDX-License-Identifier: GPL-3.0-or-later
// The look-ahead of the computer players. With two players it is alpha-beta over the game's real turn
// order (a player whose opponent is blocked moves again); with three or four, a best-reply search: the
// opponents' moves form one layer, and the one that hurts the searching player most answers each move.
// Both deepen a layer at a time (with three or four players, a whole round past three layers), keep a
// transposition table, and stop on a flag or at a time cap.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "ai/evaluation.h"
#include "rules/game.h"

namespace orbellis::ai {

struct SearchSettings {
    // The deepest search, in moves (two players) or in layers (three or four: own move, opponents' reply).
    int maxDepth = 1;
    // No deeper search starts once this much time has gone (zero: no such limit).
    std::chrono::milliseconds softTime{0};
    // The search ends when this much time has gone, with the best move of the deepest search completed
    // (zero: no cap).
    std::chrono::milliseconds hardCap{0};
    // Ends before the cap once the best move has stood through the last two depths completed (the later
    // at least five moves or layers deep) and the next depth would not end in time: searching part of it
    // seldom changes the move.
    bool stopOnceSettled = false;
    // Each move of the player to move gets a fixed random bonus within [-noise, +noise]: a gentle player
    // errs, but never by missing a win in one or throwing away a big advantage.
    int noise = 0;
    // Never leaves one of its own planets alone off its goal border while another move does not.
    bool avoidStranding = false;
    // Seeds the bonuses and the order in which moves of equal worth are tried, hence the choice among them.
    std::uint64_t seed = 1;
    // Threads searching at once (up to eight), sharing one table: at each depth, once the first move has
    // been searched, they share out the others. More than one makes the answer depend on the threads'
    // timing, as a time limit does.
    int threads = 1;
    // Number of entries in the transposition table (rounded down to a power of two; 16 bytes each).
    std::size_t tableEntries = std::size_t{1} << 16;
    EvaluationWeights weights;
};

struct SearchResult {
    // A candidate path of the player to move; nothing when that player cannot move or nobody can.
    std::optional<std::string> path;
    // The move's worth for the player to move (kWinScore less the moves to it for a forced win).
    int score = 0;
    // The deepest search completed.
    int depth = 0;
    // Positions visited.
    std::uint64_t nodes = 0;
    std::chrono::microseconds elapsed{0};
    // True when the stop flag or the time cap cut the search short.
    bool stopped = false;
};

// Searches the position of `game` for its player to move. The game is only read. The result is the same
// for the same game and settings whenever neither the flag nor the time cap stops the search and one
// thread searches.
SearchResult Search(const Game& game, const SearchSettings& settings, const std::atomic<bool>& stop);

}  // namespace orbellis::ai
