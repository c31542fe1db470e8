// SPDX-License-Identifier: GPL-3.0-or-later
// The 55 moves of the demonstration game, replayed through the move search: every scripted text must
// be a candidate of its mover in the position it is played from, and White wins at the end.
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/game.h"
#include "scripted/demo_script.h"
#include "tests/rules/board_fixture.h"

namespace orbellis {
namespace {

TEST(DemonstrationReplay, EveryScriptedMoveIsACandidateAndWhiteWins) {
    fixture::WarningLog log;
    Game game(log.Sink());
    game.Start(2);
    for (int k = 1; k <= kDemoMoveCount; ++k) {
        const std::string path(DemoScriptEntry(k));
        SCOPED_TRACE("move " + std::to_string(k) + " " + path);
        const auto first = FirstStep(path, {});
        ASSERT_TRUE(first.has_value());
        // White and Black alternate: nobody is ever blocked in this game.
        ASSERT_EQ(first->MoverColour, game.CurrentPlayer());
        EXPECT_FALSE(game.CheckVictory());

        const MovePathList& candidates = game.ComputeMoves(first->MoverColour, first->MoverIndex);
        ASSERT_NE(std::find(candidates.begin(), candidates.end(), path), candidates.end());

        const Game::MoveOutcome outcome = game.Play(path);
        ASSERT_TRUE(outcome.played);
        ASSERT_TRUE(game.IsConsistent());
        EXPECT_TRUE(outcome.passedOver.empty());
    }

    const Point white[] = {{8, 3}, {8, 2}, {8, 5}, {8, 1}, {8, 6}, {8, 8}, {8, 7}};
    const Point black[] = {{2, 8}, {4, 8}, {3, 8}, {5, 8}, {7, 8}, {6, 6}, {6, 7}};
    for (int index = 1; index <= 7; ++index) {
        EXPECT_EQ(game.GetBoard().PlanetPoint(kWhite, index), white[index - 1]) << "White " << index;
        EXPECT_EQ(game.GetBoard().PlanetPoint(kBlack, index), black[index - 1]) << "Black " << index;
    }
    EXPECT_TRUE(game.CheckVictory());
    EXPECT_EQ(game.Winner(), kWhite);
    EXPECT_EQ(game.History().size(), static_cast<std::size_t>(kDemoMoveCount));
    EXPECT_TRUE(log.texts.empty());
}

}  // namespace
}  // namespace orbellis
