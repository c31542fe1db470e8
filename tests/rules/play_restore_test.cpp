// SPDX-License-Identifier: GPL-3.0-or-later
// Where a played path leaves the planets, and how taking it back puts them where they stood.
#include <gtest/gtest.h>

#include "rules/game.h"
#include "tests/rules/board_fixture.h"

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
    fixture::WarningLog log;
    Game game(log.Sink());
    DrawPosition(game, c.before);
    const PlanetPoints before = game.GetBoard().Points();

    ASSERT_TRUE(game.Play(c.path).played);
    EXPECT_EQ(DrawnPosition(game.GetBoard()), Lines(c.after));
    for (const auto& [planet, point] : c.placed) {
        EXPECT_EQ(game.GetBoard().PlanetAt(point), planet);
    }
    EXPECT_TRUE(game.IsConsistent());
    EXPECT_EQ(game.History(), std::vector<std::string>{c.path});

    ASSERT_TRUE(game.TakeBack());
    EXPECT_EQ(DrawnPosition(game.GetBoard()), Lines(c.before));
    // Every planet back on its own point, not only the same colours on the same points.
    EXPECT_EQ(game.GetBoard().Points(), before);
    EXPECT_EQ(game.CurrentPlayer(), kWhite);
    EXPECT_TRUE(game.History().empty());
    EXPECT_FALSE(game.TakeBack());
    EXPECT_TRUE(log.texts.empty());
}

const PlayCase kPlayCases[] = {
    {"OrbitToTheCorner",
     fixture::kTwoPlayerStart,
     "121312100122212100",
     {"W2 W1 .. W3 W4 W5 W6 W7", "B1 .. .. .. .. .. .. ..", "B2 .. .. .. .. .. .. ..",
      "B3 .. .. .. .. .. .. ..", "B4 .. .. .. .. .. .. ..", "B5 .. .. .. .. .. .. ..",
      "B6 .. .. .. .. .. .. ..", "B7 .. .. .. .. .. .. .."},
     {{{1, 2}, {1, 1}}}},
    {"EjectsBlack1",
     {".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
      ".. .. .. .. B1 .. .. ..", ".. .. .. W1 B2 .. .. ..", ".. .. .. .. .. .. .. ..",
      ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .."},
     "115455200116555200115655221",
     {".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
      ".. .. .. B1 W1 .. .. ..", ".. .. .. .. B2 .. .. ..", ".. .. .. .. .. .. .. ..",
      ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .."},
     {{{1, 1}, {4, 5}}, {{2, 1}, {4, 4}}, {{2, 2}, {5, 5}}}},
    // Coming home, White 1 runs into itself and goes on to the landing point like any hit planet.
    {"MoverHitsItself",
     {".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. B1 .. B2 .. .. ..",
      ".. .. .. .. .. .. .. ..", ".. .. B3 W1 B4 .. .. ..", ".. .. .. .. .. .. .. ..",
      ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .."},
     "115455100114535200113635200112535200113433100114353200115253200116353211",
     {".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. B1 .. B2 .. .. ..",
      ".. .. .. W1 .. .. .. ..", ".. .. B3 .. B4 .. .. ..", ".. .. .. .. .. .. .. ..",
      ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .."},
     {{{1, 1}, {4, 4}}}},
};

INSTANTIATE_TEST_SUITE_P(Paths, PlayAndRestore, ::testing::ValuesIn(kPlayCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(PlayAndRestore, UnreadablePathMovesNothing) {
    fixture::WarningLog log;
    Board board(2, log.Sink());
    DrawPosition(board, fixture::kTwoPlayerStart);
    // Not whole steps, a character that is not a digit: refused like a text of the wrong length.
    for (const char* path : {"", "12131210", "12131210x", "1213121001222121", "121312100x22212100"}) {
        log.texts.clear();
        EXPECT_FALSE(ApplyMovePath(board, path)) << '"' << path << '"';
        EXPECT_FALSE(RestoreFromPath(board, path)) << '"' << path << '"';
        EXPECT_EQ(DrawnPosition(board), Lines(fixture::kTwoPlayerStart));
        EXPECT_FALSE(log.texts.empty());
        for (const std::string& text : log.texts) {
            EXPECT_EQ(text, "pb longueur chaine-> arrivee");
        }
    }
    // Digits that name no planet of the table are refused without touching any record.
    const PlanetPoints before = board.Points();
    for (const char* path : {"991222100", "121312195", "081222100"}) {
        EXPECT_FALSE(ApplyMovePath(board, path)) << path;
        EXPECT_FALSE(RestoreFromPath(board, path)) << path;
    }
    EXPECT_EQ(DrawnPosition(board), Lines(fixture::kTwoPlayerStart));
    EXPECT_EQ(board.Points(), before);
}

// A game plays only the candidates of the player to move, whatever else a text may be.
TEST(Play, OnlyACandidateOfThePlayerToMoveIsPlayed) {
    fixture::WarningLog log;
    Game game(log.Sink());
    game.Start(2);
    for (const char* path : {"", "12131210x", "212122200", "121312100122212100121312100", "121314100",
                             "991222100", "181312100"}) {
        EXPECT_FALSE(game.Play(path).played) << '"' << path << '"';
        EXPECT_FALSE(game.IsLegal(path)) << '"' << path << '"';
    }
    EXPECT_EQ(DrawnPosition(game.GetBoard()), Lines(fixture::kTwoPlayerStart));
    EXPECT_TRUE(game.History().empty());
    EXPECT_EQ(game.CurrentPlayer(), kWhite);
    EXPECT_TRUE(log.texts.empty());
    // Every planet's candidates, in planet order: the list the board and the engine offer.
    const MovePathList legal = game.LegalMoves();
    ASSERT_EQ(legal.size(), 13u);
    EXPECT_EQ(legal.front(), "111213200");
    EXPECT_EQ(legal.back(), "171817100");
    for (const std::string& path : legal) {
        EXPECT_TRUE(game.IsLegal(path)) << path;
    }
}

// A copy is a game of its own: playing in it leaves the original as it was, and its warnings go to its
// own sink.
TEST(Play, ACopyIsAGameOfItsOwn) {
    fixture::WarningLog original;
    fixture::WarningLog worker;
    Game game(original.Sink());
    game.Start(3);
    ASSERT_TRUE(game.Play("121312100").played);
    Game copy(game, worker.Sink());
    ASSERT_TRUE(copy.Play(copy.LegalMoves().front()).played);
    EXPECT_EQ(copy.History().size(), 2u);
    EXPECT_EQ(game.History().size(), 1u);
    EXPECT_EQ(game.CurrentPlayer(), kBlack);
    EXPECT_NE(copy.GetPosition(), game.GetPosition());
    ASSERT_TRUE(copy.TakeBack());
    EXPECT_EQ(copy.GetPosition(), game.GetPosition());
    Warn(copy.Sink(), "pb copie");
    EXPECT_EQ(worker.texts, std::vector<std::string>{"pb copie"});
    EXPECT_TRUE(original.texts.empty());
}

}  // namespace
}  // namespace orbellis
