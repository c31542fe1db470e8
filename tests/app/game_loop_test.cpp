// SPDX-License-Identifier: GPL-3.0-or-later
// The player's loop: choose who plays, play, cancel, finish, then play again or watch the game again. Cancel
// in a game of computers takes back one move and lets them wait; a computer's victory is said as such.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "board/board_messages.h"
#include "session/whole_file.h"
#include "tests/app/program_run.h"
#include "tests/support/ui_script.h"

namespace orbellis::testing {
namespace {

// How many moves the saved game in play holds, from its file.
std::size_t SavedMoves(ProgramRun& run) {
    const std::optional<std::string> text = ReadFileWhole(run.windows.archive.CurrentFile().string()).text;
    const RecordReading reading = ReadRecord(text.value_or(""));
    return reading.record ? reading.record->moves.size() : 999'999;
}

TEST(GameLoop, CancelInAGameOfComputersTakesBackOneMoveAndTheyWait) {
    ProgramRun run;
    BoardWindow& board = run.windows.board;
    board.SetComputerPace(0);
    std::size_t played = 0;
    int polls = 0;
    UiScript script(run.system);
    ToTheOptions(script, run);
    script
        .Then([&] {
            PressAt(&run.windows.gameOptions, Centre(GameOptionsWindow::SeatZone(1)));
            PressAt(&run.windows.gameOptions, Centre(GameOptionsWindow::SeatZone(2)));
            PressAt(&run.windows.gameOptions, Centre(kOptionsGo));
        })
        .ThenWaitFor([&] { return board.GetGame().History().size() >= 6; })
        .Then([&] {
            played = board.GetGame().History().size();
            EXPECT_EQ(SavedMoves(run), played);
            PressAt(&board, Centre(BoardWindow::kCancelZone));
            EXPECT_EQ(board.GetGame().History().size(), played - 1);
            EXPECT_TRUE(board.ComputersWaiting());
            EXPECT_EQ(TestAccess::Messages(board).Text(), board_messages::ComputersWaiting().english);
            EXPECT_EQ(SavedMoves(run), played - 1);
        })
        // Time enough for many moves at this pace: none comes.
        .ThenWaitFor([&] { return ++polls > 100; })
        .Then([&] {
            EXPECT_EQ(board.GetGame().History().size(), played - 1);
            EXPECT_FALSE(board.ComputerThinks());
            // Ctrl+Z takes one more back, never the whole game.
            PressKey(&board, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(board.GetGame().History().size(), played - 2);
            EXPECT_EQ(SavedMoves(run), played - 2);
            PressKey(&board, Qt::Key_Return);
            EXPECT_FALSE(board.ComputersWaiting());
        })
        .ThenWaitFor([&] { return board.GetGame().History().size() >= played; })
        .Then([&] {
            EXPECT_GE(SavedMoves(run), played);
            // Cancel again, then a press on the board lets them go on.
            PressAt(&board, Centre(BoardWindow::kCancelZone));
            ASSERT_TRUE(board.ComputersWaiting());
            PressAt(&board, CentreIn(&board, TestAccess::PlanetCircle(board, kWhite, 1)));
            EXPECT_FALSE(board.ComputersWaiting());
            PressAt(&board, Centre(BoardWindow::kQuitZone));
        });
    OutOfTheProgram(script, run);
    script.Run([&] { run.program.RunSession(); });
    ASSERT_FALSE(script.TimedOut());
    EXPECT_TRUE(run.warnings.empty());
}

TEST(GameLoop, AComputersVictoryIsSaidAsSuchThenTheGameIsWatchedAndPlayedAgain) {
    // White, the computer at level 1, wins with its next move.
    const Position start =
        ReadPosition("2 1 11@81 12@82 13@83 14@84 15@85 16@86 17@78 21@88").position.value();
    Game game;
    ASSERT_EQ(game.SetPosition(start), "");
    ProgramRun run;
    ASSERT_EQ(SaveRecordFile(
                  run.windows.archive.CurrentFile().string(),
                  RecordOf(game, start, {Seat::Computer(1), Seat::Person()}, "en", "2026-12-17T10:00:00Z")),
              "");
    BoardWindow& board = run.windows.board;
    board.SetComputerPace(0);
    UiScript script(run.system);
    ToTheOptions(script, run);
    script.Then([&] { PressKey(&run.windows.gameOptions, Qt::Key_R); })
        .ThenWaitFor([&] { return board.GetGame().Winner() != 0; })
        .Then([&] {
            EXPECT_EQ(TestAccess::Messages(board).Text(), QStringLiteral("White (computer 1) has won."));
            EXPECT_TRUE(board.OffersWhatNext());
            EXPECT_FALSE(TestAccess::Layout(board, 2).isVisible());
            EXPECT_EQ(run.windows.archive.FinishedGames().size(), 1u);
            PressAt(&board, Centre(BoardWindow::kWatchAgainZone));
        })
        .Then([&] {
            // The viewer opens on this game: who played, who won, and its start, one move to go.
            EXPECT_EQ(run.system.Top(), &run.windows.demo);
            const QChar glue(0x00A0);
            EXPECT_EQ(run.windows.demo.Messages().Text(),
                      QStringLiteral("White:") + glue + QStringLiteral("computer") + glue +
                          QStringLiteral("1, Black:") + glue + QStringLiteral("you\r\nWhite won\r\nmove") +
                          glue + QStringLiteral("0") + glue + QStringLiteral("/") + glue +
                          QStringLiteral("1"));
            PressAt(&run.windows.demo, Centre(kScriptedQuit));
        })
        .Then([&] {
            EXPECT_EQ(run.system.Top(), &board);
            EXPECT_EQ(board.GetGame().History().size(), 1u);
            EXPECT_TRUE(board.OffersWhatNext());
            PressKey(&board, Qt::Key_P);
        })
        .ThenWaitFor([&] { return !board.ComputerThinks() && board.GetGame().History().size() == 1; })
        .Then([&] {
            // A new game from the start, with the same seats.
            EXPECT_EQ(board.GetGame().Winner(), 0);
            EXPECT_EQ(board.Record().seats, (std::vector<Seat>{Seat::Computer(1), Seat::Person()}));
            Game fresh;
            fresh.Start(2);
            EXPECT_EQ(board.Record().start, fresh.GetPosition());
            EXPECT_FALSE(board.OffersWhatNext());
            EXPECT_TRUE(TestAccess::Layout(board, 2).isVisible());
            PressAt(&board, Centre(BoardWindow::kQuitZone));
        });
    OutOfTheProgram(script, run);
    script.Run([&] { run.program.RunSession(); });
    ASSERT_FALSE(script.TimedOut());
    EXPECT_TRUE(run.warnings.empty());
}

// A saved game whose position leaves the turn with a colour that cannot move: resumed, the turn has passed
// on, and the board never waits for a move that cannot come. One where nobody can move is over: not offered.
TEST(GameLoop, AResumedPositionNeverWaitsForAColourThatCannotMove) {
    for (const bool drawn : {false, true}) {
        SCOPED_TRACE(drawn ? "nobody can move" : "Black, a computer, to move with no planet");
        ProgramRun run;
        const std::filesystem::path file = run.windows.archive.CurrentFile();
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "Orbellis game record 1\nplayers: 2\nseats: person, computer 3\nlanguage: en\n"
                               "started: 2026-12-17T10:00:00Z\nstart: "
                            << (drawn ? "2 2 11@11 21@55" : "2 2 11@12 12@13 13@14 14@15 15@16 16@17 17@18")
                            << "\nresult: " << (drawn ? "draw" : "unfinished") << "\nmoves: 0\n";
        BoardWindow& board = run.windows.board;
        UiScript script(run.system);
        ToTheOptions(script, run);
        script
            .Then([&] {
                EXPECT_EQ(run.windows.gameOptions.SavedGame().has_value(), !drawn);
                PressKey(&run.windows.gameOptions, Qt::Key_R);
            })
            .Then([&] {
                if (drawn) {
                    EXPECT_EQ(run.system.Top(), &run.windows.gameOptions);
                    return;
                }
                ASSERT_EQ(run.system.Top(), &board);
                EXPECT_EQ(board.GetGame().CurrentPlayer(), kWhite);
                EXPECT_FALSE(board.ComputerThinks());
                EXPECT_EQ(TestAccess::Messages(board).Text(), board_messages::TurnPrompt(kWhite).english);
                PressAt(&board, Centre(BoardWindow::kQuitZone));
            });
        OutOfTheProgram(script, run);
        script.Run([&] { run.program.RunSession(); });
        ASSERT_FALSE(script.TimedOut());
    }
}

}  // namespace
}  // namespace orbellis::testing
