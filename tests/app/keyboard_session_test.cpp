// SPDX-License-Identifier: GPL-3.0-or-later
// One whole run with the keyboard alone: the start chain, the whole tutorial, the whole demonstration, the
// options, the demonstration's game played on the board to White's victory with an undo on the way, and
// out through the menus to the end.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>

#include "rules/move_step.h"
#include "rules/position.h"
#include "scripted/demo_script.h"
#include "scripted/tutorial_pages.h"
#include "tests/app/program_run.h"
#include "tests/support/ui_script.h"

namespace orbellis::testing {
namespace {

// Plays one session by sending keys to the window on top, while UiScript runs the steps in order
// inside the blocking RunSession call. Step wraps each stage, Key checks which window is on top
// before it presses, and PressWithKeys turns a board point into arrows and Enter.
// PlayTheDemonstrationGame feeds the demonstration's own move texts through it, so the board must
// arrive at the same winner. The steps leave what they saw in local counters, which the test
// compares once the session has returned.
class KeyboardSession : public ::testing::Test, protected ProgramRun {
protected:
    // A step that ends the run at its first fatal failure, so that nothing waits for the watchdog.
    std::function<void()> Step(std::function<void()> body) {
        // The body is moved into the closure because the script runs it after Step has returned. A
        // failed ASSERT only leaves the function it stands in, so the failure is looked up here
        // and turned into a quit.
        return [this, body = std::move(body)] {
            body();
            if (HasFatalFailure()) {
                system.RequestQuit();
            }
        };
    }

    void Key(Form& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // A failure here returns from Key alone; the caller's next lines still run until the step
        // ends.
        ASSERT_EQ(system.Top(), &window) << window.windowTitle().toStdString();
        PressKey(&window, key, modifiers);
    }

    BoardWindow& board() { return windows.board; }
    Game& game() { return board().GetGame(); }

    // The ring brought onto a point by the arrows, then pressed there with Enter.
    void PressWithKeys(Point target) {
        // The loop below dereferences the ring's point, so an arrow is sent first when there is no
        // ring yet.
        if (!TestAccess::RingPoint(board())) {
            Key(board(), Qt::Key_Up);
        }
        // Rows are settled before columns: from row 3, column 5 to row 5, column 4 the keys are
        // Down, Down, Left. The guard ends the loop if the ring never gets there, and the
        // assertion after it then fails.
        for (int guard = 0; guard < 2 * kBoardSize && TestAccess::RingPoint(board()) != target; ++guard) {
            const Point at = *TestAccess::RingPoint(board());
            Key(board(), at.row < target.row   ? Qt::Key_Down
                         : at.row > target.row ? Qt::Key_Up
                         : at.col < target.col ? Qt::Key_Right
                                               : Qt::Key_Left);
        }
        ASSERT_EQ(TestAccess::RingPoint(board()), target);
        Key(board(), Qt::Key_Return);
    }

