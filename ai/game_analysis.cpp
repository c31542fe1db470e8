// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/game_analysis.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "ai/computer_player.h"
#include "ai/evaluation.h"
#include "ai/search_position.h"

namespace orbellis::ai {

namespace {

// How many points of the evaluation make one colour e (about 2.7) times likelier to win than another:
// six steps of a planet nearer its goal, about what a good move gains.
constexpr double kPointsPerFactor = 60.0;

// A search score this near a win is a forced result, not an estimate.
constexpr int kForcedResult = kWinScore - 1000;

// Shares of 100 in proportion to `weights`, rounded so that they still add up to 100.
Standing Percentages(const std::array<double, kColourCount + 1>& weights, int players) {
    double total = 0;
    for (int colour = 1; colour <= players; ++colour) {
        total += weights[static_cast<std::size_t>(colour)];
    }
    Standing standing{};
    if (total <= 0) {
        return standing;
    }
    std::array<double, kColourCount + 1> exact{};
    int given = 0;
    for (int colour = 1; colour <= players; ++colour) {
        const auto c = static_cast<std::size_t>(colour);
        exact[c] = 100.0 * weights[c] / total;
        standing[c] = static_cast<int>(std::floor(exact[c]));
        given += standing[c];
    }
    // The points lost to rounding go to the largest remainders.
    while (given < 100) {
        int best = 1;
        for (int colour = 2; colour <= players; ++colour) {
            const auto c = static_cast<std::size_t>(colour);
            const auto b = static_cast<std::size_t>(best);
            if (exact[c] - standing[c] > exact[b] - standing[b]) {
                best = colour;
            }
        }
        ++standing[static_cast<std::size_t>(best)];
        exact[static_cast<std::size_t>(best)] = standing[static_cast<std::size_t>(best)];
        ++given;
    }
    return standing;
}

}  // namespace

Standing JudgePosition(const Game& game, int level, const std::atomic<bool>& stop) {
    const int players = game.Players();
    std::array<double, kColourCount + 1> weights{};
    if (game.Winner() != 0) {
        weights[static_cast<std::size_t>(game.Winner())] = 1;
        return Percentages(weights, players);
    }
    const int mover = game.CurrentPlayer();
    if (mover == 0) {
        for (int colour = 1; colour <= players; ++colour) {
            weights[static_cast<std::size_t>(colour)] = 1;
        }
        return Percentages(weights, players);
    }
    SearchSettings settings = LevelSettings(level, players);
    // Who is ahead is one question for every colour: each judged with the others counted whole, so that
    // the chances do not lean towards the player to move.
    settings.weights.against = 100;
    const SearchPosition position(game.GetPosition());
    std::array<int, kColourCount + 1> progress{};
    for (int colour = 1; colour <= players; ++colour) {
        progress[static_cast<std::size_t>(colour)] = ColourProgress(position, colour, settings.weights);
    }
    // A search that ends on the mover's own move sees it a move ahead, one that ends on the others' reply
    // sees it behind: the mean of two depths in a row keeps the graph from zigzagging with the turn.
    SearchSettings deeper = settings;
    ++deeper.maxDepth;
    const int shallowScore = Search(game, settings, stop).score;
    const int deeperScore = Search(game, deeper, stop).score;
    const bool forced = std::abs(shallowScore) >= kForcedResult || std::abs(deeperScore) >= kForcedResult;
    // A forced result is what the deeper search saw, or the shallower one when only it saw one.
    const int score = forced ? (std::abs(deeperScore) >= kForcedResult ? deeperScore : shallowScore)
                             : (shallowScore + deeperScore) / 2;
    if (score >= kForcedResult) {
        weights[static_cast<std::size_t>(mover)] = 1;
        return Percentages(weights, players);
    }
    // The mover's own progress as its search sees it after the best play of everyone: what the look-ahead
    // adds to the evaluation of the position as it stands.
    const int stands = Combine(progress, players, mover, settings.weights);
    if (score > -kForcedResult) {
        progress[static_cast<std::size_t>(mover)] += score - stands;
    }
    const int best = *std::max_element(progress.begin() + 1, progress.begin() + 1 + players);
    for (int colour = 1; colour <= players; ++colour) {
        const auto c = static_cast<std::size_t>(colour);
        const bool lost = colour == mover && score <= -kForcedResult;
        weights[c] = lost ? 0.0 : std::exp((progress[c] - best) / kPointsPerFactor);
    }
    return Percentages(weights, players);
}

std::vector<Standing> AnalyseGame(const Position& start, const std::vector<std::string>& moves, int level,
                                  const std::atomic<bool>& stop,
                                  const std::function<void(int move, const Standing&)>& each) {
    std::vector<Standing> standings;
    Game game{WarningSink{}};
    if (!game.SetPosition(start).empty()) {
        return standings;
    }
    for (std::size_t k = 0;; ++k) {
        if (stop.load()) {
            break;
        }
        standings.push_back(JudgePosition(game, level, stop));
        if (stop.load()) {
            // A search cut short judges badly: what it said is not kept.
            standings.pop_back();
            break;
        }
        if (each) {
            each(static_cast<int>(k), standings.back());
        }
        if (k == moves.size() || !game.IsLegal(moves[k])) {
            break;
        }
        game.Play(moves[k]);
    }
    return standings;
}

std::vector<int> TurningPoints(const std::vector<Standing>& standings, unsigned colours, int round,
                               int count) {
    // A fall smaller than this is the judgement's own wobble, not a turn of the game.
    constexpr int kSmallestTurn = 5;
    round = std::max(1, round);
    std::vector<std::pair<int, int>> falls;  // (fall, first move of the round)
    for (std::size_t k = 1; k < standings.size(); ++k) {
        const std::size_t from =
            k > static_cast<std::size_t>(round) ? k - static_cast<std::size_t>(round) : 0;
        int largest = 0;
        for (int colour = 1; colour <= kColourCount; ++colour) {
            if ((colours & (1u << colour)) != 0) {
                const auto c = static_cast<std::size_t>(colour);
                largest = std::max(largest, standings[from][c] - standings[k][c]);
            }
        }
        if (largest >= kSmallestTurn) {
            falls.emplace_back(largest, static_cast<int>(from) + 1);
        }
    }
    // The largest fall first; between equal falls, the earlier move. A round that overlaps one already
    // chosen is the same turn seen again.
    std::stable_sort(falls.begin(), falls.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<int> turns;
    for (const auto& [fall, move] : falls) {
        if (static_cast<int>(turns.size()) == count) {
            break;
        }
        const bool seen = std::any_of(turns.begin(), turns.end(),
                                      [&, move = move](int turn) { return std::abs(turn - move) < round; });
        if (!seen) {
            turns.push_back(move);
        }
    }
    return turns;
}

}  // namespace orbellis::ai
