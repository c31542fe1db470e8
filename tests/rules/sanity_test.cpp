// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game.h"
#include "program_state.h"

using namespace orbellis;

// Checks the move search on small known boards. ComputeMoves has to run for a planet before Moves
// is read for it. A path is nine digits a step: the planet, its point, the pivot's point, the
// turn, then the ejected planet or 00.
TEST(Sanity, StartCandidates) {
    PlayerCount = 2;
    Game game;
    game.Start();
    game.search.ComputeMoves(1, 1);
    EXPECT_EQ(game.search.Moves(1, 1), (MovePathList{"111213200"}));
    game.search.ComputeMoves(1, 2);
    EXPECT_EQ(game.search.Moves(1, 2), (MovePathList{"121314200", "121312100", "121312100122212100"}));
    int total = 0;
    for (int i = 1; i <= 7; ++i) {
        game.search.ComputeMoves(1, i);
        total += static_cast<int>(game.search.Moves(1, i).size());
    }
    EXPECT_EQ(total, 13);
}

TEST(Sanity, Collision) {
    PlayerCount = 2;
    Game game;
    game.board.PutPlanet(1, 1, {5, 4});
    game.board.Planet(1, 1).Visible = true;
    game.board.PutPlanet(2, 1, {5, 5});
    game.board.Planet(2, 1).Visible = true;
    game.board.PutPlanet(2, 2, {4, 5});
    game.board.Planet(2, 2).Visible = true;
    game.search.ComputeMoves(1, 1);
    // In 115455122 White 1 turns from (5,4) about (5,5) straight onto (4,5) and ejects Black 2;
    // the other way round takes three steps.
    EXPECT_EQ(game.search.Moves(1, 1), (MovePathList{"115455122", "115455200", "115455200116555200",
                                                     "115455200116555200115655222"}));
}