    // Every move of the demonstration, by keys; the first that ejects a planet is taken back with Ctrl+Z and
    // played again.
    void PlayTheDemonstrationGame() {
        bool undone = false;
        for (int k = 1; k <= kDemoMoveCount; ++k) {
            const std::string_view path = DemoScriptEntry(k);
            SCOPED_TRACE("move " + std::to_string(k) + " " + std::string(path));
            // A path can hold several steps: the first names the planet that moves, the last gives
            // its arrival and any ejection.
            const MoveStep first = *FirstStep(path, {});
            const MoveStep last = *LastStep(path, {});
            const std::string before = WritePosition(game().GetPosition());
            // Two attempts are made for the first ejecting move alone: attempt 0 is undone,
            // attempt 1 stays on the board. Once undone is set, later ejecting moves get one.
            const int attempts = last.Ejects() && !undone ? 2 : 1;
            for (int attempt = 0; attempt < attempts; ++attempt) {
                // The planet's point is read from the board at each attempt, so it follows the
                // moves played so far.
                PressWithKeys(game().GetBoard().PlanetPoint(first.MoverColour, first.MoverIndex));
                PressWithKeys(StepArrival(last));
                // A third press is needed only while the controller still waits for the landing
                // point of the ejected planet.
                if (TestAccess::Controller(board()).SelectionState() == TurnController::kEjectionChoice) {
                    PressWithKeys(StepLanding(last));
                }
                // Comparing the whole path also catches a different route to the same arrival
                // point.
                ASSERT_EQ(TestAccess::Controller(board()).LastMove(), path);
                if (attempt + 1 < attempts) {
                    Key(board(), Qt::Key_Z, Qt::ControlModifier);
                    ASSERT_EQ(WritePosition(game().GetPosition()), before);
                    undone = true;
                }
            }
        }
        ASSERT_TRUE(undone);
    }
};

TEST_F(KeyboardSession, AWholeRunWithTheKeyboardAlone) {
    int tutorialPagesSeen = 0;
    int demoMovesSeen = 0;
    int winner = 0;
    UiScript script(system);
    script.Then(Step([&] { Key(windows.pictureBox, Qt::Key_A); }))
        .Then(Step([&] { Key(windows.languageWindow, Qt::Key_F); }))
        .Then(Step([&] {
            ASSERT_TRUE(settings.french);
            Key(windows.mainMenu, Qt::Key_R);
        }))
        .Then(Step([&] {
            // One press more than there are pages leads past the last one to the closing text; the
            // maximum keeps the highest page seen on the way.
            for (int page = 1; page <= kTutorialPageCount + 1; ++page) {
                Key(windows.tutorial, Qt::Key_Right);
                tutorialPagesSeen = std::max(tutorialPagesSeen, windows.tutorial.TutorialPage());
            }
            EXPECT_EQ(windows.tutorial.Messages().Text(),
                      QStringLiteral("Fin des règles : amusez vous bien !"));
            Key(windows.tutorial, Qt::Key_Escape);
        }))
        .Then(Step([&] { Key(windows.mainMenu, Qt::Key_D); }))
        .Then(Step([&] {
            for (int k = 1; k <= kDemoMoveCount + 1; ++k) {
                Key(windows.demo, Qt::Key_Right);
                demoMovesSeen = std::max(demoMovesSeen, windows.demo.DemoMoveNumber());
            }
            EXPECT_EQ(windows.demo.Messages().Text(),
                      QStringLiteral("Fin de la démo : les Blancs ont gagné !!!"));
            Key(windows.demo, Qt::Key_Escape);
        }))
        .Then(Step([&] { Key(windows.mainMenu, Qt::Key_J); }))
        .Then(Step([&] {
            // Up then Down tries both counts and ends on 2, the number of sides in the
            // demonstration's game.
            Key(windows.gameOptions, Qt::Key_Up);
            ASSERT_EQ(settings.playerCount, 3);
            Key(windows.gameOptions, Qt::Key_Down);
            ASSERT_EQ(settings.playerCount, 2);
            Key(windows.gameOptions, Qt::Key_Return);
        }))
        .Then(Step([&] {
            PlayTheDemonstrationGame();
            // The winner is read while the board is still open, before the two Escapes leave it.
            winner = game().Winner();
            EXPECT_EQ(TestAccess::Messages(board()).Text(),
                      QStringLiteral("Bravo joueur blanc vous avez gagné !!!\r\n\r\ncliquez sur Quitter"));
            Key(board(), Qt::Key_Escape);
            EXPECT_EQ(TestAccess::Messages(board()).Text(),
                      QStringLiteral("Appuyez encore sur Échap pour quitter la partie"));
            Key(board(), Qt::Key_Escape);
        }))
        .Then(Step([&] { Key(windows.gameOptions, Qt::Key_Escape); }))
        .Then(Step([&] { Key(windows.mainMenu, Qt::Key_Escape); }))
        .Then(Step([&] { Key(windows.endMenu, Qt::Key_Return); }));

    // The start value differs from 0, so a session that never gives its status fails the check
    // below.
    int status = -1;
    script.Run([&] { status = program.RunSession(); }, 300000);

    EXPECT_FALSE(script.TimedOut());
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(status, 0);
    EXPECT_EQ(tutorialPagesSeen, kTutorialPageCount);
    EXPECT_EQ(demoMovesSeen, kDemoMoveCount);
    EXPECT_EQ(winner, kWhite);
    ExpectEndedCleanly(system, warnings);
}

}  // namespace
}  // namespace orbellis::testing
