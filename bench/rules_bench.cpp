// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the move search: one planet's candidates, a whole colour's playability, and perft.
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "game.h"
#include "perft.h"
#include "program_state.h"

namespace orbellis {
namespace {

// Four players, six planets each, over the whole board; White 3 has the longest search.
constexpr std::array<std::string_view, kBoardSize> kDense{
    "....4.1.", ".2.2.11.", "3.4.4.3.", ".4.4.1..", "..2.3.4.", ".2.3.2..", "..3.1.2.", "...1.3..",
};

void SetUpDense(Game& game) {
    PlayerCount = 4;
    std::array<int, kColourCount + 1> count{};
    for (int row = 1; row <= kBoardSize; ++row) {
        for (int col = 1; col <= kBoardSize; ++col) {
            const char c = kDense[row - 1][col - 1];
            if (c != '.') {
                const int colour = c - '0';
                const int index = ++count[colour];
                game.board.PutPlanet(colour, index, {row, col});
                game.board.Planet(colour, index).Visible = true;
            }
        }
    }
}

void SetUpStart(Game& game, int players) {
    PlayerCount = static_cast<std::uint8_t>(players);
    game.Start();
}

// Every planet of the start position, one search each; the time per search is the time per item.
void ComputeMovesStart(benchmark::State& state) {
    Game game;
    const int players = static_cast<int>(state.range(0));
    SetUpStart(game, players);
    const int planets = PlanetsPerPlayer({});
    for (auto _ : state) {
        for (int colour = 1; colour <= players; ++colour) {
            for (int index = 1; index <= planets; ++index) {
                game.search.ComputeMoves(colour, index);
                benchmark::DoNotOptimize(game.search.Moves(colour, index).data());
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
        game.search.ComputeMoves(colour, index);
        benchmark::DoNotOptimize(game.search.Moves(colour, index).data());
    }
    state.counters["candidates"] = static_cast<double>(game.search.Moves(colour, index).size());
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
