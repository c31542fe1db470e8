// SPDX-License-Identifier: GPL-3.0-or-later
// One whole run through the ten windows, as a player makes it: the start chain, a game with an
// ejection, an undo and the aids, the whole demonstration, the whole tutorial, and quit. Under the
// sanitizers this run is also the leak check: every window and control is released at exit.
#include <gtest/gtest.h>

#include <QApplication>

#include "board/planet_colours.h"
#include "rules/move_step.h"
#include "scripted/demo_script.h"
#include "scripted/tutorial_pages.h"
#include "tests/app/program_run.h"
#include "tests/support/ui_script.h"

namespace orbellis::testing {
namespace {

class WholeSession : public ::testing::Test, protected ProgramRun {
protected:
    // A step that ends the run at its first fatal failure, so that nothing waits for the watchdog.
    std::function<void()> Step(std::function<void()> body) {
        return [this, body = std::move(body)] {
            body();
            if (HasFatalFailure()) {
                system.RequestQuit();
            }
        };
    }

    void Press(Form& window, QPoint where, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        ASSERT_EQ(system.Top(), &window) << window.windowTitle().toStdString();
        PressAt(&window, where, button, modifiers);
    }

    BoardWindow& board() { return windows.board; }
    Game& game() { return board().GetGame(); }
    void PressPlanet(int colour, int index, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Press(board(), CentreIn(&board(), TestAccess::PlanetCircle(board(), colour, index)), Qt::LeftButton,
              modifiers);
    }
    void PressPoint(Point p) {
        Press(board(),
              CentreIn(&board(), TestAccess::PointCircle(board(), (p.col - 1) * kBoardSize + p.row)));
    }
    QString BoardMessage() { return TestAccess::Messages(board()).Text(); }

    // Plays the demonstration's moves on the board until one of them has ejected a planet, then
    // takes that move back with the cancel ball and plays it again.
    void PlayUntilAnEjectionAndUndoIt() {
        for (int k = 1; k <= kDemoMoveCount; ++k) {
            const std::string_view path = DemoScriptEntry(k);
            SCOPED_TRACE("move " + std::to_string(k));
            const MoveStep first = *FirstStep(path, {});
            const MoveStep last = *LastStep(path, {});
            const PlanetPoints before = game().GetBoard().Points();
            for (int attempt = 0; attempt < (last.Ejects() ? 2 : 1); ++attempt) {
                PressPlanet(first.MoverColour, first.MoverIndex);
                PressPoint(StepArrival(last));
                if (TestAccess::Controller(board()).SelectionState() == TurnController::kEjectionChoice) {
                    PressPoint(StepLanding(last));
                }
                ASSERT_EQ(TestAccess::Controller(board()).LastMove(), path);
                ASSERT_EQ(game().GetBoard().PlanetPoint(first.MoverColour, first.MoverIndex),
                          StepArrival(last));
                if (last.Ejects()) {
                    ASSERT_EQ(game().GetBoard().PlanetPoint(last.EjectedColour, last.EjectedIndex),
                              StepLanding(last));
                }
                if (attempt == 0 && last.Ejects()) {
                    Press(board(), Centre(BoardWindow::kCancelZone));
                    for (int colour = 1; colour <= kColourCount; ++colour) {
                        for (int index = 1; index <= kMaxPlanets; ++index) {
                            ASSERT_EQ(game().GetBoard().PlanetPoint(colour, index), before[colour][index])
                                << colour << "/" << index << " after the undo";
                        }
                    }
                    ASSERT_EQ(game().CurrentPlayer(), first.MoverColour);
                }
            }
            if (last.Ejects()) {
                return;
            }
        }
        FAIL() << "no move of the demonstration ejects a planet";
    }

    // Circles of the board painted in an aid's colour.
    int Marked(QColor mark) {
        int marked = 0;
        for (int colour = 1; colour <= kColourCount; ++colour) {
            for (int index = 1; index <= kMaxPlanets; ++index) {
                const CircleShape* circle = TestAccess::PlanetCircle(board(), colour, index);
                marked += circle->isVisible() && circle->FillSolid() && circle->FillColour() == mark ? 1 : 0;
            }
        }
        for (int k = 1; k <= kPointCircleCount; ++k) {
            const CircleShape* circle = TestAccess::PointCircle(board(), k);
            marked += circle->FillSolid() && circle->FillColour() == mark ? 1 : 0;
        }
        return marked;
    }

