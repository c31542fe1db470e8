// SPDX-License-Identifier: GPL-3.0-or-later
// Who was ahead over a game: chances that add up, agree with the evaluation, see a forced win, and the
// turning points where a colour's chance fell most.
#include <gtest/gtest.h>

#include <atomic>

#include "ai/computer_player.h"
#include "ai/evaluation.h"
#include "ai/game_analysis.h"
#include "ai/search_position.h"
#include "tests/rules/board_fixture.h"

namespace orbellis::ai {
namespace {

using fixture::DrawPosition;
using fixture::kWhiteWinsInOne;

const std::atomic<bool> kUninterrupted{false};

// White is nearly home while Black has not left its start column.
constexpr fixture::Rows kWhiteFarAhead{
    ".. .. .. .. .. .. .. ..",  //
    "B1 .. .. .. .. .. .. ..",  //
    "B2 .. .. .. .. .. .. ..",  //
    "B3 .. .. .. .. .. .. ..",  //
    "B4 .. .. .. .. .. .. ..",  //
    "B5 .. .. .. .. W1 .. ..",  //
    "B6 .. W2 .. .. .. .. ..",  //
    "B7 .. .. W3 W4 .. W5 W6",  //
};

int Sum(const Standing& standing) {
    int sum = 0;
    for (const int percent : standing) {
        sum += percent;
    }
    return sum;
}

// A game of each player count played by level 1: one standing before the first move and after each, each
// sharing 100 among the colours that play; a won game ends with the winner holding everything.
TEST(GameAnalysis, OneStandingForEachPositionSharingAHundred) {
    for (int players = 2; players <= 4; ++players) {
        SCOPED_TRACE(players);
        Game game;
        game.Start(players);
        const Position start = game.GetPosition();
        for (int k = 0; k < 40 && game.Winner() == 0 && !game.NobodyCanMove(); ++k) {
            const SearchResult choice =
                ChooseMove(game, 1, kUninterrupted, static_cast<std::uint64_t>(k) + 3);
            ASSERT_TRUE(choice.path);
            ASSERT_TRUE(game.Play(*choice.path).played);
        }
        std::vector<int> heard;
        const std::vector<Standing> standings =
            AnalyseGame(start, game.History(), kAnalysisLevel, kUninterrupted,
                        [&](int move, const Standing&) { heard.push_back(move); });
        ASSERT_EQ(standings.size(), game.History().size() + 1);
        ASSERT_EQ(heard.size(), standings.size());
        for (std::size_t k = 0; k < standings.size(); ++k) {
            EXPECT_EQ(heard[k], static_cast<int>(k));
            EXPECT_EQ(Sum(standings[k]), 100) << "after move " << k;
            for (int colour = players + 1; colour <= kColourCount; ++colour) {
                EXPECT_EQ(standings[k][static_cast<std::size_t>(colour)], 0);
            }
        }
        if (game.Winner() != 0) {
            EXPECT_EQ(standings.back()[static_cast<std::size_t>(game.Winner())], 100);
        }
    }
}

TEST(GameAnalysis, AgreesWithTheEvaluationAndSeesAWinInOne) {
    Game ahead;
    for (const int toMove : {kWhite, kBlack}) {
        DrawPosition(ahead, kWhiteFarAhead, 2, toMove);
        ASSERT_EQ(ahead.CurrentPlayer(), toMove);
        ASSERT_GT(Evaluate(SearchPosition(ahead.GetPosition()), kWhite), 100) << "the fixture's claim";
        const Standing standing = JudgePosition(ahead, kAnalysisLevel, kUninterrupted);
        EXPECT_GT(standing[kWhite], 75) << "with colour " << toMove << " to move";
        EXPECT_EQ(standing[kWhite] + standing[kBlack], 100);
    }

    Game winning;
    DrawPosition(winning, kWhiteWinsInOne);
    EXPECT_EQ(JudgePosition(winning, kAnalysisLevel, kUninterrupted), (Standing{0, 100, 0, 0, 0}));

    // The start of a two-player game is even, give or take the move.
    Game start;
    start.Start(2);
    const Standing even = JudgePosition(start, kAnalysisLevel, kUninterrupted);
    EXPECT_NEAR(even[kWhite], 50, 10);
}

TEST(GameAnalysis, AMoveTheRulesRefuseOrAStopEndsIt) {
    Game game;
    game.Start(2);
    const Position start = game.GetPosition();
    const std::vector<std::string> moves = game.LegalMoves();
    ASSERT_FALSE(moves.empty());
    // Black's move first: refused, so only the start is judged.
    EXPECT_EQ(AnalyseGame(start, {"213121100", moves.front()}, kAnalysisLevel, kUninterrupted).size(), 1u);
    const std::atomic<bool> stopped{true};
    EXPECT_TRUE(AnalyseGame(start, {moves.front()}, kAnalysisLevel, stopped).empty());
}

TEST(TurningPoints, TheLargestFallsOfTheColoursAskedOverARound) {
    // Move by move, White falls by 2 (too little to count), 28 and 12; Black by 2 (too little) and 90 at
    // the end. Over rounds of two moves, White falls by 30 (moves 1-2), 26 (2-3) and 10 (3-4).
    const std::vector<Standing> standings{{0, 50, 50, 0, 0}, {0, 48, 52, 0, 0}, {0, 20, 80, 0, 0},
                                          {0, 22, 78, 0, 0}, {0, 10, 90, 0, 0}, {0, 100, 0, 0, 0}};
    constexpr unsigned kBoth = (1u << kWhite) | (1u << kBlack);
    const struct {
        unsigned colours;
        int round;
        int count;
        std::vector<int> turns;
    } cases[] = {
        {1u << kWhite, 1, 3, {2, 4}},
        {1u << kBlack, 1, 3, {5}},
        {kBoth, 1, 3, {5, 2, 4}},
        {kBoth, 1, 2, {5, 2}},
        {1u << kBlue, 1, 3, {}},
        // The round that starts at move 2 overlaps the larger one from move 1: the same turn.
        {1u << kWhite, 2, 3, {1, 3}},
        {1u << kBlack, 2, 3, {4}},
        {kBoth, 2, 3, {4, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TurningPoints(standings, c.colours, c.round, c.count), c.turns)
            << c.colours << " " << c.round << " " << c.count;
    }
    EXPECT_TRUE(TurningPoints({}, 1u << kWhite, 2).empty());
}

}  // namespace
}  // namespace orbellis::ai
