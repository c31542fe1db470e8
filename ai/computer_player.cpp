// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/computer_player.h"

#include <algorithm>
#include <array>
#include <thread>

namespace orbellis::ai {

namespace {

// How far a level looks ahead, how much it errs, and how much holding the others back counts (percent of
// its own progress; four players always count the others whole, see LevelSettings).
struct Look {
    int depth;
    int noise;
    int against;
};

struct Level {
    Look twoPlayers;
    // With three or four players a deeper best-reply search gains less, and one that ends on the others'
    // reply judges each move by the worst they can do to it and plays timidly: the levels step up from
    // one layer to three, then deepen by whole rounds.
    Look morePlayers;
    std::chrono::milliseconds softTime;
    std::chrono::milliseconds cap;
    std::size_t tableEntries;
};

using Ms = std::chrono::milliseconds;

// The cap is the hard limit; the search aims to end well before it.
constexpr std::array<Level, kHighestLevel + 1> kLevels{{
    {{1, 0, 50}, {1, 0, 50}, Ms{0}, Ms{0}, 1},
    {{1, 15, 50}, {1, 15, 50}, Ms{0}, Ms{100}, std::size_t{1} << 10},
    {{2, 0, 50}, {1, 0, 50}, Ms{0}, Ms{250}, std::size_t{1} << 14},
    {{3, 0, 50}, {2, 0, 50}, Ms{0}, Ms{500}, std::size_t{1} << 16},
    // With two players a search of four moves ends on the other's reply and, counting the other's
    // progress at half, it kept sitting in the way of a player who does not race: against orbellis-match's
    // reference player it scored below level 3 (89% to 96%, 26 of 120 games drawn at the move limit). Five
    // moves, counting the other at a quarter, score 97% there and beat level 3 more often than four did.
    // With three or four players, five layers are only a little stronger than three: level 4 errs a little
    // there, so that level 5 stands clearly above it.
    {{5, 0, 25}, {3, 3, 50}, Ms{0}, Ms{1000}, std::size_t{1} << 17},
    {{64, 0, 50}, {64, 0, 50}, Ms{500}, Ms{1500}, std::size_t{1} << 19},
}};

// The search stops this much before a cap: answering takes a little after the stop.
constexpr std::chrono::milliseconds kCapMargin{20};
// The strongest level searches on every core up to this many: past it, the threads' work overlaps more
// than it adds.
constexpr int kMostThreads = 4;

const Level& LevelOf(int level) {
    return kLevels[static_cast<std::size_t>(std::clamp(level, kLowestLevel, kHighestLevel))];
}

}  // namespace

SearchSettings LevelSettings(int level, int players, std::uint64_t seed) {
    const Level& chosen = LevelOf(level);
    SearchSettings settings;
    const Look& look = players > 2 ? chosen.morePlayers : chosen.twoPlayers;
    settings.maxDepth = look.depth;
    settings.noise = look.noise;
    // A level that errs never errs by leaving its own planets stuck.
    settings.avoidStranding = look.noise > 0;
    settings.softTime = chosen.softTime;
    settings.hardCap = chosen.cap - kCapMargin;
    settings.tableEntries = chosen.tableEntries;
    settings.seed = seed;
    if (level >= kHighestLevel) {
        settings.threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostThreads);
        // With three or four players the next round deeper takes some twenty times the last: once the
        // best move has settled, thinking on to the cap would keep a person waiting for the same move.
        settings.stopOnceSettled = players > 2;
    }
    // With two or three players, holding another back by a step counts half a step of one's own. Counted
    // whole, a level that meets a player who does not race for the goal sits in its way instead of
    // finishing: against orbellis-match's reference player, level 4 with two players drew half its games
    // at the move limit; at half it wins nearly all, and it is no weaker against a level that counts the
    // others whole. With four players, three others each a step nearer their goal are the danger, and
    // counting them whole keeps each level clearly above the one below.
    settings.weights.against = players >= 4 ? 100 : look.against;
    return settings;
}

std::chrono::milliseconds LevelCap(int level) {
    return LevelOf(level).cap;
}

SearchResult ChooseMove(const Game& game, int level, const std::atomic<bool>& stop, std::uint64_t seed) {
    return Search(game, LevelSettings(level, game.Players(), seed), stop);
}

SearchSettings WithinSettings(std::chrono::milliseconds time, int players, std::uint64_t seed) {
    SearchSettings settings = LevelSettings(kHighestLevel, players, seed);
    settings.hardCap = std::max(std::chrono::milliseconds{1}, time - std::min(time / 10, kCapMargin));
    // A deeper search takes several times the one before: one that starts past a third of the time
    // would seldom end.
    settings.softTime = settings.hardCap / 3;
    // It was given the time: it uses it.
    settings.stopOnceSettled = false;
    return settings;
}

SearchResult ChooseMoveWithin(const Game& game, std::chrono::milliseconds time, const std::atomic<bool>& stop,
                              std::uint64_t seed) {
    return Search(game, WithinSettings(time, game.Players(), seed), stop);
}

std::optional<std::string> HintMove(const Game& game, const std::atomic<bool>& stop) {
    return ChooseMove(game, kHintLevel, stop).path;
}

}  // namespace orbellis::ai
