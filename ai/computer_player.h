// SPDX-License-Identifier: GPL-3.0-or-later
// The computer players: five levels, from gentle to as strong as a second and a half a move allows.
//
// The window side runs a level on a worker thread, on a copy of the game that collects its own warnings,
// and cancels it with a flag:
//
//   std::atomic<bool> stop{false};
//   orbellis::Game copy(game, collectWarnings);          // made on the GUI thread
//   auto future = std::async(std::launch::async, [copy = std::move(copy), &stop] {
//       return orbellis::ai::ChooseMove(copy, level, stop, seed);
//   });
//   ...
//   stop = true;                                        // the search returns within 10 ms
//   const orbellis::ai::SearchResult choice = future.get();
//   if (choice.path && game.IsLegal(*choice.path)) game.Play(*choice.path);
//
// The search only reads the game it is given, and shares nothing with any other search: several can run
// at once on different copies. Level 5 starts helper threads of its own and has ended them when it answers. A
// stopped search still answers with the best move it has found (a legal path whenever the player to move can
// move).
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "ai/search.h"
#include "rules/game.h"

namespace orbellis::ai {

inline constexpr int kLowestLevel = 1;
inline constexpr int kHighestLevel = 5;
// The level whose move the hint shows a person.
inline constexpr int kHintLevel = 3;
// The seed of a game that asks for none: the same position then always gets the same answer.
inline constexpr std::uint64_t kDefaultSeed = 1;

// What a level searches, for a game of `players` players; `level` is clamped to 1..5.
SearchSettings LevelSettings(int level, int players, std::uint64_t seed = kDefaultSeed);
// The longest a level ever thinks about one move.
std::chrono::milliseconds LevelCap(int level);

// The move `level` plays for the player to move of `game`: a candidate path of that player, or nothing
// when that player cannot move (or nobody can). The game is only read, and must not change meanwhile.
// Levels 1 to 4 give the same answer for the same game and seed unless stopped; level 5 searches as deep
// as its time allows, on every core (up to four), so its answer may depend on the machine's speed.
SearchResult ChooseMove(const Game& game, int level, const std::atomic<bool>& stop,
                        std::uint64_t seed = kDefaultSeed);

// What the strongest search that ends within `time` searches (deepening until the time is up).
SearchSettings WithinSettings(std::chrono::milliseconds time, int players, std::uint64_t seed = kDefaultSeed);
// The strongest search that ends within `time`.
SearchResult ChooseMoveWithin(const Game& game, std::chrono::milliseconds time, const std::atomic<bool>& stop,
                              std::uint64_t seed = kDefaultSeed);

// The move the hint shows: level 3's, with the default seed.
std::optional<std::string> HintMove(const Game& game, const std::atomic<bool>& stop);

}  // namespace orbellis::ai
