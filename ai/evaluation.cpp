// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/evaluation.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>

namespace orbellis::ai {

namespace {

// Scores a position for one colour from bitmasks of its planets, with one bit for each square.
// Tables built at compile time answer which squares touch, how far the goal border is and where
// along it a square lies. ColourProgress subtracts a penalty for each shortcoming of the colour's
// planets, and Combine sets that against the progress of the others. Evaluate does both for every
// colour, while the search calls them separately so that it can rescore only the colours a move
// changed.
constexpr int kSquares = kBoardSize * kBoardSize;

// What the evaluation reads of each point, worked out once: the points around it, and for each colour its
// distance to the goal border and its place along that border.
struct SquareTables {
    std::array<std::uint64_t, kSquares> orthogonal{};
    std::array<std::uint64_t, kSquares> around{};
    std::array<std::array<int, kSquares>, kColourCount + 1> distance{};
    std::array<std::array<int, kSquares>, kColourCount + 1> along{};
    // The points of each colour's goal border, in order along it.
    std::array<std::array<int, kBoardSize>, kColourCount + 1> goal{};
};

// Rows and columns count from 1, squares from 0, row by row. A square is also a bit number in a
// 64-bit mask, so kSquares must not exceed 64.
constexpr int SquareOf(int row, int col) {
    return (row - 1) * kBoardSize + (col - 1);
}

constexpr SquareTables MakeTables() {
    SquareTables t;
    for (int row = 1; row <= kBoardSize; ++row) {
        for (int col = 1; col <= kBoardSize; ++col) {
            const int square = SquareOf(row, col);
            for (int dr = -1; dr <= 1; ++dr) {
                for (int dc = -1; dc <= 1; ++dc) {
                    const int r = row + dr;
                    const int c = col + dc;
                    // Without the range check, a point past the edge would wrap onto the next
                    // row's bits. A corner keeps three points around it, two of them orthogonal.
                    if ((dr != 0 || dc != 0) && r >= 1 && r <= kBoardSize && c >= 1 && c <= kBoardSize) {
                        const std::uint64_t bit = std::uint64_t{1} << SquareOf(r, c);
                        t.around[static_cast<std::size_t>(square)] |= bit;
                        if (dr == 0 || dc == 0) {
                            t.orthogonal[static_cast<std::size_t>(square)] |= bit;
                        }
                    }
                }
            }
            for (int colour = 1; colour <= kColourCount; ++colour) {
                t.distance[static_cast<std::size_t>(colour)][static_cast<std::size_t>(square)] =
                    GoalDistance(colour, {row, col});
                // Must agree with the goal lists below: the point at along k is entry k - 1, and
                // ColourProgress matches the two by that number.
                t.along[static_cast<std::size_t>(colour)][static_cast<std::size_t>(square)] =
                    colour == kWhite || colour == kBlue ? col : row;
            }
        }
    }
    for (int k = 1; k <= kBoardSize; ++k) {
        const auto at = static_cast<std::size_t>(k - 1);
        t.goal[kWhite][at] = SquareOf(kBoardSize, k);
        t.goal[kBlack][at] = SquareOf(k, kBoardSize);
        t.goal[kBlue][at] = SquareOf(1, k);
        t.goal[kRed][at] = SquareOf(k, 1);
    }
    return t;
}

constexpr SquareTables kTables = MakeTables();

std::size_t Square(Point p) {
    return static_cast<std::size_t>(SquareOf(p.row, p.col));
}

int Chebyshev(int a, int b) {
    return std::max(std::abs(a / kBoardSize - b / kBoardSize), std::abs(a % kBoardSize - b % kBoardSize));
}

}  // namespace

// Row 0 is ruled out first because it has no square to look up in the table.
bool IsStranded(const SearchPosition& position, int colour, int index) {
    const Point p = position.PlanetPoint(colour, index);
    return p.row != 0 && GoalDistance(colour, p) != 0 &&
           (position.Occupied() & kTables.orthogonal[Square(p)]) == 0;
}

int StrandedPlanets(const SearchPosition& position, int colour) {
    int stranded = 0;
    for (int index = 1; index <= position.PlanetsPerPlayer(); ++index) {
        stranded += IsStranded(position, colour, index) ? 1 : 0;
    }
    return stranded;
}

// With the default weights, a planet 3 from its border with no orthogonal neighbour, a free goal
// point straight ahead and its nearest own planet 4 away adds -30 - 30 - 0 - 12 = -72.
int ColourProgress(const SearchPosition& position, int colour, const EvaluationWeights& weights) {
    const auto c = static_cast<std::size_t>(colour);
    const std::uint64_t held = position.Held(colour);
    const std::uint64_t occupied = position.Occupied();
    // The goal points the colour does not hold yet, bit k for the k-th along the border; each is claimed
    // by the first planet on its way that finds it nearest.
    unsigned free = 0;
    for (int k = 1; k <= kBoardSize; ++k) {
        if ((held >> kTables.goal[c][static_cast<std::size_t>(k - 1)] & 1) == 0) {
            free |= 1u << k;
        }
    }
    int score = 0;
    // Clearing the lowest bit visits planets by rising square, so claims on goal points depend on
    // where planets stand, not on their index.
    for (std::uint64_t planets = held; planets != 0; planets &= planets - 1) {
        const int square = std::countr_zero(planets);
        const auto s = static_cast<std::size_t>(square);
        const int distance = kTables.distance[c][s];
        score -= weights.distance * distance;
        if (distance != 0) {
            if ((occupied & kTables.orthogonal[s]) == 0) {
                score -= weights.stranded;
            }
            if (free != 0) {
                // Each move that gains a row may also shift a column: the nearest free goal point costs
                // more than the border only when it lies further along than ahead.
                const int along = kTables.along[c][s];
                int k = along;
                // Looks outwards from the planet's own place, lower side first: from 4, with 2 and
                // 6 free, it takes 2. As free is not empty, some offset finds a point.
                for (int offset = 0; offset < kBoardSize; ++offset) {
                    if (along - offset >= 1 && (free >> (along - offset) & 1) != 0) {
                        k = along - offset;
                        break;
                    }
                    if (along + offset <= kBoardSize && (free >> (along + offset) & 1) != 0) {
                        k = along + offset;
                        break;
                    }
                }
                free &= ~(1u << k);
                // Three along but one ahead costs 2 points' worth; three along and five ahead
                // costs nothing.
                score -= weights.goalPoint * std::max(0, std::abs(k - along) - distance);
            }
        }
        if ((held & kTables.around[s]) == 0) {
            // A colour's only planet keeps this value, the largest penalty.
            int nearest = kBoardSize;
            for (std::uint64_t others = held & ~(std::uint64_t{1} << square); others != 0;
                 others &= others - 1) {
                nearest = std::min(nearest, Chebyshev(square, std::countr_zero(others)));
            }
            score -= weights.cohesion * (nearest - 1);
        }
    }
    return score;
}

// Needs at least two players, as it divides by the number of others. Own -100 against -40 and -80,
// with leaderShare 0 and against 50: the others average -60, half is -30, so the result is -70.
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
    // The best is multiplied by the number of others to put it on the scale of the sum before both
    // are divided.
    const int against =
        others == 1
            ? best
            : (weights.leaderShare * best * others + (100 - weights.leaderShare) * sum) / (100 * others);
    return progress[static_cast<std::size_t>(colour)] - against * weights.against / 100;
}

int Evaluate(const SearchPosition& position, int colour, const EvaluationWeights& weights) {
    std::array<int, kColourCount + 1> progress{};
    for (int each = 1; each <= position.Players(); ++each) {
        progress[static_cast<std::size_t>(each)] = ColourProgress(position, each, weights);
    }
    return Combine(progress, position.Players(), colour, weights);
}

}  // namespace orbellis::ai
