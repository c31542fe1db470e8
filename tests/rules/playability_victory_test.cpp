// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a colour can move, who has won, and how the turn passes after a move.
#include <gtest/gtest.h>

#include "rules/game.h"
#include "tests/rules/board_fixture.h"

namespace orbellis {
namespace {

using fixture::DrawPosition;
using fixture::Rows;

// White's planets have no neighbour at all; Black's two stand side by side.
constexpr Rows kWhiteIsolated{"W1 .. W2 .. W3 .. W4 ..", ".. .. .. .. .. .. .. ..", "W5 .. W6 .. W7 .. .. ..",
                              ".. .. .. .. .. .. .. ..", "B1 B2 .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
                              ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .."};
// White 1 can only move by ejecting Black 2 from (2, 2) onto (2, 3).
constexpr Rows kWhiteOnlyCollides{"W1 B1 .. .. .. .. .. ..", ".. B2 .. .. .. .. .. ..",
                                  ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
                                  "W2 .. W3 .. W4 .. W5 ..", ".. .. .. .. .. .. .. ..",
                                  "W6 .. W7 .. .. .. .. ..", ".. .. .. .. .. .. .. .."};

TEST(CannotMove, EveryColourCanMoveAtTheStart) {
    for (int players = 2; players <= 4; ++players) {
        Game game;
        game.Start(players);
        for (int colour = 1; colour <= players; ++colour) {
            EXPECT_FALSE(game.CannotMove(colour)) << players << " players, colour " << colour;
        }
        EXPECT_FALSE(game.CheckVictory());
        EXPECT_EQ(game.Winner(), 0);
    }
}

TEST(CannotMove, NoNeighbourMeansNoMoveAndCollisionsCount) {
    Game game;
    DrawPosition(game, kWhiteIsolated);
    EXPECT_TRUE(game.CannotMove(kWhite));
    EXPECT_FALSE(game.CannotMove(kBlack));

    DrawPosition(game, kWhiteOnlyCollides);
    EXPECT_FALSE(game.CannotMove(kWhite));
    // Every planet was searched and its list left filled.
    EXPECT_EQ(game.Moves(kWhite, 1), MovePathList{"111112222"});
    for (int index = 2; index <= 7; ++index) {
        EXPECT_TRUE(game.Moves(kWhite, index).empty()) << index;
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
    Game game;
    DrawPosition(game, c.rows, c.players);
    EXPECT_EQ(game.CheckVictory(), c.winner != 0);
    EXPECT_EQ(game.Winner(), c.winner);
    // The test reads the position only: asking again gives the same answer.
    EXPECT_EQ(game.CheckVictory(), c.winner != 0);
    EXPECT_EQ(game.Winner(), c.winner);
}

const VictoryCase kVictoryCases[] = {
    {"BlackOnRightColumnWhiteSpread",
     2,
     {"W1 .. .. .. .. .. .. B1", "W2 .. .. .. .. .. .. B2", ".. W3 .. .. .. .. .. B3",
      ".. .. W4 .. .. .. .. B4", ".. .. .. W5 .. .. .. B5", ".. .. .. .. .. .. .. B6",
      "W6 .. W7 .. .. .. .. B7", ".. .. .. .. .. .. .. .."},
     kBlack},
    {"BlackOneShort",
     2,
     {"W1 .. .. .. .. .. .. B1", "W2 .. .. .. .. .. .. B2", ".. W3 .. .. .. .. .. B3",
      ".. .. W4 .. .. .. .. B4", ".. .. .. W5 .. .. .. B5", ".. .. .. .. .. .. B6 ..",
      "W6 .. W7 .. .. .. .. B7", ".. .. .. .. .. .. .. .."},
     0},
    {"SixWhiteWinWithThreePlayers",
     3,
     {".. .. B1 .. .. .. .. ..", ".. B2 .. .. U1 .. .. ..", ".. .. B3 .. .. .. .. ..",
      ".. B4 .. .. U2 .. .. ..", ".. .. B5 .. U3 .. .. ..", ".. B6 .. .. U4 .. .. U5",
      ".. .. .. U6 .. .. .. ..", "W1 W2 W3 W4 W5 W6 .. .."},
     kWhite},
    {"SixWhiteWinWithFourPlayers",
     4,
     {".. .. B1 .. R1 .. .. ..", ".. B2 .. .. U1 .. R2 ..", ".. .. B3 .. .. .. R3 ..",
      ".. B4 .. .. U2 .. R4 ..", ".. .. B5 .. U3 .. R5 ..", ".. B6 .. .. U4 .. U5 R6",
      ".. .. .. U6 .. .. .. ..", ".. W1 W2 W3 W4 W5 W6 .."},
     kWhite},
    {"SixWhiteAreNotAllSevenWithTwoPlayers",
     2,
     {".. .. B1 .. .. .. .. ..", ".. B2 .. .. .. .. .. ..", ".. .. B3 .. .. .. W1 ..",
      ".. B4 .. .. .. .. .. ..", ".. .. B5 .. .. .. .. ..", ".. B6 .. .. .. .. .. ..",
      ".. .. B7 .. .. .. .. ..", "W2 W3 W4 W5 W6 W7 .. .."},
     0},
    {"BlueOnTopRow",
     3,
     {"U1 U2 U3 U4 U5 U6 .. ..", ".. B1 .. .. W1 .. .. ..", ".. .. B2 .. .. W2 .. ..",
      ".. B3 .. .. W3 .. .. ..", ".. .. B4 .. .. W4 .. ..", ".. B5 .. .. W5 .. .. ..",
      ".. .. B6 .. .. W6 .. ..", ".. .. .. .. .. .. .. .."},
     kBlue},
    {"RedOnLeftColumn",
     4,
     {"R1 .. W1 .. U1 .. .. ..", "R2 .. W2 B1 .. .. U2 ..", "R3 .. W3 .. B2 .. .. ..",
      "R4 .. .. B3 .. .. U3 ..", "R5 .. W4 .. B4 .. U4 ..", "R6 .. W5 .. B5 .. U5 ..",
      ".. .. W6 .. B6 .. U6 ..", ".. .. .. .. .. .. .. .."},
     kRed},
    {"RedOneShort",
     4,
     {"R1 .. W1 .. U1 .. .. ..", "R2 .. W2 B1 .. .. U2 ..", "R3 .. W3 .. B2 .. .. ..",
      "R4 .. .. B3 .. .. U3 ..", "R5 .. W4 .. B4 .. U4 ..", ".. R6 W5 .. B5 .. U5 ..",
      ".. .. W6 .. B6 .. U6 ..", ".. .. .. .. .. .. .. .."},
     0},
    // A planet off the board is not on the goal border: six of seven is not a win.
    {"WhiteWithAPlanetOffTheBoard",
     2,
     {"B1 .. .. .. .. .. .. ..", "B2 .. .. .. .. .. .. ..", "B3 .. .. .. .. .. .. ..",
      "B4 .. .. .. .. .. .. ..", "B5 .. .. .. .. .. .. ..", "B6 .. .. .. .. .. .. ..",
      "B7 .. .. .. .. .. .. ..", "W1 W2 W3 W4 W5 W6 .. .."},
     0},
    // When two colours complete their lines together, White comes first.
    {"WhiteBeforeBlack",
     2,
     {".. .. .. .. .. .. .. B1", ".. .. .. .. .. .. .. B2", ".. .. .. .. .. .. .. B3",
      ".. .. .. .. .. .. .. B4", ".. .. .. .. .. .. .. B5", ".. .. .. .. .. .. .. B6",
      ".. .. .. .. .. .. .. B7", "W1 W2 W3 W4 W5 W6 W7 .."},
     kWhite},
    {"BlackBeforeBlue",
     3,
     {"U1 U2 U3 U4 U5 U6 .. B1", ".. .. .. .. .. .. .. B2", ".. .. .. .. .. .. .. B3",
      ".. .. .. .. .. .. .. B4", ".. .. .. .. .. .. .. B5", "W1 .. W2 .. W3 .. .. B6",
      "W4 .. W5 .. W6 .. .. ..", ".. .. .. .. .. .. .. .."},
     kBlack},
};

INSTANTIATE_TEST_SUITE_P(Positions, Victory, ::testing::ValuesIn(kVictoryCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// White 2 goes round four orbits back to its own point and runs into itself: it lands one point further
// on, where no planet is beside it, and then nobody has a move.
constexpr char kNobodyCanMoveAfter[] = "2 1 11@33 12@54 13@53 14@22 15@15 21@55 22@35";
constexpr char kWhite2ComesHome[] =
    "125455100124535200123635200122535200123433100124353200125253200126353212";
// The same with three players: after White 1's move Black and White are stuck, Blue is not.
constexpr char kOnlyBlueCanMoveAfter[] = "3 1 11@53 21@52 22@34 31@21 32@54 33@31 34@23 35@32";
constexpr char kWhite1ComesHome[] =
    "115354100114434200113534200112434200113332100114252200115152200116252211";

struct TurnCase {
    const char* name;
    int players;
    Rows rows;         // drawn, when `text` is empty
    const char* text;  // the position as text
    int mover;
    const char* path;  // empty: the mover's first legal move
    int next;          // to move afterwards, 0 for nobody
    std::vector<int> passedOver;
    int afterUndo;  // to move once the cancel button has taken the move back
};

void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << c.name;
}

class TurnPassing : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurnPassing, AfterAMoveAndAfterItIsTakenBack) {
    const TurnCase& c = GetParam();
    Game game;
    if (c.text[0] != '\0') {
        const PositionReading reading = ReadPosition(c.text);
        ASSERT_TRUE(reading.position) << reading.error;
        ASSERT_EQ(game.SetPosition(*reading.position), "");
    } else {
        DrawPosition(game, c.rows, c.players, c.mover);
    }
    ASSERT_EQ(game.CurrentPlayer(), c.mover);
    const Position before = game.GetPosition();
    const std::string path = c.path[0] != '\0' ? std::string(c.path) : game.LegalMoves().at(0);

    const Game::MoveOutcome outcome = game.Play(path);
    ASSERT_TRUE(outcome.played);
    EXPECT_EQ(game.CurrentPlayer(), c.next);
    EXPECT_EQ(game.NobodyCanMove(), c.next == 0);
    EXPECT_EQ(outcome.passedOver, c.passedOver);
    if (c.next == 0) {
        EXPECT_TRUE(game.LegalMoves().empty());
        EXPECT_FALSE(game.Play(path).played);
    }

    Game exact(game);
    ASSERT_TRUE(exact.TakeBack());
    EXPECT_EQ(exact.GetPosition(), before);

    ASSERT_TRUE(game.Undo());
    EXPECT_EQ(game.CurrentPlayer(), c.afterUndo);
    Position undone = before;
    undone.toMove = c.afterUndo;
    EXPECT_EQ(game.GetPosition(), undone);
    EXPECT_FALSE(game.Undo());
}

// White has no neighbour at all; Blue has none either in the four-player position.
const TurnCase kTurnCases[] = {
    {"TwoPlayersStart", 2, fixture::kTwoPlayerStart, "", kWhite, "", kBlack, {}, kWhite},
    {"BlackToWhite", 2, fixture::kTwoPlayerStart, "", kBlack, "", kWhite, {}, kBlack},
    // The mover plays again; taking the move back gives the turn to the player before the mover, who
    // cannot move here, so it stays with the mover.
    {"WhiteBlockedBlackAgain", 2, kWhiteIsolated, "", kBlack, "", kBlack, {kWhite}, kBlack},
    {"RedToWhite",
     4,
     {".. W1 W2 W3 W4 W5 W6 ..", "B1 .. .. .. .. .. .. R1", "B2 .. .. .. .. .. .. R2",
      "B3 .. .. .. .. .. .. R3", "B4 .. .. .. .. .. .. R4", "B5 .. .. .. .. .. .. R5",
      "B6 .. .. .. .. .. .. R6", ".. U1 U2 U3 U4 U5 U6 .."},
     "",
     kRed,
     "",
     kWhite,
     {},
     kRed},
    // Blue has no neighbour: the turn comes back to Black before Red has played; taking the move back
    // gives it to White, the player before Black, who can move.
    {"BlueBlockedBackToBlack",
     4,
     {"U1 .. U2 .. U3 .. .. ..", ".. .. .. .. .. .. .. R1", "U4 .. U5 .. U6 .. .. ..",
      ".. .. .. .. .. .. R2 R3", "W1 W2 .. .. .. .. .. R4", "B1 B2 .. .. .. .. .. R5",
      "W3 W4 .. .. .. .. .. R6", "B3 B4 .. W5 W6 .. B5 B6"},
     "",
     kBlack,
     "",
     kBlack,
     {kBlue},
     kWhite},
    {"NobodyCanMove", 2, {}, kNobodyCanMoveAfter, kWhite, kWhite2ComesHome, 0, {kBlack, kWhite}, kWhite},
    {"BlackAndWhiteStuckBlueFree",
     3,
     {},
     kOnlyBlueCanMoveAfter,
     kWhite,
     kWhite1ComesHome,
     kBlue,
     {kBlack, kWhite},
     kWhite},
};

INSTANTIATE_TEST_SUITE_P(Positions, TurnPassing, ::testing::ValuesIn(kTurnCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace orbellis
