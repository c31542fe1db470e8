// SPDX-License-Identifier: GPL-3.0-or-later
// Only the newest window of the modal chain acts on the player's input, and input that comes while an
// animation runs is handled as soon as it ends.
#include <gtest/gtest.h>

#include <qpa/qwindowsysteminterface.h>
#include <QCoreApplication>
#include <QTest>
#include <QWindow>

#include "rules/move_step.h"
#include "scripted/demo_script.h"
#include "tests/app/program_run.h"
#include "tests/support/ui_script.h"

namespace orbellis::testing {
namespace {

class NewestWindow : public ::testing::Test, protected ProgramRun {
protected:
    BoardWindow& board() { return windows.board; }

    // Plays the demonstration's first move on the board by presses.
    void PlayTheFirstDemoMove() {
        const std::string_view path = DemoScriptEntry(1);
        const MoveStep first = *FirstStep(path, {});
        const MoveStep last = *LastStep(path, {});
        ASSERT_EQ(system.Top(), &board());
        PressAt(&board(),
                CentreIn(&board(), TestAccess::PlanetCircle(board(), first.MoverColour, first.MoverIndex)));
        const Point arrival = StepArrival(last);
        PressAt(&board(), CentreIn(&board(), TestAccess::PointCircle(
                                                 board(), (arrival.col - 1) * kBoardSize + arrival.row)));
        EXPECT_EQ(TestAccess::Controller(board()).LastMove(), path);
    }
};

// Only the page on top takes input: during a two-player game, presses and keys on the pages beneath (the
// options' arrows, the main menu's demonstration ball) and a close request on one of them change nothing.
TEST_F(NewestWindow, PressesAndCloseRequestsOnWindowsBeneathTheGameChangeNothing) {
    UiScript script(system);
    script.Then([&] {
              PressAt(&windows.pictureBox, {320, 240});
          })
        .Then([&] { PressAt(&windows.languageWindow, Centre(kEnglishFlag)); })
        .Then([&] { PressAt(&windows.mainMenu, Centre(kMenuOptions)); })
        .Then([&] { PressAt(&windows.gameOptions, Centre(kOptionsGo)); })
        .Then([&] {
            ASSERT_EQ(system.Top(), &board());
            PressAt(&windows.gameOptions, kOptionsUp);
            PressAt(&windows.gameOptions, kOptionsUp);
            EXPECT_EQ(settings.playerCount, 2);
            PressAt(&windows.mainMenu, Centre(kMenuDemonstration));
            EXPECT_FALSE(windows.demo.isVisible());
            QTest::keyClick(&windows.mainMenu, Qt::Key_Space);
            // Keys that open a window or change the count, on the windows beneath.
            QTest::keyClick(&windows.mainMenu, Qt::Key_D);
            EXPECT_FALSE(windows.demo.isVisible());
            QTest::keyClick(&windows.gameOptions, Qt::Key_Up);
            EXPECT_EQ(settings.playerCount, 2);
            // A close request on the options page beneath the game.
            windows.gameOptions.close();
            EXPECT_EQ(system.Top(), &board());
            // The main menu, the options and the board: the box and the language choice closed on the way.
            EXPECT_EQ(system.Chain().size(), 3u);
            // The game goes on as two players' game.
            PlayTheFirstDemoMove();
            EXPECT_EQ(board().GetGame().CurrentPlayer(), kBlack);
            EXPECT_TRUE(TestAccess::Messages(board()).Text().startsWith(QStringLiteral("Black")))
                << TestAccess::Messages(board()).Text().toStdString();
            PressAt(&board(), Centre(BoardWindow::kQuitZone));
        })
        .Then([&] {
            // The options window is still open, and counts two players again.
            ASSERT_EQ(system.Top(), &windows.gameOptions);
            EXPECT_EQ(settings.playerCount, 2);
            system.RequestQuit();
        });
    script.Run([&] { program.RunSession(); }, 60000);
    EXPECT_FALSE(script.TimedOut());
    EXPECT_TRUE(script.Finished());
}

enum class HeldInput { QuitPress, CloseRequest, QuitKeys };

struct HeldCase {
    const char* name;
    bool board;  // the board's move animation, or else the tutorial's
    HeldInput input;
};

class InputDuringAnimation : public NewestWindow, public ::testing::WithParamInterface<HeldCase> {};

// The real clock lets the window system paint while an animation waits and holds presses and close
// requests back; the window system does not announce them again once the animation is over. The
// tutorial's moves and the board's flashes end with a wait.
TEST_P(InputDuringAnimation, IsHandledWhenTheAnimationEndsWithoutAnyFurtherEvent) {
    const HeldCase& c = GetParam();
    Form& window = c.board ? static_cast<Form&>(board()) : static_cast<Form&>(windows.tutorial);
    settings.animationDelayMs = 20;
    settings.playerCount = 2;
    int waitsAfterInput = 0;
    bool queued = false;
    auto holdInputDuringTheWaits = [&] {
        clock.onWait = [&](std::int64_t) {
            QWindow* native = system.StageWindow()->windowHandle();
            if (!queued) {
                queued = true;
                if (c.input == HeldInput::CloseRequest) {
                    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                        native);
                } else if (c.input == HeldInput::QuitKeys) {
                    // The board leaves on a second Escape, the tutorial on the first.
                    for (int k = 0; k < (c.board ? 2 : 1); ++k) {
                        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                            QWindowSystemInterface::handleKeyEvent<
                                QWindowSystemInterface::AsynchronousDelivery>(native, type, Qt::Key_Escape,
                                                                              Qt::NoModifier);
                        }
                    }
                } else {
                    const QPointF quit = window.mapTo(system.StageWindow(), QPoint(600, 440));
                    const QPointF global = native->mapToGlobal(quit.toPoint());
                    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                        native, quit, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
                    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                        native, quit, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
                }
            } else {
                ++waitsAfterInput;
            }
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
    };
    UiScript script(system);
    if (c.board) {
        script.Then([&] {
            // Shift on the selecting press flashes the planet's centres.
            const MoveStep first = *FirstStep(DemoScriptEntry(1), {});
            holdInputDuringTheWaits();
            PressAt(
                &board(),
                CentreIn(&board(), TestAccess::PlanetCircle(board(), first.MoverColour, first.MoverIndex)),
                Qt::LeftButton, Qt::ShiftModifier);
            EXPECT_EQ(TestAccess::Controller(board()).SelectionState(), TurnController::kPlanetSelected);
        });
    } else {
        script.Then([&] {
            // Page 4 turns White 1 around its neighbour.
            for (int page = 1; page <= 3; ++page) {
                PressAt(&windows.tutorial, Centre(kTutorialNext));
            }
            holdInputDuringTheWaits();
            PressAt(&windows.tutorial, Centre(kTutorialNext));
            EXPECT_EQ(windows.tutorial.TutorialPage(), 4);
        });
    }
    // The window closes on the held input alone: nothing else happens after the animation.
    script.Run([&] { window.ShowModal(); }, 5000);
    clock.onWait = nullptr;
    EXPECT_TRUE(queued);
    EXPECT_GE(waitsAfterInput, 3) << "the input was not held during the animation";
    EXPECT_FALSE(script.TimedOut()) << "the held input waited for another event";
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.IsModalOpen());
}

INSTANTIATE_TEST_SUITE_P(Animations, InputDuringAnimation,
                         ::testing::Values(HeldCase{"TutorialQuitPress", false, HeldInput::QuitPress},
                                           HeldCase{"TutorialCloseRequest", false, HeldInput::CloseRequest},
                                           HeldCase{"TutorialEscapeKey", false, HeldInput::QuitKeys},
                                           HeldCase{"BoardQuitPress", true, HeldInput::QuitPress},
                                           HeldCase{"BoardEscapeTwice", true, HeldInput::QuitKeys},
                                           HeldCase{"BoardCloseRequest", true, HeldInput::CloseRequest}),
                         [](const ::testing::TestParamInfo<HeldCase>& tested) {
                             return std::string(tested.param.name);
                         });

}  // namespace
}  // namespace orbellis::testing
