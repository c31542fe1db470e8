// SPDX-License-Identifier: GPL-3.0-or-later
// The demonstration's game between White and Black, played move by move with presses on the board
// window: every scripted move is the move the board plays for those presses, and can be taken back.
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "scripted/demo_script.h"
#include "tests/board/board_test_fixture.h"

namespace orbellis::testing {
namespace {

TEST_F(BoardWindowTest, TheDemonstrationGamePlayedWithPressesEndsWithWhitesVictory) {
    settings.french = true;
    Play([&] {
        for (int k = 1; k <= kDemoMoveCount; ++k) {
            const std::string_view path = DemoScriptEntry(k);
            SCOPED_TRACE("move " + std::to_string(k) + " " + std::string(path));
            const MoveStep first = *FirstStep(path, {});
            const MoveStep last = *LastStep(path, {});
            ASSERT_EQ(game().CurrentPlayer(), first.MoverColour);
            const PlanetPoints before = game().GetBoard().Points();
            for (int attempt = 0; attempt < 2; ++attempt) {
                Move(first.MoverColour, first.MoverIndex, StepArrival(last));
                if (controller().SelectionState() == TurnController::kEjectionChoice) {
                    PressPoint(StepLanding(last));
                }
                ASSERT_EQ(controller().LastMove(), path);
                EXPECT_EQ(PointOf(first.MoverColour, first.MoverIndex), StepArrival(last));
                if (last.Ejects()) {
                    EXPECT_EQ(PointOf(last.EjectedColour, last.EjectedIndex), StepLanding(last));
                }
                ExpectCirclesOnRecords();
                if (attempt == 0) {
                    // Taken back at once, then played again.
                    PressZone(BoardWindow::kCancelZone);
                    ExpectPlacesAsBefore(before);
                    EXPECT_EQ(game().CurrentPlayer(), first.MoverColour);
                }
            }
            if (k < kDemoMoveCount) {
                ExpectMessage(first.MoverColour == kWhite ? kBlackTurn : kWhiteTurn);
            }
        }
        for (int index = 1; index <= 7; ++index) {
            EXPECT_EQ(PointOf(kWhite, index).row, kBoardSize);
        }
        EXPECT_EQ(game().Winner(), kWhite);
        ExpectMessage(kWhiteWon);
        EXPECT_TRUE(warnings.empty());
    });
}

}  // namespace
}  // namespace orbellis::testing
