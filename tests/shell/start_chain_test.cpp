// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <algorithm>

#include "platform/picture.h"
#include "tests/shell/shell_windows.h"
#include "tests/support/ui_script.h"

namespace orbellis {
namespace {

using testing::PressAt;
using testing::ShellWindows;
using testing::UiScript;

// Presses through the shell's windows from the picture box to the quit ball, checking the window
// on top, the pictures shown and the handlers run. Creating the resolution notice runs the whole
// start chain, so the scripted steps do their work while that creation is still in progress. Once
// the chain has ended, RunMainLoopAfterStartChain gets the same notice and end menu: it has
// nothing left to show after a quit, and otherwise keeps the end menu open until its quit ball is
// pressed.
bool HandCursor(const QWidget& window) {
    return window.cursor().shape() == Qt::PointingHandCursor;
}

// A missing picture counts as not shown. Since isVisible also depends on the ancestors, the window
// itself must be on screen too.
bool PictureShown(const QWidget& window, const char* name) {
    const auto* picture = window.findChild<Picture*>(QString::fromLatin1(name));
    return picture != nullptr && picture->isVisible();
}

// Looks at the whole application and not at one ShellWindows, so an empty result means that no
// top-level window is left on screen.
std::vector<QWidget*> VisibleWindows() {
    std::vector<QWidget*> visible;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            visible.push_back(widget);
        }
    }
    return visible;
}

// The notice fills the one window beneath the box and says, in both languages, what F11 does: full screen
// by default, so a window; each text in the black band above or beneath the box, where the box covers none
// of it.
TEST(ResolutionNotice, SaysWhatF11DoesInTheBlackAboveAndBeneathTheBox) {
    // Each pass builds its own windows, because the switch to a framed view changes the state of
    // the window system.
    for (const bool framed : {false, true}) {
        SCOPED_TRACE(framed);
        ShellWindows w;
        UiScript script(w.system);
        script.Then([&] {
            if (framed) {
                w.system.ToggleFullScreen();
            }
            ResolutionNotice& notice = *w.resolutionNotice;
            EXPECT_TRUE(notice.isVisible());
            EXPECT_EQ(notice.windowTitle(), QStringLiteral("FNoirResolution"));
            EXPECT_EQ(notice.geometry(), w.system.StageWindow()->rect());
            EXPECT_EQ(w.system.Top(), &w.pictureBox);
            const auto* fr = notice.findChild<QLabel*>(QStringLiteral("LabelFr"));
            const auto* gb = notice.findChild<QLabel*>(QStringLiteral("LabelGB"));
            ASSERT_TRUE(fr != nullptr && gb != nullptr);
            EXPECT_EQ(fr->text(), framed ? QStringLiteral("Pour une vue plein écran, appuyez sur F11.")
                                         : QStringLiteral("Pour jouer dans une fenêtre, appuyez sur F11."));
            EXPECT_EQ(gb->text(), framed ? QStringLiteral("For a full-screen view, press F11.")
                                         : QStringLiteral("To play in a window, press F11."));
            for (const QLabel* label : {fr, gb}) {
                EXPECT_TRUE(label->isVisible());
                EXPECT_EQ(label->font().pixelSize(), 12);
                EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
                // The whole text shows: the label is as tall as its wrapped lines.
                EXPECT_GE(label->height(), label->heightForWidth(label->width()));
            }
            if (framed) {
                // A window of the box's size: the box covers the notice whole.
                EXPECT_EQ(w.pictureBox.geometry(), notice.geometry());
                // Leaving the step early skips the request at its end, so the quit has to be asked
                // for here for the chain to end.
                w.system.RequestQuit();
                return;
            }
            // Above and beneath the box, in the middle, and never under it.
            const QRect box = w.pictureBox.geometry();
            EXPECT_LE(fr->geometry().bottom(), box.top());
            EXPECT_GE(gb->geometry().top(), box.bottom());
            // QRect::center rounds down to whole pixels: a width of 640 starting at 0 has its
            // centre at 319. Widths of different parity can thus differ by one when both are
            // centred.
            EXPECT_NEAR(fr->geometry().center().x(), box.center().x(), 1);
            EXPECT_NEAR(gb->geometry().center().x(), box.center().x(), 1);
            // Black all over but for the texts, which show light.
            const QImage shot = notice.grab().toImage();
            EXPECT_EQ(shot.pixelColor(shot.width() - 1, shot.height() / 2), QColor(Qt::black));
            EXPECT_EQ(shot.pixelColor(0, shot.height() - 1), QColor(Qt::black));
            for (const QLabel* label : {fr, gb}) {
                // Counts the light pixels along the middle row of the label; a label that is
                // visible but paints no light text stays at 0 and fails.
                int light = 0;
                for (int x = label->x(); x < label->x() + label->width(); ++x) {
                    light += shot.pixelColor(x, label->y() + label->height() / 2).lightness() > 128 ? 1 : 0;
                }
                EXPECT_GT(light, 20);
            }
            w.system.RequestQuit();
        });
        script.Run([&] { w.resolutionNotice.emplace(w.system, w.pictureBox); });
        EXPECT_FALSE(script.TimedOut());
    }
}

