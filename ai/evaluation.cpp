// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace orbellis::ai {

namespace {

using Masks = std::array<std::uint64_t, kBoardSize * kBoardSize>;

// For each point, the points around it: the four orthogonal ones, and all eight.
constexpr Masks MakeMasks(bool diagonals) {
    Masks masks{};
    for (int row = 1; row <= kBoardSize; ++row) {
        for (int col = 1; col <= kBoardSize; ++col) {
            std::uint64_t mask = 0;
            for (int dr = -1; dr <= 1; ++dr) {
                for (int dc = -1; dc <= 1; ++dc) {
                    const int r = row + dr;
                    const int c = col + dc;
                    const bool orthogonal = (dr == 0) != (dc == 0);
                    if ((orthogonal || (diagonals && dr != 0 && dc != 0)) && r >= 1 && r <= kBoardSize &&
                        c >= 1 && c <= kBoardSize) {
                        mask |= std::uint64_t{1} << ((r - 1) * kBoardSize + (c - 1));
                    }
                }
            }
            masks[static_cast<std::size_t>((row - 1) * kBoardSize + (col - 1))] = mask;
        }
    }
    return masks;
}

constexpr Masks kNeighbours = MakeMasks(false);
constexpr Masks kAround = MakeMasks(true);

std::size_t Square(Point p) {
    return static_cast<std::size_t>((p.row - 1) * kBoardSize + (p.col - 1));
}

bool HasNeighbour(const SearchPosition& position, Point p) {
    return (position.Occupied() & kNeighbours[Square(p)]) != 0;
}

int Chebyshev(Point a, Point b) {
    return std::max(std::abs(a.row - b.row), std::abs(a.col - b.col));
}

// The goal points the colour does not hold yet, bit k for the k-th point along its goal border.
unsigned FreeGoalPoints(const SearchPosition& position, int colour) {
    const std::uint64_t held = position.Held(colour);
    unsigned free = 0;
    for (int k = 1; k <= kBoardSize; ++k) {
        const int square = colour == kWhite   ? (kBoardSize - 1) * kBoardSize + (k - 1)
                           : colour == kBlack ? (k - 1) * kBoardSize + (kBoardSize - 1)
                           : colour == kBlue  ? k - 1
                                              : (k - 1) * kBoardSize;
        if ((held & (std::uint64_t{1} << square)) == 0) {
            free |= 1u << k;
        }
    }
    return free;
}

}  // namespace

bool IsStranded(const SearchPosition& position, int colour, int index) {
    const Point p = position.PlanetPoint(colour, index);
    return p.row != 0 && GoalDistance(colour, p) != 0 && !HasNeighbour(position, p);
}

int StrandedPlanets(const SearchPosition& position, int colour) {
    int stranded = 0;
    for (int index = 1; index <= position.PlanetsPerPlayer(); ++index) {
        stranded += IsStranded(position, colour, index) ? 1 : 0;
    }
    return stranded;
}

int ColourProgress(const SearchPosition& position, int colour, const EvaluationWeights& weights) {
    const int planets = position.PlanetsPerPlayer();
    std::array<Point, kMaxPlanets + 1> points{};
    int count = 0;
    for (int index = 1; index <= planets; ++index) {
        const Point p = position.PlanetPoint(colour, index);
        if (p.row != 0) {
            points[static_cast<std::size_t>(count++)] = p;
        }
    }
    // The goal points the colour does not hold yet, one bit each, by their place along the border; each
    // is claimed by the first planet on its way that finds it nearest.
    const bool goalIsRow = colour == kWhite || colour == kBlue;
    unsigned free = FreeGoalPoints(position, colour);
    int score = 0;
    for (int i = 0; i < count; ++i) {
        const Point p = points[static_cast<std::size_t>(i)];
        const int distance = GoalDistance(colour, p);
        score -= weights.distance * distance;
        if (distance != 0 && free != 0) {
            // Moving one row also moves one column: the border is no nearer than `distance`.
            const int along = goalIsRow ? p.col : p.row;
            int k = 0;
            for (int offset = 0; offset < kBoardSize; ++offset) {
                if (along - offset >= 1 && (free & (1u << (along - offset))) != 0) {
                    k = along - offset;
                    break;
                }
                if (along + offset <= kBoardSize && (free & (1u << (along + offset))) != 0) {
                    k = along + offset;
                    break;
                }
            }
            free &= ~(1u << k);
            score -= weights.goalPoint * std::max(0, std::abs(k - along) - distance);
        }
        if ((position.Held(colour) & kAround[Square(p)]) == 0) {
            int nearest = kBoardSize;
            for (int j = 0; j < count; ++j) {
                if (j != i) {
                    nearest = std::min(nearest, Chebyshev(p, points[static_cast<std::size_t>(j)]));
                }
            }
            score -= weights.cohesion * (nearest - 1);
        }
        if (distance != 0 && !HasNeighbour(position, p)) {
            score -= weights.stranded;
        }
    }
    return score;
}

int Combine(const std::array<int, kColourCount + 1>& progress, int players, int colour,
            const EvaluationWeights& weights) {
    int best = -kInfinity;
    int sum = 0;
    for (int other = 1; other <= players; ++other) {
        if (other != colour) {
            best = std::max(best, progress[static_cast<std::size_t>(other)]);
            sum += progress[static_cast<std::size_t>(other)];
        }
    }
    const int others = players - 1;
    const int against =
        others == 1
            ? best
            : (weights.leaderShare * best * others + (100 - weights.leaderShare) * sum) / (100 * others);
    return progress[static_cast<std::size_t>(colour)] - against;
}

int Evaluate(const SearchPosition& position, int colour, const EvaluationWeights& weights) {
    std::array<int, kColourCount + 1> progress{};
    for (int each = 1; each <= position.Players(); ++each) {
        progress[static_cast<std::size_t>(each)] = ColourProgress(position, each, weights);
    }
    return Combine(progress, position.Players(), colour, weights);
}

}  // namespace orbellis::ai
