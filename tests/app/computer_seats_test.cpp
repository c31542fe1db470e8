// SPDX-License-Identifier: GPL-3.0-or-later
// A colour given to the computer in the options is played by the game's own computer players.
#include <gtest/gtest.h>

#include "program_run.h"
#include "ui_script.h"

namespace orbellis::testing {
namespace {

TEST(ComputerSeats, TheComputerChosenInTheOptionsAnswersAPersonsMove) {
    ProgramRun session;
    UiScript script(session.system);
    std::string personsMove;
    script.Then([&] {
              PressAt(&session.windows.FBoite, {320, 240});
          })
        .Then([&] { PressAt(&session.windows.FLangue, Centre(kEnglishFlag)); })
        .Then([&] { PressAt(&session.windows.FicheMenu, Centre(kMenuOptions)); })
        .Then([&] {
            // Black: computer, level 1.
            PressAt(&session.windows.FMenuJouer, Centre(TFMenuJouer::SeatZone(2)));
            PressAt(&session.windows.FMenuJouer, Centre(kOptionsGo));
        })
        .Then([&] {
            BoardWindow& board = session.windows.FPlateau;
            EXPECT_FALSE(board.ComputerToMove());
            personsMove = board.GetGame().LegalMoves().front();
            ASSERT_TRUE(board.Controller().PlayPath(personsMove));
        })
        .ThenWaitFor([&] {
            // Black has moved, and the board has drawn it.
            BoardWindow& board = session.windows.FPlateau;
            return board.GetGame().History().size() >= 2 && board.Stage().Shows(board.GetGame().GetBoard());
        })
        .Then([&] {
            BoardWindow& board = session.windows.FPlateau;
            const std::vector<std::string> history = board.GetGame().History();
            ASSERT_EQ(history.size(), 2U);
            EXPECT_EQ(history[0], personsMove);
            // Black's move (its paths start with its colour), and White's turn again.
            EXPECT_EQ(history[1].front(), '2');
            EXPECT_EQ(board.GetGame().CurrentPlayer(), 1);
            EXPECT_FALSE(board.ComputerThinks());
            PressAt(&board, Centre(BoardWindow::kQuitZone));
        })
        .Then([&] { PressAt(&session.windows.FMenuJouer, Centre(kOptionsBack)); })
        .Then([&] { PressAt(&session.windows.FicheMenu, Centre(kMenuEnd)); })
        .Then([&] { PressAt(&session.windows.FMenuFin, Centre(kEndQuit)); });
    script.Run([&] { session.windows.RunSession(); });
    ASSERT_FALSE(script.TimedOut());
    EXPECT_TRUE(session.warnings.empty());
}

}  // namespace
}  // namespace orbellis::testing