// One walk through the chain: the point pressed in the language window, the language expected from
// it, and the pictures the main and end menus must then show.
struct ChainCase {
    const char* name;
    bool french;
    QPoint flag;
    Qt::MouseButton button;  // for the flag, the menu balls and the quit ball
    const char* menuPicture;
    const char* endPicture;
};

class StartChain : public ::testing::TestWithParam<ChainCase> {};

// Each press is the last act of its step: one that opens a modal window returns only after that
// window has closed, so the checks on the new window belong in the next step.
TEST_P(StartChain, LeadsFromThePictureBoxThroughEveryMenuToTheEndAndQuitsWithoutCloseHandlers) {
    const ChainCase& c = GetParam();
    ShellWindows w;
    UiScript script(w.system);
    // Top is asked at the moment of the press, so the point is in the coordinates of whichever
    // window is then open.
    auto press = [&](QPoint at) { PressAt(w.system.Top(), at, c.button); };
    auto expectTop = [&](const char* name) { EXPECT_EQ(w.NameOf(w.system.Top()), name); };
    // Each bare window below runs an animation pace of its own; the menu's activation restores it.
    auto leaveStandIn = [&](const char* name) {
        expectTop(name);
        // Any value other than the 20 expected in backInMenu would do; it shows that the menu
        // really sets the pace again.
        w.settings.animationDelayMs = 5;
        PressAt(w.system.Top(), QPoint(600, 440));
    };
    auto backInMenu = [&](QPoint next) {
        expectTop("FicheMenu");
        EXPECT_EQ(w.settings.animationDelayMs, 20);
        press(next);
    };
    std::size_t handlersBeforeQuit = 0;

    script
        .Then([&] {
            expectTop("FBoite");
            EXPECT_TRUE(HandCursor(w.pictureBox));
            PressAt(&w.pictureBox, QPoint(320, 240), Qt::RightButton);
        })
        .Then([&] {
            // The right click did nothing.
            expectTop("FBoite");
            EXPECT_TRUE(w.resolutionNotice->isVisible());
            EXPECT_FALSE(w.languageWindow.isVisible());
            PressAt(&w.pictureBox, QPoint(600, 30), Qt::LeftButton);
        })
        .Then([&] {
            expectTop("FLangue");
            EXPECT_FALSE(w.resolutionNotice->isVisible());
            EXPECT_TRUE(w.backdrop.isVisible());
            EXPECT_FALSE(HandCursor(w.pictureBox));
            EXPECT_FALSE(w.settings.french);
            press(c.flag);
        })
        .Then([&] {
            expectTop("FicheMenu");
            EXPECT_EQ(w.settings.french, c.french);
            EXPECT_FALSE(HandCursor(w.languageWindow));
            EXPECT_TRUE(PictureShown(w.mainMenu, c.menuPicture));
            EXPECT_EQ(w.settings.animationDelayMs, 20);
            press(QPoint(170, 240));
        })
        .Then([&] { leaveStandIn("Fregle"); })
        .Then([&] { backInMenu(QPoint(370, 240)); })
        .Then([&] { leaveStandIn("FDemo"); })
        .Then([&] { backInMenu(QPoint(460, 240)); })
        .Then([&] {
            expectTop("FMenuJouer");
            press(QPoint(320, 390));
        })
        .Then([&] {
            // One game started, with the default two players.
            EXPECT_EQ(w.layoutsShown, std::vector<int>{2});
            leaveStandIn("FPlateau");
        })
        .Then([&] {
            // The pace left at 5 by the board window is not checked here but on the return to the
            // main menu, in the next step.
            expectTop("FMenuJouer");
            // The same point has two meanings: here it closes the options, and in the main menu,
            // one step later, it opens the end menu.
            press(QPoint(600, 440));
        })
        .Then([&] { backInMenu(QPoint(600, 440)); })
        .Then([&] {
            expectTop("FMenuFin");
            EXPECT_TRUE(PictureShown(w.endMenu, c.endPicture));
            // A press away from the quit ball; the next step checks that it neither closed the end
            // menu nor asked to quit.
            press(QPoint(320, 240));
        })
        .Then([&] {
            expectTop("FMenuFin");
            EXPECT_FALSE(w.system.QuitRequested());
            // Taken just before the quit ball is pressed, so that any handler run by the quitting
            // itself would show as a longer list.
            handlersBeforeQuit = w.handlers.size();
            press(QPoint(47, 435));
        });
    script.Run([&] { w.resolutionNotice.emplace(w.system, w.pictureBox); });
    ASSERT_FALSE(script.TimedOut());
    EXPECT_TRUE(script.Finished());

    // The box closed once the language window stood over it, and the language window once it had opened
    // the menu from its close handler; quitting then closed the pages left newest first without a close
    // handler.
    EXPECT_TRUE(w.system.QuitRequested());
    EXPECT_TRUE(w.system.Chain().empty());
    EXPECT_EQ(w.handlers.size(), handlersBeforeQuit);
    // FicheMenu activates four times, once when opened and once after each of the tutorial, the
    // demonstration and the options closes, and has no close entry. FMenuJouer likewise activates
    // again when the board closes.
    EXPECT_EQ(w.handlers,
              (std::vector<std::string>{
                  "FBoite activate",     "FLangue activate",  "FBoite close",          "FBoite deactivate",
                  "FLangue close",       "FicheMenu activate", "FLangue deactivate",
                  "Fregle activate",     "Fregle close",      "Fregle deactivate",     "FicheMenu activate",
                  "FDemo activate",      "FDemo close",       "FDemo deactivate",      "FicheMenu activate",
                  "FMenuJouer activate", "FPlateau activate", "FPlateau close",        "FPlateau deactivate",
                  "FMenuJouer activate", "FMenuJouer close",  "FMenuJouer deactivate", "FicheMenu activate",
                  "FMenuFin activate",
              }));
    // No script is running to press anything, so this call must return by itself once the quit has
    // been requested.
    EXPECT_EQ(RunMainLoopAfterStartChain(w.system, *w.resolutionNotice, w.endMenu), 0);
    EXPECT_TRUE(VisibleWindows().empty());
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    BothLanguages, StartChain,
    ::testing::Values(
        ChainCase{"FrenchRightPresses", true, QPoint(160, 365), Qt::RightButton, "FondFrancais", "FondF"},
        ChainCase{"EnglishLeftPresses", false, QPoint(475, 365), Qt::LeftButton, "FondAnglais", "FondGB"},
        // Beside both flags: English, and middle presses work as well.
        ChainCase{"NoFlagMiddlePresses", false, QPoint(320, 60), Qt::MiddleButton, "FondAnglais", "FondGB"}),
    [](const ::testing::TestParamInfo<ChainCase>& tested) { return std::string(tested.param.name); });

