// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation.h"

#include <algorithm>
#include <cstdlib>

namespace orbellis::ai {

namespace {

bool HasNeighbour(const SearchPosition& position, Point p) {
    for (const Point& d : DirectionTable) {
        if (position.At({p.row + d.row, p.col + d.col}) > 0) {
            return true;
        }
    }
    return false;
}

int Chebyshev(Point a, Point b) {
    return std::max(std::abs(a.row - b.row), std::abs(a.col - b.col));
}

// The k-th point of a colour's goal border, k = 1..8.
Point GoalPoint(int colour, int k) {
    switch (colour) {
        case kWhite:
            return {kBoardSize, k};
        case kBlack:
            return {k, kBoardSize};
        case kBlue:
            return {1, k};
        default:
            return {k, 1};
    }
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
    // The goal points not yet held by the colour, each claimed by the nearest planet still on its way.
    std::array<bool, kBoardSize + 1> goalFree{};
    for (int k = 1; k <= kBoardSize; ++k) {
        goalFree[static_cast<std::size_t>(k)] = position.At(GoalPoint(colour, k)) != colour;
    }
    int score = 0;
    int farthest = 0;
    for (int i = 0; i < count; ++i) {
        const Point p = points[static_cast<std::size_t>(i)];
        const int distance = GoalDistance(colour, p);
        farthest = std::max(farthest, distance);
        score -= weights.distance * distance;
        if (distance != 0 && weights.goalPoint != 0) {
            int nearest = 2 * kBoardSize;
            int claimed = 0;
            for (int k = 1; k <= kBoardSize; ++k) {
                if (goalFree[static_cast<std::size_t>(k)]) {
                    const int d = Chebyshev(p, GoalPoint(colour, k));
                    if (d < nearest) {
                        nearest = d;
                        claimed = k;
                    }
                }
            }
            if (claimed != 0) {
                goalFree[static_cast<std::size_t>(claimed)] = false;
            }
            score -= weights.goalPoint * (nearest - distance);
        }
        int nearest = kBoardSize;
        for (int j = 0; j < count; ++j) {
            if (j != i) {
                nearest = std::min(nearest, Chebyshev(p, points[static_cast<std::size_t>(j)]));
            }
        }
        score -= weights.cohesion * (nearest - 1);
        if (distance != 0 && !HasNeighbour(position, p)) {
            score -= weights.stranded;
        }
    }
    score -= weights.farthest * farthest;
    return score;
}

int Evaluate(const SearchPosition& position, int colour, const EvaluationWeights& weights) {
    int best = -kInfinity;
    for (int other = 1; other <= position.Players(); ++other) {
        if (other != colour) {
            best = std::max(best, ColourProgress(position, other, weights));
        }
    }
    return ColourProgress(position, colour, weights) - best;
}

}  // namespace orbellis::ai
