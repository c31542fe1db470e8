// SPDX-License-Identifier: GPL-3.0-or-later
// A position as one line of text: what it says, that it reads back exactly, and what it refuses.
#include <gtest/gtest.h>

#include "rules/game.h"
#include "rules/position.h"
#include "tests/rules/board_fixture.h"

namespace orbellis {
namespace {

// Takes positions from a running Game, writes them with WritePosition, parses them with
// ReadPosition and hands them back through SetPosition. A reading carries an optional position and
// an error text, while SetPosition answers success with an empty string. The tests go from plain
// round trips, through odd blanks and sparse boards, to texts and a position that must be refused.
TEST(PositionText, StartPositionsReadBackExactly) {
    Game start;
    start.Start(2);
    EXPECT_EQ(WritePosition(start.GetPosition()),
              "2 1 11@12 12@13 13@14 14@15 15@16 16@17 17@18 21@21 22@31 23@41 24@51 25@61 26@71 27@81");
    for (int players = 2; players <= 4; ++players) {
        Game game;
        game.Start(players);
        const std::string text = WritePosition(game.GetPosition());
        const PositionReading reading = ReadPosition(text);
        ASSERT_TRUE(reading.position) << reading.error;
        EXPECT_EQ(WritePosition(*reading.position), text);

        // The copy is never started, so its board and its player to move can come only from
        // SetPosition.
        Game copy;
        ASSERT_EQ(copy.SetPosition(*reading.position), "");
        EXPECT_EQ(DrawBoard(copy.GetBoard()), DrawBoard(game.GetBoard()));
        EXPECT_EQ(copy.CurrentPlayer(), kWhite);
    }
}

TEST(PositionText, APositionInPlayReadsBackWithItsPlayerToMoveAndBlanksAreForgiven) {
    Game game;
    game.Start(3);
    // White 2 turns from (1,3) about White 1 at (1,2), then the turn passes to player 2: the text
    // now begins with 3 2.
    ASSERT_TRUE(game.Play("121312100").played);
    const std::string text = WritePosition(game.GetPosition());
    EXPECT_EQ(text.substr(0, 4), "3 2 ");
    // Those first four characters give way to the same two numbers set apart by blanks and a tab;
    // the planets follow unchanged.
    const PositionReading spaced = ReadPosition("  3\t2   " + text.substr(4) + " \r\n");
    ASSERT_TRUE(spaced.position) << spaced.error;
    EXPECT_EQ(WritePosition(*spaced.position), text);
    // Nobody to move, and an empty board, are positions too.
    for (const char* other : {"2 0 11@11 21@88", "4 3"}) {
        const PositionReading reading = ReadPosition(other);
        ASSERT_TRUE(reading.position) << other << ": " << reading.error;
        EXPECT_EQ(WritePosition(*reading.position), other);
    }
}

TEST(PositionText, RefusesWhatNoGameCanHoldAndSaysWhy) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Each text has a single fault, so the reason does not hang on which check runs first: 11@12
    // 11@13 repeats a planet but on two different points, and 12@12 11@13 breaks nothing but the
    // order.
    const Case cases[] = {
        {"", "a position is the player count, the player to move, then the planets"},
        {"2", "a position is the player count, the player to move, then the planets"},
        {"x 1", "the player count must be 2, 3 or 4, not 'x'"},
        {"5 1", "the player count must be 2, 3 or 4"},
        {"12 1", "the player count must be 2, 3 or 4, not '12'"},
        {"2 3", "the player to move must be a colour from 1 to 2, or 0 when nobody can move"},
        {"2 -1", "the player to move must be one digit, not '-1'"},
        {"2 1 11@1",
         "'11@1' is not a planet: write its colour, its number, @, its row and its column, as 11@12"},
        {"2 1 11-12",
         "'11-12' is not a planet: write its colour, its number, @, its row and its column, as 11@12"},
        {"2 1 31@12", "planet 31: colour 3 does not play in a game of 2 players"},
        {"3 1 17@12", "planet 17: each colour has planets 1 to 6 with 3 players"},
        {"2 1 10@12", "planet 10: each colour has planets 1 to 7 with 2 players"},
        {"2 1 11@09", "planet 11: rows and columns go from 1 to 8"},
        {"2 1 11@19", "planet 11: rows and columns go from 1 to 8"},
        {"2 1 11@12 11@13", "planet 11 is listed twice"},
        {"2 1 12@12 11@13", "planet 11 comes after planet 12: list the planets by colour, then by number"},
        {"2 1 11@12 21@12", "planet 21: point 12 already holds a planet"},
    };
    for (const Case& c : cases) {
        const PositionReading reading = ReadPosition(c.text);
        EXPECT_FALSE(reading.position) << '"' << c.text << '"';
        EXPECT_EQ(reading.error, c.reason) << '"' << c.text << '"';
    }
}

TEST(PositionText, ARefusedPositionLeavesTheGameAsItWas) {
    Game game;
    game.Start(2);
    ASSERT_TRUE(game.Play("121312100").played);
    const Position before = game.GetPosition();
    Position bad = before;
    // Point (8,8) is empty and Black 7 stands on (8,1), so the repeated planet is the one thing
    // wrong.
    bad.planets.push_back({kBlack, 7, {8, 8}});  // Black 7 is already on the board
    EXPECT_EQ(game.SetPosition(bad), "planet 27 is listed twice");
    EXPECT_EQ(game.GetPosition(), before);
    // The move played before the refusal is still in the history.
    EXPECT_EQ(game.History().size(), 1u);
}

}  // namespace
}  // namespace orbellis
