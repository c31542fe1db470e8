// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the computer players: positions searched per second by each level, on the two-player start and
// on the dense four-player position, level 5 on one thread and on two, and how soon a search ends once it
// is told to stop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include "ai/computer_player.h"
#include "ai/game_analysis.h"
#include "rules/game.h"
#include "rules/position.h"

namespace orbellis {
namespace {

// The same dense position as the rules' benchmarks: four players, six planets each, over the whole board.
constexpr char kDense[] =
    "4 1 11@17 12@26 13@27 14@46 15@75 16@84 21@22 22@24 23@53 24@62 25@66 26@77 31@31 32@37 33@55 34@64 "
    "35@73 36@86 41@15 42@33 43@35 44@42 45@44 46@57";

Game Position(int which) {
    Game game;
    if (which == 0) {
        game.Start(2);
    } else {
        game.SetPosition(ReadPosition(kDense).position.value());
    }
    return game;
}

// Runs the whole search of `settings` on `game` again and again: positions per second over all its threads,
// and the depth it completes.
void MeasureSearch(benchmark::State& state, const Game& game, const ai::SearchSettings& settings) {
    const std::atomic<bool> never{false};
    std::uint64_t nodes = 0;
    int depth = 0;
    for (auto _ : state) {
        const ai::SearchResult result = ai::Search(game, settings, never);
        nodes += result.nodes;
        depth = result.depth;
        benchmark::DoNotOptimize(result.path);
    }
    state.counters["positions/s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    state.counters["depth"] = depth;
}

// Arguments: the level, and the position (0 the two-player start, 1 the dense four-player position).
void LevelSearch(benchmark::State& state) {
    const Game game = Position(static_cast<int>(state.range(1)));
    MeasureSearch(state, game, ai::LevelSettings(static_cast<int>(state.range(0)), game.Players()));
}
BENCHMARK(LevelSearch)
    ->ArgNames({"level", "dense"})
    ->ArgsProduct({{1, 2, 3, 4, 5}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

// Level 5 on one thread and on more, sharing one table: positions per second over all its threads, and the
// depth it completes in its time. Arguments: the threads, and the position as above.
void LevelFiveThreads(benchmark::State& state) {
    const Game game = Position(static_cast<int>(state.range(1)));
    ai::SearchSettings settings = ai::LevelSettings(ai::kHighestLevel, game.Players());
    settings.threads = static_cast<int>(state.range(0));
    // The whole time on both positions, so that the rates compare.
    settings.stopOnceSettled = false;
    MeasureSearch(state, game, settings);
}
BENCHMARK(LevelFiveThreads)
    ->ArgNames({"threads", "dense"})
    ->ArgsProduct({{1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(4.0);

// Level 5 to a fixed depth, without its time limits, on one thread and on more: the time to that depth is
// what the threads gain. Arguments: the threads, and the position as above.
void LevelFiveToDepth(benchmark::State& state) {
    const Game game = Position(static_cast<int>(state.range(1)));
    ai::SearchSettings settings = ai::LevelSettings(ai::kHighestLevel, game.Players());
    settings.threads = static_cast<int>(state.range(0));
    settings.softTime = {};
    settings.hardCap = {};
    settings.stopOnceSettled = false;
    // The depths level 5 completes in its time on one thread.
    settings.maxDepth = game.Players() > 2 ? 5 : 9;
    MeasureSearch(state, game, settings);
}
BENCHMARK(LevelFiveToDepth)
    ->ArgNames({"threads", "dense"})
    ->ArgsProduct({{1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(4.0);

// A game of `length` moves (fewer only if nobody can move), each picked at random among the moves that do
// not win at once: a long game, with every kind of position for the analysis to judge.
std::vector<std::string> LongGame(int players, int length) {
    Game game;
    game.Start(players);
    std::mt19937 random(static_cast<std::mt19937::result_type>(players));
    for (int k = 0; k < length && !game.NobodyCanMove(); ++k) {
        std::vector<std::string> moves = game.LegalMoves();
        std::shuffle(moves.begin(), moves.end(), random);
        const auto quiet = std::find_if(moves.begin(), moves.end(), [&game](const std::string& path) {
            Game trial(game);
            return trial.Play(path).played && trial.Winner() == 0;
        });
        if (!game.Play(quiet != moves.end() ? *quiet : moves.front()).played) {
            break;
        }
    }
    return game.History();
}

// The replay viewer's graph: a whole game judged at the analysis level. Argument: the player count.
void AnalyseLongGame(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    const std::vector<std::string> moves = LongGame(players, 200);
    Game start;
    start.Start(players);
    const std::atomic<bool> never{false};
    for (auto _ : state) {
        const std::vector<ai::Standing> standings =
            ai::AnalyseGame(start.GetPosition(), moves, ai::kAnalysisLevel, never);
        benchmark::DoNotOptimize(standings.data());
    }
    state.counters["moves"] = static_cast<double>(moves.size());
}
BENCHMARK(AnalyseLongGame)
    ->ArgName("players")
    ->DenseRange(2, 4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// From the flag to the answer, in the middle of a long search of the dense position.
void StopLatency(benchmark::State& state) {
    const Game game = Position(1);
    for (auto _ : state) {
        std::atomic<bool> stop{false};
        std::chrono::steady_clock::time_point answered;
        std::thread search([&] {
            ai::ChooseMoveWithin(game, std::chrono::minutes{1}, stop);
            answered = std::chrono::steady_clock::now();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds{100});
        const auto asked = std::chrono::steady_clock::now();
        stop = true;
        search.join();
        state.SetIterationTime(std::chrono::duration<double>(answered - asked).count());
    }
}
BENCHMARK(StopLatency)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace orbellis
