// SPDX-License-Identifier: GPL-3.0-or-later
// The computer players on small drawn positions: they take a win, block a win, never bring a position back
// a third time while they have another move, and stop when asked.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <tuple>

#include "ai/computer_player.h"
#include "ai/evaluation.h"
#include "ai/search_position.h"
#include "tests/rules/board_fixture.h"

namespace orbellis::ai {
namespace {

using fixture::DrawPosition;
using fixture::kWhiteWinsInOne;

const std::atomic<bool> kNever{false};

// White to move, with 14 moves; Black threatens to complete column 8, and one White move alone stops it.
constexpr fixture::Rows kBlackThreatens{
    ".. .. .. .. .. W1 .. B1",  //
    ".. .. .. .. .. .. .. B2",  //
    ".. .. .. .. .. .. .. B3",  //
    ".. .. .. .. .. .. .. B4",  //
    ".. .. .. .. .. .. .. ..",  //
    ".. .. .. .. .. .. B5 B6",  //
    ".. W2 .. .. .. .. .. B7",  //
    ".. W3 .. .. W4 W5 W6 W7",  //
};

// True when the player to move of `game` wins by playing `path`.
bool Wins(Game game, const std::string& path) {
    const int mover = game.CurrentPlayer();
    return game.Play(path).played && game.Winner() == mover;
}

// True when, after `path`, the opponent has no move that wins at once.
bool StopsEveryWinInOne(Game game, const std::string& path) {
    const int mover = game.CurrentPlayer();
    if (!game.Play(path).played) {
        return false;
    }
    if (game.CurrentPlayer() == mover || game.CurrentPlayer() == 0) {
        return true;
    }
    const int opponent = game.CurrentPlayer();
    for (const std::string& reply : game.LegalMoves()) {
        game.Play(reply);
        const bool lost = game.Winner() == opponent;
        game.TakeBack();
        if (lost) {
            return false;
        }
    }
    return true;
}

class EveryLevel : public ::testing::TestWithParam<int> {};

TEST_P(EveryLevel, TakesAWinInOne) {
    Game game;
    DrawPosition(game, kWhiteWinsInOne);
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        const SearchResult choice = ChooseMove(game, GetParam(), kNever, seed);
        ASSERT_TRUE(choice.path);
        EXPECT_TRUE(Wins(game, *choice.path)) << *choice.path;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::Range(kLowestLevel, kHighestLevel + 1));

class LevelsThatLookAhead : public ::testing::TestWithParam<int> {};

TEST_P(LevelsThatLookAhead, SeeTheOneMoveThatBlocksAWin) {
    Game game;
    DrawPosition(game, kBlackThreatens);
    // The fixture holds what it claims: a threat that most moves leave open.
    int blocks = 0;
    for (const std::string& path : game.LegalMoves()) {
        blocks += StopsEveryWinInOne(game, path) ? 1 : 0;
    }
    ASSERT_EQ(blocks, 1);
    const SearchResult choice = ChooseMove(game, GetParam(), kNever);
    ASSERT_TRUE(choice.path);
    EXPECT_TRUE(StopsEveryWinInOne(game, *choice.path)) << *choice.path;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelsThatLookAhead, ::testing::Range(2, kHighestLevel));

// True when the player to move of `game` wins on its next move after `path`, whatever the others reply.
bool ForcesAWinNextMove(Game game, const std::string& path) {
    const int mover = game.CurrentPlayer();
    const auto winsNow = [mover](Game& now) {
        for (const std::string& move : now.LegalMoves()) {
            if (Wins(now, move) && now.CurrentPlayer() == mover) {
                return true;
            }
        }
        return false;
    };
    if (!game.Play(path).played || game.Winner() != 0 || game.CurrentPlayer() == 0) {
        return false;
    }
    if (game.CurrentPlayer() == mover) {
        return winsNow(game);
    }
    for (const std::string& reply : game.LegalMoves()) {
        game.Play(reply);
        const bool forced = game.Winner() == 0 && winsNow(game);
        game.TakeBack();
        if (!forced) {
            return false;
        }
    }
    return true;
}

struct WinInTwo {
    const char* name;
    fixture::Rows rows;
    int toMove;
};

// Positions met in games of level 1 against itself, where no move wins at once and one move alone wins
// on the next, whatever the other replies.
const WinInTwo kWinsInTwo[] = {
    {"WhiteTurnsIntoTheCorner",
     {
         ".. .. .. .. .. .. .. B1",  //
         ".. .. .. .. .. .. .. B2",  //
         ".. .. .. .. .. .. .. B3",  //
         ".. .. .. .. .. .. .. B4",  //
         ".. .. .. .. .. .. .. B7",  //
         ".. W2 .. .. B5 B6 .. ..",  //
         ".. W1 .. .. .. .. .. ..",  //
         ".. .. .. W3 W5 W4 W6 W7",  //
     },
     1},
    {"BlackClimbsTheLastColumn",
     {
         ".. .. .. .. .. .. .. B2",  //
         ".. .. .. .. .. .. .. B3",  //
         ".. .. .. .. .. .. .. B1",  //
         ".. .. .. .. .. .. .. ..",  //
         ".. .. .. .. .. .. B4 B6",  //
         ".. .. .. .. .. .. B7 ..",  //
         ".. .. W2 W5 .. .. .. B5",  //
         "W1 W6 .. W4 .. .. W3 W7",  //
     },
     2},
};

class WinsInTwo : public ::testing::TestWithParam<std::tuple<int, WinInTwo>> {};

TEST_P(WinsInTwo, AreFoundFromLevelThreeUp) {
    const auto& [level, position] = GetParam();
    Game game;
    DrawPosition(game, position.rows, 2, position.toMove);
    // The fixture holds what it claims: no win at once, one move alone that forces one.
    int forcing = 0;
    for (const std::string& path : game.LegalMoves()) {
        ASSERT_FALSE(Wins(game, path)) << path;
        forcing += ForcesAWinNextMove(game, path) ? 1 : 0;
    }
    ASSERT_EQ(forcing, 1);
    const SearchResult choice = ChooseMove(game, level, kNever);
    ASSERT_TRUE(choice.path);
    EXPECT_TRUE(ForcesAWinNextMove(game, *choice.path)) << *choice.path;
}

INSTANTIATE_TEST_SUITE_P(Levels, WinsInTwo,
                         ::testing::Combine(::testing::Range(3, kHighestLevel + 1),
                                            ::testing::ValuesIn(kWinsInTwo)),
                         [](const auto& tested) {
                             return std::string(std::get<1>(tested.param).name) + "Level" +
                                    std::to_string(std::get<0>(tested.param));
                         });

// Two lone pairs: every move is a plain quarter turn or two or three around the other planet of the pair,
// and a planet that moved can always be brought back.
constexpr fixture::Rows kTwoPairs{
    ".. .. .. .. .. .. .. ..",  //
    ".. .. .. .. .. .. .. ..",  //
    ".. .. .. W1 W2 .. .. ..",  //
    ".. .. .. .. .. .. .. ..",  //
    ".. .. .. .. .. .. .. ..",  //
    ".. B1 B2 .. .. .. .. ..",  //
    ".. .. .. .. .. .. .. ..",  //
    ".. .. .. .. .. .. .. ..",  //
};

// The move of the player to move that brings the planet `path` moved back to where it started.
std::string WayBack(Game& game, const std::string& path) {
    const MoveStep first = *FirstStep(path, {});
    for (const std::string& candidate : game.LegalMoves()) {
        const MoveStep step = *FirstStep(candidate, {});
        if (step.MoverIndex == first.MoverIndex && StepArrival(*LastStep(candidate, {})) == first.Start()) {
            return candidate;
        }
    }
    return {};
}

TEST(RepetitionRule, APositionReachedTwiceIsNotReachedAgainWhileAnotherMoveExists) {
    for (int level = kLowestLevel; level < kHighestLevel; ++level) {
        Game game;
        DrawPosition(game, kTwoPairs);
        const std::string chosen = ChooseMove(game, level, kNever).path.value();
        // There and back twice, Black doing the same: the position after `chosen` has been reached twice.
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(game.Play(chosen).played);
            const std::string reply = game.LegalMoves().front();
            ASSERT_TRUE(game.Play(reply).played);
            ASSERT_TRUE(game.Play(WayBack(game, chosen)).played);
            ASSERT_TRUE(game.Play(WayBack(game, reply)).played);
        }
        ASSERT_EQ(game.GetPosition(), fixture::Drawn(kTwoPairs));
        const SearchResult choice = ChooseMove(game, level, kNever);
        ASSERT_TRUE(choice.path);
        EXPECT_NE(*choice.path, chosen) << "level " << level;
        EXPECT_TRUE(game.IsLegal(*choice.path));
    }
}

TEST(NoMove, NothingIsChosenWhenThePlayerToMoveCannotMove) {
    Game game;
    // Nobody has a neighbour: nobody can move.
    DrawPosition(game,
                 {"W1 .. W2 .. W3 .. W4 ..", ".. .. .. .. .. .. .. ..", "W5 .. W6 .. W7 .. .. ..",
                  ".. .. .. .. .. .. .. ..", "B1 .. B2 .. B3 .. B4 ..", ".. .. .. .. .. .. .. ..",
                  "B5 .. B6 .. B7 .. .. ..", ".. .. .. .. .. .. .. .."},
                 2, 0);
    for (int level = kLowestLevel; level <= kHighestLevel; ++level) {
        EXPECT_FALSE(ChooseMove(game, level, kNever).path);
    }
    EXPECT_EQ(game.CurrentPlayer(), 0);
    // White, given the turn, cannot move: it passes to Black, whose move is chosen.
    DrawPosition(game,
                 {"W1 .. W2 .. W3 .. W4 ..", ".. .. .. .. .. .. .. ..", "W5 .. W6 .. W7 .. .. ..",
                  ".. .. .. .. .. .. .. ..", "B1 B2 .. B3 .. B4 .. ..", ".. .. .. .. .. .. .. ..",
                  "B5 .. B6 .. B7 .. .. ..", ".. .. .. .. .. .. .. .."},
                 2, 1);
    EXPECT_EQ(game.CurrentPlayer(), 2);
    const std::optional<std::string> black = ChooseMove(game, 3, kNever).path;
    ASSERT_TRUE(black);
    EXPECT_EQ(black->front(), '2');
}

// White to move; with the strand guard off, level 1 leaves a White planet alone for 13 seeds of 40.
constexpr char kStrandingTemptation[] =
    "2 1 11@52 12@63 13@53 14@43 15@16 16@17 17@18 21@32 22@22 23@54 24@62 25@61 26@86 27@85";

// Level 1 errs on purpose, but a move that leaves one of its planets alone off its goal border, unable
// to move, is never among its errors here, whatever the seed.
TEST(GentleLevel, NeverStrandsItsOwnPlanets) {
    Game game;
    ASSERT_EQ(game.SetPosition(ReadPosition(kStrandingTemptation).position.value()), "");
    SearchPosition position(game.GetPosition());
    const int before = StrandedPlanets(position, kWhite);
    int strandingMoves = 0;
    for (const std::string& path : game.LegalMoves()) {
        const PathEffect effect = SearchPosition::EffectOf(path);
        position.Apply(effect);
        strandingMoves += StrandedPlanets(position, kWhite) > before ? 1 : 0;
        position.Undo(effect);
    }
    ASSERT_GT(strandingMoves, 0);
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const SearchResult choice = ChooseMove(game, 1, kNever, seed);
        ASSERT_TRUE(choice.path);
        const PathEffect effect = SearchPosition::EffectOf(*choice.path);
        position.Apply(effect);
        EXPECT_EQ(StrandedPlanets(position, kWhite), before) << "seed " << seed << ": " << *choice.path;
        position.Undo(effect);
    }
}

