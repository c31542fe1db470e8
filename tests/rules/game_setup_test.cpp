// SPDX-License-Identifier: GPL-3.0-or-later
// The start position for two, three and four players, and games set up one after another.
#include <gtest/gtest.h>

#include "rules/game.h"
#include "rules/game_setup.h"
#include "tests/rules/board_fixture.h"

namespace orbellis {
namespace {

using fixture::DrawnPosition;
using fixture::Lines;

// Starts games with two, three and four players and compares the board with drawn rows. Each setup
// goes into a game that is already finished, so Start must reset turn, winner and history as well
// as planets, while a callback records the order in which planets are put down. A second test
// starts one Game with four, two and then three players, so that planets of the previous game must
// leave the board.
struct SetupCase {
    int players;
    fixture::Rows rows;
};

const SetupCase kSetups[] = {
    {2, fixture::kTwoPlayerStart},
    {3,
     {".. W1 W2 W3 W4 W5 W6 ..", "B1 .. .. .. .. .. .. ..", "B2 .. .. .. .. .. .. ..",
      "B3 .. .. .. .. .. .. ..", "B4 .. .. .. .. .. .. ..", "B5 .. .. .. .. .. .. ..",
      "B6 .. .. .. .. .. .. ..", ".. U1 U2 U3 U4 U5 U6 .."}},
    {4,
     {".. W1 W2 W3 W4 W5 W6 ..", "B1 .. .. .. .. .. .. R1", "B2 .. .. .. .. .. .. R2",
      "B3 .. .. .. .. .. .. R3", "B4 .. .. .. .. .. .. R4", "B5 .. .. .. .. .. .. R5",
      "B6 .. .. .. .. .. .. R6", ".. U1 U2 U3 U4 U5 U6 .."}},
};

TEST(GameSetup, EachPlayingColourOnItsStartingBorder) {
    for (const SetupCase& c : kSetups) {
        Game game;
        // A game that was over, with nobody to move and a winner, starts afresh.
        fixture::DrawPosition(
            game,
            {".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
             ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
             ".. .. .. .. .. .. .. ..", "W1 W2 W3 W4 W5 W6 W7 .."},
            2, 0);
        // Without a winner at this point, the Winner() of 0 expected after Start would prove
        // nothing.
        ASSERT_EQ(game.Winner(), kWhite);
        std::vector<std::pair<int, int>> placed;
        game.Start(c.players, [&](int colour, int index) { placed.emplace_back(colour, index); });
        EXPECT_EQ(DrawnPosition(game.GetBoard()), Lines(c.rows)) << c.players << " players";
        EXPECT_EQ(game.CurrentPlayer(), 1);
        EXPECT_EQ(game.Winner(), 0);
        EXPECT_TRUE(game.History().empty());
        EXPECT_TRUE(game.IsConsistent());

        // Planet a of each colour on its own point, placed colour after colour, planet after planet.
        const int planets = c.players == 2 ? 7 : 6;
        ASSERT_EQ(placed.size(), static_cast<std::size_t>(planets * c.players));
        // Goes through the colours and planet numbers that do not play as well: Red and every
        // seventh planet must be off the board with three players.
        for (int colour = 1; colour <= kColourCount; ++colour) {
            for (int a = 1; a <= kMaxPlanets; ++a) {
                const bool plays = colour <= c.players && a <= planets;
                EXPECT_EQ(game.GetBoard().IsOnBoard(colour, a), plays) << colour << "/" << a;
                if (plays) {
                    EXPECT_EQ(game.GetBoard().PlanetPoint(colour, a), StartingPoint(colour, a));
                    // With six planets each, planet 3 of colour 2 is expected at (2 - 1) * 6 + 3 -
                    // 1 = 8, the ninth call.
                    EXPECT_EQ(placed[static_cast<std::size_t>((colour - 1) * planets + a - 1)],
                              std::pair(colour, a));
                }
            }
        }
    }
    EXPECT_EQ(StartingPoint(kRed, 6), (Point{7, 8}));
    EXPECT_EQ(StartingPoint(kBlue, 1), (Point{8, 2}));
}

TEST(GameSetup, GamesInARowWithDifferentPlayerCounts) {
    Game game;
    game.Start(4);
    // A copy: clearing it leaves the game's own board full for the next Start to replace.
    Board left = game.GetBoard();
    ClearPlanets(left);
    EXPECT_EQ(DrawnPosition(left), Lines(fixture::kEmptyBoard));
    game.Start(2);
    EXPECT_EQ(DrawnPosition(game.GetBoard()), Lines(fixture::kTwoPlayerStart));
    for (int colour : {kBlue, kRed}) {
        for (int index = 1; index <= kMaxPlanets; ++index) {
            EXPECT_FALSE(game.GetBoard().IsOnBoard(colour, index)) << colour << "/" << index;
        }
    }
    // Three players have six planets each and two have seven, so adding a player takes White 7 and
    // Black 7 off.
    game.Start(3);
    EXPECT_FALSE(game.GetBoard().IsOnBoard(kWhite, 7));
    EXPECT_FALSE(game.GetBoard().IsOnBoard(kBlack, 7));
    EXPECT_FALSE(game.GetBoard().IsOnBoard(kRed, 1));
    EXPECT_EQ(DrawnPosition(game.GetBoard()), Lines(kSetups[1].rows));
}

}  // namespace
}  // namespace orbellis
