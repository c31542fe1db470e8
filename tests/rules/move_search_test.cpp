// SPDX-License-Identifier: GPL-3.0-or-later
// The candidate paths of one planet: centres, orbits, figure-8 orbit changes and the order of the list.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "rules/game.h"
#include "rules/move_search.h"
#include "tests/rules/board_fixture.h"

namespace orbellis {
namespace {

using fixture::DrawPosition;
using fixture::Rows;

// Checks the paths that MoveSearch lists for one planet. The parameterised cases compare whole
// lists, order included, in small drawn positions. The soundness test needs no expected lists: it
// walks each path quarter turn by quarter turn over crowded boards, carrying position, centre and
// sense from step to step and holding them against the grid. ComputeMoves has to run before Moves,
// which hands back the list kept for that planet, and the last test shows that this list can
// outlive the position it was made for.
struct SearchCase {
    const char* name;
    Rows rows;
    int colour;
    int index;
    MovePathList expected;
};

// GoogleTest finds this overload through the type of its argument and prints the case name in
// messages instead of the raw bytes of the struct.
void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.name;
}

class MoveSearchList : public ::testing::TestWithParam<SearchCase> {};

TEST_P(MoveSearchList, ListsEveryDestinationOnceInSearchOrder) {
    const SearchCase& c = GetParam();
    Board board;
    DrawPosition(board, c.rows);
    MoveSearch search(board);
    search.ComputeMoves(c.colour, c.index);
    EXPECT_EQ(search.Moves(c.colour, c.index), c.expected);
}

// In StartWhite2, 121312100 takes White 2 from (1, 3) clockwise about White 1 at (1, 2) to (2, 2),
// and 122212100 carries it on to the corner (1, 1). A longer path follows the shorter one it
// extends. Where orbits branch, the figure 8 goes first: in FigureEightAfterFirstTurn the three
// turns about (3, 5) are listed before the second turn about (5, 5).
const SearchCase kSearchCases[] = {
    {"StartWhite1", fixture::kTwoPlayerStart, 1, 1, {"111213200"}},
    {"StartWhite2", fixture::kTwoPlayerStart, 1, 2, {"121314200", "121312100", "121312100122212100"}},
    {"StartBlack7", fixture::kTwoPlayerStart, 2, 7, {"278171200"}},
    // The three-step clockwise path to (6, 5) gives way to the one-step counter-clockwise one, which
    // moves to the end; the two-step counter-clockwise path to (5, 6) is no shorter and is dropped.
    {"LonePair",
     {".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
      ".. .. .. .. .. .. .. ..", ".. .. .. W1 B1 .. .. ..", ".. .. .. .. .. .. .. ..",
      ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .."},
     1,
     1,
     {"115455100", "115455100114555100", "115455200"}},
    // At (4, 5) the planet passes onto the orbit of (3, 5) and turns the other way round it.
    {"FigureEightAfterFirstTurn",
     {".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. B1 .. .. ..",
      ".. .. .. .. .. .. .. ..", ".. .. .. W1 B2 .. .. ..", ".. .. .. .. .. .. .. ..",
      ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .."},
     1,
     1,
     {"115455100", "115455100114535200", "115455100114535200113635200",
      "115455100114535200113635200112535200", "115455100114555100", "115455200"}},
    // A planet not in line with the centre and the arrival point opens no orbit change.
    {"NoFigureEightOffTheLine",
     {".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
      ".. .. .. .. .. B1 .. ..", ".. .. .. W1 B2 .. .. ..", ".. .. .. .. .. .. .. ..",
      ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .."},
     1,
     1,
     {"115455100", "115455100114555100", "115455200"}},
    // Diagonal neighbours and planets two points away are never centres.
    {"NoOrthogonalNeighbour",
     {".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. B1 .. .. .. .. ..",
      ".. .. .. W1 .. B2 .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. B3 .. .. .. ..",
      ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .."},
     1,
     1,
     {}},
};

INSTANTIATE_TEST_SUITE_P(Positions, MoveSearchList, ::testing::ValuesIn(kSearchCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// The grid as the search reads it, ring included.
std::vector<int> GridOf(const Board& board) {
    // Runs one cell past the board on each side, so a change left on the ring shows up as well.
    std::vector<int> cells;
    for (int row = 0; row <= kBoardSize + 1; ++row) {
        for (int col = 0; col <= kBoardSize + 1; ++col) {
            cells.push_back(board.Grid({row, col}));
        }
    }
    return cells;
}

// What every candidate of every planet must satisfy, checked step by step against the position.
void ExpectSoundCandidates(Board& board, MoveSearch& search, int colour, int index) {
    // Done before the snapshot, so that a difference found afterwards can only come from the
    // search.
    board.RebuildGrid();
    const std::vector<int> gridBefore = GridOf(board);
    search.ComputeMoves(colour, index);
    EXPECT_EQ(GridOf(board), gridBefore) << "the search must not change the grid";
    const Point home = board.PlanetPoint(colour, index);
    // The set needs an ordering of points to notice a second path to the same destination; row
    // first, then column, is enough to tell any two points apart.
    std::set<Point, bool (*)(const Point&, const Point&)> plainDestinations(
        [](const Point& a, const Point& b) { return std::pair(a.row, a.col) < std::pair(b.row, b.col); });
    // An ejection is identified by the point hit and the landing point together, since one planet
    // can be hit from different sides. At (4, 5), 115455122 sends it to (4, 6) and 115655222 sends
    // it to (4, 4): two different moves, both allowed in one list.
    std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> collisions;
    for (const std::string& path : search.Moves(colour, index)) {
        SCOPED_TRACE("planet " + std::to_string(colour) + "/" + std::to_string(index) + " path " + path);
        ASSERT_FALSE(path.empty());
        ASSERT_EQ(path.size() % kStepTextLength, 0u);
        Point at = home;
        Point lastCentre;
        int run = 0;
        int lastSense = 0;
        std::vector<Point> centres;
        for (int k = 0; k < StepCount(path); ++k) {
            const auto step = TextToStep(StepText(path, k), {});
            ASSERT_TRUE(step.has_value());
            EXPECT_EQ(step->MoverColour, colour);
            EXPECT_EQ(step->MoverIndex, index);
            EXPECT_EQ(step->Start(), at);
            const Point centre = step->Centre();
            EXPECT_EQ(std::abs(centre.row - at.row) + std::abs(centre.col - at.col), 1);
            EXPECT_GT(board.Grid(centre), 0) << "a centre is a planet";
            // The same centre as before means the planet stays on its orbit. The count starts at 1
            // with the turn that enters the orbit; a fourth turn would only bring the planet back
            // to where it entered.
            if (k > 0 && centre == lastCentre) {
                EXPECT_EQ(step->Sense, lastSense);
                EXPECT_LE(++run, 3) << "at most three quarter turns per orbit";
            } else {
                if (k > 0) {
                    // A figure 8: the new centre lies beyond the arrival point, and the sense flips.
                    EXPECT_EQ(centre, (Point{2 * at.row - lastCentre.row, 2 * at.col - lastCentre.col}));
                    // Flipping the sense keeps the direction of travel. Clockwise about (5, 5) the
                    // planet passes (4, 5) heading right, and it still heads right when it goes on
                    // counter-clockwise about (3, 5), which is 2 * 4 - 5 = 3 and 2 * 5 - 5 = 5.
                    EXPECT_EQ(step->Sense, -lastSense);
                }
                // Together with the limit of three turns per orbit this bounds the length of a
                // path: n centres give at most 3n steps.
                for (const Point& used : centres) {
                    EXPECT_NE(used, centre) << "a centre serves once per path";
                }
                centres.push_back(centre);
                run = 1;
            }
            lastCentre = centre;
            lastSense = step->Sense;
            at = StepArrival(*step);
            const bool last = k + 1 == StepCount(path);
            if (!last) {
                EXPECT_FALSE(step->Ejects()) << "only the last step ejects";
                EXPECT_EQ(board.Grid(at), 0) << "a path passes over empty points only";
            } else if (step->Ejects()) {
                // The board still shows the mover at home, so a path that returns there must name
                // the mover itself as the ejected planet and cannot simply pass over the point.
                EXPECT_EQ(board.PlanetAt(at), (PlanetRef{step->EjectedColour, step->EjectedIndex}));
                const Point landing = StepLanding(*step);
                EXPECT_EQ(board.Grid(landing), 0) << "the ejected planet lands on an empty point";
                EXPECT_TRUE(collisions.insert({{at.row, at.col}, {landing.row, landing.col}}).second);
            } else {
                EXPECT_EQ(board.Grid(at), 0);
                EXPECT_TRUE(plainDestinations.insert(at).second) << "one plain path per destination";
            }
        }
    }
}

TEST(MoveSearchSoundness, EveryCandidateFollowsTheOrbitsOfThePosition) {
    struct Case {
        int players;
        Rows rows;
    };
    const Case cases[] = {
        {2, fixture::kTwoPlayerStart},
        {4,
         {".. .. .. .. R1 .. W1 ..", ".. B1 .. B2 .. W2 W3 ..", "U1 .. R2 .. R3 .. U2 ..",
          ".. R4 .. R5 .. W4 .. ..", ".. .. B3 .. U3 .. R6 ..", ".. B4 .. U4 .. B5 .. ..",
          ".. .. U5 .. W5 .. B6 ..", ".. .. .. W6 .. U6 .. .."}},
        {3,
         {".. .. W1 .. .. W2 .. ..", ".. B1 W3 .. W4 B2 .. ..", ".. .. U1 .. B3 .. .. ..",
          ".. B4 .. U2 W5 U3 .. ..", ".. .. U4 .. .. B5 .. ..", ".. .. .. W6 .. U5 .. ..",
          ".. .. B6 .. .. U6 .. ..", ".. .. .. .. .. .. .. .."}},
        {2,
         {"W1 .. W2 .. B1 .. .. W3", ".. B2 .. .. W4 .. B3 ..", ".. .. B4 .. B5 .. .. ..",
          ".. W5 .. W6 .. B6 .. ..", ".. .. B7 .. .. W7 .. ..", ".. .. .. .. .. .. .. ..",
          ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .."}},
    };
    for (const Case& c : cases) {
        Board board;
        DrawPosition(board, c.rows, c.players);
        MoveSearch search(board);
        std::size_t total = 0;
        for (int colour = 1; colour <= c.players; ++colour) {
            for (int index = 1; index <= board.PlanetsPerPlayer(); ++index) {
                if (board.IsOnBoard(colour, index)) {
                    ExpectSoundCandidates(board, search, colour, index);
                    total += search.Moves(colour, index).size();
                }
            }
        }
        // With empty lists the step checks would never run and the test would pass without having
        // looked at a single path.
        EXPECT_GT(total, 0u);
    }
}

TEST(MoveSearchLists, ASearchReplacesOnlyItsOwnPlanetsList) {
    Board board;
    DrawPosition(board, fixture::kTwoPlayerStart);
    MoveSearch search(board);
    search.ComputeMoves(1, 2);
    // Held by value, so the later comparison is with the list as it was and not with the list
    // under test.
    const MovePathList white2 = search.Moves(1, 2);
    // The position changes under the list of White 2; only a new search of White 2 refreshes it.
    board.TakeOff(1, 1);
    search.ComputeMoves(1, 3);
    EXPECT_EQ(search.Moves(1, 2), white2);
    // With White 1 gone from (1, 2) the two paths about that point disappear, and only the turn
    // about White 3 at (1, 4) is left.
    search.ComputeMoves(1, 2);
    EXPECT_EQ(search.Moves(1, 2), (MovePathList{"121314200"}));
}

}  // namespace
}  // namespace orbellis
