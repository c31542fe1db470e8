// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/match/reference_player.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "ai/search_position.h"
#include "tools/match/mix.h"

namespace orbellis::match {

namespace {

// Moves that score within this of the best are equally good to the reference: half a step of one planet.
constexpr int kMargin = 5;

// A goal border point of `colour`, k from 1 to 8 along the border.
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

// Higher is better for `colour`: ten for each step its planets stand from their goal border, and ten for
// each step further to the nearest border point none of its planets holds yet.
int Score(const Position& position, int colour) {
    std::vector<Point> own;
    for (const PlacedPlanet& planet : position.planets) {
        if (planet.colour == colour) {
            own.push_back(planet.point);
        }
    }
    int score = 0;
    for (const Point p : own) {
        const int border = GoalDistance(colour, p);
        if (border == 0) {
            continue;
        }
        int nearestFree = INT_MAX;
        for (int k = 1; k <= kBoardSize; ++k) {
            const Point goal = GoalPoint(colour, k);
            if (std::find(own.begin(), own.end(), goal) == own.end()) {
                nearestFree =
                    std::min(nearestFree, std::max(std::abs(goal.row - p.row), std::abs(goal.col - p.col)));
            }
        }
        score -= 10 * border + 10 * (nearestFree == INT_MAX ? 0 : nearestFree - border);
    }
    return score;
}

}  // namespace

std::optional<std::string> ReferenceMove(const Game& game, std::uint64_t seed) {
    const int mover = game.CurrentPlayer();
    if (mover == 0) {
        return std::nullopt;
    }
    Game trial(game, WarningSink{});
    std::vector<std::pair<int, std::string>> scored;
    for (const std::string& path : trial.LegalMoves()) {
        if (!trial.Play(path).played) {
            continue;
        }
        const int score = trial.Winner() == mover ? INT_MAX : Score(trial.GetPosition(), mover);
        trial.TakeBack();
        scored.emplace_back(score, path);
    }
    if (scored.empty()) {
        return std::nullopt;
    }
    const int best = std::max_element(scored.begin(), scored.end())->first;
    std::vector<const std::string*> nearBest;
    for (const auto& [score, path] : scored) {
        if (score >= best - (best == INT_MAX ? 0 : kMargin)) {
            nearBest.push_back(&path);
        }
    }
    return *nearBest[Mix(seed) % nearBest.size()];
}

}  // namespace orbellis::match