// Plain TEST does not use the StartChain fixture, and the parameterized tests register under
// BothLanguages/StartChain, so the shared name does not clash. Here the chain ends without a quit,
// which leaves the end menu to the main loop.
TEST(StartChain, AMainMenuClosedFromOutsideLeavesTheEndMenuAsTheMainWindow) {
    ShellWindows w;
    UiScript chain(w.system);
    chain.Then([&] { PressAt(&w.pictureBox, QPoint(320, 240)); })
        .Then([&] { PressAt(&w.languageWindow, QPoint(160, 365)); })
        .Then([&] { w.mainMenu.close(); });
    chain.Run([&] { w.resolutionNotice.emplace(w.system, w.pictureBox); });
    ASSERT_FALSE(chain.TimedOut());
    EXPECT_FALSE(w.system.QuitRequested());
    EXPECT_TRUE(w.system.Chain().empty());

    // The first script has ended with the chain, so the main loop needs one of its own.
    UiScript mainLoop(w.system);
    // Starts at a value other than 0, so the final check passes only if the main loop returned 0.
    int status = -1;
    mainLoop.Then([&] {
        EXPECT_TRUE(w.resolutionNotice->isVisible());
        EXPECT_TRUE(w.endMenu.isVisible());
        // The French flag was pressed at (160, 365), and that choice must still hold for the end
        // menu opened after the chain.
        EXPECT_TRUE(PictureShown(w.endMenu, "FondF"));
        PressAt(&w.endMenu, QPoint(47, 435));
    });
    mainLoop.Run([&] { status = RunMainLoopAfterStartChain(w.system, *w.resolutionNotice, w.endMenu); });
    ASSERT_FALSE(mainLoop.TimedOut());
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(VisibleWindows().empty());
}

}  // namespace
}  // namespace orbellis
