// SPDX-License-Identifier: GPL-3.0-or-later
// How good a position looks for one colour, without looking ahead. A planet moves only by turning around
// an orthogonal neighbour, so getting close to the goal is not enough: a planet left alone cannot move
// again until someone comes by, and planets far from their own kind lack the centres they need.
#pragma once

#include <array>

#include "ai/search_position.h"

namespace orbellis::ai {

// A win is worth more than any position can score; the search takes the nearest win first.
inline constexpr int kWinScore = 1'000'000;
inline constexpr int kInfinity = 2 * kWinScore;

struct EvaluationWeights {
    // Per point of a planet's distance to its goal border.
    int distance = 10;
    // Per point of a planet's distance to its nearest own planet, beyond touching it.
    int cohesion = 4;
    // For each planet off its goal border with no planet above, below, left or right of it.
    int stranded = 30;
    // Per point of a planet's distance to the nearest goal point its colour does not hold yet, beyond
    // its distance to the border: a full stretch of border is no place to arrive.
    int goalPoint = 10;
    // With three or four players, how much the leader among the others counts against the colour, in
    // percent; the rest goes to the others' average.
    int leaderShare = 0;
    // How much the others' progress counts against the colour's own, in percent (the levels choose it by the
    // player count: see LevelSettings).
    int against = 100;
};

// The progress of one colour: higher is better, 0 when every planet is home and none is alone.
int ColourProgress(const SearchPosition& position, int colour, const EvaluationWeights& weights = {});

// The position from `colour`'s side, from every colour's progress (indexed by colour): its own less a share
// (`against`) of the others' (their best, or with three or four players, partly their average).
int Combine(const std::array<int, kColourCount + 1>& progress, int players, int colour,
            const EvaluationWeights& weights = {});

// The position from `colour`'s side: its progress less part of the best progress of the others.
int Evaluate(const SearchPosition& position, int colour, const EvaluationWeights& weights = {});

// True when the planet stands off its goal border with no orthogonal neighbour: it cannot move.
bool IsStranded(const SearchPosition& position, int colour, int index);
int StrandedPlanets(const SearchPosition& position, int colour);

}  // namespace orbellis::ai
