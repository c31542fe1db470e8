// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the move search: one planet's candidates, a whole colour's playability, and perft.
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "rules/game.h"
#include "rules/position.h"
#include "tools/engine/perft.h"

namespace orbellis {
namespace {

// Four players, six planets each, over the whole board; White 3 has the longest search.
constexpr char kDense[] =
    "4 1 11@17 12@26 13@27 14@46 15@75 16@84 21@22 22@24 23@53 24@62 25@66 26@77 31@31 32@37 33@55 34@64 "
    "35@73 36@86 41@15 42@33 43@35 44@42 45@44 46@57";

void SetUpDense(Game& game) {
    game.SetPosition(ReadPosition(kDense).position.value());
}

void SetUpStart(Game& game, int players) {
    game.Start(players);
}

// Every planet of the start position, one search each; the time per search is the time per item.
void ComputeMovesStart(benchmark::State& state) {
    Game game;
    const int players = static_cast<int>(state.range(0));
    SetUpStart(game, players);
    const int planets = PlanetsPerPlayer(players);
    for (auto _ : state) {
        for (int colour = 1; colour <= players; ++colour) {
            for (int index = 1; index <= planets; ++index) {
                benchmark::DoNotOptimize(game.ComputeMoves(colour, index).data());
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * players * planets);
}
BENCHMARK(ComputeMovesStart)->ArgName("players")->DenseRange(2, 4);

// One planet of the dense position: colour and index.
void ComputeMovesDense(benchmark::State& state) {
    Game game;
    SetUpDense(game);
    const int colour = static_cast<int>(state.range(0));
    const int index = static_cast<int>(state.range(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.ComputeMoves(colour, index).data());
    }
    state.counters["candidates"] = static_cast<double>(game.Moves(colour, index).size());
}
BENCHMARK(ComputeMovesDense)->ArgNames({"colour", "planet"})->ArgsProduct({{1, 2, 3, 4}, {1, 2, 3, 4, 5, 6}});

void CannotMoveStart(benchmark::State& state) {
    Game game;
    SetUpStart(game, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.CannotMove(kWhite));
    }
}
BENCHMARK(CannotMoveStart)->ArgName("players")->DenseRange(2, 4);

void CannotMoveDense(benchmark::State& state) {
    Game game;
    SetUpDense(game);
    const int colour = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.CannotMove(colour));
    }
}
BENCHMARK(CannotMoveDense)->ArgName("colour")->DenseRange(1, 4);

void Perft3TwoPlayerStart(benchmark::State& state) {
    Game game;
    SetUpStart(game, 2);
    std::uint64_t count = 0;
    for (auto _ : state) {
        count = Perft(game, 3);
        benchmark::DoNotOptimize(count);
    }
    state.counters["sequences"] = static_cast<double>(count);
}
BENCHMARK(Perft3TwoPlayerStart)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orbellis

BENCHMARK_MAIN();
