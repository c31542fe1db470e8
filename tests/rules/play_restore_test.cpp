// SPDX-License-Identifier: GPL-3.0-or-later
// Where a played path leaves the planets, and how taking it back puts them where they stood.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "game.h"

namespace orbellis {
namespace {

using fixture::DrawnPosition;
using fixture::DrawPosition;
using fixture::Lines;
using fixture::Rows;

struct PlayCase {
    const char* name;
    Rows before;
    const char* path;
    Rows after;
    std::vector<std::pair<PlanetRef, Point>> placed;  // where particular planets end
};

void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayAndRestore : public ::testing::TestWithParam<PlayCase> {};

TEST_P(PlayAndRestore, PlayedPathThenTakenBack) {
    const PlayCase& c = GetParam();
    PlayerCount = 2;
    fixture::WarningLog log;
    Game game(log.Sink());
    DrawPosition(game.board, c.before);
    const auto records = game.board.PlanetTable;

    ASSERT_TRUE(game.ApplyMovePath(c.path));
    EXPECT_EQ(DrawnPosition(game.board), Lines(c.after));
    for (const auto& [planet, point] : c.placed) {
        EXPECT_EQ(game.board.PlanetAt(point), planet);
    }
    EXPECT_TRUE(game.IsConsistent());

    ASSERT_TRUE(game.RestoreFromPath(c.path));
    EXPECT_EQ(DrawnPosition(game.board), Lines(c.before));
    for (int colour = 1; colour <= kColourCount; ++colour) {
        for (int index = 1; index <= kMaxPlanets; ++index) {
            EXPECT_EQ(game.board.Planet(colour, index).Top, records[colour][index].Top);
            EXPECT_EQ(game.board.Planet(colour, index).Left, records[colour][index].Left);
        }
    }
    EXPECT_TRUE(log.texts.empty());
}

const PlayCase kPlayCases[] = {
    {"OrbitToTheCorner",
     fixture::kTwoPlayerStart,
     "121312100122212100",
     {"11.11111", "2.......", "2.......", "2.......", "2.......", "2.......", "2.......", "2......."},
     {{{1, 2}, {1, 1}}}},
    {"EjectsBlack1",
     {"........", "........", "........", "....2...", "...12...", "........", "........", "........"},
     "115455200116555200115655221",
     {"........", "........", "........", "...21...", "....2...", "........", "........", "........"},
     {{{1, 1}, {4, 5}}, {{2, 1}, {4, 4}}, {{2, 2}, {5, 5}}}},
    // Coming home, White 1 runs into itself and goes on to the landing point like any hit planet.
    {"MoverHitsItself",
     {"........", "........", "..2.2...", "........", "..212...", "........", "........", "........"},
     "115455100114535200113635200112535200113433100114353200115253200116353211",
     {"........", "........", "..2.2...", "...1....", "..2.2...", "........", "........", "........"},
     {{{1, 1}, {4, 4}}}},
};

INSTANTIATE_TEST_SUITE_P(Paths, PlayAndRestore, ::testing::ValuesIn(kPlayCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayAndRestore, UnreadablePathMovesNothing) {
    PlayerCount = 2;
    fixture::WarningLog log;
    Game game(log.Sink());
    game.Start();
    // Not whole steps, a character that is not a digit: refused like a text of the wrong length.
    for (const char* path : {"", "12131210", "12131210x", "1213121001222121", "121312100x22212100"}) {
        log.texts.clear();
        EXPECT_FALSE(game.ApplyMovePath(path)) << '"' << path << '"';
        EXPECT_FALSE(game.RestoreFromPath(path)) << '"' << path << '"';
        EXPECT_EQ(DrawnPosition(game.board), Lines(fixture::kTwoPlayerStart));
        EXPECT_FALSE(log.texts.empty());
        for (const std::string& text : log.texts) {
            EXPECT_EQ(text, "pb longueur chaine-> arrivee");
        }
    }
    // Digits that name no planet of the table are refused without touching any record.
    const auto records = game.board.PlanetTable;
    for (const char* path : {"991222100", "121312195", "081222100"}) {
        EXPECT_FALSE(game.ApplyMovePath(path)) << path;
        EXPECT_FALSE(game.RestoreFromPath(path)) << path;
    }
    EXPECT_EQ(DrawnPosition(game.board), Lines(fixture::kTwoPlayerStart));
    for (int colour = 1; colour <= kColourCount; ++colour) {
        for (int index = 1; index <= kMaxPlanets; ++index) {
            EXPECT_EQ(game.board.Planet(colour, index).Top, records[colour][index].Top);
        }
    }
}

}  // namespace
}  // namespace orbellis
