// SPDX-License-Identifier: GPL-3.0-or-later
// The archive keeps every game: two programs on one folder never mix their games, finished games make room
// only among themselves, a save cut by a kill is finished at the next start, and nothing is written that
// cannot be read back.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "scripted/demo_script.h"
#include "session/game_archive.h"
#include "session/game_record.h"
#include "session/game_session.h"
#include "session/whole_file.h"

namespace orbellis {
namespace {

namespace fs = std::filesystem;

GameRecord RecordOfMoves(int moves, const std::string& started = "2026-12-17T07:31:05Z") {
    Game game;
    game.Start(2);
    const Position start = game.GetPosition();
    for (int k = 1; k <= moves; ++k) {
        EXPECT_TRUE(game.Play(DemoScriptEntry(k)).played) << k;
    }
    return RecordOf(game, start, {Seat::Person(), Seat::Computer(2)}, "en", started);
}

// The number of a program that has ended: what a killed program leaves in the names of its partial files.
pid_t EndedProgram() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

class Archive : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("orbellis-archive-test-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string Text(const fs::path& file) { return ReadFileWhole(file.string()).text.value_or("<none>"); }
    fs::path folder;
};

TEST_F(Archive, ASecondProgramNeitherResumesNorSavesTheGameInPlay) {
    auto first = std::make_unique<GameArchive>(folder);
    ASSERT_EQ(first->SaveCurrent(RecordOfMoves(4)), "");
    const std::string saved = Text(first->CurrentFile());

    GameArchive second(folder);
    EXPECT_FALSE(second.LoadCurrent());
    EXPECT_TRUE(second.TakenByAnother());
    EXPECT_NE(second.SaveCurrent(RecordOfMoves(6)), "");
    EXPECT_EQ(Text(first->CurrentFile()), saved);
    // Its session says so instead of saving, and still keeps its finished game under a name of its own.
    GameSession session({Seat::Person(), Seat::Person()}, "en", &second, {});
    EXPECT_FALSE(session.Saves());
    for (int k = 1; k <= kDemoMoveCount; ++k) {
        ASSERT_TRUE(session.GetGame().Play(DemoScriptEntry(k)).played);
        EXPECT_EQ(session.Changed().saving, GameSession::Saving::KeptByAnother);
    }
    ASSERT_TRUE(session.Ended());
    EXPECT_EQ(second.FinishedGames().size(), 1u);
    EXPECT_EQ(Text(first->CurrentFile()), saved);

    // The first one gone, the second still keeps out of the game in play: it started its games without it.
    first.reset();
    EXPECT_NE(second.SaveCurrent(RecordOfMoves(6)), "");
    EXPECT_EQ(Text(folder / "current.orbellis"), saved);
    // A program started later takes it over.
    GameArchive third(folder);
    const std::optional<RecordReading> resumed = third.LoadCurrent();
    ASSERT_TRUE(resumed);
    EXPECT_EQ(resumed->record->moves.size(), 4u);
    EXPECT_TRUE(third.CurrentUnchanged());
    ASSERT_EQ(third.SaveCurrent(RecordOfMoves(5)), "");
    EXPECT_FALSE(third.CurrentUnchanged());
}

TEST_F(Archive, AFolderThatCannotBeMadeIsAFailedSaveTriedAgainLater) {
    const fs::path blocked = folder / "not-a-folder";
    std::ofstream(blocked) << "a file";
    GameArchive archive(blocked / "orbellis");
    EXPECT_EQ(archive.SaveCurrent(RecordOfMoves(2)).rfind("cannot create ", 0), 0u);
    EXPECT_FALSE(archive.TakenByAnother());
    fs::remove(blocked);
    EXPECT_EQ(archive.SaveCurrent(RecordOfMoves(2)), "");
    EXPECT_TRUE(archive.HoldsCurrent());
}

TEST_F(Archive, FinishedGamesMakeRoomOnlyAmongThoseTheGameWrote) {
    GameArchive archive(folder);
    const fs::path games = archive.FinishedFolder();
    fs::create_directories(games);
    // A clock once set forward: fifty games that seem to come from 2030.
    const GameRecord won = RecordOfMoves(kDemoMoveCount);
    for (int k = 0; k < static_cast<int>(GameArchive::kFinishedGamesKept); ++k) {
        GameRecord later = won;
        later.started = UniversalTime(1'900'000'000 + 60LL * k);
        ASSERT_EQ(archive.KeepFinished(later), "");
    }
    for (const char* foreign : {"0000-old-copy.orbellis", "zz-my-favourite.orbellis", "notes.txt"}) {
        std::ofstream(games / foreign) << "the player's own";
    }
    GameRecord now = won;
    now.started = "2026-12-17T07:31:05Z";
    ASSERT_EQ(archive.KeepFinished(now), "");
    const std::set<std::string> names = NamesIn(games);
    EXPECT_TRUE(names.count("2026-12-17T07-31-05Z.orbellis"));
    for (const char* foreign : {"0000-old-copy.orbellis", "zz-my-favourite.orbellis", "notes.txt"}) {
        EXPECT_EQ(Text(games / foreign), "the player's own") << foreign;
    }
    // The oldest that the game wrote made room: 50 of its own, the new one among them.
    std::string oldest = UniversalTime(1'900'000'000);
    std::replace(oldest.begin(), oldest.end(), ':', '-');
    EXPECT_FALSE(names.count(oldest + ".orbellis"));
    EXPECT_EQ(names.size(), GameArchive::kFinishedGamesKept + 3);
}

TEST_F(Archive, ASaveCutByAKillIsFinishedAtTheNextStart) {
    const std::string dead = std::to_string(EndedProgram());
    const std::string whole = WriteRecord(RecordOfMoves(6));
    // The first save of a game: only the partial file holds it.
    std::ofstream(folder / ("current.orbellis.part" + dead)) << whole;
    std::ofstream(folder / ("current.orbellis.part" + dead + "-2")) << whole.substr(0, whole.size() / 2);
    fs::create_directories(folder / "games");
    std::ofstream(folder / "games" / ("2026-12-17T07-31-05Z.orbellis.part" + dead)) << whole;
    std::ofstream(folder / "games" / ("notes.txt.part" + dead)) << "not ours";
    // A partial of a program that runs (this one) may be being written: left alone.
    const std::string running = "current.orbellis.part" + std::to_string(::getpid());
    std::ofstream(folder / running) << "being written";

    GameArchive archive(folder);
    const std::optional<RecordReading> resumed = archive.LoadCurrent();
    ASSERT_TRUE(resumed);
    EXPECT_EQ(resumed->record->moves.size(), 6u);
    EXPECT_EQ(NamesIn(folder), (std::set<std::string>{"current.orbellis", "current.lock", "games", running}));
    EXPECT_EQ(NamesIn(folder / "games"),
              (std::set<std::string>{"2026-12-17T07-31-05Z.orbellis", "notes.txt.part" + dead}));
}

TEST_F(Archive, OnlyARegularFileIsEverSavedOver) {
    GameArchive archive(folder);
    ASSERT_EQ(::mkfifo(archive.CurrentFile().c_str(), 0600), 0);
    EXPECT_NE(archive.SaveCurrent(RecordOfMoves(2)).find("not a regular file"), std::string::npos);
    EXPECT_TRUE(fs::is_fifo(archive.CurrentFile()));
}

TEST(RecordLimits, WhatTheGameCannotReadBackItDoesNotWrite) {
    const fs::path file = fs::temp_directory_path() / ("orbellis-limit-" + std::to_string(::getpid()));
    GameRecord record = RecordOfMoves(0);
    // More moves than a record holds, and fewer moves that make too many bytes: neither is written.
    record.moves.assign(static_cast<std::size_t>(kMostRecordMoves) + 1, "121314200");
    EXPECT_NE(RecordFileTextOf(record).error, "");
    EXPECT_NE(SaveRecordFile(file.string(), record), "");
    record.moves.assign(kMostRecordBytes / 36 + 1, std::string(36, '1'));
    EXPECT_NE(RecordFileTextOf(record).error, "");
    EXPECT_NE(SaveRecordFile(file.string(), record), "");
    EXPECT_FALSE(fs::exists(file));
}

TEST(WonGame, TakesNoMoveHoweverItWasReached) {
    const GameRecord won = RecordOfMoves(kDemoMoveCount);
    RecordReading reading = ReadRecord(WriteRecord(won));
    ASSERT_TRUE(reading.game);
    Game& game = *reading.game;
    ASSERT_NE(game.Winner(), 0);
    // A path the planets could take if the game went on.
    std::string path;
    for (int index = 1; index <= game.GetBoard().PlanetsPerPlayer() && path.empty(); ++index) {
        const MovePathList& moves = game.ComputeMoves(game.CurrentPlayer(), index);
        if (!moves.empty()) {
            path = moves.front();
        }
    }
    ASSERT_FALSE(path.empty());
    EXPECT_FALSE(game.IsLegal(path));
    EXPECT_TRUE(game.LegalMoves().empty());
    EXPECT_FALSE(game.Play(path).played);
    // And a record that goes on past its victory is refused.
    GameRecord onward = won;
    onward.moves.push_back(path);
    onward.result = RecordResult::Unfinished;
    onward.winner = 0;
    EXPECT_NE(ReadRecord(WriteRecord(onward)).error.find("is not legal"), std::string::npos);
}

}  // namespace
}  // namespace orbellis