    // Both aids, by Shift and Ctrl on the selecting press and by their balls: each one flashes its
    // circles three times and leaves the board as it was.
    void UseTheAids() {
        const int player = game().CurrentPlayer();
        struct Aid {
            Qt::KeyboardModifiers modifiers;
            std::optional<HotZone> zone;
            QColor mark;
        };
        const Aid aids[] = {{Qt::ShiftModifier, {}, kCentreGreen},
                            {Qt::ControlModifier, {}, kDestinationPurple},
                            {Qt::NoModifier, BoardWindow::kCentresZone, kCentreGreen},
                            {Qt::NoModifier, BoardWindow::kDestinationsZone, kDestinationPurple}};
        for (const Aid& aid : aids) {
            int flashes = 0;
            bool lit = false;
            clock.onWait = [&](std::int64_t) {
                const bool now = Marked(aid.mark) > 0;
                flashes += now && !lit ? 1 : 0;
                lit = now;
            };
            // The first planet of the player that has somewhere to go.
            for (int index = 1; index <= 7; ++index) {
                PressPlanet(player, index, aid.modifiers);
                if (TestAccess::Controller(board()).SelectionState() == TurnController::kPlanetSelected) {
                    if (aid.zone) {
                        Press(board(), Centre(*aid.zone));
                    }
                    clock.onWait = nullptr;
                    EXPECT_EQ(flashes, 3);
                    EXPECT_EQ(Marked(aid.mark), 0);
                    PressPlanet(player, index);
                    break;
                }
            }
            clock.onWait = nullptr;
            ASSERT_EQ(TestAccess::Controller(board()).SelectionState(), TurnController::kNothingSelected);
            ASSERT_EQ(flashes, 3);
        }
    }
};

TEST_F(WholeSession, StartChainGameDemonstrationTutorialAndQuitLeaveNothingBehind) {
    int demoMovesSeen = 0;
    int tutorialPagesSeen = 0;
    UiScript script(system);
    script.Then(Step([&] {
              Press(windows.pictureBox, {320, 240});
          }))
        .Then(Step([&] { Press(windows.languageWindow, Centre(kFrenchFlag)); }))
        .Then(Step([&] {
            ASSERT_TRUE(settings.french);
            Press(windows.mainMenu, Centre(kMenuOptions));
        }))
        .Then(Step([&] {
            // Three players shown, then back to two for the game.
            Press(windows.gameOptions, kOptionsUp);
            ASSERT_EQ(settings.playerCount, 3);
            Press(windows.gameOptions, kOptionsDown);
            ASSERT_EQ(settings.playerCount, 2);
            Press(windows.gameOptions, Centre(kOptionsGo));
        }))
        .Then(Step([&] {
            ASSERT_TRUE(game().IsConsistent());
            PlayUntilAnEjectionAndUndoIt();
            UseTheAids();
            ASSERT_TRUE(game().IsConsistent());
            Press(board(), Centre(BoardWindow::kQuitZone));
        }))
        .Then(Step([&] { Press(windows.gameOptions, Centre(kOptionsBack)); }))
        .Then(Step([&] { Press(windows.mainMenu, Centre(kMenuDemonstration)); }))
        .Then(Step([&] {
            for (int k = 1; k <= kDemoMoveCount; ++k) {
                Press(windows.demo, Centre(kDemoNext));
                demoMovesSeen = windows.demo.DemoMoveNumber();
            }
            Press(windows.demo, Centre(kScriptedQuit));
        }))
        .Then(Step([&] { Press(windows.mainMenu, Centre(kMenuTutorial)); }))
        .Then(Step([&] {
            for (int page = 1; page <= kTutorialPageCount; ++page) {
                Press(windows.tutorial, Centre(kTutorialNext));
                tutorialPagesSeen = windows.tutorial.TutorialPage();
            }
            Press(windows.tutorial, Centre(kScriptedQuit));
        }))
        .Then(Step([&] { Press(windows.mainMenu, Centre(kMenuEnd)); }))
        .Then(Step([&] { Press(windows.endMenu, Centre(kEndQuit)); }));

    int status = -1;
    script.Run([&] { status = program.RunSession(); }, 300000);

    EXPECT_FALSE(script.TimedOut());
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(status, 0);
    EXPECT_EQ(demoMovesSeen, kDemoMoveCount);
    EXPECT_EQ(tutorialPagesSeen, kTutorialPageCount);
    ExpectEndedCleanly(system, warnings);
}

}  // namespace
}  // namespace orbellis::testing
