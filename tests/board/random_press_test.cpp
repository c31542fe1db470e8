// SPDX-License-Identifier: GPL-3.0-or-later
// Players press anything, with any button, Shift and Ctrl, in any order: the board stays whole.
#include <gtest/gtest.h>

#include <random>

#include "tests/board/board_test_fixture.h"

namespace orbellis::testing {
namespace {

// Drives the board window with a repeatable stream of random presses, in one game each for two,
// three and four players. Every round draws a button, modifiers and a place, presses there, then
// compares the rules' board with the circles on the window before the next draw. Some draws follow
// the moves the game lists for the selected planet, so that play advances among the stray presses.
// Presses that change the last move are tallied as moves or undos, and a run that hardly played
// fails at the end.
class RandomPresses : public BoardWindowTest {
protected:
    // No two visible planets on one point, none lost, none between points, circles where the rules see them.
    void ExpectBoardWhole(int players, int press) {
        // Two players have 7 planets each, three or four have 6, so 14, 18 or 24 planets must be
        // found.
        const int planets = players == 2 ? 7 : 6;
        // Rows and columns count from 1, hence the extra row and column; index 0 stays unused.
        bool taken[kBoardSize + 1][kBoardSize + 1] = {};
        int visible = 0;
        const Board& b = game().GetBoard();
        for (int colour = 1; colour <= players; ++colour) {
            for (int index = 1; index <= planets; ++index) {
                ASSERT_TRUE(b.IsOnBoard(colour, index))
                    << "press " << press << ": planet " << colour << "/" << index << " lost";
                ++visible;
                const Point p = b.PlanetPoint(colour, index);
                // Must come before the lookup in taken: a failed ASSERT returns from this method,
                // so a point off the board never indexes the array.
                ASSERT_TRUE(p.row >= 1 && p.row <= kBoardSize && p.col >= 1 && p.col <= kBoardSize)
                    << "press " << press << ": off the board";
                ASSERT_FALSE(taken[p.row][p.col])
                    << "press " << press << ": two planets on " << p.row << "," << p.col;
                taken[p.row][p.col] = true;
                // The column gives x and the row gives y.
                ASSERT_EQ(TestAccess::PlanetCircle(*board, colour, index)->pos(),
                          QPoint(PointToPixel(p.col), PointToPixel(p.row)))
                    << "press " << press << ": between points";
                ASSERT_TRUE(TestAccess::PlanetCircle(*board, colour, index)->isVisible());
            }
        }
        ASSERT_EQ(visible, players * planets);
        ASSERT_TRUE(game().IsConsistent());
    }
};

TEST_F(RandomPresses, ThousandsOfRandomPressesLeaveEveryPlanetOnItsOwnPoint) {
    constexpr int kPressesPerGame = 1200;
    for (int players : {2, 3, 4}) {
        SCOPED_TRACE(players);
        settings.playerCount = players;
        const int planets = players == 2 ? 7 : 6;
        // A fixed seed per player count replays the same draws on every run, so the press number
        // in a failure message can be reached again.
        std::mt19937 random(20240 + players);
        // Gives 0 to n - 1; n must not be 0.
        auto chance = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        int moves = 0;
        int undos = 0;
        Play([&] {
            const std::array<Qt::MouseButton, 3> buttons{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
            // The quit zone is left out, since the board must still be open after each press.
            const std::array<HotZone, 3> zones{BoardWindow::kCancelZone, BoardWindow::kDestinationsZone,
                                               BoardWindow::kCentresZone};
            for (int press = 0; press < kPressesPerGame; ++press) {
                const Qt::MouseButton button = buttons[chance(3)];
                Qt::KeyboardModifiers modifiers;
                if (chance(8) == 0) {
                    modifiers |= Qt::ShiftModifier;
                }
                if (chance(8) == 0) {
                    modifiers |= Qt::ControlModifier;
                }
                // A copy taken before the press, to be compared with the last move after it.
                const std::string lastMove = controller().LastMove();
                const int kind = chance(100);
                const auto& candidates = game().Moves(game().CurrentPlayer(), controller().SelectedIndex());
                QPoint where;
                // With nothing selected or no candidate, a kind below 30 falls through to the next
                // branch, so half of such presses go to the current player's own planets.
                if (kind < 30 && controller().SelectionState() != TurnController::kNothingSelected &&
                    !candidates.empty()) {
                    // A player who knows the rules: a destination of the selected planet, or a landing point.
                    const MoveStep last =
                        *LastStep(candidates[chance(static_cast<int>(candidates.size()))], {});
                    // While a landing is being chosen, about half of the draws for an ejecting
                    // move press its landing point; the others press the arrival point.
                    const bool landing = controller().SelectionState() == TurnController::kEjectionChoice &&
                                         last.Ejects() && chance(2) == 0;
                    // Point circles are numbered down each column from 1: row 4, column 6 is 5 *
                    // kBoardSize + 4.
                    const Point p = landing ? StepLanding(last) : StepArrival(last);
                    where = CentreOf(TestAccess::PointCircle(*board, (p.col - 1) * kBoardSize + p.row));
                } else if (kind < 50) {
                    // One of the planets of the player whose turn it is.
                    where = CentreOf(
                        TestAccess::PlanetCircle(*board, game().CurrentPlayer(), 1 + chance(planets)));
                } else if (kind < 78) {
                    where = CentreOf(TestAccess::PointCircle(*board, 1 + chance(kPointCircleCount)));
                } else if (kind < 88) {
                    where =
                        CentreOf(TestAccess::PlanetCircle(*board, 1 + chance(players), 1 + chance(planets)));
                } else if (kind < 96) {
                    // chance(17) gives 0 to 16, so the press falls at most 8 pixels from the
                    // zone's centre on each axis: a centre at 100 gives 92 to 108.
                    const HotZone& zone = zones[chance(3)];
                    where = QPoint(zone.cx - 8 + chance(17), zone.cy - 8 + chance(17));
                } else {
                    // Anywhere on the right of the board, outside the quit zone.
                    where = QPoint(455 + chance(100), chance(400));
                }
                PressAt(board.get(), where, button, modifiers);
                ASSERT_TRUE(board->IsModalOpen()) << "press " << press;
                ExpectBoardWhole(players, press);
                // A failed ASSERT in ExpectBoardWhole leaves only that method, so the loop has to
                // stop here itself.
                if (HasFatalFailure()) {
                    return;
                }
                if (controller().LastMove() != lastMove) {
                    // A last move that became empty counts as an undo, any other change as a move;
                    // a press that leaves it as it was counts as neither.
                    ++(controller().LastMove().empty() ? undos : moves);
                }
            }
        });
        // The presses played real games.
        EXPECT_GT(moves, 100);
        EXPECT_GT(undos, 10);
        EXPECT_TRUE(warnings.empty());
    }
}

}  // namespace
}  // namespace orbellis::testing
