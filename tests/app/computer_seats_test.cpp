// SPDX-License-Identifier: GPL-3.0-or-later
// A colour given to the computer in the options is played by the game's own computer players.
#include <gtest/gtest.h>

#include "tests/app/program_run.h"
#include "tests/support/ui_script.h"

namespace orbellis::testing {
namespace {

TEST(ComputerSeats, TheComputerChosenInTheOptionsAnswersAPersonsMove) {
    ProgramRun session;
    UiScript script(session.system);
    std::string personsMove;
    script.Then([&] {
              PressAt(&session.windows.pictureBox, {320, 240});
          })
        .Then([&] { PressAt(&session.windows.languageWindow, Centre(kEnglishFlag)); })
        .Then([&] { PressAt(&session.windows.mainMenu, Centre(kMenuOptions)); })
        .Then([&] {
            // Black: computer, level 1.
            PressAt(&session.windows.gameOptions, Centre(GameOptionsWindow::SeatZone(2)));
            PressAt(&session.windows.gameOptions, Centre(kOptionsGo));
        })
        .Then([&] {
            BoardWindow& board = session.windows.board;
            EXPECT_FALSE(board.ComputerToMove());
            personsMove = board.GetGame().LegalMoves().front();
            ASSERT_TRUE(TestAccess::PlayPath(board, personsMove));
        })
        .ThenWaitFor([&] {
            // Black has moved, and the board has drawn it.
            BoardWindow& board = session.windows.board;
            return board.GetGame().History().size() >= 2 &&
                   TestAccess::Stage(board).Shows(board.GetGame().GetBoard());
        })
        .Then([&] {
            BoardWindow& board = session.windows.board;
            const std::vector<std::string> history = board.GetGame().History();
            ASSERT_EQ(history.size(), 2U);
            EXPECT_EQ(history[0], personsMove);
            // Black's move (its paths start with its colour), and White's turn again.
            EXPECT_EQ(history[1].front(), '2');
            EXPECT_EQ(board.GetGame().CurrentPlayer(), 1);
            EXPECT_FALSE(board.ComputerThinks());
            PressAt(&board, Centre(BoardWindow::kQuitZone));
        })
        .Then([&] { PressAt(&session.windows.gameOptions, Centre(kOptionsBack)); })
        .Then([&] { PressAt(&session.windows.mainMenu, Centre(kMenuEnd)); })
        .Then([&] { PressAt(&session.windows.endMenu, Centre(kEndQuit)); });
    script.Run([&] { session.program.RunSession(); });
    ASSERT_FALSE(script.TimedOut());
    EXPECT_TRUE(session.warnings.empty());
}

}  // namespace
}  // namespace orbellis::testing
