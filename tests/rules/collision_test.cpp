// SPDX-License-Identifier: GPL-3.0-or-later
// Running into a planet: when it can be ejected, where it lands, and which collision path is kept.
#include <gtest/gtest.h>

#include "rules/game.h"
#include "rules/move_search.h"
#include "tests/rules/board_fixture.h"

namespace orbellis {
namespace {

using fixture::DrawPosition;
using fixture::Rows;

struct CollisionCase {
    const char* name;
    Rows rows;
    int index;  // of the moving White planet
    MovePathList expected;
};

void PrintTo(const CollisionCase& c, std::ostream* os) {
    *os << c.name;
}

class CollisionList : public ::testing::TestWithParam<CollisionCase> {};

TEST_P(CollisionList, RecordsOnlyEjectionsOntoAnEmptyPoint) {
    const CollisionCase& c = GetParam();
    Board board;
    DrawPosition(board, c.rows);
    MoveSearch search(board);
    search.ComputeMoves(kWhite, c.index);
    EXPECT_EQ(search.Moves(kWhite, c.index), c.expected);
}

const CollisionCase kCollisionCases[] = {
    // The point beyond Black 2 is off the board: the turn that hits it is no move and ends the orbit.
    {"LandingOffTheBoard",
     {"B1 .. .. .. .. .. .. ..", "B2 W1 .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
      ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
      ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .."},
     1,
     {"112221100"}},
    // A planet on the landing point blocks the ejection the same way.
    {"LandingOccupied",
     {".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
      ".. .. .. .. B1 B2 .. ..", ".. .. .. W1 B3 .. .. ..", ".. .. .. .. .. .. .. ..",
      ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .."},
     1,
     {"115455200", "115455200116555200", "115455200116555200115655221"}},
    // A planet of the mover's own colour is ejected like any other.
    {"OwnColourEjected",
     {".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
      ".. .. .. .. W1 .. .. ..", ".. .. .. W2 B1 .. .. ..", ".. .. .. .. .. .. .. ..",
      ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .."},
     2,
     {"125455111", "125455200", "125455200126555200", "125455200126555200125655211"}},
};

INSTANTIATE_TEST_SUITE_P(Positions, CollisionList, ::testing::ValuesIn(kCollisionCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(Collision, TwoLandingPointsForOneDestination) {
    Board board;
    DrawPosition(board, {".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
                         ".. .. .. .. B2 .. .. ..", ".. .. .. W1 B1 .. .. ..", ".. .. .. .. .. .. .. ..",
                         ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .."});
    MoveSearch search(board);
    search.ComputeMoves(kWhite, 1);
    // Black 2 can be pushed right by the clockwise turn or left by the three-step counter-clockwise
    // one; the player will choose between the two landing points.
    EXPECT_EQ(search.Moves(kWhite, 1),
              (MovePathList{"115455122", "115455200", "115455200116555200", "115455200116555200115655222"}));
}

TEST(Collision, CanEjectLooksOnePointFurtherAlongTheOrbit) {
    Board board;
    DrawPosition(board, {".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
                         ".. .. .. .. B1 .. .. ..", ".. .. .. W1 B2 .. .. ..", ".. .. .. .. .. .. .. ..",
                         ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .."});
    board.RebuildGrid();
    const MoveSearch search(board);
    EXPECT_TRUE(search.CanEject({4, 5}, 0, 1));   // around (5, 5) clockwise: on to (4, 6)
    EXPECT_TRUE(search.CanEject({4, 5}, 0, -1));  // counter-clockwise: on to (4, 4)
    EXPECT_FALSE(search.CanEject({1, 4}, 3, 1));  // around (1, 5) clockwise: off the top border
    EXPECT_FALSE(search.CanEject({4, 4}, 0, 1));  // around (5, 4) clockwise: onto Black 1
}

// Four orbits bring White 1 back to its own point, which it never passes over: the path ends there
// as a collision with itself. The two ways back arrive moving up and moving down.
constexpr Rows kWayHome{".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. B1 .. B2 .. .. ..",
                        ".. .. .. .. .. .. .. ..", ".. .. B3 W1 B4 .. .. ..", ".. .. .. .. .. .. .. ..",
                        ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .."};
constexpr char kHomeMovingUp[] = "115455100114535200113635200112535200113433100114353200115253200116353211";
constexpr char kHomeMovingDown[] = "115455200116555200115655200114535100113433200112333200113233200114353111";

TEST(Collision, APathBackToTheStartEjectsTheMoverItself) {
    Board board;
    DrawPosition(board, kWayHome);
    MoveSearch search(board);
    search.ComputeMoves(kWhite, 1);
    MovePathList selfHits;
    for (const std::string& path : search.Moves(kWhite, 1)) {
        const auto last = LastStep(path, {});
        ASSERT_TRUE(last.has_value());
        if (last->EjectedColour == kWhite && last->EjectedIndex == 1) {
            EXPECT_EQ(StepArrival(*last), (Point{5, 4}));
            selfHits.push_back(path);
        }
    }
    EXPECT_EQ(selfHits, (MovePathList{kHomeMovingUp, kHomeMovingDown}));
}

}  // namespace
}  // namespace orbellis
