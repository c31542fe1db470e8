// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a colour can move, who has won, and how the turn passes after a move.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "game.h"

namespace orbellis {
namespace {

using fixture::DrawPosition;
using fixture::Rows;

// White's planets have no neighbour at all; Black's two stand side by side.
constexpr Rows kWhiteIsolated{"1.1.1.1.", "........", "1.1.1...", "........",
                              "22......", "........", "........", "........"};
// White 1 can only move by ejecting Black 2 from (2, 2) onto (2, 3).
constexpr Rows kWhiteOnlyCollides{"12......", ".2......", "........", "........",
                                  "1.1.1.1.", "........", "1.1.....", "........"};

TEST(CannotMove, EveryColourCanMoveAtTheStart) {
    for (int players = 2; players <= 4; ++players) {
        PlayerCount = static_cast<std::uint8_t>(players);
        Game game;
        game.Start();
        for (int colour = 1; colour <= players; ++colour) {
            EXPECT_FALSE(game.CannotMove(colour)) << players << " players, colour " << colour;
        }
        EXPECT_FALSE(game.CheckVictory());
        EXPECT_EQ(game.Winner, 0);
    }
}

TEST(CannotMove, NoNeighbourMeansNoMoveAndCollisionsCount) {
    PlayerCount = 2;
    Game game;
    DrawPosition(game.board, kWhiteIsolated);
    EXPECT_TRUE(game.CannotMove(kWhite));
    EXPECT_FALSE(game.CannotMove(kBlack));

    DrawPosition(game.board, kWhiteOnlyCollides);
    EXPECT_FALSE(game.CannotMove(kWhite));
    // Every planet was searched and its list left filled.
    EXPECT_EQ(game.search.Moves(kWhite, 1), MovePathList{"111112222"});
    for (int index = 2; index <= 7; ++index) {
        EXPECT_TRUE(game.search.Moves(kWhite, index).empty()) << index;
    }
}

struct VictoryCase {
    const char* name;
    int players;
    Rows rows;
    int winner;
};

void PrintTo(const VictoryCase& c, std::ostream* os) {
    *os << c.name;
}

class Victory : public ::testing::TestWithParam<VictoryCase> {};

TEST_P(Victory, FirstColourWithAllItsPlanetsOnItsGoalBorder) {
    const VictoryCase& c = GetParam();
    PlayerCount = static_cast<std::uint8_t>(c.players);
    Game game;
    DrawPosition(game.board, c.rows);
    EXPECT_EQ(game.CheckVictory(), c.winner != 0);
    EXPECT_EQ(game.Winner, c.winner);
    // The test reads the position only: asking again gives the same answer.
    EXPECT_EQ(game.CheckVictory(), c.winner != 0);
    EXPECT_EQ(game.Winner, c.winner);
}

const VictoryCase kVictoryCases[] = {
    {"BlackOnRightColumnWhiteSpread",
     2,
     {"1......2", "1......2", ".1.....2", "..1....2", "...1...2", ".......2", "1.1....2", "........"},
     kBlack},
    {"BlackOneShort",
     2,
     {"1......2", "1......2", ".1.....2", "..1....2", "...1...2", "......2.", "1.1....2", "........"},
     0},
    {"SixWhiteWinWithThreePlayers",
     3,
     {"..2.....", ".2..3...", "..2.....", ".2..3...", "..2.3...", ".2..3..3", "...3....", "111111.."},
     kWhite},
    {"SixWhiteWinWithFourPlayers",
     4,
     {"..2.4...", ".2..3.4.", "..2...4.", ".2..3.4.", "..2.3.4.", ".2..3.34", "...3....", ".111111."},
     kWhite},
    {"SixWhiteAreNotAllSevenWithTwoPlayers",
     2,
     {"..2.....", ".2......", "..2...1.", ".2......", "..2.....", ".2......", "..2.....", "111111.."},
     0},
    {"BlueOnTopRow",
     3,
     {"333333..", ".2..1...", "..2..1..", ".2..1...", "..2..1..", ".2..1...", "..2..1..", "........"},
     kBlue},
    {"RedOnLeftColumn",
     4,
     {"4.1.3...", "4.12..3.", "4.1.2...", "4..2..3.", "4.1.2.3.", "4.1.2.3.", "..1.2.3.", "........"},
     kRed},
    {"RedOneShort",
     4,
     {"4.1.3...", "4.12..3.", "4.1.2...", "4..2..3.", "4.1.2.3.", ".41.2.3.", "..1.2.3.", "........"},
     0},
    // When two colours complete their lines together, White comes first.
    {"WhiteBeforeBlack",
     2,
     {".......2", ".......2", ".......2", ".......2", ".......2", ".......2", ".......2", "1111111."},
     kWhite},
    {"BlackBeforeBlue",
     3,
     {"333333.2", ".......2", ".......2", ".......2", ".......2", "1.1.1..2", "1.1.1...", "........"},
     kBlack},
};

INSTANTIATE_TEST_SUITE_P(Positions, Victory, ::testing::ValuesIn(kVictoryCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PassTurn, NextPlayerOrBackToTheMoverWhenTheNextIsBlocked) {
    struct Case {
        const char* name;
        int players;
        Rows rows;
        int mover;
        int current;  // afterwards
        int blocked;
    };
    const Case cases[] = {
        {"TwoPlayersStart", 2, fixture::kTwoPlayerStart, kWhite, kBlack, 0},
        {"BlackToWhite", 2, fixture::kTwoPlayerStart, kBlack, kWhite, 0},
        {"WhiteBlocked", 2, kWhiteIsolated, kBlack, kBlack, kWhite},
        {"RedToWhite",
         4,
         {".111111.", "2......4", "2......4", "2......4", "2......4", "2......4", "2......4", ".333333."},
         kRed,
         kWhite,
         0},
        // Blue has no neighbour: the turn comes back to Black before Red has played.
        {"BlueBlockedBackToBlack",
         4,
         {"3.3.3...", ".......4", "3.3.3...", "......44", "11.....4", "22.....4", "11.....4", "22.11.22"},
         kBlack,
         kBlack,
         kBlue},
    };
    for (const Case& c : cases) {
        PlayerCount = static_cast<std::uint8_t>(c.players);
        Game game;
        DrawPosition(game.board, c.rows);
        game.CurrentPlayer = c.mover;
        const Game::TurnPass pass = game.PassTurn();
        EXPECT_EQ(game.CurrentPlayer, c.current) << c.name;
        EXPECT_EQ(pass.blockedPlayer, c.blocked) << c.name;
    }
}

}  // namespace
}  // namespace orbellis