TEST(Stop, ASearchStoppedBeforeItStartsStillAnswersALegalMove) {
    Game game;
    game.Start(2);
    const std::atomic<bool> stop{true};
    const SearchResult choice = ChooseMove(game, kHighestLevel, stop);
    ASSERT_TRUE(choice.path);
    EXPECT_TRUE(game.IsLegal(*choice.path));
    EXPECT_TRUE(choice.stopped);
}

class StopThreads : public ::testing::TestWithParam<int> {};

TEST_P(StopThreads, ASearchOnAnotherThreadEndsSoonAfterTheFlag) {
    Game game;
    game.Start(4);
    std::atomic<bool> stop{false};
    // Left alone it would think for a minute.
    SearchSettings settings = WithinSettings(std::chrono::minutes{1}, game.Players());
    settings.threads = GetParam();
    auto search = std::async(std::launch::async, [copy = Game(game, {}), &stop, settings] {
        return Search(copy, settings, stop);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds{50});
    const auto asked = std::chrono::steady_clock::now();
    stop = true;
    ASSERT_EQ(search.wait_for(std::chrono::seconds{5}), std::future_status::ready);
    const auto waited = std::chrono::steady_clock::now() - asked;
    const SearchResult choice = search.get();
    ASSERT_TRUE(choice.path);
    EXPECT_TRUE(game.IsLegal(*choice.path));
    EXPECT_TRUE(choice.stopped);
    // Far more than the 10 ms it takes in a Release build, for the sanitizer builds.
    EXPECT_LT(waited, std::chrono::seconds{1});
}

// One thread, and helpers (more of them than this machine may have cores).
INSTANTIATE_TEST_SUITE_P(Threads, StopThreads, ::testing::Values(1, 2, 3));

TEST(Threads, SearchesOnCopiesRunAtOnceAndAgreeWithOneAlone) {
    Game game;
    game.Start(3);
    const SearchResult alone = ChooseMove(game, 2, kNever, 7);
    auto first =
        std::async(std::launch::async, [copy = Game(game, {})] { return ChooseMove(copy, 2, kNever, 7); });
    auto second =
        std::async(std::launch::async, [copy = Game(game, {})] { return ChooseMove(copy, 2, kNever, 7); });
    EXPECT_EQ(first.get().path, alone.path);
    EXPECT_EQ(second.get().path, alone.path);
}

TEST(Threads, HelpersShareTheTableAndTheAnswerStaysSound) {
    for (const WinInTwo& position : kWinsInTwo) {
        Game game;
        DrawPosition(game, position.rows, 2, position.toMove);
        for (const int threads : {2, 4}) {
            SearchSettings settings = LevelSettings(kHighestLevel, 2);
            settings.threads = threads;
            const SearchResult choice = Search(game, settings, kNever);
            ASSERT_TRUE(choice.path);
            EXPECT_TRUE(ForcesAWinNextMove(game, *choice.path)) << position.name << ", " << threads;
            EXPECT_GT(choice.score, kWinScore - 1000) << position.name << ", " << threads;
        }
    }
}

// Sharing the root moves out changes the order in which they end, never what the search finds: each is
// bounded only by scores the moves before it really have.
TEST(Threads, SharingTheMovesOutFindsTheScoreOfOneThread) {
    for (const int players : {2, 3, 4}) {
        Game game;
        game.Start(players);
        SearchSettings settings = LevelSettings(kHighestLevel, players);
        settings.softTime = {};
        settings.hardCap = {};
        settings.stopOnceSettled = false;
        settings.maxDepth = players > 2 ? 5 : 7;
        settings.threads = 1;
        const SearchResult alone = Search(game, settings, kNever);
        for (const int threads : {2, 3}) {
            settings.threads = threads;
            const SearchResult shared = Search(game, settings, kNever);
            ASSERT_TRUE(shared.path);
            EXPECT_EQ(shared.depth, alone.depth) << players << " players, " << threads << " threads";
            EXPECT_EQ(shared.score, alone.score) << players << " players, " << threads << " threads";
        }
    }
}

TEST(Hint, IsLevelThreesMove) {
    Game game;
    DrawPosition(game, kBlackThreatens);
    EXPECT_EQ(HintMove(game, kNever), ChooseMove(game, kHintLevel, kNever).path);
}

}  // namespace
}  // namespace orbellis::ai
