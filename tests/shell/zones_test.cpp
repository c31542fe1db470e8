// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>

#include "tests/shell/shell_windows.h"
#include "tests/support/ui_script.h"

namespace orbellis {
namespace {

using testing::MoveTo;
using testing::PressAt;
using testing::ShellWindows;
using testing::UiScript;

struct PressCase {
    const char* window;
    QPoint at;
    Qt::MouseButton button;
    // The window on top after the press: itself when nothing happened, "none" when it closed,
    // "quit" when the program was asked to end.
    const char* outcome;
};

std::ostream& operator<<(std::ostream& out, const PressCase& c) {
    return out << c.window << " at (" << c.at.x() << ", " << c.at.y() << ") button " << c.button;
}

std::string OutcomeOfPress(const PressCase& c) {
    ShellWindows w;
    Form& window = w.Window(c.window);
    std::string outcome;
    UiScript script(w.system);
    script.Then([&] { PressAt(&window, c.at, c.button); }).Then([&] {
        outcome = w.system.QuitRequested() ? "quit" : w.NameOf(w.system.Top());
        // Unwinds whatever the press opened.
        w.system.RequestQuit();
    });
    script.Run([&] { window.ShowModal(); });
    EXPECT_FALSE(script.TimedOut()) << c;
    return outcome;
}

TEST(PressZones, ActOnlyStrictlyInsideTheirCircle) {
    constexpr Qt::MouseButton L = Qt::LeftButton, R = Qt::RightButton, M = Qt::MiddleButton;
    const PressCase cases[] = {
        // The picture box goes on with a left click anywhere, and only with that.
        {"FBoite", {2, 2}, L, "FLangue"},
        {"FBoite", {320, 240}, R, "FBoite"},
        {"FBoite", {320, 240}, M, "FBoite"},
        // Main menu: rules, demonstration (its press zone is centred at x = 330), play, quit.
        {"FicheMenu", {125, 240}, L, "FicheMenu"},
        {"FicheMenu", {126, 240}, R, "Fregle"},
        {"FicheMenu", {214, 240}, L, "Fregle"},
        {"FicheMenu", {215, 240}, L, "FicheMenu"},
        {"FicheMenu", {280, 240}, L, "FicheMenu"},
        {"FicheMenu", {285, 240}, L, "FicheMenu"},
        {"FicheMenu", {286, 240}, M, "FDemo"},
        {"FicheMenu", {374, 240}, L, "FDemo"},
        {"FicheMenu", {375, 240}, L, "FicheMenu"},
        {"FicheMenu", {460, 195}, L, "FicheMenu"},
        {"FicheMenu", {460, 196}, L, "FMenuJouer"},
        {"FicheMenu", {460, 284}, R, "FMenuJouer"},
        {"FicheMenu", {460, 285}, L, "FicheMenu"},
        {"FicheMenu", {600, 410}, L, "FicheMenu"},
        {"FicheMenu", {600, 411}, L, "FMenuFin"},
        {"FicheMenu", {629, 440}, M, "FMenuFin"},
        {"FicheMenu", {320, 40}, L, "FicheMenu"},
        // Game options: GO and Menu; the miniature is no button.
        {"FMenuJouer", {280, 390}, L, "FMenuJouer"},
        {"FMenuJouer", {281, 390}, L, "FPlateau"},
        {"FMenuJouer", {359, 390}, M, "FPlateau"},
        {"FMenuJouer", {360, 390}, L, "FMenuJouer"},
        {"FMenuJouer", {570, 440}, L, "FMenuJouer"},
        {"FMenuJouer", {571, 440}, R, "none"},
        {"FMenuJouer", {475, 160}, L, "FMenuJouer"},
        // End menu: the quit ball only, whatever the button.
        {"FMenuFin", {20, 435}, L, "FMenuFin"},
        {"FMenuFin", {21, 435}, L, "quit"},
        {"FMenuFin", {47, 408}, L, "FMenuFin"},
        {"FMenuFin", {47, 409}, R, "quit"},
        {"FMenuFin", {73, 435}, M, "quit"},
        {"FMenuFin", {74, 435}, L, "FMenuFin"},
        {"FMenuFin", {320, 240}, L, "FMenuFin"},
        // A bare window standing in for one still to come closes by the usual ball.
        {"FPlateau", {570, 440}, L, "FPlateau"},
        {"FPlateau", {600, 440}, L, "none"},
    };
    for (const PressCase& c : cases) {
        EXPECT_EQ(OutcomeOfPress(c), c.outcome) << c;
    }
}

TEST(PressZones, TheFlagsSetTheLanguageOnlyStrictlyInsideAndAnyPressCloses) {
    struct Case {
        bool frenchBefore;
        QPoint at;
        Qt::MouseButton button;
        bool frenchAfter;
    };
    const Case cases[] = {
        {false, {137, 365}, Qt::LeftButton, false}, {false, {138, 365}, Qt::LeftButton, true},
        {false, {182, 365}, Qt::RightButton, true}, {false, {183, 365}, Qt::LeftButton, false},
        {false, {160, 342}, Qt::LeftButton, false}, {false, {160, 343}, Qt::MiddleButton, true},
        {true, {452, 365}, Qt::LeftButton, true},   {true, {453, 365}, Qt::LeftButton, false},
        {true, {475, 387}, Qt::RightButton, false}, {true, {475, 388}, Qt::LeftButton, true},
        {false, {320, 240}, Qt::LeftButton, false}, {true, {320, 240}, Qt::LeftButton, true},
    };
    for (const Case& c : cases) {
        ShellWindows w;
        w.settings.french = c.frenchBefore;
        std::string top;
        UiScript script(w.system);
        script.Then([&] { PressAt(&w.languageWindow, c.at, c.button); }).Then([&] {
            top = w.NameOf(w.system.Top());
            w.system.RequestQuit();
        });
        script.Run([&] { w.languageWindow.ShowModal(); });
        EXPECT_EQ(w.settings.french, c.frenchAfter) << "(" << c.at.x() << ", " << c.at.y() << ")";
        EXPECT_EQ(top, "FicheMenu");
    }
}

TEST(HoverZones, TheHandShowsOnlyOverAZone) {
    struct Case {
        const char* window;
        QPoint at;
        bool hand;
    };
    const Case cases[] = {
        // The demonstration shows the hand around x = 320 but answers presses around x = 330.
        {"FicheMenu", {280, 240}, true},
        {"FicheMenu", {275, 240}, false},
        {"FicheMenu", {364, 240}, true},
        {"FicheMenu", {370, 240}, false},
        {"FicheMenu", {126, 240}, true},
        {"FicheMenu", {125, 240}, false},
        {"FicheMenu", {504, 240}, true},
        {"FicheMenu", {505, 240}, false},
        {"FicheMenu", {600, 440}, true},
        {"FicheMenu", {630, 440}, false},
        {"FLangue", {160, 365}, true},
        {"FLangue", {137, 365}, false},
        {"FLangue", {497, 365}, true},
        {"FLangue", {498, 365}, false},
        {"FMenuJouer", {320, 390}, true},
        {"FMenuJouer", {280, 390}, false},
        {"FMenuJouer", {600, 440}, true},
        {"FMenuJouer", {475, 160}, false},
        {"FMenuFin", {47, 435}, true},
        {"FMenuFin", {20, 435}, false},
        {"FPlateau", {600, 440}, true},
        {"FPlateau", {100, 100}, false},
        // The whole picture box is the button.
        {"FBoite", {2, 2}, true},
        {"FBoite", {639, 479}, true},
    };
    for (const Case& c : cases) {
        ShellWindows w;
        Form& window = w.Window(c.window);
        bool hand = !c.hand;
        UiScript script(w.system);
        script.Then([&] {
            // Start from the other pointer, so that only the move can bring the expected one.
            if (c.window != std::string("FBoite")) {
                window.SetHandCursor(!c.hand);
            }
            MoveTo(&window, c.at);
            hand = window.cursor().shape() == Qt::PointingHandCursor;
            w.system.RequestQuit();
        });
        script.Run([&] { window.ShowModal(); });
        EXPECT_EQ(hand, c.hand) << c.window << " at (" << c.at.x() << ", " << c.at.y() << ")";
    }
}

}  // namespace
}  // namespace orbellis
