// SPDX-License-Identifier: GPL-3.0-or-later
// Points, cycles, the quarter-turn arithmetic and the lookups of the board.
#include <gtest/gtest.h>

#include <vector>

#include "rules/board_model.h"
#include "rules/game_setup.h"
#include "tests/rules/board_fixture.h"

namespace orbellis {
namespace {

using fixture::DrawPosition;
using fixture::WarningLog;

// The member functions take the player count from the board and are checked where the cycle wraps;
// the free functions take it as an argument and are checked on the steps in between. With 3
// players the order is 1, 2, 3 and then 1 again.
TEST(PlayerCycle, WrapsAroundForEveryCount) {
    for (int count = 2; count <= 4; ++count) {
        const Board board(count);
        EXPECT_EQ(board.NextPlayer(count), 1) << count << " players";
        EXPECT_EQ(board.PreviousPlayer(1), count) << count << " players";
        for (int player = 1; player < count; ++player) {
            EXPECT_EQ(NextPlayer(player, count), player + 1);
            EXPECT_EQ(PreviousPlayer(player + 1, count), player);
        }
    }
}

// The search and the game both pass the turn with this rule; what it asks, and in which order, is the rule.
TEST(NextToMove, AsksTheNextPlayerThenTheMoverThenTheOthersAndStopsAtTheFirstYes) {
    struct Case {
        int players;
        int mover;
        int canMove;  // the only colour that can move (0: none)
        std::vector<int> asked;
        int result;
    };
    // In {4, 2, 4, ...} player 2 has moved: 3 is asked first, then 2, then 4, whose yes ends the
    // search before 1 is asked. In {4, 4, 1, ...} the next player wraps round to 1, who says yes
    // at once.
    const Case cases[] = {
        {2, 1, 0, {2, 1}, 0},       {2, 2, 2, {1, 2}, 2},    {3, 3, 0, {1, 3, 2}, 0}, {3, 1, 3, {2, 1, 3}, 3},
        {4, 2, 0, {3, 2, 4, 1}, 0}, {4, 2, 4, {3, 2, 4}, 4}, {4, 4, 1, {1}, 1},
    };
    for (const Case& c : cases) {
        std::vector<int> asked;
        const int result = NextToMove(c.mover, c.players, [&](int player) {
            // The callback records each question, so a right result reached in another order still
            // fails. Colours start at 1, so a canMove of 0 matches nobody: everyone is asked once
            // and the result is 0.
            asked.push_back(player);
            return player == c.canMove;
        });
        EXPECT_EQ(asked, c.asked) << c.players << " players, mover " << c.mover;
        EXPECT_EQ(result, c.result) << c.players << " players, mover " << c.mover;
    }
}

TEST(PlanetsPerPlayer, SevenForTwoPlayersSixOtherwiseAndAWarningOutsideTwoToFour) {
    struct Case {
        int players;
        int planets;
        bool warns;
    };
    const Case cases[] = {{2, 7, false}, {3, 6, false}, {4, 6, false}, {0, 7, true}, {5, 7, true}};
    for (const Case& c : cases) {
        WarningLog log;
        // The count is taken as given by the constructor, and it is this question that warns.
        // Counts of 0 and 5 are answered with 7, the value for two players.
        EXPECT_EQ(Board(c.players, log.Sink()).PlanetsPerPlayer(), c.planets) << c.players << " players";
        EXPECT_EQ(log.texts,
                  c.warns ? std::vector<std::string>{"pb fonction nb pions"} : std::vector<std::string>{});
    }
}

TEST(DirectionCycle, TurnsBothWays) {
    EXPECT_EQ(NextDirection(3), 0);
    EXPECT_EQ(PreviousDirection(0), 3);
    for (int d = 0; d < 4; ++d) {
        EXPECT_EQ(PreviousDirection(NextDirection(d)), d);
        // Turning clockwise takes up to right: (row, col) -> (col, -row).
        const Point v = DirectionTable[d];
        // Rows grow downwards, so up is (-1, 0). The formula turns it into (0, 1), right, and that
        // into (1, 0), down.
        EXPECT_EQ(DirectionTable[NextDirection(d)], (Point{v.col, -v.row}));
    }
}

TEST(DirectionFromCentre, EachNeighbourAndTheFallbackForADistantPoint) {
    struct Case {
        Point point;
        int direction;
    };
    const Point centre{4, 4};
    // Directions are numbered clockwise from up: 0 up, 1 right, 2 down, 3 left.
    const Case cases[] = {{{3, 4}, 0}, {{4, 5}, 1}, {{5, 4}, 2}, {{4, 3}, 3}};
    for (const Case& c : cases) {
        WarningLog log;
        EXPECT_EQ(DirectionFromCentre(c.point, centre, log.Sink()), c.direction);
        EXPECT_TRUE(log.texts.empty());
    }
    // Two points away, a diagonal neighbour and the centre itself all fall back to 2. That is also
    // the proper answer for the point below, so only the warning tells the two apart.
    for (const Point far : {Point{4, 6}, Point{3, 3}, Point{4, 4}}) {
        WarningLog log;
        EXPECT_EQ(DirectionFromCentre(far, centre, log.Sink()), 2);
        EXPECT_EQ(log.texts, std::vector<std::string>{"pb fonction horaire20"});
    }
}

TEST(QuarterTurnPoint, TurnsAroundTheCentre) {
    struct Case {
        Point start;
        Point centre;
        int sense;
        Point arrival;
    };
    // The offset from the centre (row, col) becomes (col, -row) for sense 1, clockwise, and (-col,
    // row) for sense -1. From (5, 4) around (5, 5) the offset (0, -1) becomes (1, 0) with sense
    // -1, hence (6, 5). The four clockwise cases around (2, 2) together make a full circle.
    const Case cases[] = {
        {{1, 2}, {2, 2}, 1, {2, 3}}, {{1, 2}, {2, 2}, -1, {2, 1}}, {{2, 3}, {2, 2}, 1, {3, 2}},
        {{3, 2}, {2, 2}, 1, {2, 1}}, {{2, 1}, {2, 2}, 1, {1, 2}},  {{5, 4}, {5, 5}, -1, {6, 5}},
        {{5, 4}, {5, 5}, 1, {4, 5}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuarterTurnPoint(c.start, c.centre, c.sense), c.arrival)
            << "(" << c.start.row << "," << c.start.col << ") sense " << c.sense;
    }
}

TEST(EjectionPoint, OnePointFurtherAlongTheWay) {
    struct Case {
        Point start;
        Point arrival;
        int sense;
        Point landing;
    };
    // No centre is passed: start, arrival and sense settle it. From (1, 2) to (2, 3) clockwise
    // turns around (2, 2) and arrives moving down; the same two points counter-clockwise would
    // turn around (1, 3) and arrive moving right. The last landing has column 0, so a caller must
    // check for the border itself.
    const Case cases[] = {
        {{1, 2}, {2, 3}, 1, {3, 3}},   // around (2, 2): travelling down when it arrives
        {{3, 2}, {2, 3}, -1, {1, 3}},  // around (2, 2): travelling up
        {{5, 4}, {4, 5}, 1, {4, 6}},   // around (5, 5): travelling right
        {{5, 6}, {4, 5}, -1, {4, 4}},  // around (5, 5): travelling left
        {{2, 2}, {1, 1}, -1, {1, 0}},  // off the board
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EjectionPoint(c.start, c.arrival, c.sense), c.landing)
            << "(" << c.arrival.row << "," << c.arrival.col << ") sense " << c.sense;
    }
}

TEST(PlanetAt, FindsOnlyPlayingPlanetsOnTheBoard) {
    Board board;
    DrawPosition(board, {".. .. .. .. .. .. .. ..", ".. .. W1 .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
                         ".. .. .. B1 .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
                         ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .."});
    EXPECT_EQ(board.PlanetAt({2, 3}), (PlanetRef{1, 1}));
    EXPECT_EQ(board.PlanetAt({4, 4}), (PlanetRef{2, 1}));
    // An empty point gives {0, 0}, which also tests as false; real colours and indices start at 1.
    EXPECT_EQ(board.PlanetAt({4, 5}), (PlanetRef{0, 0}));
    EXPECT_FALSE(board.PlanetAt({1, 1}));

    // Off the board: neither found nor in the grid.
    board.TakeOff(1, 1);
    // The grid is worked out from the planet records, so it has to be rebuilt after TakeOff before
    // it is read.
    board.RebuildGrid();
    EXPECT_FALSE(board.PlanetAt({2, 3}));
    EXPECT_EQ(board.Grid({2, 3}), 0);
    // The grid holds the colour alone, here 2 for Black; the planet's index comes from PlanetAt.
    EXPECT_EQ(board.Grid({4, 4}), 2);

    // Blue does not play with two players, whatever its records say.
    board.PutPlanet(3, 1, {6, 6});
    board.RebuildGrid();
    EXPECT_FALSE(board.PlanetAt({6, 6}));
    EXPECT_EQ(board.Grid({6, 6}), 0);
}

TEST(PlanetAt, TheSeventhPlanetIsIgnoredWithThreeOrFourPlayers) {
    for (int players : {3, 4}) {
        Board board(players);
        for (int colour = 1; colour <= players; ++colour) {
            // PutPlanet writes the record of planet 7 even when the player count leaves it out of
            // play; the lookup and the grid are what skip it. Rows 3 to 6 give each colour a point
            // of its own.
            board.PutPlanet(colour, 7, {colour + 2, 5});
        }
        board.RebuildGrid();
        for (int colour = 1; colour <= players; ++colour) {
            EXPECT_FALSE(board.PlanetAt({colour + 2, 5})) << players << " players, colour " << colour;
            EXPECT_EQ(board.Grid({colour + 2, 5}), 0);
        }
    }
    // With two players the same index 7 is found, so the limit follows the player count.
    Board board(2);
    board.PutPlanet(2, 7, {4, 5});
    board.RebuildGrid();
    EXPECT_EQ(board.PlanetAt({4, 5}), (PlanetRef{2, 7}));
    EXPECT_EQ(board.Grid({4, 5}), 2);
}

TEST(RebuildGrid, RingIsOffTheBoardAndStalePlanetsVanish) {
    Board board;
    DrawPosition(board,
                 {"W1 .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
                  ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
                  ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. R1"},
                 4);
    board.RebuildGrid();
    // Indices 0 and 9 frame the 8 by 8 board. The value -1 differs from both an empty point (0)
    // and a colour (1 to 4), so a step of one point over the border can be looked up and
    // recognised.
    for (int i = 0; i <= kBoardSize + 1; ++i) {
        for (const Point ring : {Point{0, i}, Point{9, i}, Point{i, 0}, Point{i, 9}}) {
            EXPECT_EQ(board.Grid(ring), -1);
        }
    }
    EXPECT_EQ(board.Grid({1, 1}), 1);
    EXPECT_EQ(board.Grid({8, 8}), 4);
    // The grid is a cache of the records: moving a record and rebuilding moves the planet.
    board.PutPlanet(1, 1, {5, 5});
    board.RebuildGrid();
    // The old point must read empty again: a rebuild that only added planets would leave White on
    // both points.
    EXPECT_EQ(board.Grid({1, 1}), 0);
    EXPECT_EQ(board.Grid({5, 5}), 1);
}

// Windows create their boards at start-up, before any menu has chosen a player count.
TEST(Board, ANewBoardIsEmptyAndWarnsOfNothingBeforeThePlayerCountIsKnown) {
    // The log is declared before the board because the sink points back to it and must not outlive
    // it.
    WarningLog warnings;
    Board board(0, warnings.Sink());
    EXPECT_TRUE(warnings.texts.empty());
    // RebuildGrid has not been called here, so the constructor itself must set up the ring and the
    // empty points.
    EXPECT_EQ(board.Grid({0, 0}), -1);
    EXPECT_EQ(board.Grid({4, 4}), 0);
}

}  // namespace
}  // namespace orbellis
