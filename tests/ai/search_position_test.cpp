// SPDX-License-Identifier: GPL-3.0-or-later
// The searched position keeps the planets its own compact way, for speed: after every move it must stand
// where the game stands, with the same candidates, turn and winner and one key for one position, or the
// computer players would search another game.
#include <gtest/gtest.h>

#include <cstdint>

#include "ai/search_position.h"
#include "rules/game.h"

namespace orbellis::ai {
namespace {

class SearchPositionFollowsTheGame : public ::testing::TestWithParam<int> {};

TEST_P(SearchPositionFollowsTheGame, ThroughRandomGames) {
    const int players = GetParam();
    std::uint64_t random = 12345 + static_cast<std::uint64_t>(players);
    Game game;
    game.Start(players);
    SearchPosition position(game.GetPosition());
    MovePathList candidates;
    for (int move = 0; move < 400 && game.CurrentPlayer() != 0 && game.Winner() == 0; ++move) {
        const int mover = game.CurrentPlayer();
        ASSERT_EQ(position.ToMove(), mover);
        ASSERT_EQ(position.Key(), KeyOf(game.GetPosition()));
        const MovePathList legal = game.LegalMoves();
        position.CandidatesOf(mover, candidates);
        ASSERT_EQ(candidates, legal);

        random = random * 6364136223846793005ULL + 1442695040888963407ULL;
        const std::string& path = legal[(random >> 33) % legal.size()];
        const PathEffect effect = SearchPosition::EffectOf(path);
        // Playing and taking back in the searched position leaves it as it was.
        const PositionKey before = position.Key();
        position.Apply(effect);
        position.Undo(effect);
        ASSERT_EQ(position.Key(), before);

        ASSERT_TRUE(game.Play(path).played);
        position.Apply(effect);
        position.SetToMove(position.NextToMove(mover, candidates));
        ASSERT_EQ(position.ToMove(), game.CurrentPlayer()) << "after " << path;
        ASSERT_EQ(position.Winner(), game.Winner());
        for (int colour = 1; colour <= players; ++colour) {
            for (int index = 1; index <= position.PlanetsPerPlayer(); ++index) {
                ASSERT_EQ(position.PlanetPoint(colour, index), game.GetBoard().PlanetPoint(colour, index));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Players, SearchPositionFollowsTheGame, ::testing::Values(2, 3, 4));

TEST(SearchPosition, KeysTellPositionsApartButNotPlanetsOfOneColour) {
    const Position start = ReadPosition("2 1 11@12 12@13 21@21 22@31").position.value();
    const Position swapped = ReadPosition("2 1 11@13 12@12 21@31 22@21").position.value();
    const Position otherTurn = ReadPosition("2 2 11@12 12@13 21@21 22@31").position.value();
    const Position moved = ReadPosition("2 1 11@12 12@14 21@21 22@31").position.value();
    EXPECT_EQ(KeyOf(start), KeyOf(swapped));
    EXPECT_NE(KeyOf(start), KeyOf(otherTurn));
    EXPECT_NE(KeyOf(start), KeyOf(moved));
}

}  // namespace
}  // namespace orbellis::ai
